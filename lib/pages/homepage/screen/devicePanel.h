#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class AlarmProvider;
class PlanHistory;
class QComboBox;
class QLabel;
class ToggleSwitch;

// The device panel: serial number, firmware identifier and jump count ("N/A" without
// settings), and the three switches, which call the store's operations, each a step of the
// history. redraw() sets every line and control from the store, with the controls' signals
// blocked.
class DevicePanel : public QWidget
{
    Q_OBJECT

public:
    DevicePanel(AlarmProvider &store, PlanHistory &history, QWidget *parent = nullptr);

    void redraw();

    // Each byte as two capital hex digits, nothing between: 0A1B00FF.
    static QString formatFirmwareId(const std::array<std::uint8_t, 4> &bytes);

private:
    void _makeSwitches();

    AlarmProvider &_store;
    PlanHistory &_history;
    QLabel *_serialNumber = nullptr;
    QLabel *_firmwareId = nullptr;
    ToggleSwitch *_metricSwitch = nullptr;
    ToggleSwitch *_climbSwitch = nullptr;
    QComboBox *_hardDeckList = nullptr;
    QLabel *_jumpCount = nullptr;
};

// A line of the body: white text on the gradient, centred.
QLabel *panelLabel(const QString &text, QWidget *parent);
