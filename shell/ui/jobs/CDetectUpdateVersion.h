#pragma once
// "软件升级": tells of a newer version found by the update check, with its description, and
// asks whether to start the updater. The check box "...启动后自动检测是否有升级版本" stores
// "AutoUpdate" as soon as it is clicked, whichever button then closes the dialog.
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CImageEdit;
class QCheckBox;
class QLabel;

class CDetectUpdateVersion : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    explicit CDetectUpdateVersion(double version, const QString& description, QWidget* parent = nullptr);

    double m_dVersion;
    QString m_strDescription;

    QLabel* versionLabel() const { return m_label; }
    QCheckBox* autoCheckBox() const { return m_autoCheck; }
    CImageEdit* textView() const { return m_text; }
    CButtonST* okButton() const { return m_ok; }
    CButtonST* cancelButton() const { return m_cancel; }

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label;
    QCheckBox* m_autoCheck;
    CImageEdit* m_text;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
