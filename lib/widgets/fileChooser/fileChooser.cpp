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

// The dialog deletes itself once answered; a cancel answers with an empty path.
void ask(QFileDialog *dialog, std::function<void(const QString &)> chosen)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setNameFilters(nameFilters());
    auto answer = std::make_shared<std::function<void(const QString &)>>(std::move(chosen));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [answer](const QString &path) { (*answer)(path); });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [answer] { (*answer)(QString()); });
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
