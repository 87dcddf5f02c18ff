#include "reports/TrueTypeSubset.h"

#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <limits>
#include <map>
#include <unordered_map>

namespace {
// Readers return 0 past the end of their buffer: a short table reads as zeros, never beyond.
quint16 u16(QByteArrayView d, qsizetype at) {
    return at >= 0 && at + 2 <= d.size() ? qFromBigEndian<quint16>(d.data() + at) : 0;
}
qint16 s16(QByteArrayView d, qsizetype at) {
    return qint16(u16(d, at));
}
quint32 u32(QByteArrayView d, qsizetype at) {
    return at >= 0 && at + 4 <= d.size() ? qFromBigEndian<quint32>(d.data() + at) : 0;
}

constexpr quint32 headMagic = 0x5F0F3CF5;

// OS/2 fsType bits.
constexpr quint16 embeddingBits = 0x000F;
constexpr quint16 restrictedLicence = 0x0002;
constexpr quint16 noSubsetting = 0x0100;
constexpr quint16 bitmapOnly = 0x0200;

// The cmap's code points are read up to this many: more than any well-formed cmap holds.
constexpr int cmapBudget = 0x120000;
// Ligature records read from GSUB at most, and how deep a ligature of ligatures is followed.
constexpr int gsubBudget = 1 << 20;
constexpr size_t deepestLigature = 8;
constexpr quint16 longestLigature = 32; // components; a longer one is taken for damage
// Glyphs looked at for one glyph's text, so that hostile long ligatures cannot make a text of
// megabytes.
constexpr int ligatureTextBudget = 256;

hb_tag_t tagOf(const char* name) {
    return hb_tag_from_string(name, 4);
}

// The tables a PDF's TrueType font program holds (hinting aside): what the subset is made of.
bool isOutlineTable(hb_tag_t tag) {
    for (const char* name : {"glyf", "loca", "head", "hhea", "hmtx", "maxp"}) {
        if (tag == tagOf(name))
            return true;
    }
    return false;
}

// HarfBuzz asks for the font's tables one by one, and again each time it reads one afresh (the
// subsetter does); Qt hands out copies of them. Each table is asked of Qt once and kept as long
// as the face: HarfBuzz may hold on to the bytes of a table past the blob it got them from.
struct TableSource {
    QRawFont font;
    bool outlinesOnly = false;
    std::map<hb_tag_t, QByteArray> tables;
};

hb_blob_t* referenceTable(hb_face_t*, hb_tag_t tag, void* data) {
    auto* source = static_cast<TableSource*>(data);
    if (tag == HB_TAG_NONE || (source->outlinesOnly && !isOutlineTable(tag)))
        return nullptr;
    auto it = source->tables.find(tag);
    if (it == source->tables.end()) {
        char name[5] = {};
        hb_tag_to_string(tag, name);
        it = source->tables.emplace(tag, source->font.fontTable(name)).first;
    }
    const QByteArray& bytes = it->second;
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<int>::max())
        return nullptr;
    return hb_blob_create(bytes.constData(), unsigned(bytes.size()), HB_MEMORY_MODE_READONLY,
                          nullptr, nullptr);
}

hb_face_t* faceOf(const QRawFont& font, bool outlinesOnly) {
    return hb_face_create_for_tables(referenceTable, new TableSource{font, outlinesOnly, {}},
                                     [](void* p) { delete static_cast<TableSource*>(p); });
}

bool embeddingAllowed(QByteArrayView os2) {
    if (os2.size() < 10)
        return true;
    const quint16 fsType = u16(os2, 8);
    return (fsType & embeddingBits) != restrictedLicence && !(fsType & bitmapOnly);
}

// A symbol font's cmap (platform 3, encoding 0) maps codes of its own, not Unicode: its glyphs
// have no text. HarfBuzz reads such a cmap as well, so it is looked for here.
bool hasUnicodeSubtable(QByteArrayView cmap) {
    const quint16 tables = u16(cmap, 2);
    for (qsizetype i = 0; i < tables && 4 + 8 * i + 8 <= cmap.size(); ++i) {
        const quint16 platform = u16(cmap, 4 + 8 * i);
        const quint16 encoding = u16(cmap, 6 + 8 * i);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            return true;
    }
    return false;
}

