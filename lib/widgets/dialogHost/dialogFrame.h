#pragma once

#include <QDialog>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class DialogHost;

// A dialog as the host shows it inside the main window: a title, content and a right-aligned
// row of buttons. dismiss() is what its closing button does; a click on the backdrop and
// Escape call it too.
class DialogFrame : public QDialog
{
    Q_OBJECT

public:
    enum class ButtonKind { Plain, Emphasized };

    explicit DialogFrame(const QString &title, QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return _content; }
    QPushButton *addButton(const QString &text, ButtonKind kind, std::function<void()> action);
    QLabel *addText(const QString &text);

    // Closes this dialog through its host (or hides it when it has none).
    void closeDialog();
    virtual void dismiss();

    void reject() override;
    void setHost(DialogHost *host) { _host = host; }
    // The host that shows this dialog, or none while it is not shown by one.
    DialogHost *host() const { return _host; }

protected:
    // Escape dismisses; Enter presses the focused button and nothing else (no default button).
    void keyPressEvent(QKeyEvent *event) override;

private:
    QVBoxLayout *_content;
    QHBoxLayout *_buttons;
    DialogHost *_host = nullptr;
};
