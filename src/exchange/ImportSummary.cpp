/*
 * Renders an ImportSummary as the text shown after an import. text() gives one of three forms:
 * cancelled, nothing imported because some values had no decision, or a counts line followed by
 * optional lines for type changes, N/A values, ignored columns and, in a dry run, each update.
 * Every list is capped and ends in an "and N more" tail, so the text stays short however large the
 * file is. countUpdate keeps the counters whole while keeping only the first changesKept and
 * typeChangesKept changes; the tails come from the difference between the two.
 */
#include "exchange/ImportSummary.h"

#include <QHash>
#include <QLocale>

namespace {
// These caps bound how many lines, reasons, fields and N/A values each part names.
constexpr int linesShown = 10;
constexpr int reasonsShown = 5;
constexpr int fieldsShown = 6;
constexpr int replacedShown = 10;

QString counted(int number) {
    // English grouping whatever the system locale is, e.g. 1812 gives "1,812".
    return QLocale(QLocale::English).toString(number);
}

QString rowsText(int number) {
    return (number == 1 ? ImportSummary::tr("%1 row") : ImportSummary::tr("%1 rows"))
        .arg(counted(number));
}

QString linesText(const QList<int>& lines) {
    QStringList shown;
    for (qsizetype i = 0; i < lines.size() && i < linesShown; ++i)
        shown << QString::number(lines.at(i));
    // With 12 lines, the first 10 are listed and then "and 2 more" is added.
    QString text =
        (lines.size() == 1 ? ImportSummary::tr("line %1") : ImportSummary::tr("lines %1"))
            .arg(shown.join(QStringLiteral(", ")));
    if (lines.size() > linesShown)
        text =
            ImportSummary::tr("%1 and %2 more").arg(text, counted(int(lines.size()) - linesShown));
    return text;
}

// "ship" -> "its ship details removed"; "ship", "personnel" -> "its ship and personnel ...".
QString removedText(const QStringList& details) {
    // The caller only calls this with a non-empty list. For example, ship, personnel and equipment
    // give "ship, personnel and equipment".
    QString names = details.last();
    if (details.size() > 1)
        names = ImportSummary::tr("%1 and %2")
                    .arg(details.mid(0, details.size() - 1).join(QStringLiteral(", ")), names);
    return ImportSummary::tr("its %1 details removed").arg(names);
}

QString typeChangeText(const ImportCardChange& change) {
    QString text =
        QStringLiteral("'%1' %2 → %3").arg(change.name, change.typeBefore, change.typeAfter);
    if (!change.removedDetails.isEmpty())
        text += QStringLiteral(" (%1)").arg(removedText(change.removedDetails));
    return text;
}

QString changeLine(const ImportCardChange& change) {
    // Nine changed fields show six of them followed by "and 3 more".
    QStringList fields = change.fields.mid(0, fieldsShown);
    if (change.fields.size() > fieldsShown)
        fields << ImportSummary::tr("and %1 more").arg(change.fields.size() - fieldsShown);
    return ImportSummary::tr("line %1 '%2': %3")
        .arg(change.line)
        .arg(change.name, fields.join(QStringLiteral(", ")));
}
} // namespace

QString ImportMissingEntry::text() const {
    return QStringLiteral("%1 '%2': %3").arg(list, value, rowsText(rows));
}

void ImportSummary::countUpdate(const ImportCardChange& change) {
    // A row that changes nothing counts as unchanged, not as updated, and is not kept.
    if (change.fields.isEmpty()) {
        ++unchanged;
        return;
    }
    ++updated;
    // Once the lists are full, the counters keep counting, and the lines below report the rest as
    // "and N more".
    if (changes.size() < changesKept)
        changes << change;
    if (!change.typeChanged)
        return;
    ++typesChanged;
    if (typeChanges.size() < typeChangesKept)
        typeChanges << change;
}

