/*
 * Holds an exclusive flock on the account file for the object's lifetime; each failing step closes
 * the descriptor and throws, so a constructed object always holds the lock.
 */
#include "collection/InstanceLock.h"

#include "data/AppError.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString& accountFile) {
    // Without blocking: a FIFO put in the account file's place must not hold start-up.
    m_fd = ::open(QFile::encodeName(accountFile).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0)
        throw AppError::program(
            AppError::FileAccess,
            tr("Cannot open %1: %2")
                .arg(accountFile, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat info {};
    // Checked through the open descriptor rather than the path, so the type seen is that of the
    // very file being locked; a FIFO or folder is refused.
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        throw AppError::program(AppError::FileAccess,
                                tr("%1 is not a regular file.").arg(accountFile));
    }
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
        throw AppError::program(AppError::DatabaseInUse,
                                tr("The collection is in use by another program or "
                                   "another copy of RUVIZIZ."));
    }
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor lets the lock go
}
