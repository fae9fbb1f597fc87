/*
 * Builds a dialog that a DialogHost shows inside the main window. Its layout is a title, a column
 * that addText and callers fill, and a button row. The row starts with a stretch, so buttons added
 * later sit at its right. Every button gets a "kind" property, and the sheet styles it by that
 * property. Enter is handled here rather than by QDialog, so no default button ever acts.
 */
#include "widgets/dialogHost/dialogFrame.h"

#include "widgets/dialogHost/dialogHost.h"

#include "widgets/theme/colours.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogFrame::DialogFrame(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    // A child of the host, not a window of its own.
    setWindowFlags(Qt::Widget);
    setObjectName("dialog");
    setWindowTitle(title);
    setAccessibleName(title);
    setAttribute(Qt::WA_StyledBackground);
    using Colours::css;
    // The selectors on kind="plain" and kind="emphasized" match the property that addButton sets.
    // %2 is both the colour of plain text and the background of emphasized buttons.
    setStyleSheet(QString("DialogFrame { background: white; border-radius: 12px; }"
                          "QLabel { color: %1; font-size: 14px; }"
                          "QLineEdit { font-size: 14px; padding: 4px 6px; }"
                          "QPushButton { min-height: 34px; padding: 0 16px; border-radius: 17px;"
                          " font-weight: 600; }"
                          "QPushButton[kind=\"plain\"] { background: transparent; border: none;"
                          " color: %2; }"
                          "QPushButton[kind=\"plain\"]:hover { background: %3; }"
                          "QPushButton[kind=\"emphasized\"] { background: %2; color: white;"
                          " border: none; }"
                          "QPushButton[kind=\"emphasized\"]:hover { background: %4; }"
                          "QPushButton:focus { outline: none; border: 2px solid %5; }")
                      .arg(css(Colours::kDialogText), css(Colours::kAccent),
                           css(Colours::kHoverTint), css(Colours::kAccentHover),
                           css(Colours::kInk)));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 16);
    layout->setSpacing(14);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName("dialogTitle");
    titleLabel->setTextFormat(Qt::PlainText); // a title may name a file
    QFont headline = titleLabel->font();
    headline.setPixelSize(22);
    // The dialog's sheet gives every QLabel 14px, and a style sheet's font size overrides setFont.
    // Only this label's own sheet makes the title 22px.
    titleLabel->setStyleSheet("font-size: 22px;");
    titleLabel->setFont(headline);
    layout->addWidget(titleLabel);

    _content = new QVBoxLayout;
    _content->setSpacing(8);
    layout->addLayout(_content);

    _buttons = new QHBoxLayout;
    _buttons->setSpacing(8);
    // The stretch comes first, so each button that addButton adds afterwards lines up to its
    // right.
    _buttons->addStretch(1);
    layout->addLayout(_buttons);
}

QPushButton *DialogFrame::addButton(const QString &objectName, const QString &text, ButtonKind kind,
                                    std::function<void()> action)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setProperty("kind", kind == ButtonKind::Plain ? "plain" : "emphasized");
    button->setCursor(Qt::PointingHandCursor);
    // With autoDefault off, a focused button never becomes the default. Enter then reaches
    // keyPressEvent instead of pressing a default button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    _buttons->addWidget(button);
    return button;
}

QLabel *makeTextLine(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

QLabel *DialogFrame::addText(const QString &text)
{
    QLabel *label = makeTextLine(text, this);
    _content->addWidget(label);
    return label;
}

DialogHost *DialogFrame::host() const
{
    // This is null until DialogHost::open reparents the frame to the host.
    return qobject_cast<DialogHost *>(parentWidget());
}

void DialogFrame::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter clicks only a focused button inside this dialog. With a field focused, nothing
        // happens, and the event is still accepted so QDialog's own Enter handling never runs.
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
            button && isAncestorOf(button))
            button->click();
        break;
    default:
        // Escape and other keys go to QDialog, which rejects on Escape.
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}
