// ruviziz-tool: the command-line companion of RUVIZIZ. It links only the core library.
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ErrorText.h"
#include "data/InstanceLock.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"
#include "data/UserFileWriter.h"
#include "exchange/CardExport.h"
#include "exchange/CardImport.h"
#include "exchange/CardListTable.h"
#include "exchange/CheckedCollection.h"
#include "exchange/CollectionBackup.h"
#include "exchange/CollectionCheck.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace {
int usage(const QString& problem = {}) {
    if (!problem.isEmpty())
        std::fprintf(stderr, "ruviziz-tool: %s\n", qPrintable(problem));
    std::fputs("usage: ruviziz-tool init [--sample[=CARDS]] DIR\n"
               "  init      create KR_VELOR.mdb and KR_VELOR.mdw in DIR (never overwrites):\n"
               "            no cards, no card sets, short neutral lookup lists\n"
               "  --sample  add invented card sets and factions and an invented sample\n"
               "            collection (default 72 cards)\n"
               "usage: ruviziz-tool report <inventory|set|needed|price|skills> [--set NAME]\n"
               "           [--needed N] [--skill A --skill B --skill C] --pdf FILE DIR\n"
               "  report    write a report of the collection in DIR to a PDF file\n"
               "usage: ruviziz-tool backup FILE DIR\n"
               "  backup    write a checked copy of the collection in DIR to FILE (FILE.mdb\n"
               "            when FILE has no suffix)\n"
               "usage: ruviziz-tool export <csv|xlsx> [--all-fields] [--semicolon] [--bom]\n"
               "           FILE DIR\n"
               "  export    write the card list (its saved columns and order) or, with\n"
               "            --all-fields, every field of every card to FILE\n"
               "usage: ruviziz-tool import csv [--map MAPPING.json] [--update]\n"
               "           [--add-missing | --store-na] [--skip-invalid] [--dry-run] FILE DIR\n"
               "  import    add the cards of a CSV file to the collection in DIR, all or none\n"
               "  --update  change the stored cards' fields that the file gives (an empty\n"
               "            cell changes nothing); default: skip cards already stored\n"
               "  --add-missing, --store-na\n"
               "            add sets and list entries that are not in the collection, or\n"
               "            store N/A for them; with neither (and no \"missing\" in the\n"
               "            mapping) such a file is not imported and they are listed\n"
               "usage: ruviziz-tool check DIR\n"
               "  check     check the collection in DIR: database check, version, tables, counts\n",
               stderr);
    return 2;
}

bool reportKind(const QString& name, ReportRequest::Kind& kind) {
    static const QMap<QString, ReportRequest::Kind> kinds{
        {QStringLiteral("inventory"), ReportRequest::Kind::Inventory},
        {QStringLiteral("set"), ReportRequest::Kind::SingleSet},
        {QStringLiteral("needed"), ReportRequest::Kind::CardsNeeded},
        {QStringLiteral("price"), ReportRequest::Kind::PriceDetail},
        {QStringLiteral("skills"), ReportRequest::Kind::SkillMatch}};
    if (!kinds.contains(name))
        return false;
    kind = kinds.value(name);
    return true;
}

// Reads "report KIND [options] --pdf FILE DIR" into a request; on a malformed line, returns
// what was wrong.
QString parseReport(QStringList args, ReportRequest& request, QString& pdf, QString& directory) {
    if (args.isEmpty())
        return QStringLiteral("missing the report kind");
    const QString kind = args.takeFirst();
    if (!reportKind(kind, request.kind))
        return QStringLiteral("unknown report '%1'").arg(kind);
    bool hasSet = false;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        const bool option = arg.startsWith(QLatin1String("--"));
        if (option && args.isEmpty())
            return QStringLiteral("%1 needs a value").arg(arg);
        if (arg == QLatin1String("--set")) {
            request.setName = args.takeFirst();
            hasSet = true;
        } else if (arg == QLatin1String("--needed")) {
            bool ok = false;
            const QString value = args.takeFirst();
            request.needed = value.toInt(&ok);
            if (!ok || request.needed < 0)
                return QStringLiteral("--needed takes a whole number of 0 or more, not '%1'")
                    .arg(value);
        } else if (arg == QLatin1String("--skill")) {
            if (request.skills.size() == 3)
                return QStringLiteral("at most three --skill options");
            request.skills << args.takeFirst();
        } else if (arg == QLatin1String("--pdf")) {
            pdf = args.takeFirst();
        } else if (option) {
            return QStringLiteral("unknown option '%1'").arg(arg);
        } else if (!directory.isEmpty()) {
            return QStringLiteral("unexpected argument '%1'").arg(arg);
        } else {
            directory = arg;
        }
    }
    request.priceBySet = request.kind == ReportRequest::Kind::PriceDetail && hasSet;
    if (request.kind == ReportRequest::Kind::SingleSet && !hasSet)
        return QStringLiteral("the set report needs --set NAME");
    if (pdf.isEmpty())
        return QStringLiteral("missing --pdf FILE");
    if (directory.isEmpty())
        return QStringLiteral("missing the collection folder DIR");
    return {};
}

