#pragma once

#include "data/Currency.h"
#include "sets/SetProgress.h"

#include <QAbstractTableModel>
#include <QList>

// The sets overview as a table: one row per set and a totals row that stays last whatever the
// order. Sorting compares the figures, not their texts.
class SetsOverviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Released, CardsInSet, CardsOwned, Completion, Copies, Value, Columns };
    // The completion in percent (a double), or nothing for a set of unknown size.
    static constexpr int CompletionRole = Qt::UserRole + 1;

    explicit SetsOverviewModel(QObject* parent = nullptr);

    // The currency the values show in (before the sets are given).
    void setCurrency(const Currency& currency) { m_currency = currency; }
    void setSets(const QList<SetProgress>& sets);
    // The set shown in a row; empty for the totals row.
    QString setAt(int row) const;
    bool isTotals(int row) const { return row == m_sets.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    const SetProgress& rowAt(int row) const;
    QString text(const SetProgress& set, int column, bool totals) const;

    QList<SetProgress> m_sets;
    SetProgress m_totals;
    std::optional<double> m_totalCompletion;
    Currency m_currency;
};
