#pragma once

#include "bulkchange/BulkEdit.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QVariantList>

class Database;

// Sets fields of many cards at once, as one change to undo. The cards are held in a temporary
// table for the life of the object, so that counting what would change and changing it are each
// one statement however many cards are chosen. Fields the card editor keeps in step with others
// (the type and its detail rows, the affiliation) go through the editor's own store, card by
// card; the rest through one UPDATE.
class BulkChange {
    Q_DECLARE_TR_FUNCTIONS(BulkChange)
public:
    BulkChange(Database& db, const QStringList& cards);
    ~BulkChange();
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

    // The first edit whose value cannot be stored (an empty type, copies or a value outside
    // their bounds), as a sentence; empty when every one can.
    static QString refusal(const QList<BulkEdit>& edits);
    // How many of the cards the edits would change.
    int changing(const QList<BulkEdit>& edits);
    // Changes the cards in one transaction; returns how many changed.
    int apply(const QList<BulkEdit>& edits);
    static QString label(int cards);

private:
    struct Statement {
        QStringList assignments;
        QStringList differences;
        QVariantList params;
    };
    Statement plainStatement(const QList<BulkEdit>& edits) const;
    QString editorDifference(const QList<BulkEdit>& edits, QVariantList& params) const;
    void applyThroughEditor(const QList<BulkEdit>& edits);

    Database& m_db;
};
