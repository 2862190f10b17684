/*
 * Holds shared interface texts, font names and format patterns as inline constants, so the files
 * that include it use one object for each name. Texts with %d, %s or %.1f are printf-style
 * patterns: the arguments must match in number, order and type, and QString::arg, which looks for
 * %1, does not fill them. File filters are pairs of label and pattern parted by bars and closed by
 * two.
 */
#pragma once
// Texts that several parts of the program share, each defined once.
#include <QString>
#include <array>

namespace ConstText {
// Font faces as the program names them; FontMapping turns them into installed faces.
inline const QString FontSong = QStringLiteral("宋体");
inline const QString FontKai = QStringLiteral("楷体_GB2312");
inline const QString FontHei = QStringLiteral("黑体");

// These are strftime letters, giving "2024-05-01"; QDate::toString reads other letters and needs
// "yyyy-MM-dd" for the same result.
inline const QString DateFormat = QStringLiteral("%Y-%m-%d");

// The year goes in first, then the month: 2024 and 5 give "2024年5月".
inline const QString PickerMonthTitle = QStringLiteral("%d年%d月");
inline const QString PickerYearTitle = QStringLiteral("%d年");
inline const QString PickerMonthName = QStringLiteral("%d月");
// Sunday first.
inline const std::array<QString, 7> WeekdayLetters = {
    QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
    QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};

inline const QString EditUndo = QStringLiteral("撤销");
inline const QString EditRedo = QStringLiteral("恢复");
inline const QString EditCut = QStringLiteral("剪切");
inline const QString EditCopy = QStringLiteral("复制");
inline const QString EditPaste = QStringLiteral("粘贴");
inline const QString EditDelete = QStringLiteral("删除");
inline const QString EditSelectAll = QStringLiteral("全选");

inline const QString RowNumberColumn = QStringLiteral("序号");
inline const QString ComboAdd = QStringLiteral("增加");

inline const QString PrintPageNumber = QStringLiteral("第%d页");
inline const QString PrintMargins = QStringLiteral("页边距");
inline const QString PrintFormat = QStringLiteral("打印格式");
// The leading space is part of the text: 2.54 is shown as " 2.5 厘米".
inline const QString PrintMarginValue = QStringLiteral(" %.1f 厘米");
inline const QString PrintCentimetre = QStringLiteral("厘米");
inline const QString PrintNoColumn = QStringLiteral("您没有选择任何列，请至少选择一列。");

// Lists are exported as .xlsx and texts as OpenDocument text.
inline const QString ExportExcelFilter = QStringLiteral("Excel电子表格 (*.xlsx)|*.xlsx||");
inline const QString ExportWordFilter = QStringLiteral("Word文档 (*.odt)|*.odt||");
inline const QString ExportFileTitle = QStringLiteral("请输入导出的文件名");
inline const QString ExportState = QStringLiteral("状    态：");
inline const QString ExportInitialising = QStringLiteral("正在初始化接口");
inline const QString ExportSaving = QStringLiteral("正在保存文件");
// The doubled %% prints one percent sign: 45 gives "已经导出45%".
inline const QString ExportProgress = QStringLiteral("已经导出%d%%");

inline const QString PictureTransparency = QStringLiteral("透明度：%d%%");
// Two entries: the first joins its three patterns with semicolons, the second takes every file.
inline const QString PictureFilter =
    QStringLiteral("图片文件(BMP, JPG, GIF)|*.bmp; *.jpg; *.gif|所有文件 (*.*)|*.*||");

inline const QString DailyTipCaption = QStringLiteral("您知道吗？");

// Takes a floating-point number and shows two places, so 3.1 reads 3.10; an integer argument would
// not match the pattern.
inline const QString UpdateNewVersion = QStringLiteral("检测到了新版本 %.2f");
inline const QString UpdateAutoCheck = QStringLiteral("%s启动后自动检测是否有升级版本");

inline const QString ButtonOk = QStringLiteral("确定");
inline const QString ButtonCancel = QStringLiteral("取消");
inline const QString ButtonAbort = QStringLiteral("放弃");
inline const QString ButtonRetry = QStringLiteral("重试");
inline const QString ButtonIgnore = QStringLiteral("忽略");
inline const QString ButtonYes = QStringLiteral("是");
inline const QString ButtonNo = QStringLiteral("否");

inline const QString CategoryByClass = QStringLiteral("按类别显示");
inline const QString CategoryAll = QStringLiteral("所有类别");

// The brackets come with the text: 30 gives "(30岁)".
inline const QString FestivalAge = QStringLiteral("(%d岁)");
inline const QString FestivalAnniversary = QStringLiteral("(%d周年)");
} // namespace ConstText
