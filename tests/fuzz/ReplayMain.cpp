// Replays every file of the folders (or the files) given (a fuzz target's seeds and kept fault
// inputs) through the target's fuzzOne(). A fault aborts, as it does under the fuzzer; an input
// slower than the fuzzer's limit fails the test too. An empty set of inputs is a failure: the
// folders moved.
#include "FuzzTarget.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {
// The fuzzer's -timeout, with room for a build without optimisation on a busy machine.
constexpr qint64 slowMs = 2000 * 5;
} // namespace

int main(int argc, char** argv) {
    Fuzz::setUpApplication(&argc, &argv);
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString given = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(given).isFile()) {
            files << given; // one input, as a finding is replayed by hand
            continue;
        }
        QDirIterator it(given, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    int slow = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray input = file.readAll();
        std::printf("%s\n", qPrintable(path));
        std::fflush(stdout);
        QElapsedTimer timer;
        timer.start();
        fuzzOne(reinterpret_cast<const std::uint8_t*>(input.constData()), size_t(input.size()));
        if (timer.elapsed() > slowMs) {
            std::fprintf(stderr, "too slow (%lld ms): %s\n", qlonglong(timer.elapsed()),
                         qPrintable(path));
            ++slow;
        }
    }
    std::printf("%lld inputs replayed\n", qlonglong(files.size()));
    return slow == 0 ? 0 : 1;
}
