#include "cardeditor/CardStore.h"

#include "cardeditor/CardColumns.h"
#include "cardeditor/CardEdits.h"
#include "cardeditor/NewCardDefaults.h"
#include "collection/CollectionPictures.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "journal/ChangeCapture.h"
#include "wants/CardWants.h"

#include <QFile>

namespace {
struct LabelledTable {
    const char* table;
    const char* label;
};

constexpr LabelledTable duplicateTables[] = {
    {"Card_Info", QT_TRANSLATE_NOOP("CardStore", "General Info")},
    {"Card_Info_Mission", QT_TRANSLATE_NOOP("CardStore", "Mission Info")},
    {"Card_Info_Personnel", QT_TRANSLATE_NOOP("CardStore", "Personnel Info")},
    {"Card_Info_Ship", QT_TRANSLATE_NOOP("CardStore", "Ship Info")},
    {"Card_Picture", QT_TRANSLATE_NOOP("CardStore", "Picture Info")},
};

QVariantList values(const QList<CardColumn>& columns, CardRecord& card) {
    QVariantList list;
    for (const CardColumn& column : columns)
        list << column.toValue(card);
    return list;
}

// The columns whose text the edit changed.
QList<CardColumn> changedColumns(const QList<CardColumn>& columns, CardRecord& before,
                                 CardRecord& card) {
    QList<CardColumn> changed;
    for (const CardColumn& column : columns) {
        if (column.field(card) != column.field(before))
            changed << column;
    }
    return changed;
}

CardWant wantOf(const CardRecord& card) {
    CardWant want;
    want.wanted = card.wanted.trimmed().toInt();
    if (!card.keep.trimmed().isEmpty())
        want.keep = card.keep.trimmed().toInt();
    return want;
}

// The card's counts, when they say anything other than what `before` said (nothing for a new
// card); written after the card's own row, so the counts take its name.
void writeWant(Database& db, const CardRecord& card, const CardWant& before = {}) {
    const CardWant want = wantOf(card);
    if (want != before)
        CardWants(db).setWithin({card.name}, want);
}
} // namespace

QStringList CardStore::duplicatesOf(Database& db, const QString& name, const QString& ownName) {
    QStringList labels;
    for (const LabelledTable& entry : duplicateTables) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE Card_Name = ? AND Card_Name "
                                           "<> ? LIMIT 1")
                                .arg(QLatin1String(entry.table));
        if (db.scalar(sql, {name, ownName}).isValid())
            labels << tr(entry.label);
    }
    return labels;
}

QString CardStore::duplicateText(const QStringList& labels) {
    QString text = tr("This card name was found under the following categories in the database:") +
                   QStringLiteral("\r\n\r\n");
    for (const QString& label : labels)
        text += label + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\n") + tr("Please check the problem and try again.");
}

namespace {
QString storeLabel(const QString& oldName, const QString& newName) {
    if (oldName.isEmpty())
        return CardStore::tr("new card \u201c%1\u201d").arg(newName);
    if (oldName != newName)
        return CardStore::tr("rename of \u201c%1\u201d to \u201c%2\u201d").arg(oldName, newName);
    return CardStore::tr("changes to \u201c%1\u201d").arg(newName);
}

// Runs a store that may copy a picture in; a copy made for a store that failed is removed.
template <typename Store> void withPictureCopy(Store store) {
    QString copied;
    try {
        store(copied);
    } catch (...) {
        if (!copied.isEmpty())
            QFile::remove(copied);
        throw;
    }
}
} // namespace

void CardStore::insert(Database& db, const CardRecord& card) {
    withPictureCopy([&](QString& copied) {
        ChangeCapture::inTransaction(db, storeLabel({}, card.name),
                                     [&] { insertRows(db, card, copied); });
    });
}

void CardStore::update(Database& db, const CardLoader::Result& stored, const CardRecord& card) {
    withPictureCopy([&](QString& copied) {
        ChangeCapture::inTransaction(db, storeLabel(stored.card.name, card.name),
                                     [&] { updateRows(db, stored, card, copied); });
    });
}

void CardStore::update(Database& db, const QString& nameAtOpen, const CardRecord& card) {
    withPictureCopy([&](QString& copied) {
        ChangeCapture::inTransaction(db, storeLabel(nameAtOpen, card.name), [&] {
            const std::optional<CardLoader::Result> stored = CardLoader::load(db, nameAtOpen);
            if (!stored)
                throw AppError::program(AppError::NoCurrentRow, tr("No current record."));
            updateRows(db, *stored, card, copied);
        });
    });
}

void CardStore::adoptPicture(Database& db, CardRecord& card, QString& copied) {
    const CollectionPictures::Adopted adopted =
        CollectionPictures::of(db).adopt(card.picturePath, card.name);
    card.picturePath = adopted.stored;
    copied = adopted.copied;
}

