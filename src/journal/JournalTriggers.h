#pragma once

#include <QString>
#include <QStringList>

class Database;

// The temporary triggers that write the journal. They live on the connection (TEMP), never in
// the collection file, and write only while a change is being captured: while the temporary
// table Journal_Now holds the number of that change, every row inserted, changed or deleted in
// a journaled table leaves its key and its values as they were (a JSON object by column name) in
// Change_Rows: every column of a deleted row, the changed columns of a changed one, none of an
// inserted one. An UPDATE that changes no value leaves nothing. Settings, layouts and the value
// history are not journaled: undo gives back what a collector stored, not how the program was set
// up.
class JournalTriggers {
public:
    // The tables whose rows the journal keeps; each one's first column is its key.
    static const QStringList& journaledTables();
    // Creates the triggers on this connection unless they are there.
    static void ensureInstalled(Database& db);
    // The change being captured, 0 when none.
    static qint64 capturing(Database& db);
    static void setCapturing(Database& db, qint64 changeId);

private:
    static QStringList statementsFor(const QString& table);
};
