#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// One fuzz target: a reader of outside input driven the way the program drives it. Every target
// file defines fuzzOne(); the libFuzzer entry (FuzzMain.cpp) and the replay test of the ordinary
// build (tests/fuzz/ReplayMain.cpp) both call it. It returns 0; a fault shows as a crash, a
// sanitizer report or an abort with a message (Fuzz::fail).
int fuzzOne(const std::uint8_t* data, std::size_t size);

namespace Fuzz {
// The application the readers need (fonts and pictures need a QGuiApplication), headless, once.
void setUpApplication(int* argc, char*** argv);

// A folder of this process's own, removed at its end.
QString scratchPath(const QString& name);
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
QByteArray bytes(const std::uint8_t* data, std::size_t size);

// The input split at the first `separator` (a second file beside the first); `rest` is empty and
// `found` false when there is none.
struct Split {
    QByteArray first;
    QByteArray rest;
    bool found = false;
};
Split split(const QByteArray& input, const QByteArray& separator);

// A property of the reader that does not hold: prints it and aborts, so the fuzzer keeps the
// input.
[[noreturn]] void fail(const char* what);
} // namespace Fuzz
