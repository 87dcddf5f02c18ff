#pragma once

#include "reports/ReportPage.h"
#include "reports/ReportSeenTexts.h"
#include "reports/ReportTextIds.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QTemporaryFile;

// The laid-out pages of a report, kept compactly so that a report of any length holds little
// more than the page being painted: each page is encoded as bytes (positions as short numbers,
// texts that repeat as numbers into one table of texts, the others as UTF-8), in memory up to a
// few megabytes and beyond that in a temporary file that goes with the store.
class ReportPageStore {
    Q_DECLARE_TR_FUNCTIONS(ReportPageStore)
public:
    ReportPageStore();
    ~ReportPageStore();
    ReportPageStore(const ReportPageStore&) = delete;
    ReportPageStore& operator=(const ReportPageStore&) = delete;

    void append(const ReportPage& page);
    int pageCount() const { return int(m_offsets.size()) - 1; }
    // The page as it was appended; the vectors of into are reused.
    void read(int page, ReportPage& into) const;

    // Bytes kept in memory before the pages go to a temporary file.
    static constexpr qsizetype memoryLimit = 4 * 1024 * 1024;
    static constexpr qsizetype longestSharedText = 40;
    static constexpr int mostSharedTexts = ReportTextIds::mostTexts;

private:
    void encodeText(const QString& text);
    QString decodeText(const char*& data) const;
    void spill();
    const char* pageBytes(int page) const;

    QByteArray m_memory;              // the bytes from m_fileSize on
    std::vector<qint64> m_offsets{0}; // where each page starts; the last entry is the end
    std::unique_ptr<QTemporaryFile> m_file;
    qint64 m_fileSize = 0;
    // One hash per text finds its number and tells whether it came before.
    ReportTextIds m_shared;
    ReportSeenTexts m_seen;
    mutable QByteArray m_readBuffer;
};