void CardStore::insertRows(Database& db, CardRecord card, QString& copied) {
    adoptPicture(db, card, copied);
    const QList<CardColumn>& general = CardColumns::general();
    db.exec(CardColumns::insertSql(QStringLiteral("Card_Info"), general), values(general, card));
    db.exec(QStringLiteral("INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES (?, ?)"),
            {card.name, card.picturePath});
    if (card.kind() != CardRecord::Kind::Other)
        insertDetail(db, card.kind(), card);
    // A new card holds what every new card holds, however it arrives.
    if (const std::optional<QString> related = NewCardDefaults::relatedAffiliation(card))
        db.exec(QStringLiteral("UPDATE Card_Info SET Related_Affiliation = ? WHERE Card_Name = ?"),
                {*related, card.name});
    writeWant(db, card);
}

void CardStore::updateRows(Database& db, const CardLoader::Result& stored, CardRecord card,
                           QString& copied) {
    CardRecord before = stored.card;
    card = CardEdits::withDefaultsForEdits(before, card);
    updateGeneral(db, before, card);
    updatePicture(db, before, card, copied);
    if (card.name != before.name) // the card's wants follow it
        db.exec(QStringLiteral("UPDATE Card_Wants SET Card_Name = ? WHERE Card_Name = ?"),
                {card.name, before.name});
    bool detailAdded = false;
    for (CardRecord::Kind kind : CardColumns::detailKinds())
        detailAdded |= updateDetail(db, stored, kind, before, card);
    const CardRecord::Kind kind = card.kind();
    const bool related = kind == CardRecord::Kind::Personnel || kind == CardRecord::Kind::Ship;
    // Related_Affiliation follows the first affiliation only when that, or the type, changed:
    // an imported card may hold another one, and an untouched OK must not rewrite it.
    if (related && (kind != before.kind() || detailAdded ||
                    card.firstAffiliation(kind) != before.firstAffiliation(kind)))
        writeRelatedAffiliation(db, card);
    writeWant(db, card, wantOf(before));
}

void CardStore::updateGeneral(Database& db, CardRecord& before, CardRecord& card) {
    // Card_Name is always set (to itself when unchanged): the update then also proves the row
    // is still there.
    const QList<CardColumn>& general = CardColumns::general();
    QList<CardColumn> columns{general.first()};
    columns << changedColumns(general.mid(1), before, card);
    QVariantList params = values(columns, card);
    params << before.name;
    if (db.exec(CardColumns::updateSql(QStringLiteral("Card_Info"), columns), params) == 0)
        throw AppError::program(AppError::NoCurrentRow, tr("No current record."));
}

void CardStore::updatePicture(Database& db, const CardRecord& before, CardRecord& card,
                              QString& copied) {
    const bool pathChanged = card.picturePath != before.picturePath;
    if (!pathChanged && card.name == before.name)
        return;
    if (pathChanged) // a stored path the user left alone is never moved
        adoptPicture(db, card, copied);
    const int rows = pathChanged
                         ? db.exec(QStringLiteral("UPDATE Card_Picture SET Card_Name = ?, "
                                                  "Picture_Location = ? WHERE Card_Name = ?"),
                                   {card.name, card.picturePath, before.name})
                         : db.exec(QStringLiteral("UPDATE Card_Picture SET Card_Name = ? WHERE "
                                                  "Card_Name = ?"),
                                   {card.name, before.name});
    // A card stored elsewhere may lack its picture row: a path given to it adds one.
    if (rows == 0 && pathChanged)
        db.exec(QStringLiteral("INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES "
                               "(?, ?)"),
                {card.name, card.picturePath});
}

// Returns whether a row of `kind` was added.
bool CardStore::updateDetail(Database& db, const CardLoader::Result& stored, CardRecord::Kind kind,
                             CardRecord& before, CardRecord& card) {
    const QString table = CardColumns::detailTable(kind);
    const bool typeChanged = card.kind() != before.kind();
    if (typeChanged && kind == before.kind()) {
        // The type was changed in the editor: the old type's details no longer apply.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Card_Name = ?").arg(table), {before.name});
        return false;
    }
    const QList<CardColumn>& columns = CardColumns::detail(kind);
    const QList<CardColumn> edited = changedColumns(columns.mid(1), before, card);
    if (!stored.hasDetail(kind)) {
        if (kind != card.kind() || (!typeChanged && edited.isEmpty()))
            return false; // a missing row stays missing until the card becomes of its type
        insertDetail(db, kind, card);
        return true;
    }
    QList<CardColumn> changed = edited;
    if (card.name != before.name)
        changed.prepend(columns.first());
    if (changed.isEmpty())
        return false;
    QVariantList params = values(changed, card);
    params << before.name;
    db.exec(CardColumns::updateSql(table, changed), params);
    return false;
}

void CardStore::insertDetail(Database& db, CardRecord::Kind kind, CardRecord card) {
    // A new row has no stored values to keep: every empty field takes its default.
    card.applyDefaults();
    const QList<CardColumn>& columns = CardColumns::detail(kind);
    db.exec(CardColumns::insertSql(CardColumns::detailTable(kind), columns), values(columns, card));
}

void CardStore::writeRelatedAffiliation(Database& db, const CardRecord& card) {
    const CardRecord::Kind kind = card.kind();
    if (kind != CardRecord::Kind::Personnel && kind != CardRecord::Kind::Ship)
        return; // missions and other cards keep theirs
    db.exec(QStringLiteral("UPDATE Card_Info SET Related_Affiliation = ? WHERE Card_Name = ?"),
            {card.firstAffiliation(kind), card.name});
}
