#include "widgets/fileChooser/fileChooser.h"

#include "providers/alarmProvider/planFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QStringList nameFilters()
{
    //: A file dialog's filter; keep the pattern in brackets as it is (%1 is altplan).
    return {
        QCoreApplication::translate("FileChooser", "Alarm plans (*.%1)").arg(PlanFile::kExtension),
        //: A file dialog's filter; keep the pattern in brackets as it is.
        QCoreApplication::translate("FileChooser", "All files (*)")};
}

// The dialog deletes itself once answered; a cancel answers with an empty path. The answer
// comes once the dialog has gone, and the window asks to be the active one again: a control
// given the focus in a window that is not active is not told so, and neither is a screen
// reader, so that the dialog the answer opens (the plan's preview, a file refused) would open
// unheard where the window manager does not give the window back by itself.
void ask(QFileDialog *dialog, std::function<void(const QString &)> chosen)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setNameFilters(nameFilters());
    QWidget *window = dialog->parentWidget();
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, window, chosen = std::move(chosen)](int result) {
                         const QStringList files = dialog->selectedFiles();
                         if (window && window->isVisible() && !window->isActiveWindow())
                             window->activateWindow();
                         chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first()
                                                                                : QString());
                     });
    dialog->open();
}

} // namespace

void DialogFileChooser::chooseToOpen(QWidget *window, std::function<void(const QString &)> chosen)
{
    auto *dialog = new QFileDialog(window, QCoreApplication::translate("FileChooser", "Open plan"));
    dialog->setObjectName("openPlanFileDialog");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    ask(dialog, std::move(chosen));
}

void DialogFileChooser::chooseToSave(QWidget *window, const QString &suggested,
                                     std::function<void(const QString &)> chosen)
{
    auto *dialog = new QFileDialog(window, QCoreApplication::translate("FileChooser", "Save plan"));
    dialog->setObjectName("savePlanFileDialog");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(PlanFile::kExtension);
    // The folder shown, and the name alone in the name field: a whole path there is taken as
    // relative to the folder shown when its own folder is not there.
    const QFileInfo file(suggested);
    dialog->setDirectory(file.absolutePath());
    dialog->selectFile(file.fileName());
    ask(dialog, std::move(chosen));
}
