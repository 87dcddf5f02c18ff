#include "journal/ChangeCapture.h"

#include "journal/JournalPruning.h"
#include "journal/JournalTriggers.h"
#include "journal/UndonePictures.h"

#include "data/CollectionIdentity.h"

ChangeCapture::ChangeCapture(Database& db, qint64 continuing) : m_db(db) {
    JournalTriggers::ensureInstalled(db);
    if (const qint64 outer = JournalTriggers::capturing(db)) {
        m_id = outer;
        m_nested = true;
        return;
    }
    // The change's first write: the engine's journal of it then holds the first page with the
    // collection's identity, so it is never played back into another collection.
    CollectionIdentity::touch(db);
    if (continuing > 0 &&
        db.scalar(QStringLiteral("SELECT max(Change_ID) FROM Change_Log")).toLongLong() ==
            continuing &&
        db.scalar(QStringLiteral("SELECT Undone FROM Change_Log WHERE Change_ID = ?"), {continuing})
                .toInt() == 0) {
        m_id = continuing;
        m_continued = true;
    } else {
        // The version tells a later program which columns the saved rows were taken from.
        db.exec(QStringLiteral("INSERT INTO Change_Log (Label, Changed_At, Undone, "
                               "Schema_Version) VALUES ('', strftime('%Y-%m-%d %H:%M:%S', 'now', "
                               "'localtime'), 0, ?)"),
                {db.userVersion()});
        m_id = db.handle().getLastInsertRowid();
    }
    JournalTriggers::setCapturing(db, m_id);
}

bool ChangeCapture::touchedRows() {
    return m_db
        .scalar(QStringLiteral("SELECT 1 FROM Change_Rows WHERE Change_ID = ? LIMIT 1"), {m_id})
        .isValid();
}

qint64 ChangeCapture::finish(const QString& label) {
    if (m_nested)
        return m_id;
    JournalTriggers::setCapturing(m_db, 0);
    if (!touchedRows()) {
        if (!m_continued)
            m_db.exec(QStringLiteral("DELETE FROM Change_Log WHERE Change_ID = ?"), {m_id});
        return m_continued ? m_id : 0;
    }
    m_db.exec(QStringLiteral("UPDATE Change_Log SET Label = ? WHERE Change_ID = ?"), {label, m_id});
    // A new change ends what could be redone, as in any editor; a picture file only a redo
    // could still have used goes once this change is stored.
    if (const QStringList leftovers = UndonePictures::ofUndoneChanges(m_db); !leftovers.isEmpty())
        m_db.afterCommit(
            [db = &m_db, leftovers] { UndonePictures::removeUnreferenced(*db, leftovers); });
    m_db.exec(QStringLiteral("DELETE FROM Change_Rows WHERE Change_ID IN (SELECT Change_ID FROM "
                             "Change_Log WHERE Undone <> 0)"));
    m_db.exec(QStringLiteral("DELETE FROM Change_Log WHERE Undone <> 0"));
    JournalPruning::measure(m_db, m_id);
    JournalPruning::prune(m_db);
    return m_id;
}
