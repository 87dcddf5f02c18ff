#pragma once

#include "journal/JournalPruning.h"

#include <QString>
#include <QtGlobal>

class Database;

// One change a user makes, captured for the journal: constructed inside the change's
// transaction before its first write, finished after its last. When the transaction rolls back,
// so does everything captured. A capture inside another one (a card's wants stored with the
// card) belongs to the outer change.
class ChangeCapture {
public:
    // How many changes the journal keeps at most, newest first (JournalPruning).
    static constexpr int kept = JournalPruning::keptChanges;

    // Starts a new change, or goes on with `continuing` while that is still the newest change
    // and not undone (a quick entry window's run is one change however many cards it stores).
    explicit ChangeCapture(Database& db, qint64 continuing = 0);
    ChangeCapture(const ChangeCapture&) = delete;
    ChangeCapture& operator=(const ChangeCapture&) = delete;

    // Names the change; once it has touched a row, the changes that could have been redone go
    // and the journal keeps the newest within its bounds (JournalPruning). A change that
    // changed no value leaves nothing and keeps Redo.
    // Returns the change's number, 0 when it left nothing.
    qint64 finish(const QString& label);

    // Runs fn in one transaction as one change named label; returns its number.
    template <typename Fn> static qint64 inTransaction(Database& db, const QString& label, Fn&& fn);

private:
    bool touchedRows();

    Database& m_db;
    qint64 m_id = 0;
    bool m_nested = false;
    bool m_continued = false;
};

#include "data/Database.h"

template <typename Fn>
qint64 ChangeCapture::inTransaction(Database& db, const QString& label, Fn&& fn) {
    qint64 id = 0;
    db.transaction([&] {
        ChangeCapture capture(db);
        fn();
        id = capture.finish(label);
    });
    return id;
}
