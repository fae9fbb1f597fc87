#pragma once

#include <QStringList>

class QListWidget;
class QVBoxLayout;

// A labelled list of text rows in a dialog, added to `layout` (the dialog's content or a part), one
// Tab stop walked with the arrow keys, named for assistive technology by its label ("Changes",
// translated); it shows up to eight rows and scrolls beyond. Its object name is `name` + "List"
// ("changes": changesList), never made from the label. The first row is current; in a list to
// choose from (`choosing`) the current row is the one selected, in a list only to read nothing is.
QListWidget *addRowList(QVBoxLayout &layout, const QString &name, const QString &label,
                        const QStringList &rows, bool choosing);
