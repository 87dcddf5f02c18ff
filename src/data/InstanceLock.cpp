/*
 * Allows one program instance per account file by holding a non-blocking exclusive flock on it for
 * the object's lifetime; a second holder fails at once instead of waiting.
 */
#include "data/InstanceLock.h"

#include "data/AppError.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString& accountFile) {
    // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
    m_fd = ::open(QFile::encodeName(accountFile).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        throw AppError::program(
            AppError::FileAccess,
            QStringLiteral("Cannot open %1: %2")
                .arg(accountFile, QString::fromLocal8Bit(std::strerror(errno))));
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
        throw AppError::program(AppError::DatabaseInUse,
                                QStringLiteral("The collection is in use by another program or "
                                               "another copy of RUVIZIZ."));
    }
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor lets the lock go
}
