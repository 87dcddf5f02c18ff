/*
 * Reads and writes the Card_Set table and the rows that follow a set's name: its Set_Picture row
 * and the three set slots of Card_Info. save runs check first and only then, inside one
 * ChangeCapture transaction, inserts or updates the set, puts its picture row in step and, on a
 * rename, rewrites the cards' slots. remove deletes only the Card_Set row, in its own transaction.
 * The anonymous values helper fixes the parameter order that insertSet and updateSet share, and
 * load turns stored text back into numbers through SetFieldText.
 */
#include "sets/CardSetStore.h"

#include "data/Database.h"
#include "journal/ChangeCapture.h"
#include "sets/SetFieldText.h"

namespace {
// Shown for notes that are null in the table; the same text heads the border choices.
const QString none = QStringLiteral("N/A");

// The ten values follow insertSet's column list and updateSet's ?1 to ?10, with both border types
// before both border values, unlike the column order load reads; a change to one list must be made
// in all three.
QVariantList values(const CardSetRecord& record) {
    return {record.name,          record.releaseDate, record.numberOfCards, record.numberNeeded,
            record.borderType1,   record.borderType2, record.borderValue1,  record.borderValue2,
            record.releaseOption, record.notes};
}
} // namespace

// Takes the first column of each row; an empty table gives an empty list.
QStringList CardSetStore::names() const {
    QStringList names;
    for (const QVariantList& row :
         m_db.rows(QStringLiteral("SELECT Card_Set_Name FROM Card_Set ORDER BY Card_Set_Name ASC")))
        names << row.first().toString();
    return names;
}

QStringList CardSetStore::borderChoices() const {
    // N/A comes first, so index 0 of each border list, the default the editor selects, means no
    // border type.
    QStringList choices{none};
    for (const QVariantList& row : m_db.rows(
             QStringLiteral("SELECT Border_Type FROM Card_Border_Type ORDER BY Border_Type ASC")))
        choices << row.first().toString();
    return choices;
}

std::optional<CardSetRecord> CardSetStore::load(const QString& name) const {
    const auto rows = m_db.rows(
        QStringLiteral("SELECT Card_Set_Name, Release_Date, Number_Of_Cards, Number_Cards_Needed, "
                       "Border_Type_1, Border_Type_1_Value, Border_Type_2, Border_Type_2_Value, "
                       "Release_Options, Notes FROM Card_Set WHERE Card_Set_Name = ?"),
        {name});
    // No row with this name, for instance after the set was deleted, gives nothing rather than an
    // empty record.
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& row = rows.first();
    CardSetRecord record;
    record.name = row.at(0).toString();
    record.releaseDate = row.at(1).toString();
    // Counts and values are stored as text and read back by keeping their digits: "00250" becomes
    // 250 and "$0012.50" becomes 12.5.
    record.numberOfCards = SetFieldText::count(row.at(2).toString());
    record.numberNeeded = SetFieldText::count(row.at(3).toString());
    record.borderType1 = row.at(4).toString();
    record.borderValue1 = SetFieldText::money(row.at(5).toString());
    record.borderType2 = row.at(6).toString();
    record.borderValue2 = SetFieldText::money(row.at(7).toString());
    // Held to the four release options 0 to 3, so a stored 7 reads as 3 and a negative value as 0;
    // the editor picks its radio button by this number.
    record.releaseOption = std::clamp(row.at(8).toInt(), 0, 3);
    record.notes = row.at(9).isNull() ? none : row.at(9).toString();
    return record;
}

CardSetStore::Check CardSetStore::check(const CardSetRecord& record, const QString& oldName) const {
    // The checks run in a fixed order and the first failing one is the answer, so a record with
    // neither name nor notes reports NoName.
    if (record.name.isEmpty())
        return Check::NoName;
    if (record.notes.isEmpty())
        return Check::NoNotes;
    // The set itself matches its own name in any letter case; any other match is a second set.
    const bool taken = m_db.scalar(QStringLiteral("SELECT 1 FROM Card_Set WHERE Card_Set_Name = ?1 "
                                                  "AND Card_Set_Name <> ?2 LIMIT 1"),
                                   {record.name, oldName})
                           .isValid();
    // An invalid result from scalar is read as no matching row; any row found means the name is
    // taken.
    return taken ? Check::Duplicate : Check::Ok;
}

