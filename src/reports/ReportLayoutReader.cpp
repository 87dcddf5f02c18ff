/*
 * Turns a layout's JSON text into a ReportLayout, filling defaults for absent keys and throwing an
 * AppError through fail() at the first thing it cannot accept. read() parses the document and
 * takes the name, query, page and fonts. It then builds the seven bands through bandOf and
 * elementOf, and checks the query, the width, the columns and that each text element names a known
 * font. builtIn() loads the same kind of JSON from the compiled-in resources under the report's
 * name. Elements with the money format take the currency's pattern as they are read, so later
 * stages only ever see a number pattern.
 */
#include "reports/ReportLayoutReader.h"

#include "reports/ReportCaptions.h"

#include "data/AppError.h"
#include "data/Currency.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The one error number carried by every fail() in this file, so all layout faults share it.
constexpr int layoutError = 3100;

// Never returns, so helpers such as alignmentOf need no value after their last check.
[[noreturn]] void fail(const QString& what) {
    throw AppError::program(layoutError, QStringLiteral("Report layout: ") + what);
}

// A missing "align" key reads as an empty string, which counts as left. Any word other than left,
// right or center throws instead of falling back.
Qt::Alignment alignmentOf(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("left"))
        return Qt::AlignLeft;
    if (text == QLatin1String("right"))
        return Qt::AlignRight;
    if (text == QLatin1String("center"))
        return Qt::AlignHCenter;
    fail(QStringLiteral("unknown alignment \"%1\"").arg(text));
}

// Kind names must match exactly and are case-sensitive. A missing "kind" reads as an empty string
// and so throws as unknown.
ReportElement::Kind kindOf(const QString& text) {
    static const QMap<QString, ReportElement::Kind> kinds{
        {QStringLiteral("label"), ReportElement::Kind::Label},
        {QStringLiteral("field"), ReportElement::Kind::Field},
        {QStringLiteral("sum"), ReportElement::Kind::Sum},
        {QStringLiteral("count"), ReportElement::Kind::Count},
        {QStringLiteral("line"), ReportElement::Kind::Line},
        {QStringLiteral("checkbox"), ReportElement::Kind::CheckBox}};
    if (!kinds.contains(text))
        fail(QStringLiteral("unknown element kind \"%1\"").arg(text));
    return kinds.value(text);
}

// Absent keys take defaults: font "body", height 240, left, top and width 0, left alignment. Scope
// is Group only for the exact word "group"; any other value, or none, means the whole report.
ReportElement elementOf(const QJsonObject& json, const Currency& currency) {
    ReportElement element;
    element.kind = kindOf(json.value(QLatin1String("kind")).toString());
    element.name = json.value(QLatin1String("name")).toString();
    element.text = ReportCaptions::translated(json.value(QLatin1String("text")).toString());
    element.field = json.value(QLatin1String("field")).toString();
    element.format = json.value(QLatin1String("format")).toString();
    // The swap happens once per element here, so the paginator builds its NumberFormat from the
    // currency's pattern and never from the word itself.
    if (element.format == ReportLayoutReader::moneyFormat())
        element.format = currency.pattern();
    element.font = json.value(QLatin1String("font")).toString(QStringLiteral("body"));
    element.alignment = alignmentOf(json.value(QLatin1String("align")).toString());
    element.scope = json.value(QLatin1String("scope")).toString() == QLatin1String("group")
                        ? ReportElement::Scope::Group
                        : ReportElement::Scope::Report;
    element.grows = json.value(QLatin1String("grow")).toBool();
    element.onlyWithoutRows = json.value(QLatin1String("onlyWithoutRows")).toBool();
    element.left = json.value(QLatin1String("left")).toInt();
    element.top = json.value(QLatin1String("top")).toInt();
    element.width = json.value(QLatin1String("width")).toInt();
    element.height = json.value(QLatin1String("height")).toInt(240);
    // Fields, sums and checkboxes read a column, so they must name one. A count may lack a field,
    // and then the paginator counts rows; labels and lines never read one.
    const bool bound = element.kind == ReportElement::Kind::Field ||
                       element.kind == ReportElement::Kind::Sum ||
                       element.kind == ReportElement::Kind::CheckBox;
    if (bound && element.field.isEmpty())
        fail(QStringLiteral("an element without its field"));
    return element;
}

// A missing band, or a missing "bands" object, yields an empty object and so a band of height 0
// with no elements.
ReportBand bandOf(const QJsonObject& layout, const char* name, const Currency& currency) {
    const QJsonObject json =
        layout.value(QLatin1String("bands")).toObject().value(QLatin1String(name)).toObject();
    ReportBand band;
    band.height = json.value(QLatin1String("height")).toInt();
    for (const QJsonValue& element : json.value(QLatin1String("elements")).toArray())
        band.elements.append(elementOf(element.toObject(), currency));
    return band;
}

// Family and points keep ReportFontStyle's own defaults when absent. A size of zero or less,
// whether given or defaulted, throws.
ReportFontStyle fontOf(const QJsonObject& json) {
    ReportFontStyle font;
    font.family = json.value(QLatin1String("family")).toString(font.family);
    font.points = json.value(QLatin1String("points")).toDouble(font.points);
    font.bold = json.value(QLatin1String("bold")).toBool();
    font.italic = json.value(QLatin1String("italic")).toBool();
    if (font.points <= 0)
        fail(QStringLiteral("a font without a size"));
    return font;
}

