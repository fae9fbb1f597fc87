/*
 * A window test that searches every reachable screen and dialog, in each language, for text that
 * does not fit. Each data row names a language, a window size and an index into screens(). The row
 * installs the matching translator and builds a fresh UiRig. It resizes and shows the window, then
 * runs that screen's setup to reach it and flushes pending layouts and deletions. cutOff() and
 * misplaced() then list every fault they find. The translators are created before the rig's scope
 * and removed only after it closes, so no widget outlives the translation it was built with.
 */
#include "demo/deviceSimulator.h"
#include "main/translations.h"
#include "pages/homepage/table/alarmTable.h"
#include "pages/homepage/screen/homePage.h"
#include "providers/alarmProvider/planFile.h"
#include "providers/coreTexts.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTranslator>
#include <QtTest>
#include <functional>

// Nothing cut off, in any language: every screen and dialog, in English, in each language
// built in and in a pseudo-language (every text 40 % longer, with accents), at the default
// window size, at 1024 x 540 and at the least size, is searched for a label, button, list or
// table cell whose text does not fit it, and for a label or button that hangs over the
// window's edge or lies under its neighbour.
namespace {

// Each text 40 % longer and with accents on its vowels; placeholders (%1, %n) stay whole, so
// the program fills them in as in any language.
class PseudoTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // The source arrives as UTF-8 bytes. For example, "Upload" becomes "Üplõàd" plus a space
        // and two middle dots, nine characters in all.
        const QString text = QString::fromUtf8(source);
        // Returning a null string means "no translation", so an empty source stays empty.
        if (text.isEmpty())
            return QString();
        QString longer;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A placeholder is copied as its two characters and skipped. Otherwise "%n" would turn
            // into "%ñ", and the count would no longer be filled in.
            if (c == '%' && i + 1 < text.size() && (text[i + 1].isDigit() || text[i + 1] == 'n')) {
                longer += text.mid(i, 2);
                ++i;
                continue;
            }
            // The two tables are parallel: the index of a character in `plain` picks its accented
            // form in `accented` at the same position, and both hold twelve characters.
            static const QString plain = "aeiouAEIOUcn";
            static const QString accented = QString::fromUtf8("àéîõüÀÉÎÕÜçñ");
            const qsizetype at = plain.indexOf(c);
            longer += at < 0 ? c : accented[at];
        }
        // Worked example: for 6 characters, extra = (12 + 4) / 5 = 3. The space counts as one of
        // the three, so two dots follow. For a 1-character text, extra is 1 and no dots are added.
        const qsizetype extra = (text.size() * 2 + 4) / 5; // 40 %, rounded up
        return longer + " " + QString(extra - 1, QChar(0x00B7));
    }

    // Nothing is ever loaded into this translator, so it reports itself as not empty in order to
    // be treated as one that holds translations.
    bool isEmpty() const override { return false; }
};

