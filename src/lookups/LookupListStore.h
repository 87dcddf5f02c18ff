#pragma once

#include "data/LookupCatalogue.h"

#include <QCoreApplication>
#include <QStringList>

class Database;

// One lookup list as its editor changes it: reading the entries, adding one, and renaming or
// deleting one together with every card column of the list's cascade. Each change is one
// transaction: the list and the cards change together or not at all.
class LookupListStore {
    Q_DECLARE_TR_FUNCTIONS(LookupListStore)
public:
    enum class Outcome {
        Stored,
        Empty,     // nothing entered
        Duplicate, // the text is already an entry of the list (letter case aside)
        Protected, // a card type with details: see renameRefusal / deleteRefusal
    };

    LookupListStore(Database& db, LookupList list);

    // The list the editor works on: the table and value column it was opened with, and the
    // cascade of the catalogue's list with that caption (none for an unknown caption).
    static LookupList forEditor(const QString& column, const QString& table,
                                const QString& caption);

    const LookupList& list() const { return m_list; }

    // The entries in the list's order (by the value column, ascending).
    QStringList entries() const;
    Outcome add(const QString& text);
    // Refused as a duplicate when another entry already reads newText; a change of letter case
    // of the entry itself is allowed. In the card types, a type with details keeps its name and
    // no other type takes one (Protected).
    Outcome rename(const QString& oldText, const QString& newText);
    // What rename would answer, without changing anything (asked before the confirmation).
    Outcome checkRename(const QString& oldText, const QString& newText) const;
    // The entry goes, and every card column that held it reads "N/A"; a card type with details
    // stays (Protected).
    Outcome remove(const QString& entry);
    // What remove would answer, without changing anything.
    Outcome checkRemove(const QString& entry) const;
    // Why a rename or a deletion is Protected, for the user; empty when it is not.
    QString renameRefusal(const QString& oldText, const QString& newText) const;
    QString deleteRefusal(const QString& entry) const;

    // True when a rename or deletion changes what the card list shows: the cascade writes
    // Card_Info, the table the list reads.
    bool reachesCardList() const;

    static QString none() { return QStringLiteral("N/A"); }

private:
    // The list of card types, whatever caption it was opened with.
    bool holdsCardTypes() const;
    bool exists(const QString& text) const;
    bool existsOtherThan(const QString& text, const QString& self) const;

    Database& m_db;
    QString entryLabel(const QString& sentence, const QString& entry) const;

    LookupList m_list;
};
