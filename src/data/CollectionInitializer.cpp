#include "data/CollectionInitializer.h"

#include "data/AccountSettings.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"
#include "data/Schema.h"
#include "data/StarterData.h"
#include "data/Workgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
void moveInto(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw AppError::program(
            AppError::FileAccess,
            QStringLiteral("Cannot move the new file into place as %1: %2")
                .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(std::strerror(errno))));
}
} // namespace

void CollectionInitializer::create(const QString& directory, const Options& options) {
    const QDir dir(directory);
    const QString database = dir.filePath(ProgramDirectory::databaseFileName());
    const QString workgroup = dir.filePath(ProgramDirectory::workgroupFileName());
    // The database is what holds the cards; an account file alone (left by an interrupted
    // creation) is replaced.
    if (QFileInfo::exists(database))
        throw AppError::program(AppError::TableExists,
                                QStringLiteral("%1 already exists; an existing collection is "
                                               "never overwritten.")
                                    .arg(QDir::toNativeSeparators(database)));
    if (!dir.exists() && !QDir().mkpath(directory))
        throw AppError::program(AppError::FileAccess,
                                QStringLiteral("Cannot create the folder %1.").arg(directory));
    // Both files are made in a folder of their own and moved in only when complete, so an
    // interrupted creation never leaves a half-made collection under the real names.
    QTemporaryDir staging(dir.filePath(QStringLiteral(".ruviziz-new-XXXXXX")));
    if (!staging.isValid())
        throw AppError::program(
            AppError::FileAccess,
            QStringLiteral("The folder %1 is read-only or cannot be written: "
                           "%2")
                .arg(QDir::toNativeSeparators(dir.absolutePath()), staging.errorString()));
    const QString newDatabase = staging.filePath(ProgramDirectory::databaseFileName());
    const QString newWorkgroup = staging.filePath(ProgramDirectory::workgroupFileName());
    {
        Database db(newDatabase, Database::Mode::Create);
        Schema::create(db);
        StarterData::fill(db);
        if (options.sampleCards > 0)
            SampleCollection::fill(db, options.sampleCards);
    }
    const int iterations =
        options.hashIterations > 0 ? options.hashIterations : PasswordHash::defaultIterations;
    Workgroup::create(newWorkgroup, AccountSettings::userName(),
                      AccountSettings::password(directory), iterations);
    moveInto(newWorkgroup, workgroup);
    moveInto(newDatabase, database);
}
