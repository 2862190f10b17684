#pragma once
// A composite input control (list field, date field, item selector, text editor) that a
// COwnDialog treats as one field: Enter moves past it as a whole, and the dialog pushes its
// theme colours into it when it opens. Such a control derives from QWidget and this class,
// and gives its inner editor as focus proxy.
#include "foundation/ColorRef.h"

class CDialogField
{
public:
    virtual ~CDialogField() = default;
    // back: the dialog background (the field's face); button: the theme button colour.
    virtual void ApplyDialogTheme(COLORREF back, COLORREF button) = 0;
};
