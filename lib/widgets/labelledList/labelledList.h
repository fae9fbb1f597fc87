#pragma once

#include <QComboBox>

// A drop-down list that assistive technology names by its label, with the entry it shows as
// its value. Qt on Linux names a plain list by its entry, so that the hard-deck speed would be
// announced as "High combo box", with nothing to say what it sets.
class LabelledList : public QComboBox
{
    Q_OBJECT

public:
    // `label` is the visible label without its colon: "Hard Deck Speed".
    explicit LabelledList(const QString &label, QWidget *parent = nullptr);
};
