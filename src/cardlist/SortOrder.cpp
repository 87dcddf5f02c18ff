/*
 * Builds the card list's SQL from an order index, joining a WHERE clause and an ORDER BY chosen by
 * the normalised index. keyColumns, forColumn and headerTip all parse that same ORDER BY text, so
 * there is no separate table that could drift from it. The chosen index is kept as text in the
 * Sorting option.
 */
#include "cardlist/SortOrder.h"

#include "shell/OptionStore.h"

namespace {
const QString sortingOption = QStringLiteral("Sorting");
} // namespace

QStringList SortOrder::entries() {
    return {tr("Name Only"), tr("Type Only"), tr("Sets->Name"), tr("Sets->Type"), tr("Type->Sets")};
}

QString SortOrder::whereClause(int index) {
    // The reserved row stays out of the name order only.
    return normalised(index) == 0 ? QStringLiteral(" WHERE Card_Name <> '#%&vAdUda'") : QString();
}

QString SortOrder::orderBy(int index) {
    // normalised maps any invalid index to 0, so the default case is reached only by the name
    // order.
    switch (normalised(index)) {
    case 1:
        return QStringLiteral("Card_Type ASC,Related_Affiliation ASC,  Card_Name ASC");
    case 2:
        return QStringLiteral("Owned_CardSet_1 ASC, Card_Name ASC");
    case 3:
        return QStringLiteral(
            "Owned_CardSet_1 ASC, Card_Type ASC, Related_Affiliation ASC, Card_Name ASC");
    case 4:
        return QStringLiteral(
            "Card_Type ASC, Owned_CardSet_1 ASC,Related_Affiliation ASC, Card_Name ASC");
    default:
        return QStringLiteral("Card_Name ASC");
    }
}

QString SortOrder::query(int index) {
    return QStringLiteral("SELECT * FROM Card_Info") + whereClause(index) +
           QStringLiteral(" ORDER BY ") + orderBy(index) + QStringLiteral(";");
}

QString SortOrder::query(int index, const QStringList& columns) {
    // Column names come from the fixed catalogue of grid fields, never from the user.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM Card_Info") + whereClause(index) + QStringLiteral(" ORDER BY ") +
           orderBy(index);
}

QStringList SortOrder::keyColumns(int index) {
    // Read from the ORDER BY itself, so the two can never disagree.
    QStringList columns;
    for (const QString& term : orderBy(index).split(u',')) {
        // Each term is trimmed and cut at its first blank, which drops ASC. For example, index 3
        // gives Owned_CardSet_1, Card_Type, Related_Affiliation, and index 0 gives an empty list.
        const QString column = term.trimmed().section(u' ', 0, 0);
        if (column != QLatin1String("Card_Name"))
            columns << column;
    }
    return columns;
}

int SortOrder::forColumn(const QString& column) {
    for (int index = 0; index < count; ++index) {
        // Only the first key counts, compared case-insensitively, and the lowest index wins.
        // Card_Type picks 1 over 4, Owned_CardSet_1 picks 2 over 3, and Card_Name picks 0.
        const QString first = orderBy(index).section(u',', 0, 0).trimmed().section(u' ', 0, 0);
        if (first.compare(column, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString SortOrder::headerTip(const QString& column) {
    const int index = forColumn(column);
    return index < 0 ? tr("No sort order starts with this column")
                     : tr("Click to sort the list by %1").arg(entries().at(index));
}

QString SortOrder::countQuery(int index) {
    return QStringLiteral("SELECT count(*) FROM Card_Info") + whereClause(index);
}

int SortOrder::read(Database& db) {
    bool ok = false;
    // Blanks around the stored number are trimmed before parsing, so " 3 " reads as 3.
    const int index = OptionStore::setting(db, sortingOption).trimmed().toInt(&ok);
    return ok ? normalised(index) : 0;
}

void SortOrder::store(Database& db, int index) {
    OptionStore::store(db, sortingOption, QString::number(index));
}