void printError(const AppError& error, const QString& procedure) {
    // A collection held by the running program is busy, which says nothing to a user.
    const QString text = error.isBusy()
                             ? QStringLiteral("The collection is in use by another program or "
                                              "another copy of RUVIZIZ. Close it and try again.")
                             : ErrorText::shared(error, ErrorText::moduleLocation(procedure))
                                   .replace(ErrorText::crlf(), QStringLiteral("\n"));
    std::fprintf(stderr, "ruviziz-tool: %s\n", qPrintable(text));
}

// The collection file of DIR, or an empty string (and a message) when there is none.
QString collectionFile(const QString& directory) {
    const QString file = QDir(directory).filePath(ProgramDirectory::databaseFileName());
    if (!QFileInfo::exists(file)) {
        std::fprintf(stderr, "ruviziz-tool: no collection in %s\n", qPrintable(directory));
        return {};
    }
    return file;
}

int report(const QStringList& args) {
    ReportRequest request;
    QString pdf;
    QString directory;
    if (const QString problem = parseReport(args, request, pdf, directory); !problem.isEmpty())
        return usage(problem);
    if (collectionFile(directory).isEmpty())
        return 1;
    try {
        // Refused before the collection is even opened.
        UserFileWriter::checkTarget(pdf, CollectionFiles(directory));
        CheckedCollection collection(directory, Database::Mode::ReadWrite);
        const PreparedReport prepared = ReportService::prepare(collection.db(), request);
        ReportPdfWriter::write(prepared.document, pdf, collection.files());
        std::printf("Wrote %d page(s) to %s\n", prepared.document.pageCount(), qPrintable(pdf));
    } catch (const AppError& error) {
        printError(error, request.procedure());
        return 1;
    }
    return 0;
}

// A name without a suffix gets ".mdb", as in the program's save dialog: restoring offers only
// such files.
QString backupTarget(const QString& file) {
    return QFileInfo(file).suffix().isEmpty() ? file + QStringLiteral(".mdb") : file;
}

int backup(const QStringList& args) {
    if (args.size() != 2)
        return usage(args.size() < 2 ? QStringLiteral("backup needs FILE and DIR")
                                     : QStringLiteral("unexpected argument '%1'").arg(args.at(2)));
    const QString target = backupTarget(args.at(0));
    const QString directory = args.at(1);
    if (collectionFile(directory).isEmpty())
        return 1;
    try {
        UserFileWriter::checkTarget(target, CollectionFiles(directory));
        CheckedCollection collection(directory, Database::Mode::ReadOnly);
        const qint64 cards = CollectionBackup::write(collection.db(), target, collection.files());
        std::printf("Backed up %lld card(s) to %s\n", cards, qPrintable(target));
    } catch (const AppError& error) {
        printError(error, QStringLiteral("backup"));
        return 1;
    }
    return 0;
}

// Splits "--flag" options from the plain arguments; unknown options and a wrong number of plain
// arguments are usage errors, returned as text.
QString splitArguments(const QStringList& args, const QStringList& flags, const QStringList& valued,
                       QMap<QString, QString>& options, QStringList& plain, int plainCount) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (flags.contains(arg)) {
            options.insert(arg, QString());
        } else if (valued.contains(arg)) {
            if (i + 1 >= args.size())
                return QStringLiteral("%1 needs a value").arg(arg);
            options.insert(arg, args.at(++i));
        } else if (arg.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option '%1'").arg(arg);
        } else {
            plain << arg;
        }
    }
    if (plain.size() < plainCount)
        return QStringLiteral("missing FILE or DIR");
    if (plain.size() > plainCount)
        return QStringLiteral("unexpected argument '%1'").arg(plain.at(plainCount));
    return {};
}

