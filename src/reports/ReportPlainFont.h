#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

// Plain text in one report font laid out from the font's own advances and pair kerning, without
// shaping: what a report mostly holds (names, sets, numbers) then costs a table lookup per
// character to measure and to draw. Only a font whose shaping does nothing but kern pairs
// (FontShapingTables) qualifies, and only characters of Latin-1 that the font itself draws as
// one glyph each; for anything else the caller shapes. Each character's glyph and advance and
// each pair's kerning are taken once from Qt's own layout of that character or pair, so a text
// laid out here is as wide and its glyphs stand exactly where Qt's layout of the whole text
// puts them.
class ReportPlainFont {
public:
    explicit ReportPlainFont(const QFont& font);

    // The font plain glyphs are drawn in.
    const QRawFont& rawFont() const { return m_raw; }
    // The width of the text, false when it must be shaped.
    bool width(QStringView text, double& width);
    // The glyphs of the text and their positions from the start of its baseline; false when it
    // must be shaped.
    bool glyphs(QStringView text, QList<quint32>& glyphs, QList<QPointF>& positions);

private:
    // Characters from the blank to the end of Latin-1; the C1 controls, the no-break space and
    // the soft hyphen (which Qt treats on their own) are never plain.
    static constexpr char16_t first = 0x20;
    static constexpr int characters = 0x100 - first;
    enum class Known : quint8 { Unknown, Plain, Shaped };
    static constexpr qint16 unknownPair = INT16_MIN;
    static constexpr qint16 shapedPair = INT16_MIN + 1;

    bool plain(char16_t c);
    // The kerning of a pair, in 64ths of a twip; false when the pair must be shaped.
    bool kerning(char16_t left, char16_t right, qint32& kern);
    // Every character plain; the advances with kerning in 64ths of a twip, one per character.
    bool advances(QStringView text);

    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_raw;
    bool m_usable = false;
    std::array<Known, characters> m_known{};
    std::array<quint32, characters> m_glyphs{};
    std::array<qint32, characters> m_advances{};
    // Made when the first pair is asked for: most condensed forms never are.
    std::unique_ptr<std::array<qint16, characters * characters>> m_pairs;
    std::vector<qint32> m_steps;
};
