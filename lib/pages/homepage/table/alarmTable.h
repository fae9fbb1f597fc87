#pragma once

#include <QTableView>
#include <optional>

class AlarmProvider;
class QHeaderView;

// The width a header section needs for its text and icon (the sort arrow, the tick box), as
// the header's style draws it (a style sheet's bold font and margins included).
int headerSectionWidth(const QHeaderView &header, int section);

class AlarmTableModel;

// The alarm table: a check-box column, then altitude (the one sortable column, with its
// direction arrow), duration, tone and volume, drawn from the alarm store through its model.
// A click on a row, or Space or Enter on the current row, selects it in the store; the header's
// box selects rows as the home screen's rules say; a click on the altitude header asks for a
// sort, which the screen carries out.
// For the keyboard the table is one Tab stop: Up, Down, Page Up, Page Down, Home and End move
// the current row, which is ringed, and told to assistive technology as focused, only while
// the table has the focus; Tab and Shift+Tab leave, and coming back goes on from that row.
// The selected row is shaded across its width and scrolled into view when the selection moves.
// Two quick clicks are two clicks, on the rows and on the header alike.
class QHeaderView;

// The width a header section needs for its text and icon (the sort arrow, the tick box), as
// the header's style draws it (a style sheet's bold font and margins included).
int headerSectionWidth(const QHeaderView &header, int section);

class AlarmTable : public QTableView
{
    Q_OBJECT

public:
    explicit AlarmTable(AlarmProvider &store, QWidget *parent = nullptr);

    AlarmTableModel &alarmModel() const { return *_model; }
    // Re-reads the store; `sortAscending` is the direction the header shows.
    void redraw(bool sortAscending);

signals:
    void sortRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QSize minimumSizeHint() const override;

private:
    void _setUpHeader();
    void _fitFixedColumns();
    void _followSelection();
    QRect _rowRect(int row) const;
    void _headerClicked(int section);
    void _headerBoxClicked();

    AlarmProvider &_store;
    AlarmTableModel *_model;
    std::optional<std::size_t> _shownSelection; // the selection the view last followed
    int _shownRows = 0;
    int _cursorRowAway = -1; // the current row while the table lacks the focus; -1: none
    int _leastWidth = 0;
};
