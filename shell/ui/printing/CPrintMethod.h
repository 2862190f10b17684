#pragma once
// "打印技巧": how the printed column widths come about, and what to do about them.
#include "controls/dialogs/OwnDialog.h"

class CPrintMethod : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    explicit CPrintMethod(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
