#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class DialogFrame;

// Shows dialogs inside the main window over a dimmed backdrop. While one is open the screens
// beneath are disabled, so they take no mouse or keyboard input (Tab included). A click on the
// backdrop rejects the topmost dialog, as its closing button and Escape do; a dialog that has
// finished, either way, is taken away.
class DialogHost : public QWidget
{
    Q_OBJECT

public:
    // `screens` is the widget the dialogs block; the host covers `window`.
    DialogHost(QWidget *window, QWidget *screens);

    // Takes the dialog, shows it on top and gives it the focus.
    DialogFrame *open(std::unique_ptr<DialogFrame> dialog);
    DialogFrame *topmost() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _place();
    void _remove(DialogFrame *dialog);

    QWidget *_screens;
    std::vector<QPointer<DialogFrame>> _dialogs;
    // For each open dialog, the widget that had the focus as it opened, given it back after.
    std::vector<QPointer<QWidget>> _focusBefore;
};
