#include "pages/homepage/screen/homePage.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

namespace {

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget);
}

// What a sighted user reads as the control's name: the label that stands for it, without its
// colon and blank, or the button's own text; empty when nothing on screen names it.
QString visibleLabel(const QWidget *control, const QWidget *root)
{
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            return label->text().remove(QRegularExpression(":\\s*$"));
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

QString accessibleName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Everything under `node` in the accessibility tree that says it has the focus, as
// "role name" (a table cell's name is its text).
QStringList focusedUnder(QAccessibleInterface *node)
{
    QStringList focused;
    if (node->state().focused)
        focused << QString("%1 %2")
                       .arg(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()))
                       .arg(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            focused << focusedUnder(child);
    }
    return focused;
}

ByteString twentyOneAlarms()
{
    std::vector<std::vector<int>> alarms;
    for (int i = 0; i < 20; ++i)
        alarms.push_back({4000 - 100 * i, 1, 128, 1000});
    return DeviceSimulator::image(1, 0x01, 1, alarms);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsNamedByItsLabel_data();
    void everyControlIsNamedByItsLabel();
    void valuesAreValues();
    void notesAreAnnounced();
    void oneThingIsFocusedAtATime();
    void theAlarmDialogIsHeardAsItOpens_data();
    void theAlarmDialogIsHeardAsItOpens();
    void theAlarmFieldsGiveTheirTextCaretAndSelection_data();
    void theAlarmFieldsGiveTheirTextCaretAndSelection();
};

void TestAccessibility::everyControlIsNamedByItsLabel_data()
{
    QTest::addColumn<QString>("where");
    for (const char *where : {"connect screen", "error dialog", "port error dialog", "home screen",
                              "alarm details", "trial alarm failed", "about", "upgrade",
                              "upload failed", "close question", "too many alarms"})
        QTest::newRow(where) << where;
}

// On every screen and in every dialog each control a user can reach has a name, and where a
// label or its own text names it on screen, that is its name.
void TestAccessibility::everyControlIsNamedByItsLabel()
{
    QFETCH(QString, where);
    const bool full = where == "too many alarms";
    UiRig rig(
        {UiRig::device("ttyACM0", full ? twentyOneAlarms() : DeviceSimulator::defaultImage())});
    if (where == "error dialog")
        rig.library->port("ttyACM0").device->behaviour = DeviceSimulator::Behaviour::WrongTag;
    if (where == "port error dialog")
        rig.library->failNext("open", {-2, 13, "Permission denied"});
    if (where != "connect screen")
        rig.click("connectButton");
    const auto open = [&](const char *button) { rig.click(buttonLabelled(rig.home(), button)); };
    if (where == "alarm details" || where == "trial alarm failed")
        open("New");
    if (where == "trial alarm failed") {
        rig.library->failNext("blocking_write");
        rig.click(buttonLabelled(rig.topDialog(), "Test"));
    }
    if (where == "about")
        open("About");
    if (where == "upgrade")
        open("Upgrade");
    if (where == "upload failed") {
        rig.library->failNext("blocking_write");
        open("Upload");
    }
    if (where == "close question") {
        rig.click("climbBeepsSwitch");
        rig.app->window().close();
    }
    if (full) {
        rig.store().addAlarm(Alarm{300, 0, 128, 1000});
        open("Upload");
    }
    QWidget *root = rig.topDialog() ? static_cast<QWidget *>(rig.topDialog()) : rig.currentScreen();
    int checked = 0;
    for (QWidget *control : root->findChildren<QWidget *>()) {
        if (!isControl(control) || !control->isVisible() || control->focusPolicy() == Qt::NoFocus)
            continue;
        const QString name = accessibleName(control);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + " has no accessible name"));
        const QString label = visibleLabel(control, root);
        if (!label.isEmpty())
            QCOMPARE(name, label);
        ++checked;
    }
    QVERIFY(checked > 0);
}

