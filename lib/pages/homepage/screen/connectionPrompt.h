#pragma once

#include "providers/observableModel.h"

#include <QObject>
#include <QPointer>
#include <cstdint>

class AlarmProvider;
class AnnouncedNote;
class DialogFrame;
class QPushButton;
class SerialPortProvider;
struct WatchReport;
struct WindowServices;

// What the home screen says while the altimeter goes and comes back: the connection note
// ("Altimeter disconnected. ...", "Reconnected to altimeter 4660."), the Reconnect button
// while away, and the question when another altimeter is plugged in. It draws from the
// connection's state on each of its notifications. The question belongs to the state it was
// asked in: when that state goes (the altimeter is pulled out, yet another comes), it closes
// without an answer, and it is asked again about the altimeter plugged in then.
class ConnectionPrompt : public QObject
{
    Q_OBJECT

public:
    // The note and the button are the page's, laid out by it; `sentNote` is withdrawn when the
    // altimeter goes away.
    ConnectionPrompt(WindowServices &services, AnnouncedNote *note, QPushButton *reconnectButton,
                     AnnouncedNote *sentNote, QObject *parent);
    ~ConnectionPrompt() override;

    // What a look at the ports found (MyApp watches about once a second; Reconnect looks at
    // once): the altimeter back, or an attempt that failed (the port dialog).
    void showChange(const WatchReport &report);

    // Withdraws the note that says the altimeter is back (after a good upload, say).
    void withdrawNote();

private:
    void _redraw();
    void _reconnect();
    void _closeStaleQuestion();
    void _askAboutHeldAltimeter();
    void _noteReturn(const WatchReport &report);
    bool _historyHoldsAlarmsOnlyHere() const;
    QString _keptPastLastSlot() const;
    // `sentence` holds %1 for the serial number: "Connected to altimeter %1."
    void _noteConnected(const QString &sentence, const QString &more = {});

    WindowServices &_services;
    AlarmProvider &_store;
    SerialPortProvider &_connection;
    ObservableModel::ListenerHandle _listener;
    AnnouncedNote *_note;
    QPushButton *_reconnectButton;
    AnnouncedNote *_sentNote;
    QPointer<DialogFrame> _question;
    std::uint64_t _questionGeneration = 0;
};
