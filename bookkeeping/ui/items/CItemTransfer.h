#pragma once
// The modeless dialog that moves every voucher line, and on request every plan line, of one
// leaf item to another leaf item of the same type. The two items are picked in the owner's
// tree: the dialog hides while the user picks.
#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class QLineEdit;

class CItemTransfer : public COwnDialog
{
    Q_OBJECT
public:
    enum PickState { NotPicking = 0, PickingSource = 1, PickingTarget = 2 };

    // pathOf: the owner's path of names for an item code.
    explicit CItemTransfer(std::function<QString(const QString&)> pathOf, QWidget* parent = nullptr);

    QString SourceCode() const { return m_source; }
    QString TargetCode() const { return m_target; }
    int PickStateNow() const { return m_pickState; }
    QLineEdit* SourceEdit() const { return m_sourceEdit; }
    QLineEdit* TargetEdit() const { return m_targetEdit; }

public slots:
    // A leaf picked in the owner's tree (both empty: picking was cancelled).
    void OnItemPicked(const QString& code, const QString& name);
    void StartPick(int state);

signals:
    // The owner lets the user pick an item in its tree.
    void pickRequested();
    // The owner closes the dialog: after a transfer (done) or on Cancel.
    void closeRequested(bool done);

public:
    // OK: checks the input first; the dialog stays open on a refusal.
    bool Store() override;
    void reject() override;

protected:
    void OnInitDialog() override;

private:
    std::function<QString(const QString&)> m_pathOf;
    int m_pickState = NotPicking;
    QString m_source;
    QString m_target;
    QLineEdit* m_sourceEdit;
    QLineEdit* m_targetEdit;
    CButtonST* m_pickSource;
    CButtonST* m_pickTarget;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
