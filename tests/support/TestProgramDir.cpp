/*
 * Points the program directory at a new temporary directory and, unless told not to, creates a
 * collection there with weak hashing and the requested number of sample cards. The sample sets are
 * added by a separate write only when no sample cards were asked for. The destructor drops the
 * override, and the path helpers join ProgramDirectory's file names onto the temporary path.
 */
#include "support/TestProgramDir.h"

#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"

#include <QDir>

TestProgramDir::TestProgramDir(const Options& options) {
    // Set even when create is false, so the program then sees an empty directory.
    ProgramDirectory::setOverride(m_dir.path());
    if (options.create) {
        CollectionInitializer::Options init;
        init.sampleCards = options.sampleCards;
        init.hashIterations = testHashIterations;
        CollectionInitializer::create(m_dir.path(), init);
        if (options.sampleSets && options.sampleCards == 0) {
            // This Database goes out of scope at the end of the block, before the constructor
            // returns.
            Database db(databasePath(), Database::Mode::ReadWrite);
            SampleCollection::addSets(db);
        }
    }
}

TestProgramDir::~TestProgramDir() {
    ProgramDirectory::clearOverride();
}

QString TestProgramDir::file(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

QString TestProgramDir::databasePath() const {
    return file(ProgramDirectory::databaseFileName());
}

QString TestProgramDir::workgroupPath() const {
    return file(ProgramDirectory::workgroupFileName());
}

QString TestProgramDir::compactTargetPath() const {
    return file(ProgramDirectory::compactTargetFileName());
}
