#pragma once

#include <QLineEdit>

// A text field that assistive technology reads whole: its text, the caret and the selection,
// with the text as one run of attributes, so that a screen reader says the value as the field
// takes the focus and each character as it is typed or deleted. Qt 6.4's own interface for a
// line edit gives every offset an empty run, and Orca, which reads a field's line by its runs,
// then says only the field's name ("Altitude text") and nothing of "1500".
class AccessibleLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit AccessibleLineEdit(const QString &text, QWidget *parent = nullptr);

    // Where the character at `offset` is drawn, in the field's coordinates (the caret's box
    // for the offset at the end).
    QRect characterRect(int offset) const;
};