QString keepNameCharacters(const QString& text) {
    QString result;
    for (QChar c : text) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'-' || c == u'_')
            result += c;
    }
    return result;
}

// The glyphs of a Coverage table in coverage index order.
std::vector<quint32> coverageGlyphs(QByteArrayView d, qsizetype at, int& budget) {
    std::vector<quint32> glyphs;
    const quint16 format = u16(d, at);
    const quint16 count = u16(d, at + 2);
    for (qsizetype i = 0; i < count && budget > 0; ++i, --budget) {
        if (format == 1) {
            glyphs.push_back(u16(d, at + 4 + 2 * i));
            continue;
        }
        if (format != 2)
            break;
        const qsizetype range = at + 4 + 6 * i;
        const quint16 first = u16(d, range), last = u16(d, range + 2);
        const quint16 index = u16(d, range + 4);
        for (quint32 glyph = first; glyph <= last && budget > 0; ++glyph, --budget) {
            const size_t slot = index + (glyph - first);
            if (glyphs.size() <= slot)
                glyphs.resize(slot + 1, 0);
            glyphs[slot] = glyph;
        }
    }
    return glyphs;
}

// Every ligature of GSUB's ligature substitutions (lookup type 4, also behind an extension,
// type 7): the ligature glyph and the glyphs it stands for. The first record of a glyph wins.
std::unordered_map<quint32, std::vector<quint32>> ligaturesOf(QByteArrayView gsub) {
    std::unordered_map<quint32, std::vector<quint32>> ligatures;
    int budget = gsubBudget;
    const qsizetype lookups = u16(gsub, 8);
    const quint16 lookupCount = lookups ? u16(gsub, lookups) : 0;
    for (qsizetype l = 0; l < lookupCount && budget > 0; ++l, --budget) {
        const qsizetype lookup = lookups + u16(gsub, lookups + 2 + 2 * l);
        const quint16 type = u16(gsub, lookup);
        const quint16 subtables = u16(gsub, lookup + 4);
        for (qsizetype s = 0; s < subtables && budget > 0; ++s, --budget) {
            qsizetype sub = lookup + u16(gsub, lookup + 6 + 2 * s);
            if (type == 7 && u16(gsub, sub) == 1 && u16(gsub, sub + 2) == 4)
                sub += u32(gsub, sub + 4);
            else if (type != 4)
                continue;
            if (u16(gsub, sub) != 1)
                continue;
            const std::vector<quint32> firsts =
                coverageGlyphs(gsub, sub + u16(gsub, sub + 2), budget);
            const qsizetype sets =
                std::min<qsizetype>(u16(gsub, sub + 4), qsizetype(firsts.size()));
            for (qsizetype k = 0; k < sets && budget > 0; ++k) {
                const qsizetype set = sub + u16(gsub, sub + 6 + 2 * k);
                const quint16 count = u16(gsub, set);
                for (qsizetype i = 0; i < count && budget > 0; ++i, --budget) {
                    const qsizetype ligature = set + u16(gsub, set + 2 + 2 * i);
                    const quint16 components = u16(gsub, ligature + 2);
                    if (components < 1 || components > longestLigature ||
                        ligatures.count(u16(gsub, ligature)))
                        continue;
                    std::vector<quint32> parts{firsts[size_t(k)]};
                    for (qsizetype c = 1; c < components; ++c)
                        parts.push_back(u16(gsub, ligature + 2 + 2 * c));
                    budget -= components;
                    ligatures.emplace(u16(gsub, ligature), std::move(parts));
                }
            }
        }
    }
    return ligatures;
}
} // namespace

struct TrueTypeSubset::Faces {
    hb_face_t* face = nullptr;     // every table of the font
    hb_face_t* outlines = nullptr; // only the tables of a subset, which the subsetter copies
    hb_font_t* font = nullptr;     // at the font's design size: advances in font units
    std::unordered_map<quint32, std::vector<quint32>> ligatures;
    ~Faces() {
        hb_font_destroy(font);
        hb_face_destroy(outlines);
        hb_face_destroy(face);
    }
};

