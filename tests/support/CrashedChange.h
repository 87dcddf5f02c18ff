#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The files of a database as a crash in the middle of a change leaves them: the file with some
// changed pages already written, and its hot journal. Made by copying both while a change that
// overflows a tiny page cache is open, then rolling the change back.
struct CrashedChange {
    QByteArray database;
    QByteArray journal;

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }

    // `change` runs inside the open transaction.
    static CrashedChange of(const QString& path, const QString& change) {
        Database db(path, Database::Mode::ReadWrite);
        db.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        db.exec(QStringLiteral("PRAGMA cache_size=2"));
        db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        db.exec(change);
        CrashedChange crashed{read(path), read(path + QStringLiteral("-journal"))};
        db.exec(QStringLiteral("ROLLBACK"));
        if (crashed.journal.isEmpty())
            qFatal("no journal was written");
        return crashed;
    }

    // Writes to `journalPath` the journal of an unfinished change to another database: a journal
    // that does not belong to the file beside it.
    static void writeForeignJournal(const QString& journalPath) {
        QTemporaryDir other;
        const QString otherPath = other.filePath(QStringLiteral("other.db"));
        {
            Database db(otherPath, Database::Mode::Create);
            db.exec(QStringLiteral("CREATE TABLE t (x)"));
            db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                                   "n WHERE i < 500) INSERT INTO t SELECT randomblob(200) FROM n"));
        }
        write(journalPath,
              of(otherPath, QStringLiteral("UPDATE t SET x = randomblob(210)")).journal);
    }
};
