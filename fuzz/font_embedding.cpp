// A font as a report's PDF embeds it: the bytes loaded as a QRawFont at the report engine's size
// (a pixel a twip), and, when the PDF can use it, the glyphs of a text marked as used and the
// face written as a subset with its widths and text. Only ReportPdfFonts' own interface is used.
#include "FuzzTarget.h"
#include "reports/PdfFile.h"
#include "reports/ReportPdfFonts.h"

#include <QBuffer>
#include <QRawFont>

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    const QRawFont font(Fuzz::bytes(data, size), 160);
    if (!font.isValid())
        return 0;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfFile file(buffer);
    ReportPdfFonts fonts(file);
    const ReportPdfFonts::Use* use = fonts.use(font);
    if (!use)
        return 0; // no TrueType outlines or not embeddable: the report goes to Qt's writer
    if (fonts.use(font) != use)
        Fuzz::fail("the same font was given two uses");
    QList<quint32> glyphs =
        font.glyphIndexesForString(QStringLiteral("Card 1,234.50 $ Déjà vu «ÅΩЖ» fi ﬁ ☺"));
    glyphs << 0; // the missing glyph, which a text without a font is drawn in
    for (quint32 glyph : glyphs)
        (void)fonts.take(use->face, glyph);
    (void)fonts.resourceName(use->face);
    (void)fonts.write();
    return 0;
}
