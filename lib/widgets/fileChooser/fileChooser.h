#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks the user for a plan file to open or to save to. `chosen` gets the path, or an empty
// one when the user cancelled; it may come at once or later, from the event loop.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    virtual void chooseToOpen(QWidget *window, std::function<void(const QString &)> chosen) = 0;
    // `suggested` is the path offered first.
    virtual void chooseToSave(QWidget *window, const QString &suggested,
                              std::function<void(const QString &)> chosen) = 0;
};

// The toolkit's file dialog, modal to the window, showing plan files (*.altplan) first. A
// name saved without an extension gets .altplan; an existing file is asked about first.
class DialogFileChooser : public FileChooser
{
public:
    void chooseToOpen(QWidget *window, std::function<void(const QString &)> chosen) override;
    void chooseToSave(QWidget *window, const QString &suggested,
                      std::function<void(const QString &)> chosen) override;
};