int exportCards(QStringList args) {
    const QString format = args.isEmpty() ? QString() : args.takeFirst();
    if (format != QLatin1String("csv") && format != QLatin1String("xlsx"))
        return usage(QStringLiteral("export needs csv or xlsx"));
    QMap<QString, QString> options;
    QStringList plain;
    const QString problem =
        splitArguments(args, {"--all-fields", "--semicolon", "--bom"}, {}, options, plain, 2);
    if (!problem.isEmpty())
        return usage(problem);
    if (collectionFile(plain.at(1)).isEmpty())
        return 1;
    CsvOptions csv;
    csv.delimiter = options.contains(QStringLiteral("--semicolon")) ? ';' : ',';
    csv.byteOrderMark = options.contains(QStringLiteral("--bom"));
    const bool allFields = options.contains(QStringLiteral("--all-fields"));
    try {
        UserFileWriter::checkTarget(plain.at(0), CollectionFiles(plain.at(1)));
        CheckedCollection collection(plain.at(1), Database::Mode::ReadOnly);
        Database& db = collection.db();
        int rows = 0;
        if (format == QLatin1String("csv") && allFields)
            rows = CardExport::writeAllFieldsCsv(db, {}, plain.at(0), csv, collection.files());
        else if (format == QLatin1String("csv"))
            rows = CardExport::writeCsv(CardListTable::stored(db), plain.at(0), csv,
                                        collection.files());
        else
            rows = CardExport::writeXlsx(allFields ? CardExport::allFields(db)
                                                   : CardListTable::stored(db),
                                         plain.at(0), collection.files());
        std::printf("Exported %d card(s) to %s\n", rows, qPrintable(plain.at(0)));
    } catch (const AppError& error) {
        printError(error, QStringLiteral("export"));
        return 1;
    }
    return 0;
}

// What a mapping file holds instead of an object: its syntax error, or what it is.
QString notAnObject(const QJsonDocument& document, const QJsonParseError& parsed) {
    if (parsed.error != QJsonParseError::NoError)
        return QStringLiteral("%1 at character %2").arg(parsed.errorString()).arg(parsed.offset);
    return document.isArray() ? QStringLiteral("it holds a list ([...])")
                              : QStringLiteral("it holds a single value");
}

ImportMapping importMapping(const QMap<QString, QString>& options, const CsvSource& source) {
    ImportMapping mapping = ImportMapping::guessed(source.headers());
    // The tool cannot ask: without an option (or a mapping file that says), nothing is guessed.
    mapping.missing = ImportMapping::Missing::Undecided;
    if (options.contains(QStringLiteral("--map"))) {
        QFile file(options.value(QStringLiteral("--map")));
        if (!file.open(QIODevice::ReadOnly))
            throw AppError::program(AppError::FileAccess,
                                    QStringLiteral("The mapping %1 could not be read: %2")
                                        .arg(file.fileName(), file.errorString()));
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
        if (!document.isObject())
            throw AppError::program(AppError::FileAccess,
                                    QStringLiteral("The mapping %1 is not a JSON object: %2. A "
                                                   "mapping looks like {\"columns\": "
                                                   "[\"Card_Name\", \"\", \"Owned_1\"]}.")
                                        .arg(file.fileName(), notAnObject(document, parsed)));
        mapping = ImportMapping::fromJson(document.object());
    }
    if (options.contains(QStringLiteral("--update")))
        mapping.existing = ImportMapping::Existing::Update;
    if (options.contains(QStringLiteral("--add-missing")))
        mapping.missing = ImportMapping::Missing::AddEntries;
    else if (options.contains(QStringLiteral("--store-na")))
        mapping.missing = ImportMapping::Missing::StoreNA;
    if (options.contains(QStringLiteral("--skip-invalid")))
        mapping.skipInvalidRows = true;
    return mapping;
}

// Values not in their lists, with no choice made: listed, and nothing imported.
int refuseUndecided(const QList<ImportMissingEntry>& entries) {
    std::fprintf(stderr,
                 "ruviziz-tool: nothing was imported: the file holds %lld value(s) that are not "
                 "in the collection's lists:\n",
                 static_cast<long long>(entries.size()));
    for (const ImportMissingEntry& entry : entries)
        std::fprintf(stderr, "  %s\n", qPrintable(entry.text()));
    std::fputs("use --add-missing to add them or --store-na to store N/A\n", stderr);
    return 1;
}

