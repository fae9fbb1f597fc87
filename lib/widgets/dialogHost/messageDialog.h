#pragma once

#include <QStringList>
#include <memory>

class DialogFrame;
class QLabel;
class QVBoxLayout;

// A paragraph of the dialog's text, wrapped at a width that holds a port name and a reason on
// one line and fits a 1024-wide window; plain text, whatever it holds. Added to the dialog's
// content, or to `layout` inside it (a scrolled part of it).
QLabel *addParagraph(DialogFrame &dialog, const QString &text);
QLabel *addParagraph(QVBoxLayout &layout, const QString &text);

// A dialog of paragraphs, as many as come, in a part of it that scrolls where the window is
// too low for them all (see scrolledContent.h), and one plain closing button, OK ("okButton"),
// which only closes it, as a click on the backdrop and Escape do. The title and paragraphs come
// translated.
std::unique_ptr<DialogFrame> makeMessageDialog(const QString &objectName, const QString &title,
                                               const QStringList &paragraphs);
