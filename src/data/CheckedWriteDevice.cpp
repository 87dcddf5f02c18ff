/*
 * Wraps a device so that a short or failed write is turned into a failure with a reason, and
 * counts the bytes that did reach the target.
 */
#include "data/CheckedWriteDevice.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

CheckedWriteDevice::CheckedWriteDevice(QIODevice& target) : m_target(target) {
    // The device opens itself write-only and unbuffered, so every write reaches writeData at once
    // and a fault is seen when it happens.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedWriteDevice::readData(char*, qint64) {
    return -1;
}

qint64 CheckedWriteDevice::writeData(const char* data, qint64 size) {
    // Once a write has failed, every later write is refused, so problem() keeps the first reason.
    if (failed())
        return -1;
    qint64 done = 0;
    // A partial write is retried from where it stopped; only a count of zero or less ends the loop
    // as a failure.
    while (done < size) {
        errno = 0;
        const qint64 n = m_target.write(data + done, size - done);
        if (n <= 0) {
            const QString reason = m_target.errorString();
            // errno's text is preferred, then the target's own message unless it is empty or
            // generic, and finally a fixed text.
            m_problem = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                        : reason.isEmpty() || reason == QLatin1String("Unknown error")
                            ? QCoreApplication::translate("CheckedWriteDevice",
                                                          "the data could not all be written")
                            : reason;
            return -1;
        }
        done += n;
    }
    m_written += done;
    return done;
}
