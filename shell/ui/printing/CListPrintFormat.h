#pragma once
// "打印格式": one check box per column of the list; the ticked columns are printed. OK needs
// at least one. After IDOK the caller takes `columns` with the changed print flags.
#include "controls/dialogs/OwnDialog.h"
#include "shell/PrintColumn.h"

#include <vector>

class QCheckBox;

class CListPrintFormat : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int FirstCheckBoxId = 1000;
    static constexpr int TipsButtonId = 786;

    CListPrintFormat(int columnCount, std::vector<PrintColumn> columns, QWidget* parent = nullptr);

    std::vector<PrintColumn> columns;

    QCheckBox* CheckBox(int column) const;

protected:
    bool Store() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnPrintMethod();

    QList<QCheckBox*> m_boxes;
};
