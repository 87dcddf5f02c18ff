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
#include <fcntl.h>
#include <memory>

namespace {
AppError alreadyThere(const QString& database) {
    return AppError::program(AppError::TableExists,
                             QStringLiteral("%1 already exists; an existing collection is never "
                                            "overwritten.")
                                 .arg(QDir::toNativeSeparators(database)));
}

AppError accountThere(const QString& workgroup) {
    return AppError::program(AppError::TableExists,
                             QStringLiteral("%1 already exists and is never replaced; move it out "
                                            "of the folder first to make a new one.")
                                 .arg(QDir::toNativeSeparators(workgroup)));
}

// A folder of its own beside the collection, where new files are made before they are moved in
// under their real names.
std::unique_ptr<QTemporaryDir> staging(const QDir& dir) {
    auto folder =
        std::make_unique<QTemporaryDir>(dir.filePath(QStringLiteral(".ruviziz-new-XXXXXX")));
    if (!folder->isValid())
        throw AppError::program(
            AppError::FileAccess,
            QStringLiteral("The folder %1 is read-only or cannot be written: "
                           "%2")
                .arg(QDir::toNativeSeparators(dir.absolutePath()), folder->errorString()));
    return folder;
}

// The program's account, with the password of the folder's settings file.
void writeAccount(const QString& path, const QString& directory,
                  const CollectionInitializer::Options& options) {
    const int iterations =
        options.hashIterations > 0 ? options.hashIterations : PasswordHash::defaultIterations;
    Workgroup::create(path, AccountSettings::userName(), AccountSettings::password(directory),
                      iterations);
}

void moveInto(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw AppError::program(
            AppError::FileAccess,
            QStringLiteral("Cannot move the new file into place as %1: %2")
                .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(std::strerror(errno))));
}

// Like moveInto, but never over an existing account file, even one that turned up meanwhile. A
// file system that cannot rename without replacing is asked first instead.
void moveAccountInto(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return;
    if (errno == EEXIST)
        throw accountThere(to);
    if (errno != EINVAL && errno != ENOSYS)
        throw AppError::program(
            AppError::FileAccess,
            QStringLiteral("Cannot move the new file into place as %1: %2")
                .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(std::strerror(errno))));
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        throw accountThere(to);
    moveInto(from, to);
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
        throw alreadyThere(database);
    if (!dir.exists() && !QDir().mkpath(directory))
        throw AppError::program(AppError::FileAccess,
                                QStringLiteral("Cannot create the folder %1.").arg(directory));
    // Both files are made in a folder of their own and moved in only when complete, so an
    // interrupted creation never leaves a half-made collection under the real names.
    const std::unique_ptr<QTemporaryDir> scratch = staging(dir);
    const QString newDatabase = scratch->filePath(ProgramDirectory::databaseFileName());
    const QString newWorkgroup = scratch->filePath(ProgramDirectory::workgroupFileName());
    // The sample's pictures go into a pictures folder of their own; a folder that is there
    // already is the user's, and is left alone (the cards then have no pictures).
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    const QString newPictures = scratch->filePath(QStringLiteral("pictures"));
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
    writeAccount(newWorkgroup, directory, options);
    if (withPictures)
        moveInto(newPictures, pictures);
    moveInto(newWorkgroup, workgroup);
    moveInto(newDatabase, database);
}

void CollectionInitializer::createAccount(const QString& directory, const Options& options) {
    const QDir dir(directory);
    const QString database = dir.filePath(ProgramDirectory::databaseFileName());
    const QString workgroup = dir.filePath(ProgramDirectory::workgroupFileName());
    if (!QFileInfo(database).isFile())
        throw AppError::program(AppError::FileAccess,
                                QStringLiteral("%1 does not exist; an account file is made only "
                                               "beside an existing collection.")
                                    .arg(QDir::toNativeSeparators(database)));
    if (QFileInfo::exists(workgroup) || QFileInfo(workgroup).isSymLink())
        throw accountThere(workgroup);
    const std::unique_ptr<QTemporaryDir> scratch = staging(dir);
    const QString newWorkgroup = scratch->filePath(ProgramDirectory::workgroupFileName());
    writeAccount(newWorkgroup, directory, options);
    moveAccountInto(newWorkgroup, workgroup);
}
