#include "data/CollectionInitializer.h"

#include "data/AccountSettings.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"
#include "data/SamplePictures.h"
#include "data/Schema.h"
#include "data/StarterData.h"
#include "data/Workgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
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

void addSamplePictures(Database& db, const QString& folder, int cards) {
    const int count = std::min(cards, SamplePictures::defaultCount);
    // A picture names its card only while no other card uses it again.
    const QStringList titles =
        cards <= count ? SamplePictures::firstCardNames(db, count) : QStringList();
    SamplePictures::write(folder, count, titles);
    SamplePictures::assign(db, count);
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
    // The sample's pictures go into a pictures folder of their own; a folder that is there
    // already is the user's, and is left alone (the cards then have no pictures).
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    const QString newPictures = staging.filePath(QStringLiteral("pictures"));
    const bool withPictures =
        options.sampleCards > 0 && !QFileInfo::exists(pictures) && !QFileInfo(pictures).isSymLink();
    {
        Database db(newDatabase, Database::Mode::Create);
        Schema::create(db);
        StarterData::fill(db);
        if (options.sampleCards > 0)
            SampleCollection::fill(db, options.sampleCards);
        if (withPictures)
            addSamplePictures(db, newPictures, options.sampleCards);
    }
    const int iterations =
        options.hashIterations > 0 ? options.hashIterations : PasswordHash::defaultIterations;
    Workgroup::create(newWorkgroup, AccountSettings::userName(),
                      AccountSettings::password(directory), iterations);
    if (withPictures)
        moveInto(newPictures, pictures);
    moveInto(newWorkgroup, workgroup);
    moveInto(newDatabase, database);
}
