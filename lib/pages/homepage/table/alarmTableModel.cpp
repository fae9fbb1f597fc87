/*
 * Presents the alarm store's list as a table for Qt item views: a tick-box column, then altitude,
 * duration, tone and volume. Every data() and headerData() call reads the store afresh. The only
 * state kept here is the row count last announced, the sort direction shown in the altitude header
 * and the two-line header switch. reload() is the one path that brings the announced count in line
 * with the store's and tells views that every cell and header section changed. Until it runs,
 * rowCount() can differ from the store's size, so data() checks the row itself.
 */
#include "pages/homepage/table/alarmTableModel.h"

#include "pages/homepage/table/headerIcons.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"

#include <QColor>
#include <QCoreApplication>

namespace {

// Shared by the tooltip and the accessible description, so the mouse and assistive technology are
// given the same reason.
QString beyondDeviceText()
{
    //: The tooltip of an alarm row after the 20th.
    return QCoreApplication::translate(
        "AlarmTableModel", "Only the first 20 alarms fit on the device; this one is not uploaded.");
}

} // namespace

AlarmTableModel::AlarmTableModel(AlarmProvider &store, QObject *parent)
    : QAbstractTableModel(parent)
    , _store(store)
    , _rows(static_cast<int>(store.alarms().size()))
{}

int AlarmTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children, so any valid parent gets 0 rows.
    return parent.isValid() ? 0 : _rows;
}

int AlarmTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags AlarmTableModel::flags(const QModelIndex &index) const
{
    // Cells are enabled but not selectable or editable; the selection lives in the store and shows
    // through the BackgroundRole shade and the check state.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant AlarmTableModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // The store may have shrunk since the last reload(); a row the view still asks for but the
    // store no longer has yields an empty value instead of an index past the list.
    if (!index.isValid() || row >= static_cast<int>(_store.alarms().size()))
        return {};
    // Rows at kDeviceSlots and after are left out of the device message, so they are dimmed, given
    // a tooltip and described as not uploaded.
    const bool beyondDevice = row >= kDeviceSlots;
    const bool checkColumn = index.column() == CheckColumn;
    switch (role) {
    case Qt::DisplayRole:
        return _cellText(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // White at alpha 110 of 255 dims the text of rows the device cannot hold; other rows keep
        // the view's own colour.
        return beyondDevice ? QVariant(QColor(255, 255, 255, 110)) : QVariant();
    case Qt::ToolTipRole:
        return beyondDevice ? QVariant(beyondDeviceText()) : QVariant();
    case Qt::CheckStateRole:
        // Only the tick-box column carries a check state, and a row is checked exactly when it is
        // the store's selected index.
        return checkColumn ? QVariant(_isSelected(row) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::AccessibleTextRole:
        //: What assistive technology says of a row's tick box.
        return checkColumn ? QVariant(_isSelected(row) ? tr("Selected") : tr("Not selected"))
                           : QVariant();
    case Qt::BackgroundRole:
        // Every cell of the selected row gets the same translucent white, so the shade spans the
        // whole row once the delegates paint it.
        return _isSelected(row) ? QVariant(QColor(255, 255, 255, 60)) : QVariant();
    case Qt::AccessibleDescriptionRole:
        return _cellDescription(row, index.column());
    default:
        return {};
    }
}

// A cell tells assistive technology its column, and a row that will not be uploaded says so,
// as its tooltip does for the mouse.
QString AlarmTableModel::_cellDescription(int row, int column) const
{
    // The tick-box column has no header text, so its name is given here; the other columns reuse
    // the header's display text, which holds a line break in two-line mode.
    const QString header = column == CheckColumn
                               ? tr("Select rows")
                               : headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    //: A cell's description for assistive technology: %1 is its column ("Tone"), %2 why the
    //: row is not uploaded.
    return row >= kDeviceSlots ? tr("%1. Not uploaded: %2").arg(header, beyondDeviceText())
                               : header;
}

QVariant AlarmTableModel::_cellText(int row, int column) const
{
    // data() has already checked the row against the store's size, so this index is in range.
    const Alarm &alarm = _store.alarms()[static_cast<std::size_t>(row)];
    switch (column) {
    case AltitudeColumn:
        // Altitudes are held in metres and converted only for display: 1000 m shows as 3280 when
        // feet are in use.
        return QString::number(AlarmDisplay::displayAltitude(alarm.altitude, _metricUnits()));
    case DurationColumn:
        return QString::fromStdString(AlarmDisplay::formatDuration(alarm.duration));
    case ToneColumn:
        return QString::number(alarm.tone);
    case VolumeColumn:
        return QString::number(alarm.volume);
    default:
        return QString();
    }
}

QVariant AlarmTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const bool checkColumn = section == CheckColumn;
    const bool altitudeColumn = section == AltitudeColumn;
    switch (role) {
    case Qt::DisplayRole:
        // Only the first blank is replaced, and only when it is not the first character: "Altitude
        // (m)" becomes "Altitude" over "(m)", while "Duration" has no blank and stays on one line.
        if (QString text = _headerText(section); _twoLineHeaders) {
            if (const qsizetype blank = text.indexOf(' '); blank > 0)
                text[blank] = '\n';
            return text;
        }
        return _headerText(section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DecorationRole:
        // The tick box is drawn as the section's icon, from the same painter as the rows' boxes,
        // in the state headerBoxState() gives.
        if (checkColumn)
            return HeaderIcons::checkBox(headerBoxState());
        return altitudeColumn ? QVariant(HeaderIcons::sortArrow(_sortAscending)) : QVariant();
    case Qt::CheckStateRole:
        return checkColumn ? QVariant(headerBoxState()) : QVariant();
    case Qt::AccessibleTextRole:
        //: The tick-box column's name for assistive technology.
        return checkColumn ? QVariant(tr("Select rows"))
                           : (_twoLineHeaders ? QVariant(_headerText(section)) : QVariant());
    case Qt::AccessibleDescriptionRole:
        if (checkColumn)
            return _headerBoxDescription();
        if (!altitudeColumn)
            return {};
        //: How the altitude column is sorted, said by assistive technology.
        return _sortAscending ? tr("sorted ascending") : tr("sorted descending");
    default:
        return {};
    }
}

// The store keeps at most one selected index, so the box is ticked only when that index is valid
// and the list holds a single alarm. With more alarms a valid selection gives the dash; no
// selection, or an index past the end, gives an empty box. With 3 alarms, index 1 gives
// PartiallyChecked and index 5 gives Unchecked.
Qt::CheckState AlarmTableModel::headerBoxState() const
{
    const auto selected = _store.selectedIndex();
    const std::size_t count = _store.alarms().size();
    const bool anySelected = selected && *selected < count;
    if (anySelected && count == 1)
        return Qt::Checked;
    return anySelected ? Qt::PartiallyChecked : Qt::Unchecked;
}

QString AlarmTableModel::_headerBoxDescription() const
{
    switch (headerBoxState()) {
    case Qt::Checked:
        return tr("all rows selected");
    case Qt::PartiallyChecked:
        return tr("some rows selected");
    default:
        return tr("no row selected");
    }
}

void AlarmTableModel::setTwoLineHeaders(bool twoLines)
{
    // No signal when nothing changes, so views do not lay out the header again for nothing.
    if (twoLines == _twoLineHeaders)
        return;
    _twoLineHeaders = twoLines;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QString AlarmTableModel::_headerText(int section) const
{
    switch (section) {
    case AltitudeColumn:
        // The unit follows the store's settings, so a units toggle changes this text; views learn
        // of it through reload()'s headerDataChanged.
        return _metricUnits() ? tr("Altitude (m)") : tr("Altitude (ft)");
    case DurationColumn:
        return tr("Duration");
    case ToneColumn:
        //: A column header: the alarm's tone number.
        return tr("Tone");
    case VolumeColumn:
        return tr("Volume");
    default:
        return QString();
    }
}

void AlarmTableModel::setSortAscending(bool ascending)
{
    // No signal is emitted; the arrow and the accessible description take the new direction at the
    // next headerDataChanged, such as reload()'s.
    _sortAscending = ascending;
}

void AlarmTableModel::reload()
{
    const int rows = static_cast<int>(_store.alarms().size());
    // Only the end of the table is adjusted: 3 to 5 rows inserts rows 3 and 4, and 5 to 2 removes
    // rows 2 to 4. The full-range dataChanged below covers rows whose contents moved, as after a
    // sort or an edit.
    if (rows > _rows) {
        beginInsertRows({}, _rows, rows - 1);
        _rows = rows;
        endInsertRows();
    } else if (rows < _rows) {
        beginRemoveRows({}, rows, _rows - 1);
        _rows = rows;
        endRemoveRows();
    }
    // An empty table has no valid index for the range, so dataChanged is skipped. The header is
    // refreshed every time, since units, selection and arrow may have changed.
    if (_rows > 0)
        emit dataChanged(index(0, 0), index(_rows - 1, ColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

bool AlarmTableModel::_isSelected(int row) const
{
    // An empty optional compares unequal to every row, so with no selection no row is selected.
    return _store.selectedIndex() == static_cast<std::size_t>(row);
}

bool AlarmTableModel::_metricUnits() const
{
    const auto &settings = _store.settings();
    // Before any settings exist, metres are assumed.
    return settings ? settings->metricUnits : true;
}
