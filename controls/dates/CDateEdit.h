#pragma once
// Single-line edit of a fixed-width date, month or time of day, changed digit by digit.
// The text always keeps its full width: no paste, no drops, no free typing.
#include "DateEditModel.h"

#include <QLineEdit>

class CDateEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);

    void SetFormat(bool withDay, bool yearEditable, bool monthEditable, bool dayEditable);
    void SetSnapMode(int mode);
    void SetDate(const CDateTime& date);
    bool GetDate(CDateTime* out, bool rewrite);
    bool GetCTime(QDateTime* out);
    void SetTime(const CDateTime& time);
    CDateTime GetTime() const;
    void SetMaskText(const QString& mask, const QString& text);
    const DateEditModel& Model() const { return m_model; }

signals:
    // A digit or key that the text does not take; the edit has beeped.
    void keyRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void takeSelection();
    void apply(DateEditModel::Edit result);
    void showModel();

    DateEditModel m_model;
};
