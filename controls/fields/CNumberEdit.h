#pragma once
// An edit for amounts, rates and counts: it lets only a decimal number in, typed or pasted,
// and in percent mode keeps a percent sign at the end. Values are set and read as double.
#include "NumberTextRule.h"

#include <QLineEdit>

class CNumberEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CNumberEdit(bool allowNegative, QWidget* parent = nullptr);

    void SetValue(double value, int decimals);
    double GetValue() const;
    void SetPercentMode(bool on);
    bool IsPercentMode() const { return m_percent; }

    // Pastes the clipboard's text through the filter.
    void pasteFiltered();

signals:
    // A character or part of a pasted text was refused.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    NumberTextRule rule() const { return NumberTextRule(m_allowNegative, m_percent); }
    NumberEditState state() const;
    void applyState(const NumberEditState& state);
    void typeText(const QString& text);
    void keepPercentSign();
    void refuse();

    bool m_percent = false;
    bool m_allowNegative;
};
