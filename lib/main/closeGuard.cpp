/*
 * Filters the window's close events: while unsent settings or alarms past the last slot are at
 * stake, the close is ignored and a question dialog opens instead. The guard is a child of the
 * window, so it goes with it. Each button either rejects the dialog, sets _closing and closes, or
 * uploads or saves and then calls close again. That second close passes through the same filter,
 * so whatever is still at stake is weighed anew.
 */
#include "main/closeGuard.h"

#include "pages/homepage/history/knownPlanFiles.h"
#include "pages/homepage/planFiles/planCommands.h"
#include "pages/homepage/planFiles/settingsUpload.h"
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
    // Events of other objects and other event types go on unchanged.
    if (watched != &_window || event->type() != QEvent::Close || _mayClose())
        return QObject::eventFilter(watched, event);
    // Ignoring keeps the window open, and returning true stops the event here.
    event->ignore();
    const DialogFrame *top = _services.dialogs.topmost();
    // A second close request while the question is topmost stacks no second question.
    if (!top || top->objectName() != "closeQuestionDialog")
        _ask();
    return true;
}

// Nothing made, or nothing that closing would lose: no question.
bool CloseGuard::_mayClose() const
{
    // Before an AlarmProvider is made, there is nothing to lose.
    return _closing || !_services.models.isMade<AlarmProvider>() ||
           (!_unsent() && _alarmsOnlyHere() == 0);
}

bool CloseGuard::_unsent() const
{
    return _services.models.lookup<AlarmProvider>().hasUnsentChanges();
}

int CloseGuard::_alarmsOnlyHere() const
{
    const AlarmList &alarms = _services.models.lookup<AlarmProvider>().alarms();
    // With 20 slots, 23 alarms that no plan file holds give 3; 20 or fewer give 0, whatever the
    // files hold.
    if (alarms.size() <= SettingsImage::kSlotCount || _services.planFiles.holds(alarms))
        return 0;
    return static_cast<int>(alarms.size() - SettingsImage::kSlotCount);
}

void CloseGuard::_ask()
{
    const bool unsent = _unsent();
    const int onlyHere = _alarmsOnlyHere();
    // When both are at stake, the upload title is shown with both paragraphs.
    auto question = std::make_unique<DialogFrame>(unsent ? tr("Upload your changes?")
                                                         : tr("Save the alarms past the 20th?"));
    question->setObjectName("closeQuestionDialog");
    if (unsent)
        addParagraph(*question, tr("The settings shown differ from those on the altimeter. If "
                                   "you close without uploading, your changes are lost."));
    if (onlyHere == 1)
        //: %1 is how many alarms the altimeter has room for (20).
        addParagraph(*question, tr("1 alarm will not be on the altimeter, which has room for "
                                   "%1, and no plan file holds the window's alarms as they are. "
                                   "Save the plan to keep it: if you close without saving, it "
                                   "is lost.")
                                    .arg(SettingsImage::kSlotCount));
    else if (onlyHere > 1)
        //: %n is how many alarms are past the last slot (2 or more), %1 how many alarms the
        //: altimeter has room for (20).
        addParagraph(*question, tr("%n alarms will not be on the altimeter, which has room for "
                                   "%1, and no plan file holds the window's alarms as they are. "
                                   "Save the plan to keep them: if you close without saving, "
                                   "they are lost.",
                                   nullptr, onlyHere)
                                    .arg(SettingsImage::kSlotCount));
    // The raw pointer lets the button callbacks reach the frame after the unique_ptr has been
    // moved into the dialog host.
    DialogFrame *frame = question.get();
    question->addButton("cancelButton", tr("Cancel"), DialogFrame::ButtonKind::Plain,
                        [frame] { frame->reject(); });
    // Accepting first takes the question off the host before the window closes.
    const auto closeAnyway = [this, frame] {
        frame->accept();
        _closeAnyway();
    };
    if (unsent)
        question->addButton("closewithoutuploadingButton", tr("Close without uploading"),
                            DialogFrame::ButtonKind::Plain, closeAnyway);
    else
        question->addButton("closewithoutsavingButton", tr("Close without saving"),
                            DialogFrame::ButtonKind::Plain, closeAnyway);
    // Save plan is always emphasized, and Upload is emphasized only when there is no Save plan
    // button, so each question has exactly one emphasized button.
    const auto kind = [onlyHere](bool first) {
        return first ? DialogFrame::ButtonKind::Emphasized : DialogFrame::ButtonKind::Plain;
    };
    if (unsent)
        question->addButton("uploadButton", tr("Upload"), kind(onlyHere == 0), [this, frame] {
            frame->accept();
            _upload();
        });
    if (onlyHere > 0)
        question->addButton("saveplanButton", tr("Save plan…"), kind(true), [this, frame] {
            frame->accept();
            // Once saving is done, the close is tried again; if the settings are still unsent, the
            // upload question follows.
            PlanCommands::savePlan(_services, [this] { _closeAgain(); });
        });
    _services.dialogs.open(std::move(question));
}

// Closed only once the altimeter is seen to hold the settings; otherwise the window stays, and
// says why.
void CloseGuard::_upload()
{
    // Only a read-back equal to the sent settings closes the window.
    uploadSettings(_services, [this](const ReadBack &readBack) {
        if (readBack.outcome == ReadBack::Outcome::Equal)
            _closeAgain();
        else if (readBack.outcome == ReadBack::Outcome::Unanswered)
            _services.dialogs.open(makeMessageDialog(
                "uncheckedDialog", tr("Settings not checked"),
                //: %1 is the reason the connection gives ("no reply within 200 ms").
                {tr("The settings went out, but the altimeter did not answer the check: %1.")
                     .arg(QString::fromStdString(readBack.reason)),
                 tr("The window stays open. Press Upload to send them again, or close the "
                    "window again to leave anyway.")}));
    });
}

void CloseGuard::_closeAnyway()
{
    // Setting this makes _mayClose true, so the filter lets this close pass.
    _closing = true;
    _window.close();
}

// The question has gone from the host by now, so a new one may come in its place.
void CloseGuard::_closeAgain()
{
    // No flag is set, so the filter checks again what closing would lose.
    _window.close();
}
