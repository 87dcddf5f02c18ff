// The core's texts in German: what a user reads is translated, sentences built from pieces keep
// their numbers in place, and what is stored or written for other programs stays English. Also
// that every translation of the program keeps the placeholders of its English text.
#include "bulkchange/BulkField.h"
#include "cardlist/CardDeletion.h"
#include "cardlist/CardListTotals.h"
#include "cardlist/GridFieldCatalogue.h"
#include "data/Currency.h"
#include "data/LookupCatalogue.h"
#include "exchange/CardField.h"
#include "exchange/ImportSummary.h"
#include "history/ValueHistoryModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
// The placeholders a text fills in: "%L2 of %1 (%1)" -> "%1", "%L2".
QStringList placeholders(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%L?[1-9n]"));
    QStringList found;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // A translation may name a value twice or once where its text does: only which ones count.
    found.sort();
    found.removeDuplicates();
    return found;
}
} // namespace

class CoreGermanTest : public QObject {
    Q_OBJECT
    QTranslator m_german;

private Q_SLOTS:
    void init() {
        QVERIFY(m_german.load(QStringLiteral(RUVIZIZ_TRANSLATIONS_DIR "/ruviziz_core_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&m_german));
    }

    void cleanup() { QCoreApplication::removeTranslator(&m_german); }

    void shownNamesAreTranslatedStoredNamesStayEnglish() {
        // Numbered names are translated through their pattern; a name no table holds is shown
        // as it is stored.
        const QList<std::pair<QString, QString>> captions{
            {QStringLiteral("Card Set 2"), QStringLiteral("Edition 2")},
            {QStringLiteral("Icon 6"), QStringLiteral("Symbol 6")},
            {QStringLiteral("Owned 3"), QStringLiteral("Besitz 3")},
            {QStringLiteral("CardName"), QStringLiteral("Kartenname")},
            {QStringLiteral("Picture"), QStringLiteral("Bild")},
            {QStringLiteral("My Column 7"), QStringLiteral("My Column 7")},
            {QString(), QString()}};
        for (const auto& [stored, shown] : captions)
            QCOMPARE(GridFieldCatalogue::caption(stored), shown);
        // A saved layout names its columns in English, whatever the language.
        QVERIFY(GridFieldCatalogue::displayNames().contains(QStringLiteral("Card Set 2")));
        QVERIFY(GridFieldCatalogue::find(QStringLiteral("Card Set 2")).has_value());
        QVERIFY(!GridFieldCatalogue::find(QStringLiteral("Edition 2")).has_value());

        const LookupList* types = LookupCatalogue::byCaption(QStringLiteral("Card Types"));
        QVERIFY(types);
        QCOMPARE(types->shownCaption(), QStringLiteral("Kartentypen"));
        QCOMPARE(types->shownMenuCaption(), QStringLiteral("Kartentyp"));
        QVERIFY(!LookupCatalogue::byCaption(QStringLiteral("Kartentypen")));

        const BulkField* type = BulkField::byLabel(QStringLiteral("Type"));
        QVERIFY(type);
        QCOMPARE(type->shownLabel(), QStringLiteral("Typ"));

        // A file's header "Card name" still finds its field; a label made from a column name
        // is not translated.
        const CardField* name = CardFields::byKey(QStringLiteral("Card_Name"));
        QVERIFY(name);
        QCOMPARE(name->label, QStringLiteral("Card name"));
        QCOMPARE(name->shownLabel(), QStringLiteral("Kartenname"));
        const CardField* secondSet = CardFields::byKey(QStringLiteral("Owned_CardSet_2"));
        QVERIFY(secondSet);
        QCOMPARE(secondSet->shownLabel(), secondSet->label);
    }

    void aSavedValueHistoryKeepsEnglishColumnNames() {
        ValueHistoryModel model;
        model.setPoints({{QDate(2026, 12, 1), 3, 5, 1250}});
        QCOMPARE(
            model.headerData(ValueHistoryModel::Copies, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Exemplare"));
        QCOMPARE(model.table().headers,
                 (QStringList{QStringLiteral("Date"), QStringLiteral("Cards"),
                              QStringLiteral("Copies"), QStringLiteral("Value ($)")}));
        QVERIFY(!model.headerData(ValueHistoryModel::ColumnCount, Qt::Horizontal, Qt::DisplayRole)
                     .isValid());
    }

    void sentencesKeepTheirNumbersInPlace() {
        const Currency euro(QStringLiteral("\u20ac"), true, true);
        CardListTotals totals;
        totals.cards = 1215;
        totals.copies = 1;
        totals.cents = 1234567;
        const QString value = euro.formatCents(totals.cents);
        QCOMPARE(
            totals.summary(euro),
            QStringLiteral("1,215 Karten \u00b7 1 Exemplar \u00b7 %1 Wert im Besitz").arg(value));
        QCOMPARE(totals.summary(euro, QStringLiteral("Alpha"), 1),
                 QStringLiteral("1,215 von 1 Karte \u00b7 1 Exemplar \u00b7 %1 Wert im Besitz "
                                "\u00b7 Alpha")
                     .arg(value));
        QCOMPARE(totals.selectionSummary(euro),
                 QStringLiteral("1,215 ausgewählt \u00b7 1 Exemplar \u00b7 %1 Wert im Besitz")
                     .arg(value));

        ImportSummary summary;
        summary.added = 2;
        summary.updated = 1;
        summary.skipped = 2;
        summary.skippedRows = {{3, QStringLiteral("x"), true}, {7, QStringLiteral("x"), true}};
        QCOMPARE(summary.text(),
                 QStringLiteral("2 hinzugefügt, 1 aktualisiert, 2 übersprungen: Zeilen 3, 7 — x"));

        // A change is labelled in the language the user reads it in (Edit > Undo).
        QCOMPARE(CardDeletion::changeLabel({QStringLiteral("Alpha")}),
                 QStringLiteral("Löschen von \u201eAlpha\u201c"));
        QCOMPARE(CardDeletion::changeLabel({QStringLiteral("A"), QStringLiteral("B")}),
                 QStringLiteral("Löschen von 2 Karten"));
    }

    void everyTranslationKeepsThePlaceholdersOfItsText() {
        for (const char* part : {"core", "gui"}) {
            QFile file(QStringLiteral(RUVIZIZ_SOURCE_DIR "/translations/ruviziz_%1_de.ts")
                           .arg(QLatin1String(part)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QString source;
            int checked = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (xml.name() == QLatin1String("translation") ||
                           xml.name() == QLatin1String("numerusform")) {
                    if (xml.name() == QLatin1String("translation") &&
                        xml.attributes().hasAttribute(QLatin1String("numerus")))
                        continue; // its numerus forms follow
                    const QString translation =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (translation.isEmpty())
                        continue; // unfinished: translations_*_de says so
                    QVERIFY2(placeholders(translation) == placeholders(source),
                             qPrintable(source + QStringLiteral(" -> ") + translation));
                    ++checked;
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(checked > 0 || QLatin1String(part) == QLatin1String("gui"));
        }
    }
};

QTEST_GUILESS_MAIN(CoreGermanTest)
#include "tst_core_german.moc"