// A list's value is its entry, a slider's its number, a switch's its state.
void TestAccessibility::valuesAreValues()
{
    UiRig rig({UiRig::device("ttyACM0", DeviceSimulator::image(1, 0x05, 1, {{500, 3, 77, 1000}}))});
    QVERIFY(rig.connectThroughScreen());
    QAccessibleInterface *list =
        QAccessible::queryAccessibleInterface(rig.find("hardDeckSpeedList"));
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), QString("Hard Deck Speed"));
    QCOMPARE(list->text(QAccessible::Value), QString("High"));
    // Orca reads a combo box's entry from its text, not from its value.
    QVERIFY(list->textInterface());
    QCOMPARE(list->textInterface()->text(0, list->textInterface()->characterCount()),
             QString("High"));
    QCOMPARE(list->textInterface()->selectionCount(), 0);
    QAccessibleInterface *climb =
        QAccessible::queryAccessibleInterface(rig.find("climbBeepsSwitch"));
    QVERIFY(!climb->state().checked);
    rig.click("climbBeepsSwitch");
    QVERIFY(climb->state().checked);

    rig.store().selectAlarm(0);
    rig.click(buttonLabelled(rig.home(), "Edit"));
    auto *slider = rig.topDialog()->findChild<QAbstractSlider *>("volumeSlider");
    QAccessibleInterface *volume = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(volume->valueInterface()->currentValue().toInt(), 77);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp); // a step as a click on the track makes
    QCOMPARE(volume->valueInterface()->currentValue().toInt(), slider->value());
    QCOMPARE(rig.topDialog()->findChild<QLabel *>("volumeReadout")->text(),
             QString::number(slider->value()));
    QVERIFY(slider->value() != 77);
    QAccessibleInterface *tone =
        QAccessible::queryAccessibleInterface(rig.topDialog()->findChild<QComboBox *>("toneList"));
    QCOMPARE(tone->text(QAccessible::Name), QString("Tone"));
    QCOMPARE(tone->text(QAccessible::Value), QString("3"));
}

namespace {

// Counts the times a widget became showing: what assistive technology is told of as a show
// event, and what Orca announces for a notification.
class ShowCounter : public QObject
{
public:
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shown += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

// A note that takes no focus is a notification named by its text that becomes showing each
// time it is given, also over a note still showing; an edit takes it away.
void TestAccessibility::notesAreAnnounced()
{
    UiRig rig({UiRig::device()});
    QVERIFY(rig.connectThroughScreen());
    QWidget *note = rig.find("sentNote");
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(note);
    QCOMPARE(said->role(), QAccessible::Notification);
    ShowCounter counter;
    note->installEventFilter(&counter);
    rig.click(buttonLabelled(rig.home(), "Upload"));
    QCOMPARE(counter.shown, 1);
    const QString first = said->text(QAccessible::Name);
    QVERIFY2(first.startsWith("Settings sent and checked at "), qPrintable(first));
    rig.click(buttonLabelled(rig.home(), "Upload")); // nothing changed: a note again
    QCOMPARE(counter.shown, 2);
    QCOMPARE(said->text(QAccessible::Name), static_cast<QLabel *>(note)->text());
    rig.click("climbBeepsSwitch");
    QVERIFY(!note->isVisible());
    QCOMPARE(said->text(QAccessible::Name), QString());
}

// The table's current cell says it is focused while the table has the focus, and only then:
// after Tab has left, the switch is the one focused thing in the window's tree. Coming back,
// the keyboard goes on from the row it left.
void TestAccessibility::oneThingIsFocusedAtATime()
{
    const ByteString image = DeviceSimulator::image(
        1, 0x01, 1, {{3000, 1, 1, 1000}, {2000, 1, 1, 1000}, {1000, 1, 1, 1000}});
    UiRig rig({UiRig::device("ttyACM0", image)});
    QVERIFY(rig.connectThroughScreen());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&rig.app->window());
    const auto focused = [window] { return focusedUnder(window).join("; "); };
    auto *table = rig.find("alarmTable");
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(focused(), QString("Table Alarms; Cell 1000"));

    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rig.find("metricUnitsSwitch"));
    QCOMPARE(focused(), QString("CheckBox Metric Units"));

    rig.store().selectAlarm(1); // moved while away: the keyboard goes on from there
    QCOMPARE(focused(), QString("CheckBox Metric Units"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), QString("Table Alarms; Cell 2000"));

    rig.click("newButton"); // a dialog takes the focus
    QVERIFY(rig.topDialog());
    QVERIFY2(!focused().contains("Cell") && !focused().contains(";"), qPrintable(focused()));
}

