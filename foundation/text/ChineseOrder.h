#pragma once
// The order a Chinese reader expects of names: by pinyin, shared by the lists and the task pane.
#include <QCollator>
#include <QStringView>

// The Chinese collation (Han characters by pinyin), case-sensitive.
const QCollator& ChineseCollator();

// Compares texts as a Chinese reader orders names: by pinyin (the Chinese collation), then
// ordinally, so different texts never tie.
int CompareListTexts(QStringView a, QStringView b);