// Without a width of their own the columns share the report's width, less the gaps.
void readColumns(const QJsonObject& root, ReportLayout& layout) {
    layout.columns = root.value(QLatin1String("columns")).toInt(1);
    layout.columnGap = root.value(QLatin1String("columnGap")).toInt(0);
    if (layout.columns < 1 || layout.columnGap < 0)
        fail(QStringLiteral("%1 has no columns").arg(layout.name));
    // Integer division rounds down, so shared columns never overrun. Example: width 10800, 3
    // columns, gap 360 gives shared = (10800 − 720) / 3 = 3360; the last column starts at
    // 2·(3360+360) = 7440 and ends at 10800, which fits.
    const int shared = (layout.width - layout.columnGap * (layout.columns - 1)) / layout.columns;
    layout.columnWidth = root.value(QLatin1String("columnWidth")).toInt(shared);
    // An explicit columnWidth is checked the same way. With the numbers above, 3500 ends the last
    // column at 2·(3500+360)+3500 = 11220 > 10800 and throws.
    if (layout.columnWidth <= 0 ||
        layout.columnLeft(layout.columns - 1) + layout.columnWidth > layout.width)
        fail(QStringLiteral("the columns of %1 do not fit its width").arg(layout.name));
}
} // namespace

// Only a JSON object is accepted. The name is read before any check that quotes it in a message,
// and the width is read before readColumns divides it among the columns.
ReportLayout ReportLayoutReader::read(const QByteArray& json, const Currency& currency) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail(error.errorString());
    const QJsonObject root = document.object();
    ReportLayout layout;
    layout.name = root.value(QLatin1String("name")).toString();
    layout.caption = ReportCaptions::translated(root.value(QLatin1String("caption")).toString());
    layout.query = root.value(QLatin1String("query")).toString();
    layout.groupBy = root.value(QLatin1String("groupBy")).toString();
    layout.width = root.value(QLatin1String("width")).toInt();
    const QJsonObject page = root.value(QLatin1String("page")).toObject();
    // Each page key that is absent keeps the struct's own default.
    layout.pageWidth = page.value(QLatin1String("width")).toInt(layout.pageWidth);
    layout.pageHeight = page.value(QLatin1String("height")).toInt(layout.pageHeight);
    layout.topMargin = page.value(QLatin1String("top")).toInt(layout.topMargin);
    layout.bottomMargin = page.value(QLatin1String("bottom")).toInt(layout.bottomMargin);
    const QJsonObject fonts = root.value(QLatin1String("fonts")).toObject();
    for (auto it = fonts.begin(); it != fonts.end(); ++it)
        layout.fonts.insert(it.key(), fontOf(it.value().toObject()));
    // A "body" font exists from here on, because elements default to it; a layout may still define
    // its own.
    if (!layout.fonts.contains(QStringLiteral("body")))
        layout.fonts.insert(QStringLiteral("body"), ReportFontStyle{});
    layout.reportHeader = bandOf(root, "reportHeader", currency);
    layout.pageHeader = bandOf(root, "pageHeader", currency);
    layout.groupHeader = bandOf(root, "groupHeader", currency);
    layout.detail = bandOf(root, "detail", currency);
    layout.groupFooter = bandOf(root, "groupFooter", currency);
    layout.pageFooter = bandOf(root, "pageFooter", currency);
    layout.reportFooter = bandOf(root, "reportFooter", currency);
    // These checks run after the bands are built, so an element error is reported before a missing
    // query or width.
    if (layout.query.isEmpty() || layout.width <= 0)
        fail(QStringLiteral("%1 has no query or no width").arg(layout.name));
    readColumns(root, layout);
    // Lines and checkboxes are drawn rather than set in type, so their font name is not checked.
    // Every other element's font must be a key of the fonts map.
    for (const ReportBand* band :
         {&layout.reportHeader, &layout.pageHeader, &layout.groupHeader, &layout.detail,
          &layout.groupFooter, &layout.pageFooter, &layout.reportFooter}) {
        for (const ReportElement& element : band->elements) {
            const bool drawn = element.kind == ReportElement::Kind::Line ||
                               element.kind == ReportElement::Kind::CheckBox;
            if (!drawn && !layout.fonts.contains(element.font))
                fail(QStringLiteral("unknown font \"%1\"").arg(element.font));
        }
    }
    return layout;
}

// The layouts are compiled into the core library, which is static: its resources must be
// registered by hand (outside any namespace).
static void registerLayouts() {
    Q_INIT_RESOURCE(reports);
}

// The resource path is :/reports/<name>.json. A name with no file there throws with the report's
// name in the message.
ReportLayout ReportLayoutReader::builtIn(const QString& reportName, const Currency& currency) {
    registerLayouts();
    QFile file(QStringLiteral(":/reports/%1.json").arg(reportName));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no layout named %1").arg(reportName));
    return read(file.readAll(), currency);
}