void TestAccessibility::theAlarmDialogIsHeardAsItOpens_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << ""
                             << "Alarm Details"
                             << "Altitude";
    QTest::newRow("German") << "de"
                            << "Alarmdetails" << QString::fromUtf8("Höhe");
}

// New opens the dialog with its first field focused and its text selected, the dialog and the
// field named as they read, in English and in another language. (That the screen reader is
// told of the focus before the selection, which it would say alone as "0 selected", only a
// screen reader shows: e2e_ui_hear-alarm and -de.)
void TestAccessibility::theAlarmDialogIsHeardAsItOpens()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QTranslator translation;
    if (!language.isEmpty()) {
        QVERIFY(translation.load("ostrevan_" + language, ":/i18n"));
        QCoreApplication::installTranslator(&translation);
    }
    {
        UiRig rig({UiRig::device()});
        rig.app->window().show();
        QVERIFY(QTest::qWaitForWindowActive(&rig.app->window()));
        QVERIFY(rig.connectThroughScreen());
        auto *newButton = rig.find<QAbstractButton>("newButton");
        newButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(newButton, Qt::Key_Return);
        DialogFrame *dialog = rig.topDialog();
        QVERIFY(dialog);
        auto *field = rig.find<QLineEdit>("altitudeField");
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QString("0")); // typing replaces it, as after Tab
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(dialog);
        QCOMPARE(heard->role(), QAccessible::Dialog);
        QCOMPARE(heard->text(QAccessible::Name), title);
        QCOMPARE(accessibleName(field), label);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value),
                 QString("0"));

        // Back on New, a screen reader says the containers it has come into between the
        // window and New: nothing it would name (the screen stack was a "layered pane"), each
        // the parent of the one below it.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!rig.topDialog());
        QCOMPARE(QApplication::focusWidget(), newButton);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&rig.app->window());
        QAccessibleInterface *below = QAccessible::queryAccessibleInterface(newButton);
        for (QAccessibleInterface *up = below->parent(); up && up->object() != window->object();
             below = up, up = up->parent()) {
            QVERIFY2(up->role() != QAccessible::LayeredPane,
                     qPrintable(up->object()->objectName()));
            QVERIFY(up->indexOfChild(below) >= 0);
        }
    }
    QCoreApplication::removeTranslator(&translation);
}

void TestAccessibility::theAlarmFieldsGiveTheirTextCaretAndSelection_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("Altitude") << "altitudeField"
                              << "1000";
    QTest::newRow("Duration") << "durationField"
                              << "1.3";
}

// What a screen reader reads of a field: its whole text as one run of attributes (Orca reads a
// line between a run's ends; Qt 6.4's own interface gives an empty run and Orca says nothing of
// the value), the caret and the selection, and edits through the editable-text interface.
void TestAccessibility::theAlarmFieldsGiveTheirTextCaretAndSelection()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    UiRig rig({UiRig::device()});
    QVERIFY(rig.connectThroughScreen());
    rig.store().selectAlarm(1); // 1000 m, 1.3 s
    rig.click("editButton");
    QVERIFY(rig.topDialog());
    auto *edit = rig.topDialog()->findChild<QLineEdit *>(field);
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(edit);
    QCOMPARE(heard->role(), QAccessible::EditableText);
    QVERIFY(heard->state().editable && heard->state().selectableText);
    QAccessibleTextInterface *text = heard->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(value.size()));
    QCOMPARE(text->text(0, -1), value);
    for (int offset : {0, 1, int(value.size()) - 1}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(value.size()));
    }
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), value);

    edit->setSelection(1, 2);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    text->setCursorPosition(2);
    QCOMPARE(edit->cursorPosition(), 2);
    QCOMPARE(text->cursorPosition(), 2);
    QCOMPARE(text->selectionCount(), 0);
    QVERIFY(text->characterRect(1).width() > 0);

    QAccessibleEditableTextInterface *editable = heard->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(0, -1, "25");
    QCOMPARE(edit->text(), QString("25"));
    editable->insertText(2, "0");
    QCOMPARE(text->text(0, -1), QString("250"));
    editable->deleteText(0, 1);
    QCOMPARE(heard->text(QAccessible::Value), QString("50"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