QString ImportSummary::text() const {
    // Cancellation and undecided values are checked first, because either one means nothing was
    // stored.
    if (cancelled)
        return tr("Import cancelled: nothing was imported.");
    if (!undecided.isEmpty()) {
        QStringList entries;
        for (const ImportMissingEntry& entry : undecided)
            entries << entry.text();
        return tr("Nothing was imported: not in their lists: %1")
            .arg(entries.join(QStringLiteral("; ")));
    }
    QStringList lines{countsLine()};
    if (typesChanged > 0)
        lines << typeChangesLine();
    if (!replaced.isEmpty())
        lines << replacedLine();
    if (!ignoredColumns.isEmpty())
        lines << ignoredLine();
    if (dryRun)
        lines << changeLines();
    return lines.join(QLatin1Char('\n'));
}

QString ImportSummary::countsLine() const {
    QString text = tr("%1 added, %2 updated").arg(counted(added), counted(updated));
    if (unchanged > 0)
        text += tr(", %1 unchanged").arg(counted(unchanged));
    text += tr(", %1 skipped").arg(counted(skipped));
    // The skipped lines grouped by reason, in the order the reasons first appear.
    QStringList reasons;
    // QHash is unordered, so the separate reasons list keeps the order in which reasons first
    // appear.
    QHash<QString, QList<int>> lines;
    for (const ImportProblem& problem : skippedRows) {
        if (!lines.contains(problem.text))
            reasons << problem.text;
        lines[problem.text] << problem.line;
    }
    QStringList parts;
    for (qsizetype i = 0; i < reasons.size() && i < reasonsShown; ++i)
        parts << linesText(lines.value(reasons.at(i))) + QStringLiteral(" — ") + reasons.at(i);
    if (reasons.size() > reasonsShown)
        parts << tr("and %1 other reasons").arg(reasons.size() - reasonsShown);
    if (!parts.isEmpty())
        text += QStringLiteral(": ") + parts.join(QStringLiteral("; "));
    if (dryRun)
        text += tr(" (dry run: nothing was stored)");
    return text;
}

QString ImportSummary::typeChangesLine() const {
    QStringList cards;
    for (const ImportCardChange& change : typeChanges)
        cards << typeChangeText(change);
    if (typesChanged > typeChanges.size())
        cards << tr("and %1 more").arg(counted(typesChanged - int(typeChanges.size())));
    return (typesChanged == 1 ? tr("%1 card changed type: %2") : tr("%1 cards changed type: %2"))
        .arg(counted(typesChanged), cards.join(QStringLiteral("; ")));
}

QString ImportSummary::replacedLine() const {
    int values = 0;
    QStringList entries;
    for (const ImportMissingEntry& entry : replaced) {
        // The count is of values across rows: entries held in 3 and 2 rows give "5 values".
        values += entry.rows;
        if (entries.size() < replacedShown)
            entries << tr("%1 '%2' in %3").arg(entry.list, entry.value, rowsText(entry.rows));
    }
    if (replaced.size() > replacedShown)
        entries << tr("and %1 more").arg(replaced.size() - replacedShown);
    return (values == 1 ? tr("N/A stored for %1 value not in their lists: %2")
                        : tr("N/A stored for %1 values not in their lists: %2"))
        .arg(counted(values), entries.join(QStringLiteral(", ")));
}

QString ImportSummary::ignoredLine() const {
    return tr("Not imported (no card field chosen): %1")
        .arg(ignoredColumns.join(QStringLiteral(", ")));
}

QStringList ImportSummary::changeLines() const {
    QStringList lines;
    for (const ImportCardChange& change : changes)
        lines << changeLine(change);
    // The tail counts every update beyond the kept changes, e.g. 25 updated with 20 kept gives
    // "and 5 more updated cards".
    if (updated > changes.size())
        lines << tr("and %1 more updated cards").arg(counted(updated - int(changes.size())));
    return lines;
}
