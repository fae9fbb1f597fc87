#include "widgets/sendFailure/sendFailure.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/portError/portErrorDialog.h"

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
        return QString("the serial library reported a failure without a reason (result %1)")
            .arg(report.written);
    const QString cut = QString("only %1 of %2 bytes went out before the write gave up")
                            .arg(report.written)
                            .arg(report.given);
    return report.dataWithheld ? cut + " (the command byte), so its data was not sent" : cut;
}

void showFailure(DialogHost *dialogs, const SendFailureTexts &texts, const QString &reason)
{
    if (!dialogs)
        return;
    dialogs->open(makeMessageDialog(texts.objectName, texts.title,
                                    {texts.whatFailed, "Reason: " + reason + ".", texts.nextStep},
                                    "OK"));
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
