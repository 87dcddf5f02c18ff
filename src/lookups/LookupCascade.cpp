#include "lookups/LookupCascade.h"

#include "data/Database.h"

#include <QStringList>

namespace {
// The targets grouped by table, tables in the order they first appear.
QList<QPair<QString, QStringList>> byTable(const LookupCascade::Targets& targets) {
    QList<QPair<QString, QStringList>> groups;
    for (const auto& [table, column] : targets) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&name = table](const auto& group) { return group.first == name; });
        if (it == groups.end())
            groups.append({table, {column}});
        else
            it->second.append(column);
    }
    return groups;
}
} // namespace

QString LookupCascade::tableStatement(const QString& table, const QStringList& columns) {
    // ?1 is the old text, ?2 the new one. Table and column names come from the catalogue, never
    // from the user.
    QStringList assignments;
    QStringList conditions;
    for (const QString& column : columns) {
        assignments << QStringLiteral("%1 = CASE WHEN %1 = ?1 THEN ?2 ELSE %1 END").arg(column);
        conditions << QStringLiteral("%1 = ?1").arg(column);
    }
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(table, assignments.join(QStringLiteral(", ")),
             conditions.join(QStringLiteral(" OR ")));
}

int LookupCascade::carry(Database& db, const Targets& targets, const QString& oldText,
                         const QString& newText) {
    int changed = 0;
    for (const auto& [table, columns] : byTable(targets))
        changed += db.exec(tableStatement(table, columns), {oldText, newText});
    return changed;
}
