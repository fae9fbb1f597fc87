#include "pages/homepage/table/alarmTable.h"

#include "pages/homepage/table/alarmTableModel.h"
#include "pages/homepage/table/checkBoxDelegate.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "widgets/focus/focusRing.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <map>

namespace {

constexpr int kCheckColumnWidth = 48;
constexpr int kRowHeight = 36;

const char *kTableStyle =
    "QTableView { background: transparent; color: white; border: none;"
    " gridline-color: rgba(255,255,255,60); font-size: 15px; }"
    "QTableView::item { padding-left: 8px; border: none; }"
    "QTableView:focus { outline: none; border: 1px dotted rgba(255,255,255,160); }"
    "QHeaderView { background: transparent; }"
    "QHeaderView::section { background: rgba(255,255,255,30); color: white; border: none;"
    " border-bottom: 1px solid rgba(255,255,255,120); padding: 6px 8px; font-size: 15px;"
    " font-weight: 600; }"
    "QTableCornerButton::section { background: transparent; border: none; }"
    "QScrollBar:vertical { background: transparent; width: 10px; }"
    "QScrollBar::handle:vertical { background: rgba(255,255,255,110); border-radius: 5px;"
    " min-height: 24px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }";

} // namespace

AlarmTable::AlarmTable(AlarmProvider &store, QWidget *parent)
    : QTableView(parent)
    , _store(store)
    , _model(new AlarmTableModel(store, this))
{
    setObjectName("alarmTable");
    setAccessibleName(tr("Alarms"));
    setModel(_model);
    _setUpHeader();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setItemDelegate(new RowShadingDelegate(this));
    setItemDelegateForColumn(AlarmTableModel::CheckColumn, new CheckBoxDelegate(this));
    setTabKeyNavigation(false);
    setProperty("ownFocusMark", true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setStyleSheet(kTableStyle);
    viewport()->setAutoFillBackground(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) {
        _store.selectAlarm(static_cast<std::size_t>(index.row()));
    });
}

void AlarmTable::_setUpHeader()
{
    QHeaderView *header = horizontalHeader();
    header->setObjectName("alarmTableHeader");
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    // The altitude column takes what the others leave; it holds the sort arrow too.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(AlarmTableModel::AltitudeColumn, QHeaderView::Stretch);
    header->resizeSection(AlarmTableModel::CheckColumn, kCheckColumnWidth);
    _fitFixedColumns();
    connect(header, &QHeaderView::sectionClicked, this, &AlarmTable::_headerClicked);
    // The header takes the second press of a quick pair as a double click alone, and its
    // release as no click: that press is the second click.
    connect(header, &QHeaderView::sectionDoubleClicked, this, &AlarmTable::_headerClicked);
}

// Duration, Tone and Volume are as wide as their header or their widest value needs (the
// header as it draws, in the style sheet's bold font), in any language; the altitude column
// takes the rest. Where the headers do not fit the table's width on one line (a long language
// in a small window), they go on two. Decided by the width alone, so it settles at once.
void AlarmTable::_fitFixedColumns()
{
    QHeaderView *header = horizontalHeader();
    header->ensurePolished();
    const auto widths = [&](bool twoLines) {
        _model->setTwoLineHeaders(twoLines);
        constexpr int kCellMargin = 24;
        std::map<int, int> needed;
        for (const int column : {AlarmTableModel::AltitudeColumn, AlarmTableModel::DurationColumn,
                                 AlarmTableModel::ToneColumn, AlarmTableModel::VolumeColumn})
            needed[column] = std::max(headerSectionWidth(*header, column),
                                      sizeHintForColumn(column) + kCellMargin);
        return needed;
    };
    const auto sum = [this](const std::map<int, int> &needed) {
        int total = isColumnHidden(AlarmTableModel::CheckColumn) ? 0 : kCheckColumnWidth;
        for (const auto &[column, width] : needed)
            total += width;
        return total;
    };
    // Room for a scroll bar whether or not it shows yet: a long list must not change the
    // headers' lines.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    const std::map<int, int> oneLine = widths(false);
    std::map<int, int> twoLines = widths(true);
    const bool wrap = sum(oneLine) > room;
    _model->setTwoLineHeaders(wrap);
    std::map<int, int> needed = wrap ? twoLines : oneLine;
    for (const int column : {AlarmTableModel::DurationColumn, AlarmTableModel::ToneColumn,
                             AlarmTableModel::VolumeColumn})
        header->resizeSection(column, needed[column]);
    const int least = sum(twoLines) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (least != _leastWidth) {
        _leastWidth = least;
        updateGeometry();
    }
}

// At least the columns with their headers on two lines: the screen gives the table that much.
QSize AlarmTable::minimumSizeHint() const
{
    return QTableView::minimumSizeHint().expandedTo(QSize(_leastWidth, 0));
}

void AlarmTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    _fitFixedColumns();
}

