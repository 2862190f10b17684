#pragma once
// The order a Chinese reader expects of names: by pinyin, shared by the lists and the task pane.
#include <QCollator>
#include <QStringView>

// The Chinese collation (Han characters by pinyin), case-sensitive, with the numbers inside
// texts by value ("第9笔" before "第10笔").
const QCollator& ChineseCollator();
// A collator of its own with the same order, for a thread that sorts beside another.
QCollator MakeChineseCollator();

// Compares texts as a Chinese reader orders names: by pinyin (the Chinese collation), then
// ordinally, so different texts never tie.
int CompareListTexts(QStringView a, QStringView b);
