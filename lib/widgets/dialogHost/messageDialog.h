#pragma once

#include <QStringList>
#include <memory>

class DialogFrame;

// A dialog of a few paragraphs and one plain closing button (OK), which only closes it, as a
// click on the backdrop and Escape do.
std::unique_ptr<DialogFrame> makeMessageDialog(const QString &objectName, const QString &title,
                                               const QStringList &paragraphs,
                                               const QString &closeText);
