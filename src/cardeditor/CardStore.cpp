#include "cardeditor/CardStore.h"

#include "cardeditor/CardColumns.h"
#include "data/AppError.h"
#include "data/Database.h"

namespace {
struct LabelledTable {
    const char* table;
    const char* label;
};

constexpr LabelledTable duplicateTables[] = {
    {"Card_Info", "General Info"},
    {"Card_Info_Mission", "Mission Info"},
    {"Card_Info_Personnel", "Personnel Info"},
    {"Card_Info_Ship", "Ship Info"},
    {"Card_Picture", "Picture Info"},
};

QVariantList values(const QList<CardColumn>& columns, CardRecord& card) {
    QVariantList list;
    for (const CardColumn& column : columns)
        list << column.toValue(card);
    return list;
}
} // namespace

QStringList CardStore::duplicatesOf(Database& db, const QString& name, const QString& ownName) {
    QStringList labels;
    for (const LabelledTable& entry : duplicateTables) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE Card_Name = ? AND Card_Name "
                                           "<> ? LIMIT 1")
                                .arg(QLatin1String(entry.table));
        if (db.scalar(sql, {name, ownName}).isValid())
            labels << QString::fromLatin1(entry.label);
    }
    return labels;
}

QString CardStore::duplicateText(const QStringList& labels) {
    QString text = QStringLiteral("This card name was found under the following categories in "
                                  "the database:\r\n\r\n");
    for (const QString& label : labels)
        text += label + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\nPlease check the problem and try again.");
}

void CardStore::insert(Database& db, const CardRecord& card) {
    db.transaction([&] { writeRows(db, QString(), card, true); });
}

void CardStore::update(Database& db, const QString& nameAtOpen, const CardRecord& card) {
    db.transaction([&] { writeRows(db, nameAtOpen, card, false); });
}

void CardStore::writeRows(Database& db, const QString& nameAtOpen, CardRecord card, bool isNew) {
    const QString info = QStringLiteral("Card_Info");
    const QList<CardColumn>& general = CardColumns::general();
    if (isNew) {
        db.exec(CardColumns::insertSql(info, general), values(general, card));
    } else {
        QVariantList params = values(general, card);
        params << nameAtOpen;
        if (db.exec(CardColumns::updateSql(info, general), params) == 0)
            throw AppError::program(AppError::NoCurrentRow, QStringLiteral("No current record."));
    }
    writePicture(db, nameAtOpen, card, isNew);
    writeDetail(db, isNew ? card.name : nameAtOpen, card);
    writeRelatedAffiliation(db, card);
}

void CardStore::writePicture(Database& db, const QString& nameAtOpen, const CardRecord& card,
                             bool isNew) {
    // A card stored elsewhere may lack its picture row: it is added, not an error.
    if (!isNew && db.exec(QStringLiteral("UPDATE Card_Picture SET Card_Name = ?, "
                                         "Picture_Location = ? WHERE Card_Name = ?"),
                          {card.name, card.picturePath, nameAtOpen}) > 0)
        return;
    db.exec(QStringLiteral("INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES (?, ?)"),
            {card.name, card.picturePath});
}

void CardStore::writeDetail(Database& db, const QString& nameAtOpen, CardRecord& card) {
    // The card keeps exactly one detail row, that of its current type: the rows of every type
    // go, and the one of its type is written afresh under its current name.
    for (CardRecord::Kind kind : CardColumns::detailKinds()) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Card_Name = ?")
                    .arg(CardColumns::detailTable(kind)),
                {nameAtOpen});
    }
    const CardRecord::Kind kind = card.kind();
    if (kind == CardRecord::Kind::Other)
        return;
    const QList<CardColumn>& columns = CardColumns::detail(kind);
    db.exec(CardColumns::insertSql(CardColumns::detailTable(kind), columns), values(columns, card));
}

void CardStore::writeRelatedAffiliation(Database& db, const CardRecord& card) {
    QString affiliation;
    if (card.kind() == CardRecord::Kind::Personnel)
        affiliation = card.personnel.affiliations[0];
    else if (card.kind() == CardRecord::Kind::Ship)
        affiliation = card.ship.affiliations[0];
    else
        return; // missions and other cards keep theirs
    db.exec(QStringLiteral("UPDATE Card_Info SET Related_Affiliation = ? WHERE Card_Name = ?"),
            {affiliation, card.name});
}
