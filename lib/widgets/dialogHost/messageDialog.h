#pragma once

#include <QStringList>
#include <memory>

class DialogFrame;
class QLabel;

// A paragraph of the dialog's text, wrapped at a width that holds a port name and a reason on
// one line and fits a 1024-wide window.
QLabel *addParagraph(DialogFrame &dialog, const QString &text);

// A dialog of a few paragraphs and one plain closing button, OK ("okButton"), which only
// closes it, as a click on the backdrop and Escape do. The title and paragraphs come
// translated.
std::unique_ptr<DialogFrame> makeMessageDialog(const QString &objectName, const QString &title,
                                               const QStringList &paragraphs);
