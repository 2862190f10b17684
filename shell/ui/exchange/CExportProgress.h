#pragma once
// The small modeless window that shows what an export is doing: the kind of file and its
// path above, the state and a progress bar below. The export repaints it at each step.
#include "controls/dialogs/OwnDialog.h"

class QLabel;
class QProgressBar;

class CExportProgress : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    enum Type { Excel = 1, Word = 2 };
    // SetProgress's steps besides the percentages.
    static constexpr int Initialising = -1;
    static constexpr int Saving = -2;

    explicit CExportProgress(QWidget* parent = nullptr);

    void SetInfo(int type, const QString& file);
    // -1 initialising, -2 saving, else the percentage exported; shown at once.
    void SetProgress(int step);
    // Shows the window modeless, centred on the screen.
    void ShowModeless();

    QString InfoText() const;
    QString StateText() const;
    int Position() const;

private:
    QLabel* m_info;
    QLabel* m_state;
    QProgressBar* m_bar;
};
