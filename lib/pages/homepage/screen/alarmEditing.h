#pragma once

#include "providers/alarmProvider/alarm.h"

#include <QObject>
#include <functional>

struct WindowServices;

// New and Edit on the home screen: the alarm dialog opened on a new alarm or the selected one,
// and its Save given to the store. The dialog belongs to the list it was opened on: when that
// list has been replaced while it was open (another altimeter's settings shown, the same
// altimeter read afresh), Save writes nothing into the new list; the window says so and offers
// to add the typed alarm to the new list, so that nothing typed is dropped unseen.
class AlarmEditing : public QObject
{
    Q_OBJECT

public:
    // `sorted` runs after the store took an alarm (`added`: a new one, not an edit): the page
    // sorts the list as it shows it.
    AlarmEditing(WindowServices &services, std::function<void(bool added)> sorted, QObject *parent);

    void editNew();
    void editSelected();

private:
    void _open(const Alarm &alarm, std::function<void(const Alarm &)> onSave);
    void _offerToAdd(const Alarm &alarm);
    void _add(const Alarm &alarm);
    bool _metricUnits() const;

    WindowServices &_services;
    std::function<void(bool)> _sorted;
};
