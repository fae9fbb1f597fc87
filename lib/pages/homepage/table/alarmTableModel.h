#pragma once

#include "providers/alarmProvider/settingsImage.h"

#include <QAbstractTableModel>

class AlarmProvider;

// The alarm table's rows, read from the alarm store at every call and kept nowhere else: row i
// is the store's alarm at position i. Every rule for what a cell or a header section shows,
// paints, tells assistive technology or says in a tooltip lives in data() and headerData().
// reload() after each notification of the store, and after a sort, which the store does not
// notify.
class AlarmTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn,
        AltitudeColumn,
        DurationColumn,
        ToneColumn,
        VolumeColumn,
        ColumnCount
    };

    // Alarms after this many are shown, dimmed, but the device has no slot for them.
    static constexpr int kDeviceSlots = static_cast<int>(SettingsImage::kSlotCount);

    explicit AlarmTableModel(AlarmProvider &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The direction the altitude header shows.
    void setSortAscending(bool ascending);
    // Header texts on two lines, broken at their first blank ("Altitude" over "(m)"), where the
    // columns are too narrow for them on one; assistive technology hears them on one line.
    void setTwoLineHeaders(bool twoLines);
    bool twoLineHeaders() const { return _twoLineHeaders; }
    // Follows the store: rows added or removed at the end, every cell and header changed.
    void reload();

    // The header box's state: ticked when every row is selected, a dash when some are.
    Qt::CheckState headerBoxState() const;

private:
    bool _twoLineHeaders = false;
    QVariant _cellText(int row, int column) const;
    QString _cellDescription(int row, int column) const;
    QString _headerBoxDescription() const;
    QString _headerText(int section) const;
    bool _isSelected(int row) const;
    bool _metricUnits() const;

    AlarmProvider &_store;
    bool _sortAscending = true;
    int _rows = 0; // the row count last announced to the views
};
