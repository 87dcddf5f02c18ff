/*
 * Presents a list of SetProgress as a seven-column table with an extra totals row after the sets.
 * setSets replaces the list and works out the totals and the overall completion once. data reads
 * figures through rowAt and text, and gives the raw completion under CompletionRole for a bar
 * delegate. sort reorders only the set list, so the totals row stays last, and it moves persistent
 * indexes, such as the view's selection, to the rows where their sets now are.
 */
#include "sets/SetsOverviewModel.h"

#include "reports/NumberFormat.h"
#include "sets/SetsOverview.h"

#include <QDate>
#include <QFont>

#include <algorithm>

namespace {
// Release dates are stored as "MM/DD/YYYY" text: they sort by the date they name.
QDate releaseDate(const QString& text) {
    // Text that does not parse gives an invalid QDate.
    return QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
}

// Negative when a sorts before b in the column, ascending.
int compare(const SetProgress& a, const SetProgress& b, int column) {
    // Gives a three-way result from operator< alone, so the same code serves QDate, qint64 and
    // double.
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case SetsOverviewModel::Released:
        return order(releaseDate(a.releaseDate), releaseDate(b.releaseDate));
    case SetsOverviewModel::CardsInSet:
        return order(a.cardsInSet, b.cardsInSet);
    case SetsOverviewModel::CardsOwned:
        return order(a.cardsOwned, b.cardsOwned);
    case SetsOverviewModel::Completion:
        // A set of unknown size sorts before every known one.
        return order(a.completion().value_or(-1), b.completion().value_or(-1));
    case SetsOverviewModel::Copies:
        return order(a.copies, b.copies);
    case SetsOverviewModel::Value:
        return order(a.valueCents, b.valueCents);
    default:
        // The name column and any other column compare names regardless of letter case.
        return QString::compare(a.name, b.name, Qt::CaseInsensitive);
    }
}
} // namespace

SetsOverviewModel::SetsOverviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void SetsOverviewModel::setSets(const QList<SetProgress>& sets) {
    beginResetModel();
    m_sets = sets;
    m_totals = SetsOverview::totals(sets);
    m_totalCompletion = SetsOverview::completionOfAll(sets);
    endResetModel();
}

QString SetsOverviewModel::setAt(int row) const {
    // An out-of-range row, the totals row among them, gives an empty string.
    return row >= 0 && row < m_sets.size() ? m_sets.at(row).name : QString();
}

int SetsOverviewModel::rowCount(const QModelIndex& parent) const {
    // There is one row more than there are sets, for the totals; with no sets the table still has
    // the totals row.
    return parent.isValid() ? 0 : int(m_sets.size()) + 1;
}

int SetsOverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

const SetProgress& SetsOverviewModel::rowAt(int row) const {
    // The totals row is the one at index m_sets.size().
    return isTotals(row) ? m_totals : m_sets.at(row);
}

QString SetsOverviewModel::text(const SetProgress& set, int column, bool totals) const {
    static const NumberFormat count(QStringLiteral("#,##0"));
    switch (column) {
    case Name:
        return set.name;
    case Released:
        return set.releaseDate;
    case CardsInSet:
        // An unknown size shows as an empty cell rather than 0.
        return set.cardsInSet > 0 ? count.formatScaled(set.cardsInSet) : QString();
    case CardsOwned:
        return count.formatScaled(set.cardsOwned);
    case Completion:
        // The totals row uses completionOfAll rather than its own completion. Its owned count
        // includes sets of unknown size while its size does not: 75 owned of a known 150, plus 20
        // in an unknown-sized set, gives 50% and not 63.3%.
        return SetsOverview::completionText(totals ? m_totalCompletion : set.completion());
    case Copies:
        return count.formatScaled(set.copies);
    case Value:
        return m_currency.formatCents(set.valueCents);
    default:
        return {};
    }
}

QVariant SetsOverviewModel::data(const QModelIndex& index, int role) const {
    // rowCount() includes the totals row, so an index on that row passes this check.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool totals = isTotals(index.row());
    const SetProgress& set = rowAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(set, index.column(), totals);
    case CompletionRole: {
        const std::optional<double> completion = totals ? m_totalCompletion : set.completion();
        return completion ? QVariant(*completion) : QVariant();
    }
    case Qt::TextAlignmentRole:
        // The name and release date columns align left; the figure columns align right.
        return int(index.column() <= Released ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (totals) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant SetsOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headers are given here; everything else goes to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QStringList headers{tr("Card Set"), tr("Released"), tr("Cards in Set"), tr("Owned"),
                              tr("Complete"), tr("Copies"),   tr("Value")};
    // value gives an empty string for a section beyond the seven headers.
    return headers.value(section);
}

void SetsOverviewModel::sort(int column, Qt::SortOrder order) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection follows its set to the set's new row.
    const QModelIndexList before = persistentIndexList();
    QStringList names;
    for (const QModelIndex& index : before)
        names << (isTotals(index.row()) ? QString() : m_sets.at(index.row()).name);
    // stable_sort keeps the previous order among equal figures. Descending order uses c > 0 rather
    // than reversing the result, so ties are not swapped.
    std::stable_sort(m_sets.begin(), m_sets.end(),
                     [column, order](const SetProgress& a, const SetProgress& b) {
                         const int c = compare(a, b, column);
                         return order == Qt::AscendingOrder ? c < 0 : c > 0;
                     });
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        // Starts at the new last row, the totals row, for an index that was on it.
        int row = int(m_sets.size());
        // The first set with exactly the same name gives the new row.
        for (int r = 0; r < m_sets.size() && !names.at(i).isNull(); ++r)
            if (m_sets.at(r).name == names.at(i)) {
                row = r;
                break;
            }
        after << index(row, before.at(i).column());
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
