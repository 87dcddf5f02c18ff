// The TrueType subsetter behind PDF font embedding: the subset loads again and draws the kept
// glyphs as the font does, the font facts match what Qt reads, and a damaged font is refused.
#include "SfntTables.h"
#include "reports/TrueTypeSubset.h"
#include "support/ReportTestMain.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <map>

namespace {
// Builds the font at a 160-pixel size with the given style and hinting preference. Tests that
// reload a subset pass font.pixelSize() back, so the font and the subset are scaled alike and
// their paths can be compared with QCOMPARE.
QRawFont rawFont(const QString& family, bool bold = false, bool italic = false,
                 QFont::HintingPreference hinting = QFont::PreferNoHinting) {
    QFont font(family);
    font.setPixelSize(160);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(hinting);
    return QRawFont::fromFont(font);
}

QRawFont sans() {
    return rawFont(QStringLiteral("Arial"));
}

quint32 glyphOf(const QRawFont& font, char32_t code) {
    // Qt maps the code point through the font's cmap. value(0) gives 0, the .notdef glyph, when
    // the list comes back empty.
    return font.glyphIndexesForString(QString::fromUcs4(&code, 1)).value(0);
}

std::vector<quint32> glyphsOf(const QRawFont& font, const QString& text) {
    // Copies Qt's list into the std::vector that TrueTypeSubset::build is called with throughout
    // the tests.
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    return {glyphs.begin(), glyphs.end()};
}

// Big-endian readers and a writer at a byte offset, with no bounds check. Callers must keep at+2
// or at+4 inside the array.
quint16 u16(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint16>(d.data() + at);
}
quint32 u32(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint32>(d.data() + at);
}
void put16(QByteArray& d, qsizetype at, quint16 v) {
    qToBigEndian(v, d.data() + at);
}

// The sfnt table directory of a built subset: tag -> (offset, length, checksum).
struct Entry {
    // Kept in offset, length, checksum order, which is not the order the fields have in a
    // directory record.
    quint32 offset, length, sum;
};
// numTables sits at byte 4, and the 16-byte records start at byte 12, after the offset table.
// Keying by tag makes the map iterate in tag order whatever order the file uses, and a repeated
// tag keeps only its last record.
std::map<QByteArray, Entry> directoryOf(const QByteArray& file) {
    std::map<QByteArray, Entry> entries;
    for (int i = 0; i < u16(file, 4); ++i) {
        const qsizetype at = 12 + 16 * i;
        // A record holds the tag at +0, the checksum at +4, the offset at +8 and the length at
        // +12. They are stored here as offset, length, checksum.
        entries[file.mid(at, 4)] = {u32(file, at + 8), u32(file, at + 12), u32(file, at + 4)};
    }
    return entries;
}

// The glyph's record in the font's glyf table.
QByteArray glyphRecord(const QRawFont& font, quint32 glyph) {
    const QByteArray loca = font.fontTable("loca");
    // head's indexToLocFormat at byte 50: 1 means 32-bit offsets. Any other value is read as
    // 16-bit offsets, which are stored halved.
    const bool longLoca = u16(font.fontTable("head"), 50) == 1;
    // Glyph g spans loca[g] to loca[g+1]. With short entries 10 and 14 the record is bytes 20 to
    // 28, eight bytes long. Equal entries give an empty record, as for a space.
    const quint32 start = longLoca ? u32(loca, 4 * glyph) : 2 * u16(loca, 2 * glyph);
    const quint32 end = longLoca ? u32(loca, 4 * glyph + 4) : 2 * u16(loca, 2 * glyph + 2);
    return font.fontTable("glyf").mid(start, end - start);
}

// A built subset's loca entry for the glyph, in bytes, in either loca format.
quint32 locaEntry(const QByteArray& file, quint32 glyph) {
    // Reads head and loca through the subset's own directory rather than through Qt, so the raw
    // bytes that build returned are checked.
    const auto entries = directoryOf(file);
    const qsizetype loca = entries.at("loca").offset;
    const bool longLoca = u16(file, entries.at("head").offset + 50) == 1;
    return longLoca ? u32(file, loca + 4 * glyph) : 2 * quint32(u16(file, loca + 2 * glyph));
}

// Whether a built subset holds an outline for the glyph (its loca entry is not empty).
bool keptIn(const QByteArray& file, quint32 glyph) {
    // Glyph g's outline is the span from entry g to entry g+1. A positive length means outline
    // bytes were copied into the subset.
    return locaEntry(file, glyph + 1) > locaEntry(file, glyph);
}

bool isComposite(const QRawFont& font, quint32 glyph) {
    const QByteArray record = glyphRecord(font, glyph);
    // A negative numberOfContours in the 10-byte glyph header marks a composite. Records shorter
    // than that header are not counted as composites.
    return record.size() >= 10 && qint16(u16(record, 0)) < 0;
}

// Points the first component of a composite glyph at another glyph, in the font's glyf table.
void redirectFirstComponent(Tables& tables, const QRawFont& font, quint32 glyph, quint32 to) {
    const QByteArray record = glyphRecord(font, glyph);
    // Finds the record by searching for its bytes, taking the first match in glyf. In a composite,
    // the 10-byte header is followed by the first component's flags at +10 and its glyph index at
    // +12.
    const qsizetype at = tables["glyf"].indexOf(record);
    QVERIFY(at >= 0);
    put16(tables["glyf"], at + 12, quint16(to));
}

// Every code point >= U+0020 the font maps, as Qt reads the cmap: the lowest per glyph.
std::map<quint32, char32_t> qtReverseMap(const QRawFont& font) {
    // Every Unicode scalar value from U+0020 up, with surrogates skipped because they cannot stand
    // alone in the string.
    QList<char32_t> codes;
    for (char32_t c = 0x20; c <= 0x10FFFF; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            codes << c;
    const QString text = QString::fromUcs4(codes.constData(), codes.size());
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    std::map<quint32, char32_t> result;
    // The loop stops at the shorter of the two lists, so neither is indexed past its end. Glyph 0
    // is skipped, so .notdef never gets a code.
    for (qsizetype i = 0; i < glyphs.size() && i < codes.size(); ++i)
        if (glyphs[i] != 0)
            result.emplace(glyphs[i], codes[i]); // the first, lowest, code point wins
    return result;
}

// A cmap of the given subtables (platform, encoding, data) and the subtables themselves.
struct CodeRange {
    // An inclusive run of code points mapped to consecutive glyphs, starting at glyph.
    char32_t first, last;
    quint32 glyph;
};
QByteArray format4(QList<CodeRange> ranges) {
    // Adds the closing 0xFFFF segment that format 4 requires. Its delta is 0 - 0xFFFF, which is 1
    // modulo 65536, so 0xFFFF maps to glyph 0.
    ranges << CodeRange{0xFFFF, 0xFFFF, 0};
    const auto n = quint16(ranges.size());
    // The layout is a 14-byte header, then endCode[n], a 2-byte pad, startCode[n], idDelta[n] and
    // idRangeOffset[n], for 16 + 8n bytes in all. searchRange, entrySelector, rangeShift and every
    // idRangeOffset are left 0.
    QByteArray t(16 + 8 * n, '\0');
    put16(t, 0, 4);
    put16(t, 2, quint16(t.size()));
    put16(t, 6, quint16(2 * n));
    for (int i = 0; i < n; ++i) {
        put16(t, 14 + 2 * i, quint16(ranges[i].last));
        put16(t, 16 + 2 * n + 2 * i, quint16(ranges[i].first));
        // idDelta is glyph minus first, modulo 65536, so code c maps to glyph + (c - first). For
        // the run 0x60..0x80 starting at a-3, 0x63 maps to a. Code points are cut to 16 bits, so
        // supplementary ranges need format12.
        put16(t, 16 + 4 * n + 2 * i, quint16(ranges[i].glyph - ranges[i].first));
    }
    return t;
}
QByteArray format12(const QList<CodeRange>& ranges) {
    // Header: format, reserved, a 32-bit length at 4, language left 0 at 8, and numGroups at 12.
    // Each 12-byte group follows with startCharCode, endCharCode and startGlyphID.
    QByteArray t(16 + 12 * ranges.size(), '\0');
    put16(t, 0, 12);
    qToBigEndian(quint32(t.size()), t.data() + 4);
    qToBigEndian(quint32(ranges.size()), t.data() + 12);
    for (int i = 0; i < ranges.size(); ++i) {
        qToBigEndian(quint32(ranges[i].first), t.data() + 16 + 12 * i);
        qToBigEndian(quint32(ranges[i].last), t.data() + 20 + 12 * i);
        qToBigEndian(quint32(ranges[i].glyph), t.data() + 24 + 12 * i);
    }
    return t;
}
struct Subtable {
    quint16 platform, encoding;
    QByteArray data;
};
// Writes version 0 and numTables, then one 8-byte encoding record per subtable, and appends the
// subtables after the records in the order given.
QByteArray cmapOf(const QList<Subtable>& subtables) {
    QByteArray cmap(4 + 8 * subtables.size(), '\0');
    put16(cmap, 2, quint16(subtables.size()));
    for (int i = 0; i < subtables.size(); ++i) {
        put16(cmap, 4 + 8 * i, subtables[i].platform);
        put16(cmap, 6 + 8 * i, subtables[i].encoding);
        // The offset is the cmap size before this subtable is appended. With two subtables the
        // records end at byte 20, so the first subtable's offset is 20 and the second's is 20 plus
        // the first's size.
        qToBigEndian(quint32(cmap.size()), cmap.data() + 8 + 8 * i);
        cmap.append(subtables[i].data);
    }
    return cmap;
}

// A GSUB table of one lookup of ligature substitutions, a subtable for each ligature (its glyph
// and the glyphs it stands for, the first one in its coverage), optionally each behind an
// extension subtable (lookup type 7) and with a coverage of ranges (format 2).
struct Ligature {
    // glyph is the ligature glyph and parts are the glyphs it replaces, in order. parts[0] goes
    // into the coverage and the rest become the component list.
    quint32 glyph;
    QList<quint32> parts;
};
// There is no script or feature list (both offsets 0), so the rows that use it expect the
// ligatures to be found through the lookup list alone.
QByteArray gsubOf(const QList<Ligature>& ligatures, bool extension = false, bool ranges = false) {
    const auto u16Of = [](int value) {
        QByteArray d(2, '\0');
        qToBigEndian(quint16(value), d.data());
        return d;
    };
    QList<QByteArray> subtables;
    for (const Ligature& ligature : ligatures) {
        // Format 2 is one range record (start = end = parts[0], startCoverageIndex 0). Format 1 is
        // a count of 1 followed by the glyph.
        const QByteArray coverage = ranges ? u16Of(2) + u16Of(1) + u16Of(ligature.parts[0]) +
                                                 u16Of(ligature.parts[0]) + u16Of(0)
                                           : u16Of(1) + u16Of(1) + u16Of(ligature.parts[0]);
        // componentCount includes the first glyph, so only parts[1..] are written as components.
        QByteArray record = u16Of(ligature.glyph) + u16Of(ligature.parts.size());
        for (qsizetype i = 1; i < ligature.parts.size(); ++i)
            record += u16Of(ligature.parts[i]);
        // LigatureSubst format 1 with the coverage at offset 8 and one LigatureSet right after the
        // coverage. The set holds one Ligature at offset 4. With a two-part ligature and a
        // format-1 coverage this comes to 8 + 6 + 4 + 6 = 24 bytes.
        QByteArray subtable = u16Of(1) + u16Of(8) + u16Of(1) + u16Of(8 + coverage.size()) +
                              coverage + u16Of(1) + u16Of(4) + record;
        if (extension) {
            QByteArray offset(4, '\0');
            qToBigEndian(quint32(8), offset.data());
            // Extension format 1 wraps lookup type 4, and its 32-bit offset 8 points just past
            // this 8-byte header, at the wrapped subtable.
            subtable = u16Of(1) + u16Of(4) + offset + subtable;
        }
        subtables << subtable;
    }
    QByteArray lookup = u16Of(extension ? 7 : 4) + u16Of(0) + u16Of(subtables.size());
    // Subtable offsets count from the start of the lookup: 6 header bytes plus 2 bytes per offset,
    // then the subtables back to back.
    qsizetype at = 6 + 2 * subtables.size();
    for (const QByteArray& subtable : subtables) {
        lookup += u16Of(int(at));
        at += subtable.size();
    }
    for (const QByteArray& subtable : subtables)
        lookup += subtable;
    // Version 1.0, then ScriptList and FeatureList offsets of 0 and a LookupList at 10, just past
    // the header. The LookupList holds one lookup at offset 4 from itself.
    return u16Of(1) + u16Of(0) + u16Of(0) + u16Of(0) + u16Of(10) + u16Of(1) + u16Of(4) + lookup;
}

// The installed DejaVu Sans, a font whose standard ligatures (ffi, ffl, fi, fl) Qt forms.
QRawFont dejaVuSans() {
    // Asks fontconfig's fc-match which file "DejaVu Sans" resolves to. If the command fails, takes
    // more than 10 s, or names another file (a substitute), this returns an invalid QRawFont and
    // the callers skip.
    QProcess match;
    match.start(QStringLiteral("fc-match"),
                {QStringLiteral("-f"), QStringLiteral("%{file}"), QStringLiteral("DejaVu Sans")});
    if (!match.waitForFinished(10000) || !match.readAllStandardOutput().contains("DejaVuSans.ttf"))
        return {};
    return rawFont(QStringLiteral("DejaVu Sans"));
}

// The glyphs Qt shapes the text into, in order.
QList<quint32> shapedGlyphs(const QRawFont& font, const QString& text) {
    // Lays the text out in one line so Qt's shaper runs and forms ligatures. QRawFont holds no
    // shaping, so a QFont of the same family and size is used.
    QFont qfont(font.familyName());
    qfont.setPixelSize(int(font.pixelSize()));
    QTextLayout layout(text, qfont);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // A run in a fallback family carries glyph ids of a different font. The whole result is
        // then dropped rather than mixed.
        if (run.rawFont().familyName() != font.familyName())
            return {};
        glyphs << run.glyphIndexes();
    }
    return glyphs;
}

// ASCII letters and digits together with Latin-1 letters and the euro sign, so the kept glyph ids
// lie far apart in the font.
const QString sampleText = QStringLiteral(
    "The quick brown fox jumps over the lazy dog. 0123456789 \u00C4\u00D6\u00DC\u00E9\u00DF\u20AC");
} // namespace

class TrueTypeSubsetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subsetLoadsAndDrawsKeptGlyphsAsTheFont_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("hinting");
        QTest::newRow("regular") << "Arial" << false << false << int(QFont::PreferNoHinting);
        QTest::newRow("bold") << "Arial" << true << false << int(QFont::PreferNoHinting);
        QTest::newRow("italic") << "Arial" << false << true << int(QFont::PreferNoHinting);
        QTest::newRow("mono") << "Liberation Mono" << false << false << int(QFont::PreferNoHinting);
    }
    // A subset of the sample's glyphs must reload as a font. Glyph ids are not renumbered: each
    // kept id draws the same path with the same advance as in the font, and glyphs not asked for
    // lose their outline.
    void subsetLoadsAndDrawsKeptGlyphsAsTheFont() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, hinting);
        const auto preference = QFont::HintingPreference(hinting);
        const QRawFont font = rawFont(family, bold, italic, preference);
        QVERIFY(font.isValid());
        const TrueTypeSubset subset(font);
        QVERIFY(subset.embeddable());

        const std::vector<quint32> kept = glyphsOf(font, sampleText);
        // Reloaded with the font's pixel size and hinting preference, so both paths come out in
        // the same scale.
        const QRawFont loaded(subset.build(kept), font.pixelSize(), preference);
        QVERIFY(loaded.isValid());
        for (quint32 glyph : kept) {
            // Stops the comparison from passing on two empty paths: every kept glyph has an
            // outline, except the space.
            QVERIFY(!font.pathForGlyph(glyph).isEmpty() || glyph == glyphOf(font, U' '));
            QCOMPARE(loaded.pathForGlyph(glyph), font.pathForGlyph(glyph));
            QCOMPARE(loaded.advancesForGlyphIndexes({glyph}),
                     font.advancesForGlyphIndexes({glyph}));
        }
        QVERIFY(!font.pathForGlyph(0).isEmpty());
        QCOMPARE(loaded.pathForGlyph(0), font.pathForGlyph(0)); // .notdef always kept
        // Q, X and % do not occur in the sample text, and each has an outline in the font, so an
        // empty path in the subset shows it was dropped.
        for (char32_t absent : {U'Q', U'X', U'%'}) {
            QVERIFY(!font.pathForGlyph(glyphOf(font, absent)).isEmpty());
            QVERIFY(loaded.pathForGlyph(glyphOf(font, absent)).isEmpty());
        }
    }

    void subsetIsAWellFormedTrueTypeFile() {
        const QRawFont font = sans();
        const QByteArray file = TrueTypeSubset(font).build(glyphsOf(font, sampleText));
        // The sfnt version for TrueType outlines.
        QCOMPARE(u32(file, 0), quint32(0x00010000));
        const int count = u16(file, 4);
        // Just glyf, head, hhea, hmtx, loca and maxp go in. cmap, OS/2, name, post and the hinting
        // tables are left out.
        QCOMPARE(count, 6);
        QCOMPARE(u16(file, 6), 64);  // searchRange: 4 tables * 16
        QCOMPARE(u16(file, 8), 2);   // entrySelector: log2(4)
        QCOMPARE(u16(file, 10), 32); // rangeShift: 6 * 16 - 64
        // The last table is padded too, so the whole file is a multiple of 4 bytes.
        QCOMPARE(file.size() % 4, 0);

        const auto entries = directoryOf(file);
        QList<QByteArray> tags;
        for (const auto& [tag, entry] : entries)
            tags << tag;
        QCOMPARE(tags, (QList<QByteArray>{"glyf", "head", "hhea", "hmtx", "loca", "maxp"}));
        for (int i = 1; i < count; ++i) // the directory itself is in tag order
            QVERIFY(file.mid(12 + 16 * (i - 1), 4) < file.mid(12 + 16 * i, 4));
        // Each table starts on a 4-byte boundary and lies inside the file. It is followed by zero
        // padding up to the next boundary: a length of 54 needs (4 - 2) % 4 = 2 bytes, and a
        // length of 56 needs none. Its directory checksum must equal the sum of its own bytes.
        for (const auto& [tag, entry] : entries) {
            QVERIFY2(entry.offset % 4 == 0, tag.constData());
            QVERIFY(qsizetype(entry.offset + entry.length) <= file.size());
            const QByteArray padding =
                file.mid(entry.offset + entry.length, (4 - entry.length % 4) % 4);
            QCOMPARE(padding, QByteArray(padding.size(), '\0'));
            QByteArray data = file.mid(entry.offset, entry.length);
            if (tag == "head") // checkSumAdjustment counts as 0
                qToBigEndian(quint32(0), data.data() + 8);
            QCOMPARE(entry.sum, checksum(data));
        }
        QCOMPARE(checksum(file), quint32(0xB1B0AFBA)); // the whole file, through checkSumAdjustment

        const QByteArray head = file.mid(entries.at("head").offset, entries.at("head").length);
        // indexToLocFormat, byte 50 of head.
        const int locaFormat = u16(head, 50);
        QVERIFY(locaFormat == 0 || locaFormat == 1); // short or long loca
        // The font ends at the last glyph kept, which is not empty; loca and hmtx end with it.
        const std::vector<quint32> glyphs = glyphsOf(font, sampleText);
        // numGlyphs, byte 4 of maxp.
        const int glyphCount = u16(file.mid(entries.at("maxp").offset, 6), 4);
        // More glyphs than the highest id kept but fewer than the font has: trailing unused glyphs
        // are cut off while the kept ids stay in place.
        QVERIFY(glyphCount > int(*std::max_element(glyphs.begin(), glyphs.end())));
        QVERIFY(glyphCount < TrueTypeSubset(font).glyphCount());
        const QByteArray loca = file.mid(entries.at("loca").offset, entries.at("loca").length);
        // loca has one more entry than there are glyphs, so the last glyph's end can be read.
        QCOMPARE(loca.size(), (locaFormat == 1 ? 4 : 2) * (glyphCount + 1));
        QVERIFY(locaEntry(file, quint32(glyphCount)) > locaEntry(file, quint32(glyphCount - 1)));
        QCOMPARE(locaEntry(file, quint32(glyphCount)), entries.at("glyf").length);
        // numberOfHMetrics, byte 34 of hhea, capped at the subset's glyph count.
        const int hMetrics = u16(file.mid(entries.at("hhea").offset, 36), 34);
        QCOMPARE(hMetrics, std::min(glyphCount, int(u16(font.fontTable("hhea"), 34))));
        const QByteArray hmtx = file.mid(entries.at("hmtx").offset, entries.at("hmtx").length);
        // Long metrics take 4 bytes each and the glyphs after them take a 2-byte side bearing.
        // With 200 glyphs and 150 long metrics that is 600 + 100 = 700 bytes.
        QCOMPARE(hmtx.size(), 4 * hMetrics + 2 * (glyphCount - hMetrics));
        // Each kept glyph's metrics are the font's (the others may be zero).
        const QByteArray original = font.fontTable("hmtx");
        for (quint32 glyph : glyphs) {
            // A kept id below hMetrics has its advance and side bearing as one 4-byte record at 4
            // * glyph in both tables.
            QVERIFY(int(glyph) < hMetrics);
            QCOMPARE(hmtx.mid(4 * glyph, 4), original.mid(4 * glyph, 4));
        }
    }

    void subsetIsASmallPartOfTheFont() {
        const QRawFont font = sans();
        const std::vector<quint32> glyphs = glyphsOf(font, sampleText);
        // At least 60 distinct glyphs are kept, so the size bound is not met just by keeping
        // almost nothing.
        QVERIFY(glyphs.size() >= 60);
        qsizetype fontSize = 0;
        // Adds up the table data only, without the font's directory.
        for (const auto& [tag, data] : tablesOf(font))
            fontSize += data.size();
        const qsizetype subsetSize = TrueTypeSubset(font).build(glyphs).size();
        QVERIFY2(subsetSize * 4 < fontSize,
                 qPrintable(QStringLiteral("%1 of %2 bytes").arg(subsetSize).arg(fontSize)));
    }

    // build treats its input as a set: order and duplicates do not matter, and 0, glyphCount() and
    // 0xFFFFFFFF change nothing. Glyph 0 is kept anyway and the ids past the font are ignored, so
    // an empty list gives the same bytes as {0}.
    void orderDuplicatesAndUnknownIdsDoNotChangeTheSubset() {
        const QRawFont font = sans();
        const TrueTypeSubset subset(font);
        const quint32 a = glyphOf(font, U'a'), b = glyphOf(font, U'b');
        const QByteArray plain = subset.build({a, b});
        QCOMPARE(subset.build({b, a, a, b, 0, quint32(subset.glyphCount()), 0xFFFFFFFF}), plain);
        QCOMPARE(subset.build({}), subset.build({0}));
    }

    // .notdef, the box drawn for a character no font has, keeps its outline however few glyphs
    // are kept and however far apart.
    void missingGlyphBoxIsAlwaysKept_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one letter") << "z";
        QTest::newRow("letters far apart") << "a\u20AC";
        QTest::newRow("the sample") << sampleText;
    }
    // Checked with a proportional and a monospaced font, since .notdef is the only glyph no row
    // asks for by text.
    void missingGlyphBoxIsAlwaysKept() {
        QFETCH(QString, text);
        for (const QRawFont& font : {sans(), rawFont(QStringLiteral("Liberation Mono"))}) {
            const std::vector<quint32> kept = glyphsOf(font, text);
            const QRawFont loaded(TrueTypeSubset(font).build(kept), font.pixelSize(),
                                  QFont::PreferNoHinting);
            QVERIFY(loaded.isValid());
            QVERIFY(!font.pathForGlyph(0).isEmpty());
            QCOMPARE(loaded.pathForGlyph(0), font.pathForGlyph(0));
            for (quint32 glyph : kept)
                QCOMPARE(loaded.pathForGlyph(glyph), font.pathForGlyph(glyph));
        }
    }

    void compositeGlyphKeepsItsComponents_data() {
        QTest::addColumn<uint>("code");
        QTest::newRow("A diaeresis") << uint(U'\u00C4');
        QTest::newRow("e acute") << uint(U'\u00E9');
        QTest::newRow("O diaeresis") << uint(U'\u00D6');
    }
    // Built from the composite alone, the subset must still draw it, so the glyphs it refers to
    // are kept as well.
    void compositeGlyphKeepsItsComponents() {
        QFETCH(uint, code);
        const QRawFont font = sans();
        const quint32 glyph = glyphOf(font, char32_t(code));
        if (!isComposite(font, glyph))
            QSKIP("the installed font draws this letter as a simple glyph");
        const QRawFont loaded(TrueTypeSubset(font).build({glyph}), font.pixelSize(),
                              QFont::PreferNoHinting);
        QVERIFY(loaded.isValid());
        QVERIFY(!font.pathForGlyph(glyph).isEmpty());
        QCOMPARE(loaded.pathForGlyph(glyph), font.pathForGlyph(glyph));
        // The first component's glyph index, at +12 of the composite record.
        const quint32 component = u16(glyphRecord(font, glyph), 12);
        QVERIFY(component != glyph);
        QCOMPARE(loaded.pathForGlyph(component), font.pathForGlyph(component));
    }

    // Readers draw outlines unhinted: the glyphs lose their instructions, and nothing else.
    void theSubsetCarriesNoHintingInstructions() {
        // Adds Ä so that a composite is among the kept glyphs when the installed font draws that
        // letter as one.
        const QRawFont font = sans();
        std::vector<quint32> kept = glyphsOf(font, sampleText);
        kept.push_back(glyphOf(font, U'\u00C4'));
        const QRawFont loaded(TrueTypeSubset(font).build(kept), font.pixelSize(),
                              QFont::PreferNoHinting);
        QVERIFY(loaded.isValid());
        qsizetype before = 0, after = 0;
        for (quint32 glyph : kept) {
            const QByteArray original = glyphRecord(font, glyph);
            // Reads the subset's own loca and glyf back through Qt, with the helper used for the
            // font.
            const QByteArray record = glyphRecord(loaded, glyph);
            before += original.size();
            after += record.size();
            const qint16 contours = qint16(u16(record, 0));
            if (contours >= 0) {
                if (record.isEmpty())
                    continue;                                // the space
                // A simple glyph's 10-byte header is followed by one 2-byte endPtsOfContours per
                // contour, then instructionLength. With 2 contours it is at byte 14.
                QCOMPARE(u16(record, 10 + 2 * contours), 0); // instructionLength
                QCOMPARE(loaded.pathForGlyph(glyph), font.pathForGlyph(glyph));
            } else {
                QCOMPARE(u16(record, 10) & 0x0100, 0); // WE_HAVE_INSTRUCTIONS
            }
        }
        // With the instructions gone, the kept records together must shrink to less than three
        // quarters of their size in the font.
        QVERIFY2(after < before * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(after).arg(before)));
    }

    // A composite that refers to itself, or two that refer to each other, ends the walk.
    void compositeLoopsEndTheWalk_data() {
        QTest::addColumn<bool>("self");
        QTest::newRow("refers to itself") << true;
        QTest::newRow("two refer to each other") << false;
    }
    // Redirects Ä's first component to Ä itself or to Ö, and Ö's to Ä, making a cycle. The damaged
    // font must still load, the build must end, and its output must load.
    void compositeLoopsEndTheWalk() {
        QFETCH(bool, self);
        const QRawFont font = sans();
        const quint32 first = glyphOf(font, U'\u00C4'), second = glyphOf(font, U'\u00D6');
        if (!isComposite(font, first) || !isComposite(font, second))
            QSKIP("the installed font draws these letters as simple glyphs");
        Tables tables = tablesOf(font);
        redirectFirstComponent(tables, font, first, self ? first : second);
        redirectFirstComponent(tables, font, second, first);
        const QRawFont damaged(sfnt(tables), font.pixelSize());
        QVERIFY(damaged.isValid());
        const TrueTypeSubset subset(damaged);
        QVERIFY(subset.embeddable());
        const QByteArray file = subset.build({first});
        QVERIFY(QRawFont(file, font.pixelSize()).isValid());
        QVERIFY(keptIn(file, first));
        // Ö is reached only when Ä's component points at it. In the self case nothing leads from Ä
        // to Ö, even though Ö still refers to Ä.
        QCOMPARE(keptIn(file, second), !self);
    }

    void unicodeOfGivesTheLowestPrintableCodePoint_data() {
        QTest::addColumn<uint>("code");
        QTest::newRow("space, not a control character") << uint(U' ');
        QTest::newRow("letter") << uint(U'g');
        QTest::newRow("e acute") << uint(U'\u00E9');
        QTest::newRow("A diaeresis") << uint(U'\u00C4');
        QTest::newRow("euro sign") << uint(U'\u20AC');
    }
    // The code point that unicodeOf returns for a glyph must be the one Qt maps to it. Space is
    // U+0020, so codes below it are not returned.
    void unicodeOfGivesTheLowestPrintableCodePoint() {
        QFETCH(uint, code);
        const QRawFont font = sans();
        QCOMPARE(uint(TrueTypeSubset(font).unicodeOf(glyphOf(font, char32_t(code)))), code);
    }

    // Glyph A of the font under a cmap of its own.
    void unicodeOfReadsTheUnicodeSubtables_data() {
        QTest::addColumn<QByteArray>("cmap");
        QTest::addColumn<uint>("expected");
        // Glyph A of Arial, which every row's cmap maps under its own codes.
        const quint32 a = glyphOf(sans(), U'A');
        QTest::newRow("control character before space")
            << cmapOf({{3, 1, format4({{0x09, 0x0D, a}, {0x20, 0x20, a}})}}) << 0x20u;
        QTest::newRow("control character only")
            << cmapOf({{3, 1, format4({{0x0D, 0x0D, a}})}}) << 0u;
        QTest::newRow("lowest of several")
            << cmapOf({{3, 1, format4({{0x41, 0x41, a}, {0xC0, 0xC0, a}, {0x391, 0x391, a}})}})
            << 0x41u;
        QTest::newRow("supplementary plane")
            << cmapOf({{3, 10, format12({{0x1D400, 0x1D419, a}})}}) << 0x1D400u;
        QTest::newRow("range into the glyph")
            << cmapOf({{3, 1, format4({{0x60, 0x80, a - 3}})}}) << 0x63u;
        QTest::newRow("Windows before Unicode platform")
            << cmapOf({{0, 3, format4({{0x30, 0x30, a}})}, {3, 1, format4({{0x41, 0x41, a}})}})
            << 0x41u;
        QTest::newRow("full repertoire before BMP")
            << cmapOf({{3, 1, format4({{0x30, 0x30, a}})}, {3, 10, format12({{0x41, 0x41, a}})}})
            << 0x41u;
        QTest::newRow("Unicode platform alone")
            << cmapOf({{0, 4, format12({{0x41, 0x41, a}})}}) << 0x41u;
        QTest::newRow("symbol subtable is not Unicode")
            << cmapOf({{3, 0, format4({{0xF041, 0xF041, a}})}}) << 0u;
        QTest::newRow("group past the last glyph")
            << cmapOf({{3, 10, format12({{0x41, 0x41, a}, {0x20, 0x10FFFF, 0xFFFFFFF0}})}})
            << 0x41u;
    }
    void unicodeOfReadsTheUnicodeSubtables() {
        QFETCH(QByteArray, cmap);
        QFETCH(uint, expected);
        const QRawFont font = sans();
        Tables tables = tablesOf(font);
        tables["cmap"] = cmap;
        // The font is rebuilt with the new cmap. Glyph ids do not change, so Arial's id for A
        // still names the same glyph.
        const TrueTypeSubset subset(QRawFont(sfnt(tables), font.pixelSize()));
        QVERIFY(subset.embeddable());
        QCOMPARE(uint(subset.unicodeOf(glyphOf(font, U'A'))), expected);
    }

    // Compares unicodeOf with Qt's reverse cmap for every glyph id, where ids that Qt reaches from
    // no code expect 0.
    void unicodeOfAgreesWithTheFontForEveryGlyph() {
        const QRawFont font = sans();
        const TrueTypeSubset subset(font);
        const std::map<quint32, char32_t> expected = qtReverseMap(font);
        int unmapped = 0;
        for (quint32 glyph = 0; glyph < quint32(subset.glyphCount()); ++glyph) {
            const auto found = expected.find(glyph);
            const char32_t code = found == expected.end() ? 0 : found->second;
            unmapped += code == 0 ? 1 : 0;
            QVERIFY2(subset.unicodeOf(glyph) == code, qPrintable(QString::number(glyph)));
        }
        QCOMPARE(subset.unicodeOf(0), char32_t(0));
        QVERIFY(unmapped > 1); // .notdef and glyphs no code point reaches (ligatures and such)
        // An id at glyphCount is past the last glyph and gets 0.
        QCOMPARE(subset.unicodeOf(quint32(subset.glyphCount())), char32_t(0));
    }

    // A ligature's code stands for its letters: what the shaper made of a text reads back as the
    // text, glyph by glyph, however the text came to the font.
    void ligaturesReadAsTheirLetters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("ffi and ffl") << "Office Waffle"
                                     << "Office Waffle";
        QTest::newRow("fi, fl and ff") << "final flow, off"
                                       << "final flow, off";
        QTest::newRow("a ligature character typed") << "\uFB03x"
                                                    << "ffix";
    }
    // Each shaped glyph's textOf is joined, so a ligature must return all its letters and a plain
    // glyph its one letter.
    void ligaturesReadAsTheirLetters() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const QRawFont font = dejaVuSans();
        if (!font.isValid())
            QSKIP("DejaVu Sans is not installed");
        const QList<quint32> glyphs = shapedGlyphs(font, text);
        QVERIFY(!glyphs.isEmpty());
        // Fewer glyphs than letters read proves that at least one glyph stands for several
        // letters.
        QVERIFY2(glyphs.size() < read.size(), "no ligature formed: the font proves nothing");
        const TrueTypeSubset subset(font);
        QVERIFY(subset.embeddable());
        QString found;
        for (quint32 glyph : glyphs)
            found += subset.textOf(glyph);
        QCOMPARE(found, read);
    }

    // Glyph Z of the font made a ligature by a GSUB of its own.
    void textOfReadsTheLigatureSubstitutions_data() {
        const QRawFont font = sans();
        const quint32 a = glyphOf(font, U'A'), b = glyphOf(font, U'B'), c = glyphOf(font, U'C');
        const quint32 y = glyphOf(font, U'Y'), z = glyphOf(font, U'Z');
        QTest::addColumn<QByteArray>("gsub");
        QTest::addColumn<QString>("expected");
        // Without GSUB a glyph reads as its own cmap character.
        QTest::newRow("no ligatures") << QByteArray() << "Z";
        QTest::newRow("two letters") << gsubOf({{z, {a, b}}}) << "AB";
        QTest::newRow("three letters") << gsubOf({{z, {a, b, c}}}) << "ABC";
        QTest::newRow("behind an extension") << gsubOf({{z, {a, b}}}, true) << "AB";
        QTest::newRow("coverage of ranges") << gsubOf({{z, {c, a}}}, false, true) << "CA";
        // Z is given two ligatures, and the first one found (AB) is used.
        QTest::newRow("the first of two") << gsubOf({{z, {a, b}}, {z, {b, c}}}) << "AB";
        // Parts are read as text in turn, so Y reads AB and Z reads ABC.
        QTest::newRow("a ligature of a ligature") << gsubOf({{y, {a, b}}, {z, {y, c}}}) << "ABC";
        // A part with no text (glyph 0), a part past the glyphs, a part that is Z itself, or a
        // cycle through Y: in each case Z reads as its own character.
        QTest::newRow("a part without text") << gsubOf({{z, {a, 0}}}) << "Z";
        QTest::newRow("a part past the glyphs") << gsubOf({{z, {a, 0xFFFF}}}) << "Z";
        QTest::newRow("a part of itself") << gsubOf({{z, {a, z}}}) << "Z";
        QTest::newRow("parts of each other") << gsubOf({{y, {a, z}}, {z, {y, b}}}) << "Z";
        QTest::newRow("one component") << gsubOf({{z, {a}}}) << "A";
        QList<quint32> long33(33, a);
        // A 33-part ligature is not read as text and Z comes back.
        QTest::newRow("longer than any ligature") << gsubOf({{z, long33}}) << "Z";
    }
    void textOfReadsTheLigatureSubstitutions() {
        QFETCH(QByteArray, gsub);
        QFETCH(QString, expected);
        const QRawFont font = sans();
        Tables tables = tablesOf(font);
        tables.erase("GSUB");
        if (!gsub.isEmpty())
            tables["GSUB"] = gsub;
        const TrueTypeSubset subset(QRawFont(sfnt(tables), font.pixelSize()));
        QVERIFY(subset.embeddable());
        QCOMPARE(subset.textOf(glyphOf(font, U'Z')), expected);
        // A, which is only a part and never a ligature, reads as itself. Glyph 0 and ids past the
        // end read as empty.
        QCOMPARE(subset.textOf(glyphOf(font, U'A')), QStringLiteral("A"));
        QCOMPARE(subset.textOf(0), QString());
        QCOMPARE(subset.textOf(quint32(subset.glyphCount())), QString());
    }

    // A GSUB cut short anywhere, or with its offsets garbled, is read within its bounds.
    void damagedLigatureSubstitutionsAreReadSafely() {
        // Prefers DejaVu Sans for its larger GSUB and falls back to Arial.
        const QRawFont font = dejaVuSans().isValid() ? dejaVuSans() : sans();
        const QByteArray gsub = font.fontTable("GSUB");
        if (gsub.isEmpty())
            QSKIP("the installed font has no GSUB table");
        const TrueTypeSubset whole(font);
        const quint32 e = glyphOf(font, U'e');
        Tables tables = tablesOf(font);
        // The cuts fall inside the header (4), right after it (10), at a seventh, at half, and at
        // all but the last byte.
        for (qsizetype keep :
             {qsizetype(4), qsizetype(10), gsub.size() / 7, gsub.size() / 2, gsub.size() - 1}) {
            tables["GSUB"] = gsub.left(keep);
            const TrueTypeSubset subset(QRawFont(sfnt(tables), font.pixelSize()));
            QVERIFY(subset.embeddable());
            // e is not a ligature, so it must read as e whatever is left of GSUB.
            QCOMPARE(subset.textOf(e), QStringLiteral("e"));
            // Every seventh glyph is read just to show that reading returns at all.
            for (quint32 glyph = 0; glyph < quint32(subset.glyphCount()); glyph += 7)
                subset.textOf(glyph);
        }
        QByteArray garbled = gsub;
        // Every 97 bytes from offset 10 a u16 is overwritten with 0xFFFF, garbling counts and
        // offsets throughout the table.
        for (qsizetype at = 10; at + 2 <= garbled.size(); at += 97)
            put16(garbled, at, 0xFFFF);
        tables["GSUB"] = garbled;
        const TrueTypeSubset subset(QRawFont(sfnt(tables), font.pixelSize()));
        for (quint32 glyph = 0; glyph < quint32(subset.glyphCount()); ++glyph)
            QVERIFY(subset.textOf(glyph).size() <= 256 * 32); // never megabytes
        // The subset of the untouched font, made before the damaged copies, still reads e.
        QCOMPARE(whole.textOf(e), QStringLiteral("e"));
    }

    void fontFactsMatchWhatQtReads_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("regular") << "Arial" << false << false << false;
        QTest::newRow("bold") << "Arial" << true << false << false;
        QTest::newRow("italic") << "Arial" << false << true << false;
        QTest::newRow("mono") << "Liberation Mono" << false << false << true;
    }
    void fontFactsMatchWhatQtReads() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, fixedPitch);
        QRawFont font = rawFont(family, bold, italic);
        const TrueTypeSubset subset(font);
        QVERIFY(subset.embeddable());
        QCOMPARE(subset.unitsPerEm(), int(font.unitsPerEm()));
        QVERIFY(subset.glyphCount() > 200);

        // Advances are compared for the sample's glyphs after rounding Qt's value to whole units.
        font.setPixelSize(subset.unitsPerEm()); // unhinted advances are then in font units
        for (quint32 glyph : glyphsOf(font, sampleText))
            QCOMPARE(subset.advance(glyph),
                     qRound(font.advancesForGlyphIndexes({glyph}).value(0).x()));
        const quint32 last = quint32(subset.glyphCount() - 1);
        // An id past the glyphs takes the last glyph's advance.
        QCOMPARE(subset.advance(last + 100), subset.advance(last));

        const TrueTypeSubset::Metrics m = subset.metrics();
        // The metrics are in font units, matching the font at this pixel size within one unit.
        // descent is negative here, while QRawFont reports it as a positive distance.
        QVERIFY(qAbs(m.ascent - font.ascent()) <= 1);
        QVERIFY(qAbs(-m.descent - font.descent()) <= 1);
        QVERIFY(qAbs(m.capHeight - font.capHeight()) <= 1);
        QVERIFY(m.capHeight > 0 && m.capHeight < m.ascent);
        // The font's bounding box reaches left of the origin and at least from the descent to the
        // ascent.
        QVERIFY(m.xMin < 0 && m.yMin < m.descent + 1 && m.xMax > 0 && m.yMax >= m.ascent - 1);
        QCOMPARE(m.weightClass, bold ? 700 : 400);
        QCOMPARE(m.italicAngle < 0, italic);
        QCOMPARE(m.fixedPitch, fixedPitch);

        const QString name = subset.postScriptName();
        // The PostScript name is the family with its spaces removed, has Bold only for the bold
        // face, and holds only letters, digits, _ and -.
        QVERIFY2(name.startsWith(font.familyName().remove(u' ')), qPrintable(name));
        QCOMPARE(name.contains(QStringLiteral("Bold")), bold);
        QVERIFY(name.contains(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+$"))));
    }

    // Damaged or refused fonts: each row loads the font again with one table changed.
    void damagedOrRestrictedFontIsNotEmbeddable_data() {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("keep"); // bytes of the table kept, -1 all
        QTest::addColumn<int>("at");   // a u16 written here when >= 0
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("embeddable");
        // Every row keeps the font whole except the one table named. OS/2 byte 8 is fsType, head
        // byte 12 is magicNumber, head byte 50 is indexToLocFormat, maxp byte 4 is numGlyphs, and
        // hhea byte 34 is numberOfHMetrics.
        QTest::newRow("unchanged") << QByteArray("head") << -1 << -1 << 0 << true;
        QTest::newRow("no outlines (glyf)") << QByteArray("glyf") << 0 << -1 << 0 << false;
        QTest::newRow("no loca") << QByteArray("loca") << 0 << -1 << 0 << false;
        QTest::newRow("short loca") << QByteArray("loca") << 100 << -1 << 0 << false;
        QTest::newRow("short hmtx") << QByteArray("hmtx") << 8 << -1 << 0 << false;
        QTest::newRow("no hhea") << QByteArray("hhea") << 0 << -1 << 0 << false;
        QTest::newRow("head magic garbled") << QByteArray("head") << -1 << 12 << 0x1234 << false;
        QTest::newRow("bad loca format") << QByteArray("head") << -1 << 50 << 7 << false;
        QTest::newRow("no glyphs") << QByteArray("maxp") << -1 << 4 << 0 << false;
        QTest::newRow("more metrics than glyphs")
            << QByteArray("hhea") << -1 << 34 << 0xFFFF << false;
        QTest::newRow("restricted licence") << QByteArray("OS/2") << -1 << 8 << 0x0002 << false;
        QTest::newRow("bitmap embedding only") << QByteArray("OS/2") << -1 << 8 << 0x0208 << false;
        // 0x000A adds the editable bit to the restricted bit, and the row expects it to win.
        QTest::newRow("restricted, editable too")
            << QByteArray("OS/2") << -1 << 8 << 0x000A << true;
        QTest::newRow("preview and print") << QByteArray("OS/2") << -1 << 8 << 0x0004 << true;
        QTest::newRow("installable") << QByteArray("OS/2") << -1 << 8 << 0x0000 << true;
        // A cmap with an absurd subtable count still embeds, as does a font without OS/2. Only the
        // code lookups are affected, and those must stay in bounds.
        QTest::newRow("garbled cmap") << QByteArray("cmap") << -1 << 2 << 0xFFFF << true;
        QTest::newRow("no OS/2") << QByteArray("OS/2") << 0 << -1 << 0 << true;
    }
    void damagedOrRestrictedFontIsNotEmbeddable() {
        QFETCH(QByteArray, tag);
        QFETCH(int, keep);
        QFETCH(int, at);
        QFETCH(int, value);
        QFETCH(bool, embeddable);
        const QRawFont font = sans();
        Tables tables = tablesOf(font);
        // The tag must be one the font has, or the row would change nothing.
        QVERIFY(tables.count(tag));
        if (keep == 0)
            tables.erase(tag);
        else if (keep > 0)
            tables[tag].truncate(keep);
        if (at >= 0)
            put16(tables[tag], at, quint16(value));

        const QRawFont damaged(sfnt(tables), font.pixelSize());
        const TrueTypeSubset subset(damaged); // Qt may refuse the font itself: not embeddable
        QCOMPARE(subset.embeddable(), embeddable);
        // A refused subset builds nothing and answers 0 for advance and unicodeOf.
        if (!embeddable) {
            QVERIFY(subset.build(glyphsOf(font, sampleText)).isEmpty());
            QCOMPARE(subset.advance(1), 0);
            QCOMPARE(subset.unicodeOf(1), char32_t(0));
            return;
        }
        for (quint32 glyph = 0; glyph < quint32(subset.glyphCount()); ++glyph)
            subset.unicodeOf(glyph); // whatever the cmap says, it is read within its bounds
        const QRawFont loaded(subset.build(glyphsOf(font, sampleText)), font.pixelSize());
        QVERIFY(loaded.isValid());
        // g occurs in the sample text ("dog"), so it is among the kept glyphs.
        const quint32 g = glyphOf(font, U'g');
        QCOMPARE(loaded.pathForGlyph(g), font.pathForGlyph(g));
    }

    void invalidOrTruncatedFontIsNotEmbeddable_data() {
        QTest::addColumn<int>("percent"); // of the font file kept, -1: no font at all
        QTest::newRow("invalid font") << -1;
        QTest::newRow("header only") << 1;
        QTest::newRow("table directory only") << 2;
        QTest::newRow("half") << 50;
    }
    // At 1% only the header is left and at 2% the table directory, per the row names. -1 passes a
    // default-constructed, invalid QRawFont.
    void invalidOrTruncatedFontIsNotEmbeddable() {
        QFETCH(int, percent);
        QRawFont font;
        if (percent >= 0) {
            const QByteArray file = sfnt(tablesOf(sans()));
            font = QRawFont(file.left(file.size() * percent / 100), 160);
        }
        const TrueTypeSubset subset(font);
        QVERIFY(!subset.embeddable());
        QVERIFY(subset.build({0, 1, 2}).isEmpty());
        QCOMPARE(subset.unicodeOf(3), char32_t(0));
        // postScriptName comes back empty unless Qt still accepted the cut font.
        QVERIFY(subset.postScriptName().isEmpty() || font.isValid());
    }

    // A loca entry past the end of glyf empties the glyphs it bounds (the one that ends there
    // and the next, that starts there); the others are kept as they are.
    void glyphOutsideGlyfIsDroppedNotCopied() {
        const QRawFont font = sans();
        Tables tables = tablesOf(font);
        // b is the glyph of Z.
        const quint32 a = glyphOf(font, U'A'), b = glyphOf(font, U'Z');
        QByteArray& loca = tables["loca"];
        // Points loca entry a+1 far past the end of glyf in the font's loca format. A short entry
        // of 0xFFF0 stands for byte 0x1FFE0. This is both the end of glyph a and the start of
        // glyph a+1.
        if (u16(tables["head"], 50) == 1)
            qToBigEndian(quint32(0x7FFFFFF0), loca.data() + 4 * (a + 1));
        else
            put16(loca, 2 * (a + 1), 0xFFF0);
        const QRawFont damaged(sfnt(tables), font.pixelSize());
        QVERIFY(damaged.isValid());
        const TrueTypeSubset subset(damaged);
        QVERIFY(subset.embeddable());
        // Asks for both damaged glyphs and one untouched glyph, so both the dropping and the
        // keeping are checked.
        const QByteArray file = subset.build({a, a + 1, b});
        QVERIFY(!keptIn(file, a) && !keptIn(file, a + 1));
        const QRawFont loaded(file, font.pixelSize());
        QVERIFY(loaded.isValid());
        QVERIFY(loaded.pathForGlyph(a).isEmpty());
        QCOMPARE(loaded.pathForGlyph(b), font.pathForGlyph(b));
    }

    // A font that allows embedding but not subsetting is embedded whole.
    void fontThatForbidsSubsettingKeepsEveryGlyph() {
        const QRawFont font = sans();
        Tables tables = tablesOf(font);
        // fsType 0x0100, the no-subsetting bit, with the embedding bits left as installable.
        put16(tables["OS/2"], 8, 0x0100);
        const QRawFont marked(sfnt(tables), font.pixelSize());
        const TrueTypeSubset subset(marked);
        QVERIFY(subset.embeddable());
        // Only a is asked for, yet z must come back with its outline, so the whole font was
        // embedded.
        const QRawFont loaded(subset.build({glyphOf(font, U'a')}), font.pixelSize());
        const quint32 z = glyphOf(font, U'z');
        QVERIFY(!loaded.pathForGlyph(z).isEmpty());
        QCOMPARE(loaded.pathForGlyph(z), font.pathForGlyph(z));
    }
};

RUVIZIZ_REPORT_TEST_MAIN(TrueTypeSubsetTest)
#include "tst_truetype_subset.moc"
