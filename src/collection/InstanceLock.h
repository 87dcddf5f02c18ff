#pragma once

#include <QCoreApplication>
#include <QString>

// Keeps a second copy of the program (or of ruviziz-tool) away from a collection that is in
// use: an advisory lock on the collection's account file, a file that is never renamed, so the
// lock also covers the moment when compaction puts the new database file in place.
class InstanceLock {
    Q_DECLARE_TR_FUNCTIONS(InstanceLock)
public:
    // Throws AppError (DatabaseInUse, which counts as busy) when another process holds it.
    explicit InstanceLock(const QString& accountFile);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int m_fd = -1;
};