CardSetStore::Check CardSetStore::save(const CardSetRecord& record, const QString& oldName) {
    // When a check fails, nothing is written and no transaction is opened.
    if (const Check answer = check(record, oldName); answer != Check::Ok)
        return answer;
    // The journal label names the kind of change: a new set, a rename with old and new name, or
    // other changes under the same name.
    const QString label =
        oldName.isEmpty() ? tr("new set \u201c%1\u201d").arg(record.name)
        : oldName != record.name
            ? tr("rename of set \u201c%1\u201d to \u201c%2\u201d").arg(oldName, record.name)
            : tr("changes to set \u201c%1\u201d").arg(record.name);
    // All writes share one transaction, so the set row, its picture row and the cards' slots
    // change together or not at all.
    ChangeCapture::inTransaction(m_db, label, [&] {
        if (oldName.isEmpty())
            insertSet(record);
        else
            updateSet(record, oldName);
        storePictureRow(record.name, oldName);
        // A new set has no cards naming it yet, so only an edit that changes the name rewrites
        // slots; a change of letter case alone counts as a rename here.
        if (!oldName.isEmpty() && record.name != oldName)
            renameInCards(oldName, record.name);
    });
    return Check::Ok;
}

void CardSetStore::insertSet(const CardSetRecord& record) {
    m_db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Release_Date, Number_Of_Cards, "
                             "Number_Cards_Needed, Border_Type_1, Border_Type_2, "
                             "Border_Type_1_Value, Border_Type_2_Value, Release_Options, Notes) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              values(record));
}

void CardSetStore::updateSet(const CardSetRecord& record, const QString& oldName) {
    QVariantList params = values(record);
    params << oldName;
    // The result of exec is used as the number of rows the update changed.
    const int changed = m_db.exec(
        QStringLiteral("UPDATE Card_Set SET Card_Set_Name = ?1, Release_Date = ?2, "
                       "Number_Of_Cards = ?3, Number_Cards_Needed = ?4, Border_Type_1 = ?5, "
                       "Border_Type_2 = ?6, Border_Type_1_Value = ?7, Border_Type_2_Value = ?8, "
                       "Release_Options = ?9, Notes = ?10 WHERE Card_Set_Name = ?11"),
        params);
    // When no row carries oldName any more, the record is inserted instead, so the save still
    // stores it.
    if (changed == 0)
        insertSet(record);
}

void CardSetStore::storePictureRow(const QString& name, const QString& oldName) {
    if (oldName.isEmpty()) {
        // A row left behind by a deleted set of this name is taken over: a new set starts
        // without a picture.
        m_db.exec(QStringLiteral("INSERT INTO Set_Picture (Set_Name, Picture) VALUES (?1, NULL) "
                                 "ON CONFLICT (Set_Name) DO UPDATE SET Set_Name = ?1, "
                                 "Picture = NULL"),
                  {name});
        return;
    }
    // A rename that only changes letter case, such as "alpha" to "Alpha", skips this delete and
    // goes straight to renaming the row.
    if (name.compare(oldName, Qt::CaseInsensitive) != 0) {
        // A row under the new name can only be left from a deleted set; the renamed set's own
        // row (and its picture) wins.
        m_db.exec(QStringLiteral("DELETE FROM Set_Picture WHERE Set_Name = ?"), {name});
    }
    const int renamed =
        m_db.exec(QStringLiteral("UPDATE Set_Picture SET Set_Name = ?1 WHERE Set_Name = ?2"),
                  {name, oldName});
    // A set made before set pictures existed has no row yet: it gets one now.
    if (renamed == 0)
        m_db.exec(QStringLiteral("INSERT INTO Set_Picture (Set_Name, Picture) VALUES (?, NULL)"),
                  {name});
}

void CardSetStore::renameInCards(const QString& oldName, const QString& newName) {
    // Only slots holding the old name in exactly its letter case follow; the first comparison
    // lets the slot's index find the rows, the second keeps the exact case.
    for (int slot = 1; slot <= 3; ++slot) {
        // %1 is the slot number 1 to 3, so each pass updates one of the three Owned_CardSet
        // columns; ?1 is the old name and ?2 the new one.
        m_db.exec(QStringLiteral("UPDATE Card_Info SET Owned_CardSet_%1 = ?2 WHERE "
                                 "Owned_CardSet_%1 = ?1 AND Owned_CardSet_%1 = ?1 COLLATE BINARY")
                      .arg(slot),
                  {oldName, newName});
    }
}

bool CardSetStore::usedByCards(const QString& name) const {
    // A card is found by any one of its three slots, and LIMIT 1 stops at the first match.
    return m_db
        .scalar(QStringLiteral("SELECT 1 FROM Card_Info WHERE Owned_CardSet_1 = ?1 OR "
                               "Owned_CardSet_2 = ?1 OR Owned_CardSet_3 = ?1 LIMIT 1"),
                {name})
        .isValid();
}

void CardSetStore::remove(const QString& name) {
    // Nothing here looks at the cards; the editor asks usedByCards before calling this.
    ChangeCapture::inTransaction(m_db, tr("delete of set \u201c%1\u201d").arg(name), [&] {
        m_db.exec(QStringLiteral("DELETE FROM Card_Set WHERE Card_Set_Name = ?"), {name});
    });
}
