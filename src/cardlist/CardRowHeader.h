#pragma once

#include <QHeaderView>

class CardGridView;

// The grid's row header is never shown; it takes the rows' heights from the grid. Sizing its
// sections must not measure header labels, and a change to one row resizes that row only
// (the default would measure every row again).
class CardRowHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CardRowHeader(CardGridView* grid);

protected:
    QSize sectionSizeFromContents(int) const override { return {}; }
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

private:
    CardGridView* m_grid;
};
