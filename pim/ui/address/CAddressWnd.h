#pragma once
// The card of one person (view 33151): its fields as label/value pairs in a ruled grid,
// centred in a wide window, long texts wrapped, scrolling down when the card is longer.
#include "pim/AddressCardLayout.h"
#include "pim/AddressField.h"

#include "controls/base/CScrollWnd.h"

#include <QFont>

class CAddressWnd : public CScrollWnd
{
    Q_OBJECT

public:
    explicit CAddressWnd(QWidget* parent = nullptr);

    void SetRecordNo(int addressNo) { m_addressNo = addressNo; }
    int GetRecordNo() const { return m_addressNo; }
    void SetFields(const AddressFieldList& fields) { m_fields = fields; }
    // The share filter the record is read with (empty: none).
    void SetShareFilter(const QString& filter) { m_shareFilter = filter; }
    // Returns the previous font; null for the default GUI font.
    QFont SetFont(const QFont& font);
    // Reads the record again and measures anew on the next paint.
    void Redraw();

    // What the last paint drew, for tests.
    const AddressCardLayout& Layout() const { return m_layout; }
    const AddressCardPage& Page() const { return m_page; }
    const QFont& CardFont() const { return m_font; }

protected:
    void DrawLayers() override;
    void OnVScroll(ScrollCode code, int pos) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void measure();

    QFont m_font;
    AddressFieldList m_fields;
    QString m_shareFilter;
    int m_addressNo = 0;
    bool m_sized = false;
    bool m_painted = false;
    QList<QPair<QString, QString>> m_pairs;
    AddressCardLayout m_layout;
    AddressCardPage m_page;
};
