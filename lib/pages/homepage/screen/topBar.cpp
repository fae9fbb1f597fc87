#include "pages/homepage/screen/topBar.h"

#include "pages/homepage/history/historyControls.h"
#include "pages/homepage/planFiles/planCommands.h"
#include "pages/homepage/history/planHistory.h"
#include "pages/windowServices.h"
#include "widgets/theme/colours.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <functional>

// The texts keep the home page's translation context, where they were first kept.
namespace {

// The plan commands: small outlined buttons on the dark top bar.
QString topBarButtonStyle()
{
    return "QPushButton { background: transparent; color: white; font-size: 13px;"
           " border: 1px solid rgba(255,255,255,110); border-radius: 14px; min-height: 28px;"
           " padding: 0 14px; }"
           "QPushButton:hover { background: rgba(255,255,255,36); }"
           "QPushButton:pressed { background: rgba(255,255,255,60); }"
           "QPushButton:focus { border: 2px solid white; }"
           "QPushButton:disabled { color: rgba(255,255,255,110); }";
}

QPushButton *topBarButton(const QString &text, const char *objectName, QWidget *bar,
                          std::function<void()> action, const QKeySequence &shortcut = {})
{
    auto *button = new QPushButton(text, bar);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true); // Enter presses it too, not only Space
    button->setStyleSheet(topBarButtonStyle());
    if (!shortcut.isEmpty()) {
        // A button's own shortcut: it goes with the button, so no dialog over the screen
        // (which disables it) lets it through.
        button->setShortcut(shortcut);
        //: A button's tooltip: %1 is its label, %2 its keyboard shortcut ("Ctrl+S").
        button->setToolTip(QCoreApplication::translate("HomePage", "%1 (%2)")
                               .arg(text, shortcut.toString(QKeySequence::NativeText)));
    }
    QObject::connect(button, &QPushButton::clicked, bar, std::move(action));
    return button;
}

} // namespace

TopBar::TopBar(WindowServices &services, QWidget *parent)
    : QWidget(parent)
{
    QWidget *topBar = this;
    topBar->setObjectName("topBar");
    topBar->setFixedHeight(48);
    topBar->setAttribute(Qt::WA_StyledBackground);
    topBar->setStyleSheet(QString("#topBar { background: %1; }").arg(Colours::kTopBar.name()));
    auto *row = new QHBoxLayout(topBar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(10);
    //: Takes back the last change to the window's switches and alarms.
    QPushButton *undo = topBarButton(
        QCoreApplication::translate("HomePage", "Undo"), "undoButton", topBar, [&services] { services.history.undo(); },
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    //: Makes again the change last taken back.
    QPushButton *redo = topBarButton(
        QCoreApplication::translate("HomePage", "Redo"), "redoButton", topBar, [&services] { services.history.redo(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    HistoryControls::followSteps(services.history, undo, redo);
    row->addWidget(undo);
    row->addWidget(redo);
    row->addStretch(1);
    row->addWidget(topBarButton(
        QCoreApplication::translate("HomePage", "Save plan…"), "savePlanButton", topBar,
        [&services] { PlanCommands::savePlan(services); }, QKeySequence::Save));
    row->addWidget(topBarButton(
        QCoreApplication::translate("HomePage", "Open plan…"), "openPlanButton", topBar,
        [&services] { PlanCommands::openPlan(services); }, QKeySequence::Open));
    row->addWidget(topBarButton(QCoreApplication::translate("HomePage", "Restore backup…"), "restoreBackupButton", topBar,
                                [&services] { PlanCommands::restoreBackup(services); }));
}