int headerSectionWidth(const QHeaderView &header, int section)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.section = section;
    option.orientation = header.orientation();
    option.text = header.model()->headerData(section, header.orientation()).toString();
    option.icon = header.model()->headerData(section, header.orientation(), Qt::DecorationRole)
                      .value<QIcon>();
    return header.style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header)
        .width();
}

void AlarmTable::redraw(bool sortAscending)
{
    _model->setSortAscending(sortAscending);
    _model->reload();
    setColumnHidden(AlarmTableModel::CheckColumn, _store.alarms().empty());
    _fitFixedColumns();
    _followSelection();
}

// A new selection, or a new row count (a New lands at the bottom of a long list), brings the
// selected row into view and makes it the current row, where the keyboard goes on from.
void AlarmTable::_followSelection()
{
    const auto selected = _store.selectedIndex();
    const int rows = _model->rowCount();
    const bool moved = selected != _shownSelection || rows != _shownRows;
    _shownSelection = selected;
    _shownRows = rows;
    if (!moved || !selected || *selected >= static_cast<std::size_t>(rows))
        return;
    const QModelIndex row =
        _model->index(static_cast<int>(*selected), AlarmTableModel::AltitudeColumn);
    if (hasFocus())
        setCurrentIndex(row);
    else
        _cursorRowAway = row.row();
    executeDelayedItemsLayout(); // a row just added has no place yet to scroll to
    scrollTo(row);
}

// The arrows and the page keys move by rows; Home and End go to the first and the last row,
// not along the row; the cursor stays in the altitude column, left and right go nowhere.
QModelIndex AlarmTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = _model->rowCount();
    if (rows == 0)
        return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
    int row = current;
    switch (action) {
    case MoveUp:
        row = current < 0 ? 0 : current - 1;
        break;
    case MoveDown:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - page;
        break;
    case MovePageDown:
        row = current + page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    default:
        return QTableView::moveCursor(action, modifiers)
            .siblingAtColumn(AlarmTableModel::AltitudeColumn);
    }
    return _model->index(std::clamp(row, 0, rows - 1), AlarmTableModel::AltitudeColumn);
}

// The ring spans the whole row: the item view would repaint only the cells that changed.
void AlarmTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
}

// The second press of a quick pair is a press like the first, so that its release is a click
// as the first one's was (the item view would take it as a double click, which on the cell
// pressed before selects nothing).
void AlarmTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    mousePressEvent(&press);
    event->setAccepted(press.isAccepted());
}

// The item view's current index is what assistive technology hears as the focused cell, so
// the table has one only while it has the focus: on the way out the row is kept aside, on
// the way in it comes back, without scrolling (a click would land on another row).
void AlarmTable::focusInEvent(QFocusEvent *event)
{
    if (_cursorRowAway >= 0 && !currentIndex().isValid() && _model->rowCount() > 0) {
        const int row = std::min(_cursorRowAway, _model->rowCount() - 1);
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(_model->index(row, AlarmTableModel::AltitudeColumn),
                                          QItemSelectionModel::NoUpdate);
        setAutoScroll(scrolls);
    }
    _cursorRowAway = -1;
    QTableView::focusInEvent(event);
    viewport()->update();
}

void AlarmTable::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    if (currentIndex().isValid())
        _cursorRowAway = currentIndex().row();
    selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    viewport()->update();
}

QRect AlarmTable::_rowRect(int row) const
{
    const QRect first = visualRect(_model->index(row, AlarmTableModel::CheckColumn));
    const QRect last = visualRect(_model->index(row, AlarmTableModel::VolumeColumn));
    return first.isValid() ? first.united(last) : last;
}

// The current row's ring while the table has the focus: white outside, ink inside, so that
// one of the two stands out from any shade of the gradient beneath.
void AlarmTable::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    const QRect area =
        currentIndex().isValid() ? _rowRect(currentIndex().row()) : viewport()->rect();
    paintFocusRing(painter, QRectF(area).adjusted(2, 1, -2, -1), 4);
}

void AlarmTable::_headerClicked(int section)
{
    if (section == AlarmTableModel::CheckColumn)
        _headerBoxClicked();
    else if (section == AlarmTableModel::AltitudeColumn)
        emit sortRequested();
}

// Ticked: select the selected row again. Empty or dash: select each row that was not selected
// when the box was clicked, top to bottom, so the lowest of them ends up selected. The rows are
// taken before the first call, which moves the selection.
void AlarmTable::_headerBoxClicked()
{
    const auto selected = _store.selectedIndex();
    if (_model->headerBoxState() == Qt::Checked) {
        _store.selectAlarm(*selected);
        return;
    }
    std::vector<std::size_t> notSelected;
    for (std::size_t row = 0; row < _store.alarms().size(); ++row) {
        if (selected != row)
            notSelected.push_back(row);
    }
    for (const std::size_t row : notSelected)
        _store.selectAlarm(row);
}

// Space or Enter on the table selects the current row, as a click would. Ctrl+Tab leaves the
// table as Tab does (the item view would keep it).
void AlarmTable::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        focusNextPrevChild(key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        _store.selectAlarm(static_cast<std::size_t>(currentIndex().row()));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
