#include "data/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};
} // namespace

RegularFile::Result RegularFile::read(const QString& path, qint64 maxBytes, QByteArray* data) {
    data->clear();
    if (path.isEmpty())
        return Result::Missing;
    // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? Result::Missing : Result::Failed;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return Result::Failed;
    if (!S_ISREG(info.st_mode))
        return Result::NotRegular;
    if (info.st_size > maxBytes)
        return Result::TooLarge;
    data->resize(qsizetype(info.st_size));
    qsizetype done = 0;
    while (done < data->size()) {
        const ssize_t got = ::read(fd.get(), data->data() + done, size_t(data->size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            data->clear();
            return Result::Failed;
        }
        if (got == 0)
            break; // the file shrank while it was read: what is there is what it holds
        done += got;
    }
    data->truncate(done);
    return Result::Read;
}
