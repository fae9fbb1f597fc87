#pragma once

#include <QLabel>

// A line of text that appears beside the controls without taking the focus, and that a screen
// reader says as it appears: "Settings sent and checked at 14:02:11." Qt 6.4 has no call
// to announce a text; Orca speaks an object with the notification role as it becomes showing,
// so the note is one, named by its text.
class AnnouncedNote : public QLabel
{
    Q_OBJECT

public:
    explicit AnnouncedNote(QWidget *parent = nullptr);

    // Shows `text` and has it said, also when a note is already showing.
    void announce(const QString &text);
    // Hides the note and forgets its text.
    void withdraw();
};
