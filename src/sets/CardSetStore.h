#pragma once

#include "sets/CardSetRecord.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

class Database;

// The card sets: reading, the entry checks, storing a new or changed set with its picture row,
// carrying a new name into the cards, and deleting a set no card names. Every change is one
// transaction.
class CardSetStore {
    Q_DECLARE_TR_FUNCTIONS(CardSetStore)
public:
    enum class Check {
        Ok,
        NoName,
        NoNotes,
        Duplicate, // another set already has this name (letter case aside)
    };

    explicit CardSetStore(Database& db) : m_db(db) {}

    // Set names in alphabetical order.
    QStringList names() const;
    // "N/A" followed by the border types, in order.
    QStringList borderChoices() const;
    std::optional<CardSetRecord> load(const QString& name) const;

    // The entry checks in their order: the name, then the notes, then a name another set has.
    // oldName is the set being edited (empty for a new set).
    Check check(const CardSetRecord& record, const QString& oldName = {}) const;
    // Stores a new set (oldName empty) or the set called oldName, with its Set_Picture row;
    // a new name is carried into the cards' slots that hold the old name in exactly its letter
    // case, and into Set_Picture. Returns the check's answer; nothing is stored unless Ok.
    Check save(const CardSetRecord& record, const QString& oldName = {});

    // True when a card names the set in any of its three slots.
    bool usedByCards(const QString& name) const;
    // Deletes the set's row; its picture row stays, as the picture window lists it.
    void remove(const QString& name);

private:
    void insertSet(const CardSetRecord& record);
    void updateSet(const CardSetRecord& record, const QString& oldName);
    void storePictureRow(const QString& name, const QString& oldName);
    void renameInCards(const QString& oldName, const QString& newName);

    Database& m_db;
};
