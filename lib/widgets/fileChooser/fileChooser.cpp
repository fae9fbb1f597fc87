#include "widgets/fileChooser/fileChooser.h"

#include "providers/alarmProvider/planFile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMetaObject>

namespace {

QStringList nameFilters()
{
    //: A file dialog's filter; keep the pattern in brackets as it is (%1 is altplan).
    return {
        QCoreApplication::translate("FileChooser", "Alarm plans (*.%1)").arg(PlanFile::kExtension),
        //: A file dialog's filter; keep the pattern in brackets as it is.
        QCoreApplication::translate("FileChooser", "All files (*)")};
}

// Runs `then` once `window` is the active window again. A widget given the focus in a window
// that is not active is not told so, and neither is a screen reader: a dialog opened there
// (the plan's preview, a file refused) would open unheard. The file dialog, a window of its
// own, has just gone; the window manager may give the focus back late or not at all, so the
// window asks for it. A window not shown (none to come back to) runs `then` at once.
class WhenActive : public QObject
{
public:
    static void run(QWidget *window, std::function<void()> then)
    {
        QWidget *top = window ? window->window() : nullptr;
        if (!top || !top->isVisible() || top->isActiveWindow()) {
            then();
            return;
        }
        top->installEventFilter(new WhenActive(top, std::move(then)));
        top->activateWindow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched == parent()) {
            watched->removeEventFilter(this);
            deleteLater();
            // After the window has handled its activation, so that the focus it gives back
            // comes first and the dialogs `then` opens take it from there.
            QMetaObject::invokeMethod(parent(), std::move(_then), Qt::QueuedConnection);
        }
        return false;
    }

private:
    WhenActive(QObject *window, std::function<void()> then)
        : QObject(window)
        , _then(std::move(then))
    {}

    std::function<void()> _then;
};

// The dialog deletes itself once answered; a cancel answers with an empty path. The answer
// comes once the dialog has gone and the window is active again.
void ask(QFileDialog *dialog, std::function<void(const QString &)> chosen)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setNameFilters(nameFilters());
    QWidget *window = dialog->parentWidget();
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, window, chosen = std::move(chosen)](int result) {
                         const QStringList files = dialog->selectedFiles();
                         const QString path = result == QDialog::Accepted && !files.isEmpty()
                                                  ? files.first()
                                                  : QString();
                         WhenActive::run(window, [chosen, path] { chosen(path); });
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
