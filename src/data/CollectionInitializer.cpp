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

void CollectionInitializer::create(const QString& directory, const Options& options) {
    const QDir dir(directory);
    const QString database = dir.filePath(ProgramDirectory::databaseFileName());
    const QString workgroup = dir.filePath(ProgramDirectory::workgroupFileName());
    for (const QString& path : {database, workgroup}) {
        if (QFileInfo::exists(path))
            throw AppError::program(AppError::TableExists,
                                    QStringLiteral("%1 already exists; an existing collection is "
                                                   "never overwritten.")
                                        .arg(QDir::toNativeSeparators(path)));
    }
    if (!dir.exists() && !QDir().mkpath(directory))
        throw AppError::program(AppError::NoCurrentRow,
                                QStringLiteral("Cannot create the folder %1.").arg(directory));
    try {
        {
            Database db(database, Database::Mode::Create);
            Schema::create(db);
            StarterData::fill(db);
            if (options.sampleCards > 0)
                SampleCollection::fill(db, options.sampleCards);
        }
        const int iterations =
            options.hashIterations > 0 ? options.hashIterations : PasswordHash::defaultIterations;
        Workgroup::create(workgroup, AccountSettings::userName(),
                          AccountSettings::password(directory), iterations);
    } catch (...) {
        QFile::remove(database);
        QFile::remove(workgroup);
        throw;
    }
}