TrueTypeSubset::TrueTypeSubset(const QRawFont& font) {
    // No TrueType font; and Qt's stand-in for glyphs that no font has, which has no header
    // either, has no family name to ask for (asking crashes).
    if (!font.isValid() || font.fontTable("head").isEmpty())
        return;
    m_familyName = font.familyName();
    m_faces = std::make_unique<Faces>();
    m_faces->face = faceOf(font, false);
    m_faces->outlines = faceOf(font, true);
    m_head = table("head");
    m_hhea = table("hhea");
    m_os2 = table("OS/2");
    m_post = table("post");
    m_embeddable = readLayout() && embeddingAllowed(m_os2);
    if (m_embeddable)
        m_faces->font = hb_font_create(m_faces->face);
}

TrueTypeSubset::~TrueTypeSubset() = default;

QByteArray TrueTypeSubset::table(const char* tag) const {
    hb_blob_t* blob = hb_face_reference_table(m_faces->face, tagOf(tag));
    unsigned int length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    QByteArray bytes(data, qsizetype(length));
    hb_blob_destroy(blob);
    return bytes;
}

// HarfBuzz reads a damaged table as empty or its fields as zeros; what a subset needs is checked
// here first, so that a font it cannot make a usable subset of is refused before it is drawn in.
bool TrueTypeSubset::readLayout() {
    const auto length = [this](const char* tag) {
        hb_blob_t* blob = hb_face_reference_table(m_faces->face, tagOf(tag));
        const qsizetype size = hb_blob_get_length(blob);
        hb_blob_destroy(blob);
        return size;
    };
    const QByteArray maxp = table("maxp");
    if (m_head.size() < 54 || m_hhea.size() < 36 || maxp.size() < 6 || length("glyf") == 0 ||
        u32(m_head, 12) != headMagic)
        return false;
    const int unitsPerEm = u16(m_head, 18);
    const int glyphCount = u16(maxp, 4);
    const int hMetricCount = u16(m_hhea, 34);
    const qint16 locaFormat = s16(m_head, 50);
    if (unitsPerEm < 16 || unitsPerEm > 16384 || glyphCount == 0 || hMetricCount == 0 ||
        hMetricCount > glyphCount || length("hmtx") < 4 * qsizetype(hMetricCount) ||
        (locaFormat != 0 && locaFormat != 1) ||
        length("loca") < (locaFormat == 1 ? 4 : 2) * qsizetype(glyphCount + 1))
        return false;
    m_unitsPerEm = int(hb_face_get_upem(m_faces->face));
    m_glyphCount = int(hb_face_get_glyph_count(m_faces->face));
    return m_unitsPerEm == unitsPerEm && m_glyphCount == glyphCount;
}

int TrueTypeSubset::advance(quint32 glyph) const {
    if (!m_embeddable)
        return 0;
    return hb_font_get_glyph_h_advance(m_faces->font,
                                       std::min<quint32>(glyph, quint32(m_glyphCount - 1)));
}

char32_t TrueTypeSubset::unicodeOf(quint32 glyph) const {
    if (!m_embeddable || glyph >= quint32(m_glyphCount))
        return 0;
    if (!m_unicodeBuilt)
        buildUnicodeMap();
    return m_unicode[glyph];
}

void TrueTypeSubset::buildUnicodeMap() const {
    m_unicodeBuilt = true;
    m_unicode.assign(size_t(m_glyphCount), 0);
    if (!hasUnicodeSubtable(table("cmap")))
        return;
    hb_set_t* codes = hb_set_create();
    hb_face_collect_unicodes(m_faces->face, codes);
    hb_codepoint_t code = 0x1F; // from U+0020 up: the lowest code point of a glyph comes first
    for (int budget = cmapBudget; budget > 0 && hb_set_next(codes, &code); --budget) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(m_faces->font, code, &glyph) && glyph != 0 &&
            glyph < m_unicode.size() && m_unicode[glyph] == 0)
            m_unicode[glyph] = char32_t(code);
    }
    hb_set_destroy(codes);
}

