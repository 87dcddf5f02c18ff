/*
 * Wraps text greedily. wrap splits it at line breaks, and wrapParagraph walks each paragraph word
 * by word, reporting Line ranges to a callback. lineCount and lines are two callbacks over that
 * one walk, so counting and painting always agree. Character advances are cached per UTF-16 code
 * unit and filled on first use.
 */
#include "cardlist/TextWrapper.h"

#include <cmath>

namespace {
// A real advance is never negative, so this marks a slot not measured yet.
constexpr float unknownWidth = -1.0f;

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t';
}

// End of the word starting at pos: the next blank, or just after a hyphen between letters,
// where a line may break as well.
qsizetype wordEnd(QStringView text, qsizetype pos, qsizetype to) {
    while (pos < to && !isSpace(text.at(pos))) {
        const QChar c = text.at(pos++);
        // A hyphen with a letter on each side ends the word just after itself, so "well-known" may
        // break after "well-". A leading or trailing hyphen does not end the word.
        if (c == u'-' && pos < to && pos >= 2 && text.at(pos - 2).isLetter() &&
            text.at(pos).isLetter())
            break;
    }
    return pos;
}
} // namespace

TextWrapper::TextWrapper(const QFont& font, LongWords longWords)
    : m_font(font), m_metrics(font), m_longWords(longWords), m_widths(0x10000, unknownWidth) {}

qreal TextWrapper::advance(QStringView text, qsizetype at) const {
    QChar c = text.at(at);
    if (c == u'\t')
        c = u' ';
    if (c.isSurrogate()) // rare: measure the pair itself on each use
        return c.isHighSurrogate() && at + 1 < text.size()
                   ? m_metrics.horizontalAdvance(text.mid(at, 2).toString())
                   : 0.0;
    float& cached = m_widths[c.unicode()];
    if (cached == unknownWidth)
        cached = float(m_metrics.horizontalAdvance(c));
    return cached;
}

qreal TextWrapper::advance(QStringView text, qsizetype from, qsizetype to) const {
    qreal sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += advance(text, i);
    return sum;
}

template <typename Emit>
void TextWrapper::wrapParagraph(QStringView text, qsizetype from, qsizetype to, qreal width,
                                Emit&& emit) const {
    // Qt's layout also keeps a glyph's overhang inside the line: leave it a little room.
    const qreal room = width - edgeAllowance;
    qsizetype lineStart = -1, lineEnd = -1;
    qreal lineWidth = 0;
    qsizetype pos = from;
    while (pos < to) {
        const qsizetype gapStart = pos;
        while (pos < to && isSpace(text.at(pos)))
            ++pos;
        if (pos >= to)
            break;
        const qsizetype wordStart = pos;
        pos = wordEnd(text, pos, to);
        const qreal wordWidth = advance(text, wordStart, pos);
        if (lineStart >= 0) {
            // The blanks between the words are measured too, so several blanks take up their full
            // width.
            const qreal joined = lineWidth + advance(text, gapStart, wordStart) + wordWidth;
            if (joined <= room) {
                lineWidth = joined;
                lineEnd = pos;
                continue;
            }
            emit(Line{lineStart, lineEnd, false});
            lineStart = -1;
        }
        if (wordWidth <= room) {
            lineStart = wordStart;
            lineEnd = pos;
            lineWidth = wordWidth;
        } else if (m_longWords == LongWords::Elide) {
            emit(Line{wordStart, pos, true});
        } else {
            // Break the word between characters; its last piece starts the next line.
            qsizetype pieceStart = wordStart;
            qreal pieceWidth = 0;
            for (qsizetype i = wordStart; i < pos; ++i) {
                const qreal w = advance(text, i);
                // The i > pieceStart test puts at least one character on each piece, even one
                // wider than the room, so the loop always moves forward.
                if (pieceWidth + w > room && i > pieceStart) {
                    emit(Line{pieceStart, i, false});
                    pieceStart = i;
                    pieceWidth = 0;
                }
                pieceWidth += w;
            }
            lineStart = pieceStart;
            lineEnd = pos;
            lineWidth = pieceWidth;
        }
    }
    if (lineStart >= 0)
        emit(Line{lineStart, lineEnd, false});
    else if (from == to || text.mid(from, to - from).trimmed().isEmpty())
        emit(Line{from, from, false}); // an empty line still takes its height
}

template <typename Emit> void TextWrapper::wrap(QStringView text, qreal width, Emit&& emit) const {
    if (text.isEmpty())
        return;
    // A line break in the text always starts a new line; a carriage return is not drawn.
    qsizetype from = 0;
    for (;;) {
        qsizetype to = text.indexOf(u'\n', from);
        const bool last = to < 0;
        if (last)
            to = text.size();
        qsizetype end = to;
        // With CRLF text, the carriage return before the break is left out of the paragraph.
        if (end > from && text.at(end - 1) == u'\r')
            --end;
        wrapParagraph(text, from, end, width, emit);
        if (last)
            break;
        // A trailing line break leaves one more, empty paragraph, so "a\n" gives two lines.
        from = to + 1;
    }
}

int TextWrapper::lineCount(QStringView text, qreal width) const {
    int count = 0;
    wrap(text, width, [&count](const Line&) { ++count; });
    return count;
}

QStringList TextWrapper::lines(QStringView text, qreal width) const {
    QStringList result;
    wrap(text, width, [&](const Line& line) {
        QString piece = text.mid(line.start, line.end - line.start).toString();
        piece.replace(u'\t', u' ');
        // Only cut words are elided, and against the full width, so the ellipsis may use the edge
        // allowance.
        result << (line.cut ? m_metrics.elidedText(piece, Qt::ElideRight, width) : piece);
    });
    return result;
}
