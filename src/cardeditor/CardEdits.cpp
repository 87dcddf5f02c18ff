/*
 * Merges card records field by field, walking the column lists so that each stored string and the
 * picture path is visited. forEachField moves through three records in step, and merge and
 * withDefaultsForEdits each give it a rule that chooses, per field, which value wins.
 */
#include "cardeditor/CardEdits.h"

#include "cardeditor/CardColumns.h"

void CardEdits::forEachField(CardRecord& a, CardRecord& b, CardRecord& c, const Visit& visit) {
    for (const CardColumn& column : CardColumns::general())
        visit(column.field(a), column.field(b), column.field(c));
    for (CardRecord::Kind kind : CardColumns::detailKinds()) {
        // Card_Name leads every detail table; it is the general column already visited.
        const QList<CardColumn>& columns = CardColumns::detail(kind);
        for (qsizetype i = 1; i < columns.size(); ++i)
            visit(columns[i].field(a), columns[i].field(b), columns[i].field(c));
    }
    // picturePath has no column in these lists, so it is visited on its own.
    visit(a.picturePath, b.picturePath, c.picturePath);
}

CardRecord CardEdits::merge(const CardRecord& stored, const CardRecord& shown,
                            const CardRecord& now) {
    CardRecord result = now;
    CardRecord storedCopy = stored;
    CardRecord shownCopy = shown;
    // Where a field now equals what was shown, the stored value wins: shown "C", now "C" and
    // stored "U" give "U", while now "R" keeps "R".
    forEachField(result, storedCopy, shownCopy, [](QString& out, QString& was, QString& seen) {
        if (out == seen)
            out = was;
    });
    return result;
}

CardRecord CardEdits::withDefaultsForEdits(const CardRecord& stored, const CardRecord& edited) {
    CardRecord result = edited;
    result.applyDefaults();
    CardRecord storedCopy = stored;
    CardRecord editedCopy = edited;
    // Fields whose edited text equals the stored text keep it, so defaults can land only on fields
    // the user edited.
    forEachField(result, storedCopy, editedCopy, [](QString& out, QString& was, QString& typed) {
        if (typed == was)
            out = typed;
    });
    return result;
}

void CardEdits::copyDetail(CardRecord& to, const CardRecord& from, CardRecord::Kind kind) {
    switch (kind) {
    case CardRecord::Kind::Mission:
        to.mission = from.mission;
        break;
    case CardRecord::Kind::Personnel:
        to.personnel = from.personnel;
        break;
    case CardRecord::Kind::Ship:
        to.ship = from.ship;
        break;
    case CardRecord::Kind::Other:
        break;
    }
}
