/*
 * Turns a card value into a statement parameter. A number column gets an integer or a double when
 * its whole text parses as one; any other value is bound as UTF-8 text without a copy. Each
 * parameter index owns one reused byte buffer, and both the number parse and the text bind write
 * into it.
 */
#include "exchange/ImportColumnBinder.h"

#include "cardeditor/CardColumns.h"

#include <SQLiteCpp/Statement.h>
#include <charconv>

namespace {
// The text as ASCII bytes, or false when it holds anything else (then it is no number).
bool asciiInto(const QString& text, std::string& out) {
    // Sized first and filled in place, so a buffer reused from an earlier row keeps its capacity.
    // On a non-ASCII character it returns with the buffer half written, and every caller then
    // overwrites it.
    out.resize(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A QChar above 127, either half of a surrogate pair included, can never be a digit, so
        // the caller falls back to UTF-8.
        if (c > 127)
            return false;
        out[size_t(i)] = char(c);
    }
    return true;
}
} // namespace

std::string& ImportColumnBinder::buffer(int index) {
    // Grows just far enough to reach the index: index 3 on an empty deque makes four buffers.
    if (size_t(index) >= m_buffers.size())
        m_buffers.resize(size_t(index) + 1);
    return m_buffers[size_t(index)];
}

void ImportColumnBinder::bindText(SQLite::Statement& query, int index, const QString& text) {
    std::string& bytes = buffer(index);
    // ASCII text is already its own UTF-8 bytes, so only other text pays for a conversion.
    if (!asciiInto(text, bytes)) {
        const QByteArray utf8 = text.toUtf8();
        bytes.assign(utf8.constData(), size_t(utf8.size()));
    }
    // bindNoCopy keeps a pointer into this buffer, so the buffer must stay untouched until the
    // statement has run.
    query.bindNoCopy(index, bytes);
}

void ImportColumnBinder::bindNull(SQLite::Statement& query, int index) {
    query.bind(index);
}

void ImportColumnBinder::bind(SQLite::Statement& query, int index, const CardColumn& column,
                              const QString& text) {
    if (column.type != CardColumn::Type::Text) {
        std::string& bytes = buffer(index);
        // An empty number cell is not parsed. It is bound as empty text.
        if (asciiInto(text, bytes) && !bytes.empty()) {
            const char* end = bytes.data() + bytes.size();
            if (column.type == CardColumn::Type::Integer) {
                long long number = 0;
                const auto result = std::from_chars(bytes.data(), end, number);
                // Only a parse that uses every byte counts. "12abc", "+5" and an out-of-range
                // "99999999999999999999" all fall through to text.
                if (result.ec == std::errc() && result.ptr == end) {
                    query.bind(index, static_cast<int64_t>(number));
                    return;
                }
            } else {
                double number = 0;
                const auto result = std::from_chars(bytes.data(), end, number);
                if (result.ec == std::errc() && result.ptr == end) {
                    query.bind(index, number);
                    return;
                }
            }
        }
    }
    bindText(query, index, text);
}
