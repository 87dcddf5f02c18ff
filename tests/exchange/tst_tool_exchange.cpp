// ruviziz-tool's export, import and check commands: what they print, what they change and their
// exit codes (0 done, 1 error, 2 usage).
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/SortOrder.h"
#include "collection/InstanceLock.h"
#include "data/AccountSettings.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/Workgroup.h"
#include "support/FileDigest.h"
#include "support/TestProgramDir.h"
#include "support/ToolProcess.h"

#include "ExchangeFixture.h"
#include "SpoiledCollection.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ExchangeFixture;

namespace {
// The list's headings as the German program heads them (its translation of each heading).
QByteArray germanHeadings(const QByteArray& english) {
    // Pairs of an English heading's first word and the German word that replaces it. A heading
    // whose first word is not listed is left unchanged.
    static const QList<std::pair<QByteArray, QByteArray>> words{
        {"CardName", "Kartenname"}, {"Type", "Typ"},     {"Rarity", "Seltenheit"},
        {"Set", "Edition"},         {"Border", "Rand"},  {"Value", "Wert"},
        {"Owned", "Besitz"},        {"Icon", "Symbol"},  {"Points", "Punkte"},
        {"Notes", "Notizen"},       {"Picture", "Bild"}, {"Affiliation", "Zugeh\xC3\xB6rigkeit"}};
    // Trimming drops the line's trailing "\r" before splitting on commas. Each heading is matched
    // by its first word only, so a numbered heading keeps its number: "Owned 2" has the word
    // "Owned", its first 5 bytes are replaced, and it becomes "Besitz 2".
    QList<QByteArray> headings = english.trimmed().split(',');
    for (QByteArray& heading : headings) {
        const QByteArray word = heading.split(' ').first();
        for (const auto& [from, to] : words) {
            if (word == from)
                heading.replace(0, from.size(), to);
        }
    }
    // The "\r" is appended again because the caller splits the file on '\n' alone and rejoins it.
    // That keeps the heading line's CRLF ending like every other line.
    return headings.join(',') + "\r";
}

// Opens the collection read-only in the test process after the tool has exited, and counts its
// Card_Info rows. Tests use this to prove that an import stored nothing or stored exactly so many
// cards.
qint64 cardCount(const QString& databasePath) {
    Database db(databasePath, Database::Mode::ReadOnly);
    return db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toLongLong();
}
} // namespace

class ToolExchangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is a command line the tool must reject as a usage error. The paths "a" and "b" need
    // not exist, because only the exit code 2 and the word "usage:" on stderr are checked.
    void malformedCommandsAreUsageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("export without format") << QStringList{"export"};
        QTest::newRow("export pdf") << QStringList{"export", "pdf", "a", "b"};
        QTest::newRow("export unknown option") << QStringList{"export", "csv", "--tab", "a", "b"};
        QTest::newRow("import without DIR") << QStringList{"import", "csv", "a.csv"};
        QTest::newRow("import --map without file")
            << QStringList{"import", "csv", "a", "b", "--map"};
        QTest::newRow("check two folders") << QStringList{"check", "a", "b"};
        // --account-only still needs a DIR, so a bare "init --account-only" is a usage error
        // rather than an error about a folder.
        QTest::newRow("init --account-only without DIR") << QStringList{"init", "--account-only"};
    }
    void malformedCommandsAreUsageErrors() {
        QFETCH(QStringList, args);
        // runTool runs the tool as a separate process and returns its exit code together with its
        // stdout and stderr text.
        const ToolRun run = runTool(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QStringLiteral("usage:")));
    }

    // Export every field, import into a fresh collection: the same cards; a dry run and a second
    // import change nothing.
    void exportThenImport() {
        TestProgramDir source;
        {
            // The block ends this writable handle before the tool opens the same database file in
            // its own process.
            Database db(source.databasePath(), Database::Mode::ReadWrite);
            storeTrickyCards(db);
        }
        const QString csv = source.file(QStringLiteral("cards.csv"));
        // --all-fields heads the columns with the raw field names such as Card_Name, --semicolon
        // sets the separator and --bom asks for a byte order mark. The two checks below test the
        // count and the start of the file.
        ToolRun run =
            runTool({"export", "csv", "--all-fields", "--semicolon", "--bom", csv, source.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("Exported 4 card(s) to %1").arg(csv));
        QVERIFY(readAll(csv).startsWith("\xEF\xBB\xBF"
                                        "Card_Name;Card_Type;"));

        {
            Database db(source.databasePath(), Database::Mode::ReadWrite);
            // Saves a two-column grid layout, Rarity before Card Name. The plain export below then
            // writes exactly these two columns in this order, heading them without the space. Sort
            // order 0 is stored with it, and the expected rows follow that order.
            GridSetupStore::save(db, {QStringLiteral("Rarity"), QStringLiteral("Card Name")});
            SortOrder::store(db, 0);
        }
        const QString list = source.file(QStringLiteral("list.csv"));
        // This export has no format options, so it uses the comma separator, CRLF line ends and no
        // byte order mark, all visible in the expected bytes.
        QCOMPARE(runTool({"export", "csv", list, source.path()}).exitCode, 0);
        // The saved layout's columns in the saved order (by name); a formula is marked.
        QCOMPARE(readAll(list), QByteArray("Rarity,CardName\r\n"
                                           ",'=SUM(A1)\r\n"
                                           "Rare,\"L'\xC3\x8Ele \"\"Quoted\"\", Sr.\"\r\n"
                                           ",\"Leading blanks stay out, trailing stay  \"\r\n"
                                           ",Mission; with semicolon\tand tab\r\n"));

        // A target without sample sets. --add-missing lets the import add list values the target
        // does not have, instead of refusing the file.
        TestProgramDir::Options bare;
        bare.sampleSets = false;
        TestProgramDir target(bare);
        // The dry run reports the same counts as a real import would, plus a note that nothing was
        // stored. The card count right after proves it stayed at 0.
        run = runTool({"import", "csv", "--add-missing", "--dry-run", csv, target.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("Encoding: UTF-8 with a byte order mark\n"
                                "4 added, 0 updated, 0 skipped (dry run: nothing was stored)"));
        QCOMPARE(cardCount(target.databasePath()), 0);

        // The real import reads the same semicolon-separated file with its byte order mark. It is
        // expected to detect both on its own, since no separator option is passed.
        run = runTool({"import", "csv", "--add-missing", csv, target.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("Encoding: UTF-8 with a byte order mark\n"
                                                   "4 added, 0 updated, 0 skipped"));
        Database original(source.databasePath(), Database::Mode::ReadOnly);
        Database copy(target.databasePath(), Database::Mode::ReadOnly);
        // Each card table of the target is dumped and compared with the source's dump. The round
        // trip through CSV must therefore reproduce every stored value, not just the names.
        for (const QString& table : cardTables())
            QCOMPARE(dump(copy, table), dump(original, table));

        run = runTool({"import", "csv", csv, target.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Encoding: UTF-8 with a byte order mark\n"
                                                  "0 added, 0 updated, 4 skipped: lines 2, ")));
    }

    // The card list exported in its layout, every column, edited in one count and one value and
    // imported with --update: exactly those two cells change, whether the file is headed as the
    // tool heads it or in German as the German program's window heads it. A column no field
    // fits is named, in the dry run and after the import.
    void aListExportComesBackWithItsEdits_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("extraColumn");
        QTest::newRow("as exported") << false << false;
        QTest::newRow("German headings") << true << false;
        QTest::newRow("with a column of its own") << false << true;
    }
    void aListExportComesBackWithItsEdits() {
        QFETCH(bool, german);
        QFETCH(bool, extraColumn);
        TestProgramDir::Options sample;
        // 72 sample cards plus the 4 tricky ones make 76 rows, which is why the counts below read
        // 2 updated and 74 unchanged.
        sample.sampleCards = 72;
        TestProgramDir dir(sample);
        QStringList names;
        QStringList before;
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            storeTrickyCards(db);
            // A layout of every display name, so the default export carries every column, and its
            // first six headings are checked below.
            GridSetupStore::save(db, GridFieldCatalogue::displayNames());
            // The GLOB excludes any name holding a character other than a letter or a space. Such
            // a name never needs quoting, so the startsWith(name + ',') search below finds its
            // line. Owned_1 > 0 with ORDER BY and LIMIT 2 picks the same two owned cards on every
            // run.
            for (const QVariantList& row : db.rows(QStringLiteral(
                     "SELECT Card_Name FROM Card_Info WHERE Owned_1 > 0 AND Card_Name NOT GLOB "
                     "'*[^A-Za-z ]*' ORDER BY Card_Name LIMIT 2")))
                names << row.first().toString();
            for (const QString& table : cardTables())
                before << dump(db, table);
        }
        // Two names are required, or the indexes into names and changed below would not hold.
        QCOMPARE(names.size(), 2);
        const QString csv = dir.file(QStringLiteral("list.csv"));
        QCOMPARE(runTool({"export", "csv", csv, dir.path()}).exitCode, 0);

        // Splitting on '\n' alone leaves each line's trailing '\r' in place, so joining with '\n'
        // later writes the same CRLF line ends back.
        QList<QByteArray> lines = readAll(csv).split('\n');
        QList<QByteArray> headings = lines.first().trimmed().split(',');
        // The export is expected to head its columns by display name with spaces, and to number
        // the repeated ones (Set 1, Set 2, Set 3).
        QCOMPARE(headings.mid(0, 6),
                 (QList<QByteArray>{"CardName", "Type", "Rarity", "Set 1", "Set 2", "Set 3"}));
        // indexOf returns -1 when a heading is absent, and the card name sits at index 0. The
        // check that both are above 0 therefore also proves that neither column is the name.
        const qsizetype owned = headings.indexOf("Owned 1");
        const qsizetype value = headings.indexOf("Value 1");
        QVERIFY(owned > 0 && value > 0);
        // The records of the two cards, one line each: their cells before the notes hold no
        // separator, and the rest of the line is put back as it was.
        int changed[2] = {-1, -1};
        for (int line = 1; line < lines.size(); ++line) {
            for (int card = 0; card < 2; ++card) {
                if (lines.at(line).startsWith(names.at(card).toUtf8() + ','))
                    changed[card] = line;
            }
        }
        QVERIFY(changed[0] > 0 && changed[1] > 0);
        QList<QByteArray> first = lines.at(changed[0]).split(',');
        const QByteArray ownedBefore = first.at(owned);
        // The owned count goes up by exactly one: a cell reading "2" becomes "3", and the dry run
        // later shows "Owned_1 2 → 3".
        first[owned] = QByteArray::number(ownedBefore.toInt() + 1);
        lines[changed[0]] = first.join(',');
        QList<QByteArray> second = lines.at(changed[1]).split(',');
        const QByteArray valueBefore = second.at(value);
        // A fixed value that the stored column is later read back as, compared as the double
        // 1234.56.
        second[value] = "1234.56";
        lines[changed[1]] = second.join(',');
        // germanHeadings returns the translated heading line with its "\r" restored, so the file's
        // other lines are untouched.
        if (german)
            lines[0] = germanHeadings(lines.first());
        if (extraColumn) // a heading of the user's own; its rows leave it empty
            lines[0] = lines.first().trimmed() + ",Condition\r";
        // The edited file has the same line ends and, apart from the two edited cells and possibly
        // the headings, the same bytes as the export.
        writeFile(csv, lines.join('\n'));

        // A column that matches no field is not an error. It is named after the counts, both in
        // the dry run and in the real import.
        const QString ignored =
            QStringLiteral("\nNot imported (no card field chosen): 'Condition'");
        // Counts shared by the dry run and the real import. The real import leaves out the
        // per-cell change lines that only the dry run prints.
        const QString counts = QStringLiteral("0 added, 2 updated, 74 unchanged, 0 skipped");
        ToolRun run = runTool({"import", "csv", "--update", "--dry-run", csv, dir.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("Encoding: UTF-8\n%1 (dry run: nothing was stored)%2\n"
                                "line %3 '%4': Owned_1 %5 → %6\n"
                                "line %7 '%8': Owned_Value_1 %9 → 1234.56")
                     .arg(counts, extraColumn ? ignored : QString())
                     .arg(changed[0] + 1)
                     .arg(names.at(0), QString::fromUtf8(ownedBefore), first.at(owned))
                     .arg(changed[1] + 1)
                     .arg(names.at(1), QString::fromUtf8(valueBefore)));
        run = runTool({"import", "csv", "--update", csv, dir.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("Encoding: UTF-8\n") + counts +
                                        (extraColumn ? ignored : QString()));

        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        // The column name is spliced into the SQL text, while the card name is bound as a
        // parameter, so the names need no quoting here.
        const auto cell = [&](const char* column, const QString& name) {
            return db.scalar(QStringLiteral("SELECT %1 FROM Card_Info WHERE Card_Name = ?")
                                 .arg(QLatin1String(column)),
                             {name});
        };
        QCOMPARE(cell("Owned_1", names.at(0)).toInt(), ownedBefore.toInt() + 1);
        QCOMPARE(cell("Owned_Value_1", names.at(1)).toDouble(), 1234.56);
        // Put back, every card table is as it was, value types included.
        db.exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = Owned_1 - 1 WHERE Card_Name = ?"),
                {names.at(0)});
        db.exec(QStringLiteral("UPDATE Card_Info SET Owned_Value_1 = ? WHERE Card_Name = ?"),
                {valueBefore.toDouble(), names.at(1)});
        QStringList after;
        for (const QString& table : cardTables())
            after << dump(db, table);
        QCOMPARE(after, before);
    }

    // An import with a bad row stores nothing and exits with 1, naming the line; a mapping file
    // decides which column goes where.
    void importErrorsAndMappings() {
        TestProgramDir target;
        const QString csv = target.file(QStringLiteral("in.csv"));
        // The headings "A" and "B" match no card field, so the first run fails at the mapping
        // stage before any row is read.
        writeFile(csv, "A,B\nAlpha,1\nBeta,many\n");
        ToolRun run = runTool({"import", "csv", csv, target.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("No column is mapped to the card name")),
                 qPrintable(run.err));

        const QString map = target.file(QStringLiteral("map.json"));
        // The mapping names a field for each column in file order: the first column becomes
        // Card_Name and the second Owned_1.
        writeFile(map, R"({"columns": ["Card_Name", "Owned_1"]})");
        run = runTool({"import", "csv", "--map", map, csv, target.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Line 3: count 'many' is not a number. Nothing "
                                                 "was imported.")),
                 qPrintable(run.err));
        QCOMPARE(cardCount(target.databasePath()), 0);

        run = runTool({"import", "csv", "--map", map, "--skip-invalid", csv, target.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("Encoding: UTF-8\n1 added, 0 updated, 1 skipped: line 3 — count "
                                "'many' is not a number"));

        // A mapping that names a field the collection does not have fails with exit code 1, and so
        // does an input file that does not exist.
        writeFile(map, R"({"columns": ["Card_Name", "Shoe_Size"]})");
        QCOMPARE(runTool({"import", "csv", "--map", map, csv, target.path()}).exitCode, 1);
        QCOMPARE(runTool({"import", "csv", target.file("missing.csv"), target.path()}).exitCode, 1);
    }

    // Sets and list entries that the collection does not have are never guessed at: without
    // --add-missing or --store-na (or a mapping file's "missing"), nothing is stored and each
    // is listed with the rows holding it; a dry run says the same.
    void valuesNotInTheListsNeedAChoice_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("map"); // a mapping file's text, "" for none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // stdout, or stderr when the exit code is not 0
        QTest::addColumn<int>("cards");
        // Three rows hold the rarity "U", counting the lower-case "u" on Beta's row, so list
        // entries are expected to match regardless of case. The set is counted once; empty and
        // "N/A" set cells are not counted as missing values.
        const QString listed =
            QStringLiteral("ruviziz-tool: nothing was imported: the file holds 2 value(s) that are "
                           "not in the collection's lists:\n"
                           "  Rarity entry 'U': 3 rows\n"
                           "  set 'Lumière Triomphante': 1 row\n"
                           "use --add-missing to add them or --store-na to store N/A\n");
        // The message counts 4 values stored as N/A: the 3 rarity cells and the 1 set cell.
        const QString storedNA =
            QStringLiteral("Encoding: UTF-8\n4 added, 0 updated, 0 skipped\nN/A stored for 4 "
                           "values not in their lists: Rarity "
                           "entry 'U' in 3 rows, set 'Lumière Triomphante' in 1 row\n");
        // The mapping repeats the file's own headings in order, so a mapping file alone, without a
        // "missing" choice, gets the same refusal as no mapping.
        const QByteArray columns = R"("columns": ["Card_Name", "Rarity", "Owned_CardSet_1"])";
        QTest::newRow("no choice") << QStringList{} << QByteArray() << 1 << listed << 0;
        QTest::newRow("dry run") << QStringList{"--dry-run"} << QByteArray() << 1 << listed << 0;
        QTest::newRow("a mapping without a choice")
            << QStringList{} << "{" + columns + "}" << 1 << listed << 0;
        QTest::newRow("--store-na")
            << QStringList{"--store-na"} << QByteArray() << 0 << storedNA << 4;
        QTest::newRow("a mapping that says n/a")
            << QStringList{} << "{" + columns + R"(, "missing": "n/a"})" << 0 << storedNA << 4;
        QTest::newRow("--add-missing")
            << QStringList{"--add-missing"} << QByteArray() << 0
            << QStringLiteral("Encoding: UTF-8\n4 added, 0 updated, 0 skipped\n") << 4;
        // The two options exclude each other, so the tool exits with 2. No output is compared for
        // exit code 2, and no card is stored.
        QTest::newRow("both") << QStringList{"--add-missing", "--store-na"} << QByteArray() << 2
                              << QString() << 0;
    }
    void valuesNotInTheListsNeedAChoice() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, map);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(int, cards);
        TestProgramDir::Options bare;
        bare.sampleSets = false; // as "init" makes it
        TestProgramDir target(bare);
        const QString csv = target.file(QStringLiteral("in.csv"));
        writeFile(csv, "Card_Name,Rarity,Owned_CardSet_1\n"
                       "Alpha,U,Lumière Triomphante\n"
                       "Beta,u,\n"
                       "Gamma,U,N/A\n"
                       "Delta,Common,N/A\n");
        QStringList args{"import", "csv"};
        args << options;
        // An empty map text means the row uses no mapping file, and no --map is passed.
        if (!map.isEmpty()) {
            writeFile(target.file(QStringLiteral("map.json")), map);
            args << "--map" << target.file(QStringLiteral("map.json"));
        }
        // operator<< appends to args and returns it, so csv and the folder become the last two
        // words.
        const ToolRun run = runTool(args << csv << target.path());
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0)
            QCOMPARE(run.out, output);
        else if (exitCode == 1)
            QCOMPARE(run.err, output);
        QCOMPARE(cardCount(target.databasePath()), cards);
        // Stores nothing: not even an automatic backup is written.
        if (cards == 0)
            QVERIFY(QDir(target.file(QStringLiteral("backups")))
                        .entryList(QDir::Files | QDir::NoDotAndDotDot)
                        .isEmpty());
    }

    // The import says which encoding it read a file in; a file mixing UTF-8 with other bytes is
    // refused, so an update never adds a second card under a misread name.
    void importSaysHowItReadTheFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says"); // the start of stdout, or part of stderr
        // Each accepted row holds the stored card's name with a count of 2 in a different
        // encoding. Success therefore shows as "1 updated" and the count changing from 1 to 2.
        QTest::newRow("UTF-8") << QByteArray("Card_Name,Owned_1\nCaf\xC3\xA9 Noir,2\n") << 0
                               << "Encoding: UTF-8\n0 added, 1 updated";
        QTest::newRow("Windows-1252") << QByteArray("Card_Name,Owned_1\nCaf\xE9 Noir,2\n") << 0
                                      << "Encoding: Windows-1252\n0 added, 1 updated";
        QTest::newRow("UTF-16") << utf16(QStringLiteral("Card_Name,Owned_1\nCafé Noir,2\n"), false)
                                << 0 << "Encoding: UTF-16 little-endian\n0 added, 1 updated";
        QTest::newRow("mixed") << QByteArray(
                                      "Card_Name,Owned_1\nCaf\xC3\xA9 Noir,2\nBistro \xE9t\xE9,1\n")
                               << 1 << "line 3 holds a byte that is not UTF-8";
    }
    void importSaysHowItReadTheFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        TestProgramDir dir;
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            // The stored card that every accepted file should update by name, starting with
            // Owned_1 at 1.
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Owned_1) VALUES (?, 1)"),
                    {QStringLiteral("Café Noir")});
        }
        const QString csv = dir.file(QStringLiteral("in.csv"));
        writeFile(csv, bytes);
        const ToolRun run = runTool({"import", "csv", "--update", csv, dir.path()});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(exitCode == 0 ? run.out.startsWith(says) : run.err.contains(says),
                 qPrintable(run.out + run.err));
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        // In both outcomes there is exactly one card. A misread name would have shown up as a
        // second card.
        QCOMPARE(db.texts(QStringLiteral("SELECT Card_Name || ' ' || Owned_1 FROM Card_Info")),
                 QStringList{exitCode == 0 ? "Café Noir 2" : "Café Noir 1"});
    }

    // A mapping file that holds no object says what it holds instead.
    void aMappingThatIsNoObjectSaysWhy_data() {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QString>("says");
        QTest::newRow("a list") << QByteArray("[1,2]") << "is not a JSON object: it holds a list";
        QTest::newRow("cut short")
            << QByteArray(R"({"columns": ["Card_Name")") << "is not a JSON object: ";
        // An empty mapping file is refused with the same opening as other text that is not an
        // object.
        QTest::newRow("empty") << QByteArray() << "is not a JSON object: ";
    }
    void aMappingThatIsNoObjectSaysWhy() {
        QFETCH(QByteArray, map);
        QFETCH(QString, says);
        TestProgramDir dir;
        writeFile(dir.file(QStringLiteral("in.csv")), "Name\nAlpha\n");
        writeFile(dir.file(QStringLiteral("map.json")), map);
        const ToolRun run = runTool({"import", "csv", "--map", dir.file(QStringLiteral("map.json")),
                                     dir.file(QStringLiteral("in.csv")), dir.path()});
        QCOMPARE(run.exitCode, 1);
        // Excluding "no error occurred" means that an empty or cut-short file must report a real
        // parse reason, not a reason text with no error in it.
        QVERIFY2(run.err.contains(says) && !run.err.contains(QStringLiteral("no error occurred")),
                 qPrintable(run.err));
        // Text that starts like an object but fails to parse must also give the position where
        // parsing stopped.
        if (map.startsWith('{'))
            QVERIFY2(run.err.contains(QStringLiteral(" at character ")), qPrintable(run.err));
        // A refused mapping stores no card.
        QCOMPARE(cardCount(dir.databasePath()), 0);
    }

    // A folder name that is not UTF-8 cannot be named exactly once decoded: "init" refuses it
    // and creates nothing, rather than another folder.
    void aNameThatIsNotUtf8IsRefused() {
        QTemporaryDir parent;
        QProcess process;
        // The folder name is relative, so "init" would create it inside this temporary parent, and
        // the parent's listing shows anything it created.
        process.setWorkingDirectory(parent.path());
        // The shell builds the name with a printf octal escape, so the tool receives raw bytes
        // that are not valid UTF-8. The tool's path is passed as $0 and run with exec.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" init \"$(printf 'caf\\351')\""),
                       QStringLiteral(RUVIZIZ_TOOL)});
        // Waits up to 60000 ms for the tool to exit.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("not UTF-8")), qPrintable(err));
        // Hidden entries are listed too, so not even a dot-file may be left behind.
        QCOMPARE(
            QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // "init --account-only" makes only a new account file, beside a collection whose own is lost,
    // with the password of the folder's settings; in every other case it changes nothing. Plain
    // "init" there points to it.
    void initAccountOnly_data() {
        QTest::addColumn<QStringList>("command"); // DIR follows
        QTest::addColumn<bool>("database");
        QTest::addColumn<bool>("account");
        QTest::addColumn<QByteArray>("settings"); // ruviziz.ini beside the collection
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says"); // part of stdout (exit code 0) or stderr
        const QStringList accountOnly{"init", "--account-only"};
        // The database is kept and the account file removed, which is the one case where
        // --account-only succeeds.
        QTest::newRow("only the collection")
            << accountOnly << true << false << QByteArray() << 0
            << "Created a new account file KR_VELOR.mdw for the collection in ";
        // A ruviziz.ini with its own password. After success, the new account file must accept
        // that password and reject the one used for a folder without the file.
        QTest::newRow("only the collection, with its own password")
            << accountOnly << true << false << QByteArray("[Database]\nPassword=own secret\n") << 0
            << "Created a new account file";
        QTest::newRow("both files") << accountOnly << true << true << QByteArray() << 1
                                    << "KR_VELOR.mdw already exists and is never replaced";
        QTest::newRow("only an account file") << accountOnly << false << true << QByteArray() << 1
                                              << "there is no collection (KR_VELOR.mdb) in ";
        // With neither file, the message points to plain "ruviziz-tool init" instead.
        QTest::newRow("neither") << accountOnly << false << false << QByteArray() << 1
                                 << "\"ruviziz-tool init ";
        QTest::newRow("with --sample")
            << QStringList{"init", "--account-only", "--sample"} << true << false << QByteArray()
            << 2 << "--account-only and --sample exclude each other";
        // "--sample=5" is a usage error, since a value joined by "=" is not read as option syntax.
        QTest::newRow("with --sample=5") << QStringList{"init", "--sample=5", "--account-only"}
                                         << true << false << QByteArray() << 2 << "usage:";
        // Plain init beside a collection with no account file is refused and points to the
        // --account-only form.
        QTest::newRow("plain init beside a lost account file")
            << QStringList{"init"} << true << false << QByteArray() << 1
            << "\"ruviziz-tool init --account-only ";
    }
    void initAccountOnly() {
        QFETCH(QStringList, command);
        QFETCH(bool, database);
        QFETCH(bool, account);
        QFETCH(QByteArray, settings);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        TestProgramDir dir;
        if (!database)
            QVERIFY(QFile::remove(dir.databasePath()));
        if (!account)
            QVERIFY(QFile::remove(dir.workgroupPath()));
        if (!settings.isEmpty())
            writeFile(dir.file(QStringLiteral("ruviziz.ini")), settings);
        // Digests and the folder listing taken before the run. They prove that a refused command
        // changed nothing and that the collection is never touched.
        const QByteArray collection = fileDigest(dir.databasePath());
        const QByteArray accountBefore = fileDigest(dir.workgroupPath());
        const auto listing = [&] {
            return QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        };
        const QStringList before = listing();

        // DIR is appended as the last word of each command.
        const ToolRun run = runTool(command << dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2((exitCode == 0 ? run.out : run.err).contains(says), qPrintable(run.output()));
        QCOMPARE(fileDigest(dir.databasePath()), collection); // never touched
        if (exitCode != 0) {
            QCOMPARE(listing(), before);
            QCOMPARE(fileDigest(dir.workgroupPath()), accountBefore);
            return;
        }
        // The account file and nothing else, and the program's account signs in with it.
        QStringList expected = before + QStringList{QStringLiteral("KR_VELOR.mdw")};
        // listing() sorts by name, so the expected list is sorted the same way before comparing.
        expected.sort();
        QCOMPARE(listing(), expected);
        // Workgroup::verify throws AppError when the account file does not accept the user name
        // and password, as the check below relies on. Here it must accept the password taken from
        // the collection's folder.
        Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(),
                          AccountSettings::password(dir.path()));
        if (!settings.isEmpty()) {
            // A folder without ruviziz.ini gives a different password from the one in the file.
            // The new account file must reject it, which proves the folder's own password was
            // used.
            const QTemporaryDir withoutSettings; // the password of a folder without ruviziz.ini
            QVERIFY_THROWS_EXCEPTION(
                AppError, Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(),
                                            AccountSettings::password(withoutSettings.path())));
        }
    }

    // A backup named without a suffix gets ".mdb", the suffix restoring looks for.
    void aBackupNamedWithoutSuffixGetsMdb_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "backup1"
                                   << "backup1.mdb";
        // A name that already has a suffix, even one other than ".mdb", is written as given.
        QTest::newRow("its own suffix") << "cards.bak"
                                        << "cards.bak";
    }
    void aBackupNamedWithoutSuffixGetsMdb() {
        QFETCH(QString, given);
        QFETCH(QString, written);
        TestProgramDir dir;
        const ToolRun run = runTool({"backup", dir.file(given), dir.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("Backed up 0 card(s) to %1").arg(dir.file(written)));
        QVERIFY(QFileInfo::exists(dir.file(written)));
        // When ".mdb" was added, no file may exist under the bare name.
        if (given != written)
            QVERIFY(!QFileInfo::exists(dir.file(given)));
    }

    // Pictures gathered from anywhere, backed up with the collection and restored into a fresh
    // collection elsewhere: every card finds its picture there.
    void picturesTravelThroughABackupArchive() {
        // A folder outside the collection, where the pictures start out.
        QTemporaryDir elsewhere;
        TestProgramDir source;
        {
            Database db(source.databasePath(), Database::Mode::ReadWrite);
            storeTrickyCards(db);
            // Every picture location becomes "<elsewhere>/scan <rowid>.png". Each file is then
            // written with its own path as its content, so a restored copy can be traced back by
            // its first bytes.
            db.exec(QStringLiteral("UPDATE Card_Picture SET Picture_Location = ?"
                                   " || rowid || '.png'"),
                    {elsewhere.path() + QStringLiteral("/scan ")});
            const QStringList files = db.texts(
                QStringLiteral("SELECT Picture_Location FROM Card_Picture ORDER BY rowid"));
            QVERIFY(!files.isEmpty());
            for (const QString& file : files)
                writeFile(file, file.toUtf8());
        }
        // gather-pictures is expected to bring the pictures into the collection, which the "were
        // gathered" message confirms.
        ToolRun run = runTool({"gather-pictures", source.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("were gathered")), qPrintable(run.out));
        // A name without a suffix; backup with --with-pictures appends ".tar.gz", as the check of
        // its output shows.
        const QString archive = source.file(QStringLiteral("with pictures"));
        run = runTool({"backup", "--with-pictures", archive, source.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral(" to %1.tar.gz").arg(archive)),
                 qPrintable(run.out));

        TestProgramDir fresh;
        run = runTool({"restore", archive + QStringLiteral(".tar.gz"), fresh.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("Restored 4 card(s) and ")),
                 qPrintable(run.out));
        // Deleting the original folder means a restored picture can only have come from the
        // archive.
        QDir(elsewhere.path()).removeRecursively();
        Database db(fresh.databasePath(), Database::Mode::ReadOnly);
        const QList<QVariantList> rows =
            db.rows(QStringLiteral("SELECT Picture_Location FROM Card_Picture"));
        QVERIFY(!rows.isEmpty());
        for (const QVariantList& row : rows) {
            const QString stored = row.at(0).toString();
            // Restored locations are relative to the collection folder under "pictures/", so they
            // resolve wherever the collection is restored.
            QVERIFY2(stored.startsWith(QStringLiteral("pictures/")), qPrintable(stored));
            QVERIFY2(
                readAll(QDir(fresh.path()).filePath(stored)).startsWith(elsewhere.path().toUtf8()),
                qPrintable(stored));
        }
    }

    // While the program holds the collection, the commands say so and change nothing.
    void aHeldCollectionIsLeftAlone() {
        TestProgramDir dir;
        const QString csv = dir.file(QStringLiteral("in.csv"));
        writeFile(csv, "Name\nAlpha\n");
        // Holding an InstanceLock on the account file acts as the program holding the collection.
        // The lock lasts until the test ends, so it covers every command in the loop.
        const InstanceLock held(dir.workgroupPath());
        // The commands include ones that only read or write elsewhere. Each one must still refuse
        // with "in use".
        for (const QStringList& args :
             {QStringList{"check", dir.path()}, QStringList{"import", "csv", csv, dir.path()},
              QStringList{"export", "csv", dir.file("out.csv"), dir.path()},
              QStringList{"backup", dir.file("out.mdb"), dir.path()},
              QStringList{"backup", "--with-pictures", dir.file("out.tar.gz"), dir.path()},
              QStringList{"restore", dir.file("out.mdb"), dir.path()},
              QStringList{"gather-pictures", dir.path()},
              QStringList{"report", "inventory", "--pdf", dir.file("out.pdf"), dir.path()}}) {
            const ToolRun run = runTool(args);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(QStringLiteral("in use")), qPrintable(run.err));
        }
        QCOMPARE(cardCount(dir.databasePath()), 0);
        // None of the commands may have created any of their out.* files.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("out.*")}), QStringList());
    }

    // Another collection's files, and any file in the folder of a collection in use, are never
    // a target: that collection is left exactly as it was.
    void anotherCollectionIsNeverATarget_data() {
        QTest::addColumn<QStringList>("command"); // "OTHER/" names the other collection's folder
        QTest::addColumn<bool>("otherInUse");
        // The backup target is the other collection's own database file, which must be refused by
        // its name alone.
        QTest::newRow("backup onto its database")
            << QStringList{"backup", "OTHER/KR_VELOR.mdb"} << false;
        QTest::newRow("backup onto its database while in use")
            << QStringList{"backup", "OTHER/KR_VELOR.mdb"} << true;
        // backup appends ".mdb" to give "kr_velor.mdb". The row expects that name to be refused as
        // a collection's own even though its case differs.
        QTest::newRow("backup named without a suffix")
            << QStringList{"backup", "OTHER/kr_velor"} << false;
        QTest::newRow("export onto its account file")
            << QStringList{"export", "csv", "OTHER/KR_VELOR.mdw"} << false;
        QTest::newRow("backup into its folder while in use")
            << QStringList{"backup", "OTHER/copy.mdb"} << true;
        QTest::newRow("export into its folder while in use")
            << QStringList{"export", "xlsx", "OTHER/cards.xlsx"} << true;
        QTest::newRow("report into its folder while in use")
            << QStringList{"report", "inventory", "--pdf", "OTHER/report.pdf"} << true;
    }
    void anotherCollectionIsNeverATarget() {
        QFETCH(QStringList, command);
        QFETCH(bool, otherInUse);
        TestProgramDir dir;
        // The tool runs on dir, while every target path points into other.
        TestProgramDir other;
        // Snapshots of the other folder's file list, database and account file, compared byte for
        // byte after the run.
        const QStringList before = QDir(other.path()).entryList(QDir::Files);
        const QByteArray database = readAll(other.databasePath());
        const QByteArray account = readAll(other.workgroupPath());
        std::unique_ptr<InstanceLock> running;
        // Locks the other collection only for the rows where it is in use, so that any file in its
        // folder becomes a forbidden target.
        if (otherInUse)
            running = std::make_unique<InstanceLock>(other.workgroupPath());
        // Replaces the "OTHER/" placeholder in each word with the other collection's real folder.
        command.replaceInStrings(QStringLiteral("OTHER/"), other.path() + QLatin1Char('/'));
        const ToolRun run = runTool(command << dir.path());
        QCOMPARE(run.exitCode, 1);
        // Either refusal is accepted: a target named like one of a collection's own files, or a
        // target in the folder of a collection in use.
        QVERIFY2(run.err.contains(QStringLiteral("has the name of one of a collection's own")) ||
                     run.err.contains(QStringLiteral("in the folder of a collection that is in "
                                                     "use")),
                 qPrintable(run.err));
        QCOMPARE(QDir(other.path()).entryList(QDir::Files), before);
        QCOMPARE(readAll(other.databasePath()), database);
        QCOMPARE(readAll(other.workgroupPath()), account);
    }

    void checkTellsASoundCollectionFromOthers_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // Each damage label selects one way of preparing the database file before "check" runs.
        QTest::newRow("sound") << "" << 0 << "The collection is sound.";
        QTest::newRow("damaged") << "damaged" << 1 << "NOT sound";
        QTest::newRow("not a database") << "text" << 1 << "NOT sound";
        QTest::newRow("another database") << "other" << 1 << "Missing tables: Card_Info";
        QTest::newRow("newer") << "newer" << 1 << "newer version";
        QTest::newRow("a column missing")
            << "a column missing" << 1 << "Missing columns: Card_Info.Notes\n";
    }
    void checkTellsASoundCollectionFromOthers() {
        QFETCH(QString, damage);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        TestProgramDir dir;
        const QString file = dir.databasePath();
        if (damage == QLatin1String("damaged")) {
            // Keeps the first 4096 bytes and overwrites every later byte with the low byte of i*7.
            QByteArray bytes = readAll(file);
            for (qsizetype i = 4096; i < bytes.size(); ++i)
                bytes[i] = char(i * 7);
            writeFile(file, bytes);
        } else if (damage == QLatin1String("text")) {
            // Replaces the database with plain CSV text.
            writeFile(file, "Name,Set\nAlpha,Beta\n");
        } else if (damage == QLatin1String("other")) {
            // A valid database file that lacks the collection's tables, so check names Card_Info
            // as missing.
            QFile::remove(file);
            Database other(file, Database::Mode::Create);
            other.exec(QStringLiteral("CREATE TABLE Recipes (Name TEXT)"));
        } else if (damage == QLatin1String("newer")) {
            // A user_version of 99 makes the file look as if written by a newer version.
            Database db(file, Database::Mode::ReadWrite);
            db.setUserVersion(99);
        } else if (!damage.isEmpty()) {
            // Any other label is handed to SpoiledCollection::spoil by name, as with "a column
            // missing".
            SpoiledCollection::spoil(file, damage);
        }
        const QByteArray before = readAll(file);
        const ToolRun run = runTool({"check", dir.path()});
        QCOMPARE(run.exitCode, exitCode);
        // The verdict appears on stdout even when the exit code is 1.
        QVERIFY2(run.out.contains(says), qPrintable(run.out + run.err));
        QCOMPARE(readAll(file), before); // looked at, never changed
        // A sound collection from a default TestProgramDir reports zero cards.
        if (exitCode == 0)
            QVERIFY(run.out.contains(QStringLiteral("Cards: 0")));
    }
};

QTEST_GUILESS_MAIN(ToolExchangeTest)
#include "tst_tool_exchange.moc"
