/*
 * Builds the whole application window for UI tests over a scripted serial library. The web-page
 * opener queues its answers until the test releases them, and the file chooser answers at once.
 * The rig makes the models from the library and hands the scripted opener and chooser to the
 * shell, keeping raw pointers to both. It then sends backups to its own temporary folder and shows
 * the window at a fixed size. The free helpers read texts and buttons out of widget trees for
 * assertions.
 */
#include "uiRig.h"

#include "main/screenStack.h"
#include "pages/homepage/screen/homePage.h"
#include "providers/modelRegistry.h"
#include "providers/models.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>

void ScriptedWebPageOpener::canOpen(const QUrl &, std::function<void(bool)> answer)
{
    ++canOpenRequests;
    // handlerExists is read when the answer is delivered, not when it is asked for, so a test may
    // change it between the request and answerAll.
    _pending.push_back([this, answer = std::move(answer)] { answer(handlerExists); });
}

void ScriptedWebPageOpener::open(const QUrl &address, std::function<void()> done)
{
    // Both the recording in opened and the done callback wait for answerAll, so nothing counts as
    // opened before the test releases it.
    _pending.push_back([this, address, done = std::move(done)] {
        opened.push_back(address);
        done();
    });
}

void ScriptedWebPageOpener::answerAll()
{
    // Each answer is taken off the front before it runs. Answers it queues are appended and
    // delivered later in the same loop, in order, and the loop never walks a vector that the call
    // itself grows.
    while (!_pending.empty()) {
        auto next = std::move(_pending.front());
        _pending.erase(_pending.begin());
        next();
    }
}

void ScriptedFileChooser::chooseToOpen(QWidget *, std::function<void(const QString &)> chosen)
{
    ++opens;
    // Answers synchronously; an empty answer reaches the callback unchanged, which callers read as
    // cancelled.
    chosen(answer);
}

void ScriptedFileChooser::chooseToSave(QWidget *, const QString &suggestedPath,
                                       std::function<void(const QString &)> chosen)
{
    ++saves;
    suggested = suggestedPath;
    chosen(answer);
}

UiRig::UiRig(std::vector<ScriptedSerialLibrary::Port> ports)
    : library(std::make_shared<ScriptedSerialLibrary>(std::move(ports)))
{
    auto registry = makeModels(library, log, errors);
    auto scriptedOpener = std::make_unique<ScriptedWebPageOpener>();
    // The raw pointers are taken before ownership moves into MyApp and are valid only while app
    // exists.
    opener = scriptedOpener.get();
    auto scriptedFiles = std::make_unique<ScriptedFileChooser>();
    files = scriptedFiles.get();
    app = std::make_unique<MyApp>(std::move(registry), std::move(scriptedOpener),
                                  std::move(scriptedFiles));
    app->services().backupFolder = backupFolder();
    // The offscreen screen is 800 x 600; the tests see the window at its usual size.
    app->window().setMinimumSize(MyApp::minimumWindowSizeFor(QSize(1024, 640)));
    app->window().resize(MyApp::windowSizeFor(QSize(1920, 1080)));
    app->window().show();
    // If the window is never exposed, QVERIFY records the failure and returns from the constructor
    // early.
    QVERIFY(QTest::qWaitForWindowExposed(&app->window()));
}

UiRig::~UiRig() = default;

QString UiRig::backupFolder() const
{
    return dataFolder.path() + "/backups";
}

ScriptedSerialLibrary::Port UiRig::device(const std::string &name, ByteString image)
{
    ScriptedSerialLibrary::Port port(name, std::string("KYR7"));
    port.device->setImage(std::move(image));
    return port;
}

QWidget *UiRig::currentScreen() const
{
    return app->screens().currentWidget();
}

DialogFrame *UiRig::topDialog() const
{
    return app->dialogs().topmost();
}

HomePageState *UiRig::home() const
{
    return app->window().findChild<HomePageState *>();
}

void UiRig::click(QWidget *widget) const
{
    QVERIFY2(widget, "no such widget");
    // A null widget fails the test before any click; otherwise the click lands on the widget's
    // centre.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

bool UiRig::connectThroughScreen()
{
    click("connectButton");
    // Returns false when the connection leaves another screen or no screen current, for example
    // after an error.
    return currentScreen() && currentScreen()->objectName() == "homePage";
}

QStringList tableColumn(QWidget *table, int column)
{
    // A widget that is not an item view gives an empty list rather than a failure.
    auto *view = qobject_cast<QAbstractItemView *>(table);
    QStringList texts;
    for (int row = 0; view && row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

QString textsIn(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join('\n');
}

QStringList buttonTexts(const QWidget *root)
{
    QStringList texts;
    for (const QPushButton *button : root->findChildren<QPushButton *>())
        texts << button->text();
    return texts;
}

QPushButton *buttonLabelled(const QWidget *root, const QString &text)
{
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
