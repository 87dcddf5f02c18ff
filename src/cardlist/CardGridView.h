#pragma once

#include <QHeaderView>
#include <QTableView>

class CardListModel;

// The card list's grid. Row heights come from the model's measured heights rather than from
// measuring every cell, which keeps a reload of a large collection fast; Enter is ignored and a
// double-click asks to edit the row.
class CardGridView : public QTableView {
    Q_OBJECT
public:
    explicit CardGridView(QWidget* parent = nullptr);

    void setCardModel(CardListModel* model);
    CardListModel* cardModel() const { return m_model; }
    // Fits every row to its measured height again (after a name or notes column was resized).
    void refitRows();
    // A row's height with its grid line.
    int measuredRowHeight(int row) const;

Q_SIGNALS:
    void requestEdit(int row, int column);

protected:
    int sizeHintForRow(int row) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CardListModel* m_model = nullptr;
};

// The grid's row header is never shown; it takes the rows' heights from the grid. Sizing its
// sections must not measure header labels, and a change to one row resizes that row only
// (the default would measure every row again).
class CardRowHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CardRowHeader(CardGridView* grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid) {}

protected:
    QSize sectionSizeFromContents(int) const override { return {}; }
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

private:
    CardGridView* m_grid;
};
