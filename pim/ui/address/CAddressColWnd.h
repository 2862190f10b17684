#pragma once
// The scrolling body of the record editor: one labelled control per shown field, placed two
// to a row (a date field with its solar/lunar choice on a row of its own). Enter and Tab go
// from field to field, through a date field's choice.
#include "pim/AddressField.h"

#include "foundation/ColorRef.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QScrollArea>

class AddressDateField;
class CComboEx;
class QKeyEvent;
class QLabel;
class QRadioButton;

class CAddressColWnd : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int FirstControlId = 200;

    explicit CAddressColWnd(QWidget* parent = nullptr);
    ~CAddressColWnd() override;

    // flagField is used only for date fields.
    void AddRow(const AddressField& field, const AddressField* flagField);
    // Makes the controls of every row at the editor's present width; nothing when made.
    void CreateEditor();
    bool IsCreated() const { return m_host != nullptr; }
    int GetContentHeight() const;
    void SetBkColor(COLORREF colour);

    // Typed access; nothing (or empty, false) for a field without a row or of another type.
    void SetTextValue(const QString& colName, const QString& text);
    QString GetTextValue(const QString& colName) const;
    void SetIntValue(const QString& colName, qint64 value);
    // False when the text is no well-formed signed integer.
    bool GetIntValue(const QString& colName, qint64* out) const;
    void SetDoubleValue(const QString& colName, double value);
    // 0 for a text that is no number.
    double GetDoubleValue(const QString& colName) const;
    void SetDateValue(const QString& colName, const QDate& date, bool solar);
    // False for a mistyped date; no date gives an invalid QDate and true.
    bool GetDateValue(const QString& colName, QDate* out, bool* solar) const;
    CComboEx* GetCategoryCombo() const;
    void FocusField(const QString& colName);
    // Empty values for the next record; the category keeps its choice. The focus goes to
    // the first row.
    void ClearValues();

    // What the dialog's key handling asks first: Enter or Tab, with or without Shift, on a
    // control of the editor; true when the editor moved the focus.
    bool HandleNavigationKey(QKeyEvent* event);

    // The controls of a field, for the dialog and tests; null when there is none.
    QWidget* ControlOf(const QString& colName) const;
    QRadioButton* SolarRadioOf(const QString& colName) const;
    QRadioButton* LunarRadioOf(const QString& colName) const;
    QRect CellOf(const QString& colName) const;

signals:
    // A date field could not show its day in the lunar calendar.
    void lunarRangeRefused();

private:
    struct Row
    {
        AddressField field;
        AddressField flagField;
        int labelId = 0;
        int controlId = 0;
        QRect cell;
        QLabel* label = nullptr;
        QWidget* control = nullptr;
        // date fields
        int groupId = 0;
        int solarId = 0;
        int lunarId = 0;
        QRect calendarCell;
        QWidget* group = nullptr;
        QRadioButton* solar = nullptr;
        QRadioButton* lunar = nullptr;
        AddressDateField* date() const;
        bool isDate() const { return field.ColType == AddressField::DateType; }
    };

    const Row* rowOf(const QString& colName) const;
    int rowIndexOfFocus(QWidget* focus, bool* onRadio, bool* onDate) const;
    void createRowControls(Row& row);
    void focusTarget(QWidget* target);

    QList<Row> m_rows;
    QWidget* m_host = nullptr;
    COLORREF m_back;
    int m_nextId = FirstControlId;
};
