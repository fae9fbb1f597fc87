#pragma once

#include <QTableView>

class AlarmProvider;
class AlarmTableModel;

// The alarm table: a check-box column, then altitude (the one sortable column, with its
// direction arrow), duration, tone and volume, drawn from the alarm store through its model.
// A click on a row, or Space or Enter on the current row, selects it in the store; the header's
// box selects rows as the home screen's rules say; a click on the altitude header asks for a
// sort, which the screen carries out.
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

private:
    void _setUpHeader();
    void _headerClicked(int section);
    void _headerBoxClicked();

    AlarmProvider &_store;
    AlarmTableModel *_model;
};
