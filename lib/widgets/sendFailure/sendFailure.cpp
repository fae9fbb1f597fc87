#include "widgets/sendFailure/sendFailure.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/portError/portErrorDialog.h"

#include <QCoreApplication>

namespace {

// The system's reason for a failed send, as the library reported it, or the count of a write
// that was cut short.
QString sendFailureReason(const SerialError &error)
{
    return QString::fromStdString(error.what());
}

QString sendFailureReason(const SendReport &report)
{
    if (report.written < 0)
        //: %1 is the library's negative result code.
        return QCoreApplication::translate(
                   "SendFailure",
                   "the serial library reported a failure without a reason (result %1)")
            .arg(report.written);
    if (report.dataWithheld)
        //: The write cut short was that of the command byte ("only 0 of 1 bytes"); the
        //: command's data was then not sent at all.
        return QCoreApplication::translate("SendFailure",
                                           "only %1 of %2 bytes went out before the write gave up "
                                           "(the command byte), so its data was not sent")
            .arg(report.written)
            .arg(report.given);
    return QCoreApplication::translate("SendFailure",
                                       "only %1 of %2 bytes went out before the write gave up")
        .arg(report.written)
        .arg(report.given);
}

void showFailure(DialogHost *dialogs, const SendFailureTexts &texts, const QString &reason)
{
    if (!dialogs)
        return;
    //: %1 is why, starting in lower case: the system's reason or "only 3 of 157 bytes went out
    //: before the write gave up".
    const QString why = QCoreApplication::translate("SendFailure", "Reason: %1.").arg(reason);
    dialogs->open(
        makeMessageDialog(texts.objectName, texts.title, {texts.whatFailed, why, texts.nextStep}));
}

} // namespace

std::optional<SendReport> sendShowingFailure(DialogHost *dialogs, const SendFailureTexts &texts,
                                             const std::function<SendReport()> &send)
{
    try {
        const SendReport report = send();
        if (report.outcome == SendReport::Outcome::CutShort)
            showFailure(dialogs, texts, sendFailureReason(report));
        else if (report.outcome == SendReport::Outcome::Away && dialogs)
            dialogs->open(makeDisconnectedDialog());
        return report;
    } catch (const SerialError &error) {
        showFailure(dialogs, texts, sendFailureReason(error));
        return std::nullopt;
    }
}