QString TrueTypeSubset::textOf(quint32 glyph) const {
    if (!m_embeddable || glyph >= quint32(m_glyphCount))
        return {};
    if (!m_textBuilt) {
        m_textBuilt = true;
        m_faces->ligatures = ligaturesOf(table("GSUB"));
    }
    // A ligature's components may be ligatures themselves. A ligature that is one of its own
    // parts, directly or through others, or lies deeper than any font needs, has no such text,
    // and the glyph keeps its cmap's.
    std::vector<quint32> path;
    int budget = ligatureTextBudget;
    bool failed = false;
    const auto text = [&](quint32 part, const auto& self) -> QString {
        const auto ligature = m_faces->ligatures.find(part);
        if (ligature == m_faces->ligatures.end()) {
            const char32_t code = unicodeOf(part);
            return code ? QString::fromUcs4(&code, 1) : QString();
        }
        if (std::find(path.begin(), path.end(), part) != path.end() ||
            path.size() >= deepestLigature || --budget < 0) {
            failed = true;
            return {};
        }
        path.push_back(part);
        QString whole;
        for (quint32 component : ligature->second) {
            const QString piece =
                component < quint32(m_glyphCount) ? self(component, self) : QString();
            if (piece.isEmpty() || failed) {
                failed = true;
                break;
            }
            whole += piece;
        }
        path.pop_back();
        return failed ? QString() : whole;
    };
    const QString whole = text(glyph, text);
    if (!whole.isEmpty())
        return whole;
    const char32_t code = unicodeOf(glyph);
    return code ? QString::fromUcs4(&code, 1) : QString();
}

// HarfBuzz reads the face's style and vertical metrics its own way (the typographic ascent
// before hhea's, for one); the PDF's font descriptor states what the tables say, as read here.
TrueTypeSubset::Metrics TrueTypeSubset::metrics() const {
    Metrics m;
    m.xMin = s16(m_head, 36);
    m.yMin = s16(m_head, 38);
    m.xMax = s16(m_head, 40);
    m.yMax = s16(m_head, 42);
    m.ascent = s16(m_hhea, 4);
    m.descent = s16(m_hhea, 6);
    m.capHeight = u16(m_os2, 0) >= 2 && m_os2.size() >= 90 ? s16(m_os2, 88) : m.ascent;
    m.italicAngle = qint32(u32(m_post, 4)) / 65536.0;
    m.fixedPitch = u32(m_post, 12) != 0;
    if (m_os2.size() >= 6 && u16(m_os2, 4) != 0)
        m.weightClass = u16(m_os2, 4);
    // The face's own style as font engines read it: OS/2 fsSelection (italic, bold, oblique)
    // or head.macStyle (bold, italic).
    const quint16 selection = m_os2.size() >= 64 ? u16(m_os2, 62) : 0;
    const quint16 macStyle = u16(m_head, 44);
    m.bold = (selection & 0x0020) || (macStyle & 0x0001);
    m.italic = (selection & 0x0201) || (macStyle & 0x0002);
    return m;
}

QString TrueTypeSubset::postScriptName() const {
    QString name;
    if (m_faces) {
        char16_t text[128];
        unsigned int length = 127;
        hb_ot_name_get_utf16(m_faces->face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID,
                             &length, reinterpret_cast<uint16_t*>(text));
        name = keepNameCharacters(QString::fromUtf16(text, qsizetype(length)));
    }
    return name.isEmpty() ? keepNameCharacters(m_familyName) : name;
}

QByteArray TrueTypeSubset::build(const std::vector<quint32>& glyphs) const {
    if (!m_embeddable)
        return {};
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        return {};
    // Glyph ids stay those of the font, so that a PDF's codes are the font's glyph ids; .notdef
    // keeps its outline, the box a report draws for a character no font has.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING |
                                         HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    hb_set_t* kept = hb_subset_input_glyph_set(input);
    hb_set_add(kept, 0);
    if (u16(m_os2, 8) & noSubsetting) {
        hb_set_add_range(kept, 0, hb_codepoint_t(m_glyphCount - 1));
    } else {
        for (quint32 glyph : glyphs) {
            if (glyph < quint32(m_glyphCount))
                hb_set_add(kept, glyph);
        }
    }
    hb_face_t* subset = hb_subset_or_fail(m_faces->outlines, input);
    hb_subset_input_destroy(input);
    if (!subset)
        return {};
    hb_blob_t* blob = hb_face_reference_blob(subset);
    unsigned int length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    QByteArray file(data, qsizetype(length));
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    return file;
}
