/*
 * Maps a list heading, in English or any installed translation, back to the import's field key.
 * fieldFor builds a table from every catalogue field and default column. It keys each heading's
 * case-folded text, once in English and once through each compiled core translation found in the
 * translations folder, to that column's field. The table is rebuilt when it is empty or the folder
 * has changed, under a mutex so that callers on several threads share one build.
 */
#include "exchange/ListHeadings.h"

#include "cardlist/GridFieldCatalogue.h"
#include "exchange/CardField.h"
#include "shell/Translations.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>
#include <functional>

namespace {
// The translation context the headings are looked up under; a heading with no entry in this
// context comes back empty and falls back to its English pattern.
const char* const context = "GridFieldCatalogue";

// Both the table's keys and the lookups go through this, so " Kartenname" and "kartenname" find
// the same entry.
QString folded(const QString& heading) {
    return heading.trimmed().toCaseFolded();
}

// A list column's heading and the stored column it shows.
struct Heading {
    QString text;
    QString source;
};

QList<Heading> headings() {
    QList<Heading> list;
    for (const GridFieldCatalogue::Field& field : GridFieldCatalogue::all())
        list.append({field.header, field.key});
    for (const GridColumn& column : GridFieldCatalogue::defaultColumns())
        list.append({column.header, column.source});
    return list;
}

// The import's field for a list column: the same column, the picture by its location.
QString fieldKey(const QString& source) {
    // A picture column is imported through the picture field's own key rather than under the
    // column's name.
    if (source == QLatin1String("Card_Picture"))
        return CardFields::picture()->key;
    const CardField* field = CardFields::byKey(source);
    return field ? field->key : QString();
}

// A numbered heading is translated through its pattern ("Set %1"), as the list translates it.
QString translated(const QString& heading,
                   const std::function<QString(const QByteArray& pattern)>& translate) {
    // Only a single trailing digit from 1 to 9 counts: "Set 1" is translated as the pattern "Set
    // %1" with "1" filled in, while "Set 10" or "Set 0" is translated whole.
    static const QRegularExpression numbered(QStringLiteral("^(.+) ([1-9])$"));
    const QRegularExpressionMatch match = numbered.match(heading);
    if (!match.hasMatch())
        return translate(heading.toUtf8());
    return translate((match.captured(1) + QStringLiteral(" %1")).toUtf8()).arg(match.captured(2));
}

void add(QHash<QString, QString>& table,
         const std::function<QString(const QByteArray& pattern)>& translate) {
    for (const Heading& heading : headings()) {
        const QString key = fieldKey(heading.source);
        // Without a translator, as in the English pass, the heading is taken as it stands.
        const QString text = translate ? translated(heading.text, translate) : heading.text;
        // Headings with no importable field are dropped; when two passes give the same folded
        // text, the later insert replaces the earlier field.
        if (!key.isEmpty() && !text.isEmpty())
            table.insert(folded(text), key);
    }
}

// English and every installed translation's headings (the core's compiled translations in
// `directory`), read once per folder.
QHash<QString, QString> installedHeadings(const QString& directory) {
    QHash<QString, QString> table;
    // English goes in first, so a translation that leaves a heading unchanged only reinserts the
    // same key.
    add(table, {});
    const QStringList files =
        QDir(directory).entryList({QStringLiteral("ruviziz_core_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QTranslator translator;
        // A file that fails to load is skipped, and the table is built from the rest.
        if (!translator.load(file, directory))
            continue;
        add(table, [&translator](const QByteArray& pattern) {
            const QString text = translator.translate(context, pattern.constData());
            // QTranslator gives an empty string for an untranslated pattern, so the English
            // pattern is kept instead.
            return text.isEmpty() ? QString::fromUtf8(pattern) : text;
        });
    }
    return table;
}
} // namespace

QString ListHeadings::fieldFor(const QString& heading) {
    static QMutex mutex;
    static QString directory;
    static QHash<QString, QString> table;
    const QMutexLocker lock(&mutex);
    // A changed translations folder is seen on the next call and rebuilds the table; an empty
    // table, as on the first call, also triggers a build.
    if (table.isEmpty() || directory != Translations::directory()) {
        directory = Translations::directory();
        table = installedHeadings(directory);
    }
    return table.value(folded(heading));
}
