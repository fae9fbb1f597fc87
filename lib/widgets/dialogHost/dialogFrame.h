#pragma once

#include <QDialog>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class DialogHost;

// A dialog as the host shows it inside the main window: a title, content and a right-aligned
// row of buttons. It closes the one way a QDialog does: its closing button (OK, Close,
// Cancel) rejects, as Escape and a click on the backdrop do; a button that acts and then
// closes (Save, Upload) accepts. The host, told by `finished`, takes it away.
class DialogFrame : public QDialog
{
    Q_OBJECT

public:
    enum class ButtonKind { Plain, Emphasized };

    explicit DialogFrame(const QString &title, QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return _content; }
    // `objectName` is the button's fixed English name ("okButton"), never made from `text`,
    // which is the translated label and its accessible name.
    QPushButton *addButton(const QString &objectName, const QString &text, ButtonKind kind,
                           std::function<void()> action);
    // A line of text, plain whatever it holds, selectable by keyboard and mouse.
    QLabel *addText(const QString &text);

    // The host that shows this dialog, or none while it is not shown by one.
    DialogHost *host() const;

protected:
    // Enter presses the focused button and nothing else (no default button); Escape rejects.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QVBoxLayout *_content;
    QHBoxLayout *_buttons;
};

// The line of text that `DialogFrame::addText` adds, for a layout of the dialog's own.
QLabel *makeTextLine(const QString &text, QWidget *parent);
