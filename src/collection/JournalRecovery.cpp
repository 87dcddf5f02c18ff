#include "collection/JournalRecovery.h"

#include "data/AppError.h"
#include "data/CollectionIdentity.h"
#include "data/Database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {
// sentence: "... %1." with the file's path.
AppError fileError(const QString& sentence, const QString& path) {
    return AppError::program(AppError::FileAccess, sentence.arg(QDir::toNativeSeparators(path)));
}
} // namespace

QStringList JournalRecovery::pendingFiles(const QString& databasePath) {
    QStringList found;
    // An empty journal holds no change: the engine ignores it, and so does this.
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        const QFileInfo info(databasePath + suffix);
        if (info.exists() && info.size() > 0)
            found << info.filePath();
    }
    return found;
}

QString JournalRecovery::keptName(const QString& path, const QString& stamp) {
    // "KR_VELOR.mdb.20261213-101500.kept": never a name the engine or the program opens.
    return path + QLatin1Char('.') + stamp + QStringLiteral(".kept");
}

void JournalRecovery::copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw fileError(JournalRecovery::tr("Cannot keep a copy of %1."), from);
}

void JournalRecovery::recover(const QString& path, const Check& check) {
    // The engine keeps the journal beside the file a symbolic link leads to.
    const QFileInfo info(path);
    const QString databasePath =
        info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    const QStringList pending = pendingFiles(databasePath);
    if (pending.isEmpty())
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString keptDatabase = keptName(databasePath, stamp);
    QStringList keptJournals;
    copyFile(databasePath, keptDatabase);
    for (const QString& journal : pending) {
        keptJournals << keptName(journal, stamp);
        copyFile(journal, keptJournals.last());
    }
    refuseForeign(databasePath, keptDatabase, pending, keptJournals);
    const QString problem = checkRecovered(databasePath, check);
    if (problem.isEmpty()) {
        // The engine's recovery gave a sound collection: the usual end of a crash. The copies
        // would only fill the disk.
        QFile::remove(keptDatabase);
        for (const QString& kept : keptJournals)
            QFile::remove(kept);
        return;
    }
    putBack(databasePath, keptDatabase, pending);
    const QString name = QFileInfo(databasePath).fileName();
    QStringList pendingNames;
    for (const QString& journal : pending)
        pendingNames << QFileInfo(journal).fileName();
    throw AppError::program(
        AppError::DamagedDatabase,
        tr("%1 had an unfinished change beside it (%2), and playing it back gave a "
           "damaged collection (%3): the change does not belong to this file. %1 "
           "has been put back exactly as it was before, and the unfinished change "
           "moved aside to %4; nothing else was changed. A copy of the collection "
           "as it was is kept at %5. If the collection is not as you expect, see "
           "\"A damaged collection\" in the manual's troubleshooting chapter.")
            .arg(name, pendingNames.join(QStringLiteral(", ")), problem,
                 QDir::toNativeSeparators(keptJournals.join(QStringLiteral(", "))),
                 QDir::toNativeSeparators(keptDatabase)));
}

void JournalRecovery::refuseForeign(const QString& databasePath, const QString& keptDatabase,
                                    const QStringList& pending, const QStringList& keptJournals) {
    QStringList foreign;
    for (const QString& journal : pending)
        if (CollectionIdentity::isForeign(databasePath, journal))
            foreign << QFileInfo(journal).fileName();
    if (foreign.isEmpty())
        return;
    // Never played back: the collection is as it was, the journal goes aside with its copy.
    for (const QString& journal : pending)
        QFile::remove(journal);
    QFile::remove(keptDatabase);
    throw AppError::program(
        AppError::DamagedDatabase,
        tr("%1 had an unfinished change beside it (%2) that was made on another collection: it "
           "was not played back, and %1 was not changed. The unfinished change was moved aside "
           "to %3. If it belongs to a collection of yours, put it back beside that collection "
           "under its old name before you open it.")
            .arg(QFileInfo(databasePath).fileName(), foreign.join(QStringLiteral(", ")),
                 QDir::toNativeSeparators(keptJournals.join(QStringLiteral(", ")))));
}

QString JournalRecovery::checkRecovered(const QString& databasePath, const Check& check) {
    try {
        Database db(databasePath, Database::Mode::ReadWrite);
        // The first read plays the journal back; the full check then reads every page and index.
        const QString result = db.scalar(QStringLiteral("PRAGMA integrity_check(1)")).toString();
        if (result != QLatin1String("ok"))
            return result;
        if (check)
            check(db);
    } catch (const AppError& error) {
        if (error.isBusy())
            throw;
        return error.description();
    }
    return {};
}

void JournalRecovery::putBack(const QString& databasePath, const QString& kept,
                              const QStringList& pending) {
    // The journal copies are aside already; what the engine left must not meet the old file.
    for (const QString& journal : pending)
        QFile::remove(journal);
    QFile::remove(databasePath + QStringLiteral("-shm"));
    const QString staging = databasePath + QStringLiteral(".putback");
    copyFile(kept, staging);
    if (std::rename(QFile::encodeName(staging).constData(),
                    QFile::encodeName(databasePath).constData()) != 0) {
        QFile::remove(staging);
        throw fileError(JournalRecovery::tr("Cannot put back %1."), databasePath);
    }
}