// What does not fit under `root`, one line each ("QPushButton okButton: 'OK' needs 60 px, has 40").
QStringList cutOff(const QWidget *root)
{
    QStringList found;
    // Formats one fault as class name, object name, text, and the needed and available pixels.
    const auto say = [&found](const QWidget *widget, const QString &text, int needs, int has) {
        found << QString("%1 %2: '%3' needs %4 px, has %5")
                     .arg(widget->metaObject()->className(), widget->objectName(), text)
                     .arg(needs)
                     .arg(has);
    };
    // Labels that are hidden within the window, empty, or showing a pixmap are skipped, since they
    // have no text to measure.
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root->window()) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect inside = label->contentsRect();
        // A wrapping label cannot be too wide, only too short. So it is judged by the height its
        // text needs at its current width, and any other label by its size hint's width.
        if (label->wordWrap()) {
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height())
                say(label, label->text(), needs, label->height());
        } else if (label->sizeHint().width() > label->width()) {
            say(label, label->text(), label->sizeHint().width(), label->width());
        }
        Q_UNUSED(inside);
    }
    // Only visible buttons with text are measured, against their size hint's width.
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root->window()) || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width())
            say(button, button->text(), button->sizeHint().width(), button->width());
    }
    // A button wide enough for its text is still cut off when its parent ends before it does,
    // or when a button beside it covers part of it.
    const QList<QAbstractButton *> buttons = root->findChildren<QAbstractButton *>();
    // `geometry()` is in the parent's coordinates, so it can be tested directly against the
    // parent's own rect.
    for (const QAbstractButton *button : buttons) {
        if (!button->isVisibleTo(root->window()) || button->text().isEmpty())
            continue;
        const QWidget *parent = button->parentWidget();
        if (parent && !parent->rect().contains(button->geometry()))
            found << QString("%1 %2: '%3' reaches past its parent (%4 in %5 x %6)")
                         .arg(button->metaObject()->className(), button->objectName(),
                              button->text())
                         .arg(QString("%1,%2 %3 x %4")
                                  .arg(button->x())
                                  .arg(button->y())
                                  .arg(button->width())
                                  .arg(button->height()))
                         .arg(parent->width())
                         .arg(parent->height());
        for (const QAbstractButton *other : buttons) {
            // Comparing pointers visits each pair of sibling buttons once, and never a button with
            // itself.
            if (other <= button || other->parentWidget() != parent ||
                !other->isVisibleTo(root->window()))
                continue;
            if (button->geometry().intersects(other->geometry()))
                found << QString("%1 '%2' and %3 '%4' overlap")
                             .arg(button->objectName(), button->text(), other->objectName(),
                                  other->text());
        }
    }
    // The combo box's size hint covers its widest item, but the fault names only the current text.
    for (const QComboBox *list : root->findChildren<QComboBox *>()) {
        if (list->isVisibleTo(root->window()) && list->sizeHint().width() > list->width())
            say(list, list->currentText(), list->sizeHint().width(), list->width());
    }
    for (const QHeaderView *header : root->findChildren<QHeaderView *>()) {
        if (!header->isVisibleTo(root->window()))
            continue;
        // As the header draws a section (its style's font and margins), and inside the part
        // of the header that shows.
        for (int section = 0; section < header->count(); ++section) {
            const QString text =
                header->model()->headerData(section, header->orientation()).toString();
            if (text.isEmpty() || header->isSectionHidden(section))
                continue;
            const int needs = headerSectionWidth(*header, section);
            // A section partly scrolled or pushed past the viewport's right edge shows only up to
            // that edge. For example, a section of 200 px starting at 900 in a 1000 px viewport
            // shows 100.
            const int shows = std::min(header->sectionSize(section),
                                       header->viewport()->width() -
                                           header->sectionViewportPosition(section));
            if (needs > shows)
                say(header, text, needs, shows);
        }
    }
    return found;
}

// With OSTREVAN_TEXTFIT_SHOTS=<folder>, each window checked is also saved there as a picture
// ("it-1024x540-upload-failed.png"), to read a language through as its users see it.
void saveShot(QWidget &window, const QString &language, QSize size, const char *screen)
{
    const QString folder = qEnvironmentVariable("OSTREVAN_TEXTFIT_SHOTS");
    if (folder.isEmpty())
        return;
    // Non-alphanumeric runs become one dash, so the screen name "upload failed" yields
    // "upload-failed". The "x" between width and height is kept.
    QString name =
        QString("%1-%2x%3-%4").arg(language).arg(size.width()).arg(size.height()).arg(screen);
    name.replace(QRegularExpression("[^A-Za-z0-9_]+"), "-");
    // A failing QVERIFY here returns from saveShot only; the test row is still marked failed.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window.grab().save(QDir(folder).filePath(name + ".png")));
}