int importCards(QStringList args) {
    if (args.isEmpty() || args.takeFirst() != QLatin1String("csv"))
        return usage(QStringLiteral("import needs csv"));
    QMap<QString, QString> options;
    QStringList plain;
    const QString problem = splitArguments(
        args, {"--update", "--add-missing", "--store-na", "--skip-invalid", "--dry-run"}, {"--map"},
        options, plain, 2);
    if (!problem.isEmpty())
        return usage(problem);
    if (options.contains(QStringLiteral("--add-missing")) &&
        options.contains(QStringLiteral("--store-na")))
        return usage(QStringLiteral("--add-missing and --store-na exclude each other"));
    if (collectionFile(plain.at(1)).isEmpty())
        return 1;
    try {
        const CsvSource source = CsvSource::open(plain.at(0));
        std::printf("Encoding: %s\n", qPrintable(source.encodingName()));
        const ImportMapping mapping = importMapping(options, source);
        CheckedCollection collection(plain.at(1), Database::Mode::ReadWrite);
        CardImport import(collection.db(), source, mapping);
        const ImportSummary summary = import.run({}, options.contains(QStringLiteral("--dry-run")));
        if (!summary.undecided.isEmpty())
            return refuseUndecided(summary.undecided);
        std::printf("%s\n", qPrintable(summary.text()));
    } catch (const AppError& error) {
        printError(error, QStringLiteral("import"));
        return 1;
    }
    return 0;
}

int check(const QStringList& args) {
    if (args.size() != 1)
        return usage(args.isEmpty() ? QStringLiteral("check needs DIR")
                                    : QStringLiteral("unexpected argument '%1'").arg(args.at(1)));
    const QString file = collectionFile(args.at(0));
    if (file.isEmpty())
        return 1;
    try {
        const InstanceLock lock(QDir(args.at(0)).filePath(ProgramDirectory::workgroupFileName()));
        const CollectionCheckResult result = CollectionCheck::run(file);
        std::printf("%s\n", qPrintable(result.text()));
        return result.sound ? 0 : 1;
    } catch (const AppError& error) {
        printError(error, QStringLiteral("check"));
        return 1;
    }
}

int init(const QStringList& args) {
    CollectionInitializer::Options options;
    QString directory;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--sample")) {
            options.sampleCards = SampleCollection::defaultCards;
        } else if (arg.startsWith(QLatin1String("--sample="))) {
            bool ok = false;
            options.sampleCards = arg.mid(9).toInt(&ok);
            if (!ok || options.sampleCards < 0)
                return usage(
                    QStringLiteral("--sample= takes a number of cards, not '%1'").arg(arg.mid(9)));
        } else if (arg.startsWith(QLatin1String("-"))) {
            return usage(QStringLiteral("unknown option '%1'").arg(arg));
        } else if (!directory.isEmpty()) {
            return usage(QStringLiteral("unexpected argument '%1'").arg(arg));
        } else {
            directory = arg;
        }
    }
    if (directory.isEmpty())
        return usage(QStringLiteral("missing the folder DIR"));
    try {
        CollectionInitializer::create(directory, options);
    } catch (const AppError& error) {
        std::fprintf(stderr, "ruviziz-tool: %s\n", qPrintable(error.description()));
        return 1;
    }
    std::printf("Created a new collection in %s\n", qPrintable(directory));
    return 0;
}
// An argument whose bytes are not text in the file name encoding would name another file or
// folder once decoded: refused, naming it as decoded.
bool argumentsAreText(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString decoded = QFile::decodeName(bytes);
        if (QFile::encodeName(decoded) != bytes) {
            std::fprintf(stderr,
                         "ruviziz-tool: the argument '%s' holds bytes that are not UTF-8 text, so "
                         "no file or folder can be named by it exactly; rename it\n",
                         qPrintable(decoded));
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    if (!argumentsAreText(argc, argv))
        return 1;
    if (argc > 1 && qstrcmp(argv[1], "report") == 0) {
        // Reports lay text out with fonts, which needs the GUI application, but no screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return report(QCoreApplication::arguments().mid(2));
    }
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("init"))
        return init(args);
    if (command == QLatin1String("backup"))
        return backup(args);
    if (command == QLatin1String("export"))
        return exportCards(args);
    if (command == QLatin1String("import"))
        return importCards(args);
    if (command == QLatin1String("check"))
        return check(args);
    return usage(QStringLiteral("unknown command '%1'").arg(command));
}
