// How ruviziz-tool reads a command's options and plain arguments, and the words it uses for a
// malformed line.
#include "exchange/ToolArguments.h"

#include <QTest>

namespace {
// The options of "import csv", plus a repeatable valued option as "report" has.
void declareImportLike(ToolArguments& line) {
    // Only flags and valued options are declared here. refuseSingleDash is not called, so in these
    // tests a word starting with one dash counts as a plain argument.
    line.addFlag(QStringLiteral("update"));
    line.addFlag(QStringLiteral("dry-run"));
    line.addValued(QStringLiteral("map"));
    line.addValued(QStringLiteral("skill"));
}
} // namespace

// Checks parse's result against an expected problem text, where an empty text means the line was
// accepted. It then checks which words became plain arguments and which were consumed as option
// values.
class ToolArgumentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the words, the expected problem text, the plain arguments in order and the
    // value read for --map. The last two matter only when the problem is empty, because the test
    // returns early otherwise.
    void linesAreReadOrRefused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("plain");
        QTest::addColumn<QString>("map");
        QTest::newRow("options anywhere")
            << QStringList{"--update", "a.csv", "--map", "m.json", "DIR"} << QString()
            << QStringList{"a.csv", "DIR"} << "m.json";
        // A repeated valued option is expected to leave its last value for value(): here "two"
        // wins over "one", and neither value appears among the plain arguments.
        QTest::newRow("the last value counts")
            << QStringList{"--map", "one", "--map", "two", "a", "b"} << QString()
            << QStringList{"a", "b"} << "two";
        // The word right after a valued option is consumed as its value even when it starts with
        // "--". So "--update" here is a value, not an unknown option and not a plain argument.
        QTest::newRow("a value may look like an option")
            << QStringList{"--map", "--update", "a"} << QString() << QStringList{"a"} << "--update";
        QTest::newRow("a value may be a lone double dash")
            << QStringList{"--map", "--", "a"} << QString() << QStringList{"a"} << "--";
        // A single dash, or a word starting with one dash, is kept as a plain argument in the
        // order given. That allows file names such as "-cards.csv".
        QTest::newRow("a file may start with one dash")
            << QStringList{"-cards.csv", "-", "DIR"} << QString()
            << QStringList{"-cards.csv", "-", "DIR"} << QString();
        QTest::newRow("a single-dash value")
            << QStringList{"--map", "-m.json", "a"} << QString() << QStringList{"a"} << "-m.json";
        // A refused line is reported by its first unknown word; plain() and value() are not
        // compared for such rows.
        QTest::newRow("unknown option") << QStringList{"a", "--tab", "b"}
                                        << "unknown option '--tab'" << QStringList() << QString();
        // Parsing reports the first unknown option and names no later one, so "--tab" is never
        // mentioned.
        QTest::newRow("the first unknown option is named")
            << QStringList{"--pfd", "x", "--tab"} << "unknown option '--pfd'" << QStringList()
            << QString();
        // "--name=value" is not split at the "=": the whole word is reported as an unknown option.
        QTest::newRow("no value syntax with =")
            << QStringList{"--map=m.json", "a"} << "unknown option '--map=m.json'" << QStringList()
            << QString();
        // A bare "--" is not an end-of-options marker and is refused like any other unknown
        // option. The only exception is directly after a valued option, as in the row above, where
        // it is taken as the value.
        QTest::newRow("no end of options")
            << QStringList{"a", "--", "b"} << "unknown option '--'" << QStringList() << QString();
        // A valued option that ends the line has no word left to consume, so it gets its own
        // message instead of "unknown option".
        QTest::newRow("value missing at the end")
            << QStringList{"a", "b", "--map"} << "--map needs a value" << QStringList()
            << QString();
        QTest::newRow("a flag is not a value option")
            << QStringList{"--update=yes", "a"} << "unknown option '--update=yes'" << QStringList()
            << QString();
    }
    // A fresh ToolArguments is made for each row, so nothing read for one row can leak into the
    // next.
    void linesAreReadOrRefused() {
        QFETCH(QStringList, args);
        QFETCH(QString, problem);
        QFETCH(QStringList, plain);
        QFETCH(QString, map);
        ToolArguments line;
        declareImportLike(line);
        QCOMPARE(line.parse(args), problem);
        // After a refusal, plain() and value() are not looked at, which is why the refused rows
        // leave those columns empty.
        if (!problem.isEmpty())
            return;
        QCOMPARE(line.plain(), plain);
        QCOMPARE(line.value(QStringLiteral("map")), map);
    }

    // values() is expected to keep every occurrence of a repeatable option in the order given.
    // This includes "-Odd", which is consumed as a value because it follows --skill, and the flag
    // between them does not interrupt the collection.
    void flagsAndRepeatedValues() {
        ToolArguments line;
        declareImportLike(line);
        QCOMPARE(
            line.parse({"--skill", "Honor", "a", "--dry-run", "--skill", "-Odd", "--skill", "Law"}),
            QString());
        QVERIFY(line.isSet(QStringLiteral("dry-run")));
        QVERIFY(!line.isSet(QStringLiteral("update")));
        QCOMPARE(line.values(QStringLiteral("skill")), QStringList({"Honor", "-Odd", "Law"}));
        QCOMPARE(line.plain(), QStringList{"a"});
    }

    // "init" has no file arguments that could start with a dash: "-x" is a mistyped option.
    void aCommandMayRefuseSingleDashArguments() {
        ToolArguments line;
        // After refuseSingleDash, "DIR" is still accepted as plain. The next word starting with
        // one dash is reported in the same words as an unknown long option.
        line.refuseSingleDash();
        QCOMPARE(line.parse({"DIR", "-sample"}), QStringLiteral("unknown option '-sample'"));
    }

    // expectPlain is checked separately from parse: each row's words all parse cleanly, and only
    // the count of plain arguments is judged.
    void theNumberOfPlainArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("problem");
        QTest::newRow("too few") << QStringList{"a"} << "missing FILE or DIR";
        QTest::newRow("exact") << QStringList{"a", "b"} << QString();
        // With two expected, the third plain word is named as unexpected. Here that is "-c", which
        // counts as plain because no option and no refuseSingleDash is declared.
        QTest::newRow("too many") << QStringList{"a", "b", "-c", "d"} << "unexpected argument '-c'";
    }
    void theNumberOfPlainArguments() {
        QFETCH(QStringList, args);
        QFETCH(QString, problem);
        ToolArguments line;
        // No options are declared, so every word, "-c" included, lands in plain. expectPlain is
        // called only after parse has succeeded.
        QCOMPARE(line.parse(args), QString());
        // expectPlain returns the caller's own message when there are too few plain words, and an
        // empty text when the count is exact.
        QCOMPARE(line.expectPlain(2, QStringLiteral("missing FILE or DIR")), problem);
    }
};

QTEST_GUILESS_MAIN(ToolArgumentsTest)
#include "tst_tool_arguments.moc"