// A label or button as wide as its text may still hang over the window's edge, or lie under
// its neighbour when a row of them is wider than the room it has: what does so under `root`.
QStringList misplaced(const QWidget *root)
{
    QStringList found;
    // The window's rect starts at 0,0, the same coordinates that `placed` maps each widget into.
    const QRect window = root->window()->rect();
    // Widgets under different parents are compared in one frame by mapping each origin to window
    // coordinates.
    const auto placed = [&root](const QWidget *widget) {
        return QRect(widget->mapTo(root->window(), QPoint(0, 0)), widget->size());
    };
    QList<const QWidget *> texts;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        // Only labels with text and no pixmap, and buttons with text, are kept.
        if ((!label || label->text().isEmpty() || !label->pixmap().isNull()) &&
            (!button || button->text().isEmpty()))
            continue;
        if (!widget->isVisibleTo(root->window()))
            continue;
        bool scrolls = false; // inside a scroll area it may lie outside while scrolled away
        // The walk runs through every ancestor, beyond `root` as well, so any enclosing scroll
        // area exempts the widget.
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
            scrolls = scrolls || qobject_cast<const QAbstractScrollArea *>(up);
        if (scrolls)
            continue;
        const QString text = label ? label->text() : button->text();
        if (!window.contains(placed(widget)))
            found << QString("%1 %2: '%3' lies outside the window")
                         .arg(widget->metaObject()->className(), widget->objectName(), text);
        // Each widget is compared only with siblings accepted before it, so every overlapping pair
        // is reported once.
        for (const QWidget *other : texts)
            if (other->parentWidget() == widget->parentWidget() &&
                placed(other).intersects(placed(widget)))
                found << QString("%1 %2: '%3' overlaps %4")
                             .arg(widget->metaObject()->className(), widget->objectName(), text,
                                  other->objectName());
        texts << widget;
    }
    return found;
}

using Setup = std::function<void(UiRig &)>;

ByteString full()
{
    // Twenty alarm rows; the first value falls by 100 from 4000, so row 19 is {2100, 4, 128,
    // 5750}. The screens that load this image add one or two alarms through the store afterwards.
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({4000 - 100 * i, 1 + i % 8, 128, 1000 + 250 * i});
    return DeviceSimulator::image(0x1234, 0x01, 321, twenty);
}

void connected(UiRig &rig)
{
    QVERIFY(rig.connectThroughScreen());
}

