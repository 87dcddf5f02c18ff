#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The text of a PDF file as pdftotext (poppler-utils) reads it; an empty string when it cannot
// read the file. Layout keeps the columns of a line apart in their page order.
enum class PdfTextOrder { Reading, Layout };

inline bool pdfTextAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QString pdfText(const QString& file, PdfTextOrder order = PdfTextOrder::Reading) {
    QStringList args;
    if (order == PdfTextOrder::Layout)
        args << QStringLiteral("-layout");
    args << file << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
