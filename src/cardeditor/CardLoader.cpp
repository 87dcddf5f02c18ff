/*
 * Reads one card by name into a CardRecord: the Card_Info row first, then each detail table, the
 * picture path, the wanted and keep counts, and the picture of the first slot's set. load returns
 * nothing when the general row is missing. A missing detail row is only recorded, and it is
 * flagged when it is the row the card's kind needs. The detail tables follow
 * CardColumns::detailKinds, whose indexes also index detailRows.
 */
#include "cardeditor/CardLoader.h"

#include "cardeditor/CardColumns.h"
#include "data/Database.h"
#include "wants/CardWants.h"

bool CardLoader::exists(Database& db, const QString& name) {
    return db.scalar(QStringLiteral("SELECT 1 FROM Card_Info WHERE Card_Name = ?"), {name})
        .isValid();
}

bool CardLoader::readRow(Database& db, const QString& table, const QList<CardColumn>& columns,
                         const QString& name, CardRecord& card) {
    // Only the first matching row is read. Column i of the query fills the field of columns[i], so
    // selectSql must list them in the same order.
    auto query = db.statement(CardColumns::selectSql(table, columns), {name});
    // When no row matches, false is returned and the record is left untouched.
    if (!Database::step(*query))
        return false;
    for (int i = 0; i < columns.size(); ++i)
        columns.at(i).fromValue(card, Database::value(query->getColumn(i)));
    return true;
}

std::optional<CardLoader::Result> CardLoader::load(Database& db, const QString& cardName) {
    Result result;
    if (!readRow(db, QStringLiteral("Card_Info"), CardColumns::general(), cardName, result.card))
        return std::nullopt;
    const QString name = result.card.name; // the detail rows' own spelling must not replace it
    const QList<CardRecord::Kind>& kinds = CardColumns::detailKinds();
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        result.detailRows[i] = readRow(db, CardColumns::detailTable(kinds[i]),
                                       CardColumns::detail(kinds[i]), name, result.card);
    }
    result.card.name = name;
    const CardRecord::Kind kind = result.card.kind();
    // Kind::Other has no detail table, so it is never flagged.
    result.detailMissing = kind != CardRecord::Kind::Other && !result.hasDetail(kind);
    result.card.picturePath = picturePath(db, name);
    const CardWant want = CardWants(db).of(name);
    result.card.wanted = QString::number(want.wanted);
    // When the card has no keep count of its own, the field stays empty rather than holding a
    // number.
    result.card.keep = want.keep ? QString::number(*want.keep) : QString();
    result.setPicturePath = setPicturePath(db, result.card.slots[0].cardSet);
    return result;
}

bool CardLoader::Result::hasDetail(CardRecord::Kind kind) const {
    const qsizetype index = CardColumns::detailKinds().indexOf(kind);
    // A kind outside detailKinds gives index -1 and so counts as having no detail.
    return index >= 0 && detailRows[index];
}

QString CardLoader::picturePath(Database& db, const QString& name) {
    return db
        .scalar(QStringLiteral("SELECT Picture_Location FROM Card_Picture WHERE Card_Name = ?"),
                {name})
        .toString();
}

QString CardLoader::setPicturePath(Database& db, const QString& setName) {
    // A card whose first slot has no set skips the query and returns empty.
    if (setName.isEmpty())
        return {};
    return db
        .scalar(QStringLiteral("SELECT Picture FROM Set_Picture WHERE Set_Name = ?"), {setName})
        .toString();
}