void click(UiRig &rig, const char *objectName)
{
    // Widgets closed by the click and queued for deletion with deleteLater are deleted at once. A
    // closed dialog is then gone before the next step or the measurement.
    rig.click(objectName);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The screens and dialogs, each reached from a fresh window as a user reaches it.
const std::vector<std::pair<const char *, Setup>> &screens()
{
    // A function-local static is built once, so the index stored in each data row always names the
    // same entry.
    static const std::vector<std::pair<const char *, Setup>> all{
        {"connect screen", [](UiRig &rig) { rig.app->watchPorts(); }},
        {"no device", [](UiRig &rig) {
             // Unplugging the port before clicking connect leaves nothing to connect to.
             rig.library->unplug("ttyACM0");
             rig.click("connectButton");
         }},
        {"port refused", [](UiRig &rig) {
             // The next blocking_read through the library fails with the given error, so the
             // connect attempt fails at once.
             rig.library->failNext("blocking_read", {-2, 13, "Permission denied"});
             rig.click("connectButton");
         }},
        {"home screen", connected},
        {"alarm details", [](UiRig &rig) {
             connected(rig);
             click(rig, "newButton");
         }},
        {"alarm details, refused values", [](UiRig &rig) {
             connected(rig);
             click(rig, "newButton");
             // An unparsable altitude and a large duration, then save, bring up the field errors
             // rather than closing the dialog.
             rig.find<QLineEdit>("altitudeField")->setText("x");
             rig.find<QLineEdit>("durationField")->setText("99999");
             click(rig, "saveButton");
         }},
        {"about", [](UiRig &rig) {
             connected(rig);
             click(rig, "aboutButton");
         }},
        {"upgrade", [](UiRig &rig) {
             connected(rig);
             click(rig, "upgradeButton");
             // Every pending question from the opener is answered, so the upgrade screen is
             // reached without waiting on a reply.
             rig.opener->answerAll();
         }},
        {"upload failed", [](UiRig &rig) {
             connected(rig);
             rig.library->failNext("blocking_write", {-2, 5, "Input/output error"});
             click(rig, "uploadButton");
         }},
        {"upload checked", [](UiRig &rig) {
             connected(rig);
             click(rig, "uploadButton");
         }},
        {"upload unchecked", [](UiRig &rig) {
             connected(rig);
             // A silent device never answers, so the upload ends without its read-back check.
             rig.library->port("ttyACM0").device->behaviour = DeviceSimulator::Behaviour::Silent;
             click(rig, "uploadButton");
         }},
        {"settings that differ", [](UiRig &rig) {
             connected(rig);
             // Uploads are dropped and a setting is changed first, so the read-back differs from
             // what was sent.
             rig.library->port("ttyACM0").device->dropsUploads = true;
             click(rig, "climbBeepsSwitch");
             click(rig, "uploadButton");
         }},
        {"the first 20 alarms", [](UiRig &rig) {
             rig.library->port("ttyACM0").device->setImage(full());
             connected(rig);
             // With twenty alarms already in the image, this one added through the store makes
             // twenty-one before the upload.
             rig.store().addAlarm(Alarm{100, 1, 1, 1000});
             click(rig, "uploadButton");
         }},
        {"close question", [](UiRig &rig) {
             connected(rig);
             click(rig, "climbBeepsSwitch");
             rig.app->window().close();
         }},
        {"close question, alarms past the 20th", [](UiRig &rig) {
             rig.library->port("ttyACM0").device->setImage(full());
             connected(rig);
             rig.store().addAlarm(Alarm{100, 1, 1, 1000});
             rig.store().addAlarm(Alarm{50, 1, 1, 1000});
             click(rig, "climbBeepsSwitch");
             rig.app->window().close();
         }},
        {"undone", [](UiRig &rig) {
             connected(rig);
             rig.store().selectAlarm(0);
             click(rig, "deleteButton");
             click(rig, "climbBeepsSwitch");
             click(rig, "undoButton");
         }},
        {"away", [](UiRig &rig) {
             connected(rig);
             rig.library->unplug("ttyACM0");
             // watchPorts has to run again to notice the unplugged port; unplugging alone is not
             // seen.
             rig.app->watchPorts();
         }},
        {"disconnected", [](UiRig &rig) {
             connected(rig);
             rig.library->unplug("ttyACM0");
             rig.app->watchPorts();
             click(rig, "uploadButton");
         }},
        {"reconnected", [](UiRig &rig) {
             connected(rig);
             click(rig, "climbBeepsSwitch");
             rig.library->unplug("ttyACM0");
             rig.app->watchPorts();
             rig.library->plug("ttyACM0");
             rig.app->watchPorts();
         }},
        {"another altimeter", [](UiRig &rig) {
             connected(rig);
             rig.library->unplug("ttyACM0");
             rig.app->watchPorts();
             // The new image goes in while the port is unplugged, so plugging it back in presents
             // different contents.
             rig.library->port("ttyACM0").device->setImage(DeviceSimulator::image(2718, 0, 5, {}));
             rig.library->plug("ttyACM0");
             rig.app->watchPorts();
         }},
        {"plan preview", [](UiRig &rig) {
             connected(rig);
             // The plan starts from the current settings and differs in units, alarms and serial
             // number, so the preview has changes to show.
             AlarmPlan plan = PlanFile::planOf(*rig.store().settings());
             plan.metricUnits = false;
             plan.alarms.push_back(Alarm{3500, 5, 90, 2500});
             plan.alarms.erase(plan.alarms.begin());
             plan.serialNumber = 2718;
             const QString path = rig.dataFolder.filePath("other.altplan");
             QFile file(path);
             QVERIFY(file.open(QIODevice::WriteOnly));
             file.write(QByteArray::fromStdString(PlanFile::write(plan)));
             file.close();
             // The stubbed file dialog returns this path when openPlanButton asks for a file.
             rig.files->answer = path;
             click(rig, "openPlanButton");
         }},
        {"restore backup", [](UiRig &rig) {
             connected(rig);
             click(rig, "climbBeepsSwitch");
             click(rig, "uploadButton");
             click(rig, "restoreBackupButton");
         }},
    };
    return all;
}

// Three window sizes; the last one is the least size.
const std::vector<std::pair<const char *, QSize>> kSizes{
    {"default", QSize(1024, 640)}, {"1024 x 540", QSize(1024, 540)}, {"least", QSize(940, 480)}};

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsCutOff_data();
    void nothingIsCutOff();
    void thePseudoLanguageChangesEveryText();
};

