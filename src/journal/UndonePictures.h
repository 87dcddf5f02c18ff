#pragma once

#include <QStringList>

class Database;

// The picture files a change copied into the collection's pictures folder live on while the
// change can still be redone after an undo; once a new change ends what could be redone, a file
// that no card and no recorded change names any more is removed.
class UndonePictures {
public:
    // The pictures folder's files named by the undone changes (what a redo would put back).
    static QStringList ofUndoneChanges(Database& db);
    // Removes each of those files that nothing names any more. Only files inside the pictures
    // folder beside the collection are ever removed.
    static void removeUnreferenced(Database& db, const QStringList& paths);

private:
    static bool isNamed(Database& db, const QString& path);
};
