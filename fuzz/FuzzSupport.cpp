#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
// Qt's warnings about broken pictures and fonts come by the thousand while fuzzing; a fatal
// message still aborts after the handler returns.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
}

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    if (!dir.isValid())
        Fuzz::fail("no temporary folder");
    return dir;
}
} // namespace

void Fuzz::setUpApplication(int* argc, char*** argv) {
    // Never destroyed: Qt's own globals go before a static would, at the process's end.
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("RUVIZIZ_FUZZ_VERBOSE"))
        qInstallMessageHandler(quiet);
    // QGuiApplication keeps a reference to argc: it must outlive the application.
    static int count = 1;
    static char name[] = "ruviziz-fuzz";
    static char* names[] = {name, nullptr};
    if (argc && argv && *argc > 0) {
        count = 1;
        names[0] = (*argv)[0];
    }
    app = new QGuiApplication(count, names);
}

QString Fuzz::scratchPath(const QString& name) {
    return scratch().filePath(name);
}

void Fuzz::writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        fail("a scratch file could not be written");
}

QByteArray Fuzz::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray Fuzz::bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

Fuzz::Split Fuzz::split(const QByteArray& input, const QByteArray& separator) {
    const qsizetype at = input.indexOf(separator);
    if (at < 0)
        return {input, {}, false};
    return {input.left(at), input.mid(at + separator.size()), true};
}

void Fuzz::fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