// The core's texts (a plan's changes, a read-back's reasons) come through the translator
// installed at the time, as the program has them said.
void TestTextFit::initTestCase()
{
    // Core texts go through QCoreApplication::translate on each call, so they follow whichever
    // translator the current row has installed, the pseudo one included.
    CoreTexts::setTranslator([](const char *context, const char *source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

void TestTextFit::nothingIsCutOff_data()
{
    QTest::addColumn<QString>("language"); // "en", "pseudo", or one built in
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("screen");
    QStringList languages{"en", "pseudo"};
    // One row for each language, size and screen; the screen travels as an index into screens().
    languages << Translations::available();
    for (const QString &language : languages)
        for (const auto &[sizeName, size] : kSizes)
            for (std::size_t screen = 0; screen < screens().size(); ++screen)
                QTest::addRow("%s, %s, %s", qPrintable(language), sizeName, screens()[screen].first)
                    << language << size << int(screen);
}

void TestTextFit::nothingIsCutOff()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(int, screen);
    // Both translators live outside the rig's scope and are always removed at the end; removing
    // one that was never installed has no effect.
    PseudoTranslator pseudo;
    QTranslator translation;
    if (language == "pseudo")
        QCoreApplication::installTranslator(&pseudo);
    else if (language != "en") {
        // Built-in translations are loaded from the program's resources under ":/i18n".
        QVERIFY(translation.load("ostrevan_" + language, ":/i18n"));
        QCoreApplication::installTranslator(&translation);
    }
    {
        UiRig rig({UiRig::device()});
        rig.app->window().resize(size);
        rig.app->window().show();
        // The window is shown and exposed before the setup runs, so dialogs open over a real,
        // sized window.
        QVERIFY(QTest::qWaitForWindowExposed(&rig.app->window()));
        screens()[std::size_t(screen)].second(rig);
        // Pending layout requests are sent so geometries reflect the current texts before anything
        // is measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // If a layout's minimum size exceeded the requested size, the window would have grown and
        // hidden the overflow. This check reports that case instead.
        QCOMPARE(rig.app->window().size(), size);
        // Faults are gathered before the picture is saved, so the shot exists even when the next
        // check fails and ends the row.
        const QStringList found = cutOff(&rig.app->window());
        saveShot(rig.app->window(), language, size, screens()[std::size_t(screen)].first);
        QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
        // Nor may a label or button hang over the window's edge or lie under its neighbour.
        const QStringList astray = misplaced(&rig.app->window());
        QVERIFY2(astray.isEmpty(), qPrintable(astray.join("\n")));
    }
    QCoreApplication::removeTranslator(&pseudo);
    QCoreApplication::removeTranslator(&translation);
}

// The check above sees the pseudo-language's texts: the connect screen's button is longer.
void TestTextFit::thePseudoLanguageChangesEveryText()
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    {
        UiRig rig({UiRig::device()});
        // Connecting through the screen brings up the home page that holds uploadButton.
        QVERIFY(rig.connectThroughScreen());
        const QString upload = rig.find<QAbstractButton>("uploadButton")->text();
        // "Upload" maps to "Üplõàd" plus a space and two dots, nine characters. A shorter or
        // unaccented text means the pseudo translator was not consulted.
        QVERIFY2(upload.startsWith(QString::fromUtf8("Üplõàd ")) && upload.size() >= 9,
                 qPrintable(upload));
    }
    QCoreApplication::removeTranslator(&pseudo);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
