#include "main/closeGuard.h"

#include "pages/homepage/settingsUpload.h"
#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"

#include <QEvent>
#include <QWidget>

CloseGuard::CloseGuard(QWidget &window, WindowServices &services)
    : QObject(&window)
    , _window(window)
    , _services(services)
{
    window.installEventFilter(this);
}

bool CloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &_window || event->type() != QEvent::Close || _mayClose())
        return QObject::eventFilter(watched, event);
    event->ignore();
    const DialogFrame *top = _services.dialogs.topmost();
    if (!top || top->objectName() != "closeQuestionDialog")
        _ask();
    return true;
}

// Nothing made, or nothing changed since the device was read or sent to: no question.
bool CloseGuard::_mayClose() const
{
    return _closing || !_services.models.isMade<AlarmProvider>() ||
           !_services.models.lookup<AlarmProvider>().hasUnsentChanges();
}

void CloseGuard::_ask()
{
    auto question = std::make_unique<DialogFrame>(tr("Upload your changes?"));
    question->setObjectName("closeQuestionDialog");
    addParagraph(*question, tr("The settings shown differ from those on the altimeter. If you "
                               "close without uploading, your changes are lost."));
    DialogFrame *frame = question.get();
    question->addButton("cancelButton", tr("Cancel"), DialogFrame::ButtonKind::Plain,
                        [frame] { frame->reject(); });
    question->addButton("closewithoutuploadingButton", tr("Close without uploading"),
                        DialogFrame::ButtonKind::Plain, [this, frame] {
                            frame->accept();
                            _closeAnyway();
                        });
    question->addButton(
        "uploadButton", tr("Upload"), DialogFrame::ButtonKind::Emphasized, [this, frame] {
            frame->accept();
            // Closed only once the altimeter is seen to hold the settings; otherwise the window
            // stays, and says why.
            uploadSettings(_services, [this](const ReadBack &readBack) {
                if (readBack.outcome == ReadBack::Outcome::Equal)
                    _closeAnyway();
                else if (readBack.outcome == ReadBack::Outcome::Unanswered)
                    _services.dialogs.open(makeMessageDialog(
                        "uncheckedDialog", tr("Settings not checked"),
                        //: %1 is the reason the connection gives ("no reply within 200 ms").
                        {tr("The settings went out, but the altimeter did not answer the check: "
                            "%1.")
                             .arg(QString::fromStdString(readBack.reason)),
                         tr("The window stays open. Press Upload to send them again, or close the "
                            "window again to leave anyway.")}));
            });
        });
    _services.dialogs.open(std::move(question));
}

void CloseGuard::_closeAnyway()
{
    _closing = true;
    _window.close();
}
