#pragma once

#include "data/CheckedWriteDevice.h"
#include "data/CollectionFiles.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

class AppError;

// A file the program writes for the user (a PDF, later CSV files and backups). The target is
// checked before anything is written: one of the collection's own files is refused. The data
// goes to a temporary file in the target's folder, which commit() flushes, checks and renames
// over the target; until then, and on any failure, an existing target stays as it was.
class UserFileWriter {
    Q_DECLARE_TR_FUNCTIONS(UserFileWriter)
public:
    // Throws AppError when target is one of the collection's files or cannot be created.
    UserFileWriter(const QString& target, const CollectionFiles& collection);

    QIODevice& device() { return m_checked; }
    // Throws AppError ("could not be written: <reason>") when any write failed.
    void commit();

    static QString refusedText(const QString& target);
    // Throws AppError unless target may be written: not one of the collection's files, not named
    // like a collection's own file, not in the folder of another collection in use, and not an
    // existing device, folder or pipe. A symbolic link is judged by every file it leads to,
    // existing or not. Every writer of user files checks this first.
    static void checkTarget(const QString& target, const CollectionFiles& collection);
    // "The file <target> could not be written: <reason>".
    static AppError writeError(const QString& target, const QString& reason);

private:
    QString m_target;
    QSaveFile m_file;
    CheckedWriteDevice m_checked{m_file};
};
