#pragma once
// The program's own message box: icon, text and up to three owner-drawn buttons in the
// theme colours. Callers use OwnMessageBox / OwnMessageBoxId; exec() returns a result id.
#include "MessageBoxLayout.h"
#include "OwnDialog.h"

#include <QString>
#include <array>

class CButtonST;
class QLabel;

class COperatePrompt : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    // A null caption becomes "提示".
    COperatePrompt(const QString& text, const QString& caption, unsigned type, QWidget* parent = nullptr);
    ~COperatePrompt() override;

    QString text() const { return m_text; }
    unsigned type() const { return m_type; }
    const MessageBoxLayout& layout() const { return m_layout; }
    // The visible buttons, first to last.
    QList<CButtonST*> visibleButtons() const;

    // Esc and the close box end the box with IDCANCEL whatever its buttons.
    void reject() override;

    static QString DefaultCaption();

protected:
    void OnInitDialog() override;

private:
    QString m_text;
    unsigned m_type;
    MessageBoxLayout m_layout;
    std::array<CButtonST*, 3> m_buttons{};
    QLabel* m_icon = nullptr;
    QWidget* m_textLabel = nullptr;
};
