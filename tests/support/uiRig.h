#pragma once

#include "main/myApp.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "demo/scriptedSerialLibrary.h"
#include "widgets/fileChooser/fileChooser.h"
#include "widgets/webPageOpener/webPageOpener.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

class DialogFrame;
class HomePageState;

// A web-page opener whose answers the test hands out when it chooses.
class ScriptedWebPageOpener : public WebPageOpener
{
    Q_OBJECT

public:
    bool handlerExists = true;
    int canOpenRequests = 0;
    std::vector<QUrl> opened;

    void canOpen(const QUrl &address, std::function<void(bool)> answer) override;
    void open(const QUrl &address, std::function<void()> done) override;
    // Delivers every pending answer, including those that the answers themselves cause.
    void answerAll();

private:
    std::vector<std::function<void()>> _pending;
};

// A file chooser that answers at once with the path the test gave (empty: cancelled), and
// counts what it was asked.
class ScriptedFileChooser : public FileChooser
{
public:
    QString answer;
    int opens = 0;
    int saves = 0;
    QString suggested; // the path the last save offered

    void chooseToOpen(QWidget *window, std::function<void(const QString &)> chosen) override;
    void chooseToSave(QWidget *window, const QString &suggestedPath,
                      std::function<void(const QString &)> chosen) override;
};

// The whole window over the scripted seam: the shell, its registry and the scripted ports.
// Backups go to a temporary folder of its own.
struct UiRig
{
    std::shared_ptr<ScriptedSerialLibrary> library;
    std::ostringstream log;
    std::ostringstream errors;
    ScriptedWebPageOpener *opener = nullptr; // owned by the shell
    ScriptedFileChooser *files = nullptr;    // owned by the shell
    QTemporaryDir dataFolder;
    std::unique_ptr<MyApp> app;

    explicit UiRig(std::vector<ScriptedSerialLibrary::Port> ports);
    ~UiRig();

    QString backupFolder() const;

    static ScriptedSerialLibrary::Port device(const std::string &name = "ttyACM0",
                                              ByteString image = DeviceSimulator::defaultImage());

    AlarmProvider &store() { return app->registry().lookup<AlarmProvider>(); }
    SerialPortProvider &connection() { return app->registry().lookup<SerialPortProvider>(); }

    template<class T = QWidget> T *find(const QString &objectName) const
    {
        return app->window().findChild<T *>(objectName);
    }
    QWidget *currentScreen() const;
    DialogFrame *topDialog() const;
    HomePageState *home() const;

    void click(QWidget *widget) const;
    void click(const QString &objectName) const { click(find(objectName)); }
    // Connect through the button; true when the home screen is up afterwards.
    bool connectThroughScreen();
};

QStringList tableColumn(QWidget *table, int column);
// Every non-empty label text inside `root`, one line each.
QString textsIn(const QWidget *root);
// The visible texts of the push buttons inside `root`, in the order they were made.
QStringList buttonTexts(const QWidget *root);
// The push button inside `root` whose visible text is exactly `text`.
QPushButton *buttonLabelled(const QWidget *root, const QString &text);
