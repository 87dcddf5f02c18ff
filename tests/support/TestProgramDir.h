#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh temporary program directory holding a new collection, made the program directory for
// as long as the object lives.
class TestProgramDir {
public:
    struct Options {
        bool create = true;
        int sampleCards = 0;
        // The invented card sets and factions of the sample, without its cards: what most
        // tests pick from. Off for a collection exactly as "init" makes it.
        bool sampleSets = true;
    };

    TestProgramDir() : TestProgramDir(Options{}) {}
    explicit TestProgramDir(const Options& options);
    ~TestProgramDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const;
    QString databasePath() const;
    QString workgroupPath() const;
    QString compactTargetPath() const;

    // Hash strength used for the test collections: weak on purpose, so tests start fast.
    static constexpr int testHashIterations = 1000;

private:
    QTemporaryDir m_dir;
};
