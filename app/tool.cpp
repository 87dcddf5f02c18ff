// ruviziz-tool: the command-line companion of RUVIZIZ. It links only the core library.
#include "collection/CheckedCollection.h"
#include "collection/CollectionBackup.h"
#include "collection/CollectionCheck.h"
#include "collection/CollectionRestore.h"
#include "collection/InstanceLock.h"
#include "collection/PictureArchive.h"
#include "collection/PictureGathering.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/CollectionInitializer.h"
#include "data/Currency.h"
#include "data/Database.h"
#include "data/ErrorText.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"
#include "data/UserFileWriter.h"
#include "exchange/CardExport.h"
#include "exchange/CardImport.h"
#include "exchange/CardListTable.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"
#include "exchange/ReportRows.h"
#include "exchange/ToolArguments.h"
#include "history/ValueHistory.h"
#include "reports/ChecklistRows.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <optional>

namespace {
// Every command's usage: on the standard error after a mistake, on the standard output when
// asked for with --help.
void printUsage(FILE* to) {
    std::fputs("usage: ruviziz-tool init [--sample[=CARDS]] DIR\n"
               "       ruviziz-tool init --account-only DIR\n"
               "  init      create KR_VELOR.mdb and KR_VELOR.mdw in DIR (never overwrites):\n"
               "            no cards, no card sets, short neutral lookup lists\n"
               "  --sample  add invented card sets and factions and an invented sample\n"
               "            collection (default 72 cards)\n"
               "  --account-only\n"
               "            create only a new KR_VELOR.mdw beside the KR_VELOR.mdb in DIR,\n"
               "            whose account file was lost (the collection is not touched)\n"
               "usage: ruviziz-tool report\n"
               "           <inventory|set|needed|price|skills|wants|trades|checklist>\n"
               "           [--set NAME] [--needed N] [--skill A --skill B --skill C]\n"
               "           (--pdf FILE | --csv FILE)\n"
               "           DIR\n"
               "  report    write a report of the collection in DIR to a PDF file, or its\n"
               "            rows to a CSV file; set and\n"
               "            checklist (a set's cards to tick off) need --set NAME\n"
               "usage: ruviziz-tool backup [--with-pictures] FILE DIR\n"
               "  backup    write a checked copy of the collection in DIR to FILE (FILE.mdb\n"
               "            when FILE has no suffix)\n"
               "  --with-pictures\n"
               "            write one archive holding the copy and the pictures folder\n"
               "            (FILE.tar.gz when FILE has no suffix)\n"
               "usage: ruviziz-tool restore FILE DIR\n"
               "  restore   put the backup FILE (a collection or an archive with pictures) in\n"
               "            the place of the collection in DIR, which is kept in DIR/backups\n"
               "usage: ruviziz-tool gather-pictures DIR\n"
               "  gather-pictures\n"
               "            copy every picture stored by an absolute path into DIR/pictures\n"
               "            and store it by its relative path\n"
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
               "usage: ruviziz-tool snapshot DIR\n"
               "  snapshot  record today's value of the collection in DIR and of each of its\n"
               "            sets in its value history (again today: replaces today's)\n"
               "usage: ruviziz-tool check DIR\n"
               "  check     check the collection in DIR: database check, version, tables, counts\n",
               to);
    // The conventions line is written after the command block, so the text ends with it on both
    // streams.
    std::fputs("usage: ruviziz-tool --help | --version\n", to);
}

// Reports a command-line mistake: first the problem line (skipped when empty, as when no command
// is given), then the full usage on standard error. Every caller returns the 2 directly as its
// exit code.
int usage(const QString& problem = {}) {
    if (!problem.isEmpty())
        std::fprintf(stderr, "ruviziz-tool: %s\n", qPrintable(problem));
    printUsage(stderr);
    return 2;
}

// --help and --version, as every command-line program answers them: on the standard output,
// with success.
std::optional<int> answeredConventions(const QString& command) {
    // The bare word "help" counts as well as "--help" and "-h". A value means the tool must exit
    // with it; nullopt means the word is a command for main to dispatch.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        printUsage(stdout);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        // The three numbers are joined with dots, so 2, 0 and 1 print "ruviziz-tool (RUVIZIZ)
        // 2.0.1".
        std::printf("ruviziz-tool (RUVIZIZ) %s\n", qPrintable(QStringLiteral("%1.%2.%3")
                                                                  .arg(RUVIZIZ_VERSION_MAJOR)
                                                                  .arg(RUVIZIZ_VERSION_MINOR)
                                                                  .arg(RUVIZIZ_VERSION_PATCH)));
        return 0;
    }
    return std::nullopt;
}

// Maps the word given on the command line to a report kind by exact, case-sensitive match. On an
// unknown word, kind is left as it was and false is returned. The map is built once, on first use.
bool reportKind(const QString& name, ReportRequest::Kind& kind) {
    static const QMap<QString, ReportRequest::Kind> kinds{
        {QStringLiteral("inventory"), ReportRequest::Kind::Inventory},
        {QStringLiteral("set"), ReportRequest::Kind::SingleSet},
        {QStringLiteral("needed"), ReportRequest::Kind::CardsNeeded},
        {QStringLiteral("price"), ReportRequest::Kind::PriceDetail},
        {QStringLiteral("skills"), ReportRequest::Kind::SkillMatch},
        {QStringLiteral("wants"), ReportRequest::Kind::WantList},
        {QStringLiteral("trades"), ReportRequest::Kind::TradeList},
        {QStringLiteral("checklist"), ReportRequest::Kind::Checklist}};
    if (!kinds.contains(name))
        return false;
    kind = kinds.value(name);
    return true;
}

// Every failure of a collection command is reported here on standard error with the tool's prefix.
// Other errors get the shared error text placed at the module location of procedure, with its CRLF
// line breaks turned into plain newlines for the terminal.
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
    // Only the file's existence is tested here; whether it is a usable collection is left to
    // CheckedCollection.
    const QString file = QDir(directory).filePath(ProgramDirectory::databaseFileName());
    if (!QFileInfo::exists(file)) {
        std::fprintf(stderr, "ruviziz-tool: no collection in %s\n", qPrintable(directory));
        return {};
    }
    return file;
}

// How a command uses the collection in a folder.
struct CollectionUse {
    // The folder given on the command line that holds the collection.
    QString directory;
    // Read-only unless the command sets ReadWrite.
    Database::Mode mode = Database::Mode::ReadOnly;
    QString procedure; // named in an error's text
    QString target;    // a file the command writes, or empty
};

// Every command that works on a collection opens it here: a folder without a collection, a
// target that is one of the collection's files (refused before the collection is even opened)
// and a collection that fails the start-up checks (CheckedCollection) end the command with exit
// code 1 and a message. `prepare` runs before the collection is opened (reading an input file
// that may be refused); `run` returns the exit code.
int withCollection(const CollectionUse& use, const std::function<void()>& prepare,
                   const std::function<int(CheckedCollection&)>& run) {
    // collectionFile has already printed the message, so this only returns 1.
    if (collectionFile(use.directory).isEmpty())
        return 1;
    try {
        // The target is checked against CollectionFiles built from the folder alone, because the
        // collection is not open yet.
        if (!use.target.isEmpty())
            UserFileWriter::checkTarget(use.target, CollectionFiles(use.directory));
        // An empty prepare is skipped. An AppError thrown from prepare is caught below like any
        // other, and run is never reached.
        if (prepare)
            prepare();
        // The collection lives only for this block: it is destroyed when run returns or throws.
        CheckedCollection collection(use.directory, use.mode);
        // run's own exit code passes straight through, including 2 for a mistake that only the
        // collection can reveal, such as an unknown set name.
        return run(collection);
    } catch (const AppError& error) {
        // Errors from checkTarget, prepare, opening the collection or run all end as exit code 1.
        // Exceptions that are not AppError are not caught here.
        printError(error, use.procedure);
        return 1;
    }
}

// A checklist is of a set the collection has, named as the collection spells it; any other name
// is a mistake on the command line (exit code 2), said so before a page is written.
bool knownSet(CheckedCollection& collection, ReportRequest& request) {
    // storedSetName gives the collection's own spelling of the name, or nothing when no set
    // matches. The request is rewritten to that spelling so that the report works with it.
    const std::optional<QString> stored =
        ChecklistRows::storedSetName(collection.db(), request.setName);
    if (!stored) {
        std::fprintf(stderr, "ruviziz-tool: the collection has no card set named '%s'\n",
                     qPrintable(request.setName));
        return false;
    }
    request.setName = *stored;
    return true;
}

// The kind word must come first, followed by options and exactly one folder. Every check on the
// line runs before the collection is opened, so each mistake returns 2 from usage without touching
// DIR.
int report(QStringList args) {
    ReportRequest request;
    if (args.isEmpty())
        return usage(QStringLiteral("missing the report kind"));
    const QString kind = args.takeFirst();
    if (!reportKind(kind, request.kind))
        return usage(QStringLiteral("unknown report '%1'").arg(kind));
    ToolArguments line;
    // Each of these options takes a value. --skill may repeat, and values() collects every
    // occurrence in order.
    line.addValued(QStringLiteral("set"));
    line.addValued(QStringLiteral("needed"));
    line.addValued(QStringLiteral("skill"));
    line.addValued(QStringLiteral("pdf"));
    line.addValued(QStringLiteral("csv"));
    if (const QString problem = line.parse(args); !problem.isEmpty())
        return usage(problem);
    // Whether --set was given is kept apart from its value. The checks below ask whether the
    // option is present, not whether the name is empty.
    const bool hasSet = line.isSet(QStringLiteral("set"));
    request.setName = line.value(QStringLiteral("set"));
    if (line.isSet(QStringLiteral("needed"))) {
        bool ok = false;
        const QString value = line.value(QStringLiteral("needed"));
        // "--needed 4" gives 4. Text such as "4x" fails toInt, and "-1" parses but is refused by
        // the check below.
        request.needed = value.toInt(&ok);
        if (!ok || request.needed < 0)
            return usage(
                QStringLiteral("--needed takes a whole number of 0 or more, not '%1'").arg(value));
    }
    request.skills = line.values(QStringLiteral("skill"));
    // Four --skill options are refused. Skills are read for every kind of report.
    if (request.skills.size() > 3)
        return usage(QStringLiteral("at most three --skill options"));
    // plain() holds the arguments that are not options. Only DIR is allowed, so a second one, such
    // as a word after DIR, is named in the message.
    if (line.plain().size() > 1)
        return usage(QStringLiteral("unexpected argument '%1'").arg(line.plain().at(1)));
    // For the price report, --set switches on pricing by set. The set and checklist reports cannot
    // do without it.
    request.priceBySet = request.kind == ReportRequest::Kind::PriceDetail && hasSet;
    if (request.kind == ReportRequest::Kind::SingleSet && !hasSet)
        return usage(QStringLiteral("the set report needs --set NAME"));
    if (request.kind == ReportRequest::Kind::Checklist && !hasSet)
        return usage(QStringLiteral("the checklist needs --set NAME"));
    const QString pdf = line.value(QStringLiteral("pdf"));
    const QString csv = line.value(QStringLiteral("csv"));
    // Emptiness must differ: with neither --pdf nor --csv, the first message is used; with both,
    // the second.
    if (pdf.isEmpty() == csv.isEmpty())
        return usage(pdf.isEmpty() ? QStringLiteral("missing --pdf FILE (or --csv FILE)")
                                   : QStringLiteral("give --pdf FILE or --csv FILE, not both"));
    if (line.plain().isEmpty())
        return usage(QStringLiteral("missing the collection folder DIR"));
    // Whichever output file was chosen becomes the target that withCollection checks against the
    // collection's files.
    const QString target = pdf.isEmpty() ? csv : pdf;
    return withCollection(
        {line.plain().at(0), Database::Mode::ReadWrite, request.procedure(), target}, {},
        [&](CheckedCollection& collection) {
            // An unknown set is refused with 2 before ReportService runs, so no page or row is
            // written.
            if (request.kind == ReportRequest::Kind::Checklist && !knownSet(collection, request))
                return 2;
            const PreparedReport prepared = ReportService::prepare(collection.db(), request);
            if (!csv.isEmpty()) {
                // The report's rows as the preview's Save as CSV writes them.
                const int rows =
                    CardExport::writeCsv(ReportRows::table(collection.db(), request.reportName()),
                                         csv, CsvOptions{}, collection.files());
                // The count printed is the one writeCsv returns.
                std::printf("Wrote %d row(s) to %s\n", rows, qPrintable(csv));
                return 0;
            }
            ReportPdfWriter::write(prepared.document, pdf, collection.files());
            // The page count comes from the prepared document that was just written.
            std::printf("Wrote %d page(s) to %s\n", prepared.document.pageCount(), qPrintable(pdf));
            return 0;
        });
}

// A name without a suffix gets ".mdb", as in the program's save dialog: restoring offers only
// such files.
int snapshot(const QStringList& args) {
    // Takes no options. expectPlain runs only when parsing succeeded, so the first problem found
    // is the one reported.
    ToolArguments line;
    QString problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(1, QStringLiteral("snapshot needs DIR"));
    if (!problem.isEmpty())
        return usage(problem);
    return withCollection(
        {line.plain().at(0), Database::Mode::ReadWrite, QStringLiteral("snapshot"), {}}, {},
        [](CheckedCollection& collection) {
            Database& db = collection.db();
            ValueHistory history(db);
            const QDate today = QDate::currentDate();
            // Recording today a second time replaces today's entry instead of adding another.
            history.record(today);
            // The printed figures come from the last point of the series once today's entry has
            // been recorded.
            const ValuePoint all = history.series().last();
            std::printf("Recorded %s: %lld card(s), %lld copies, %s\n",
                        qPrintable(ValueHistory::dayText(today)), all.cards, all.copies,
                        qPrintable(Currency::stored(db).formatCents(all.valueCents)));
            return 0;
        });
}

// QFileInfo::suffix decides this: "copy" becomes "copy.mdb", but "copy.2" has the suffix "2" and
// is used as it stands.
QString backupTarget(const QString& file, const QString& suffix) {
    return QFileInfo(file).suffix().isEmpty() ? file + QLatin1Char('.') + suffix : file;
}

int backup(const QStringList& args) {
    ToolArguments line;
    line.addFlag(QStringLiteral("with-pictures"));
    QString problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(2, QStringLiteral("backup needs FILE and DIR"));
    if (!problem.isEmpty())
        return usage(problem);
    const bool pictures = line.isSet(QStringLiteral("with-pictures"));
    // The added suffix depends on --with-pictures: the archive's own suffix, or "mdb" for a plain
    // copy.
    const QString target = backupTarget(line.plain().at(0), pictures ? PictureArchive::suffix()
                                                                     : QStringLiteral("mdb"));
    return withCollection(
        {line.plain().at(1), Database::Mode::ReadOnly, QStringLiteral("backup"), target}, {},
        [&](CheckedCollection& collection) {
            if (pictures) {
                // write reports how many cards and pictures went into the archive, and both counts
                // are printed.
                const PictureArchive::Written written =
                    PictureArchive::write(collection.db(), target, collection.files());
                std::printf("Backed up %lld card(s) and %d picture(s) to %s\n", written.cards,
                            written.pictures, qPrintable(target));
                return 0;
            }
            const qint64 cards =
                CollectionBackup::write(collection.db(), target, collection.files());
            std::printf("Backed up %lld card(s) to %s\n", cards, qPrintable(target));
            return 0;
        });
}

// As File > Restore Collection does: the backup (a collection, or an archive with pictures) is
// checked, the collection kept in the backups folder, and the copy renamed in under the lock.
int restore(const QStringList& args) {
    ToolArguments line;
    QString problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(2, QStringLiteral("restore needs FILE and DIR"));
    if (!problem.isEmpty())
        return usage(problem);
    const QString file = line.plain().at(0);
    // source starts default-built and is filled by open inside the lambda. The catch block below
    // discards it when open or any later step fails.
    CollectionRestore::Source source;
    return withCollection(
        {line.plain().at(1), Database::Mode::ReadWrite, QStringLiteral("restore"), {}}, {},
        [&](CheckedCollection& collection) {
            // The path is read while the database is still open, because it is needed for replace
            // after closeDatabase.
            const QString collectionFile = collection.db().path();
            try {
                source = CollectionRestore::open(collection.db(), file);
                const CollectionRestore::Prepared prepared =
                    CollectionRestore::prepare(collection.db(), source);
                // The database is closed while the CheckedCollection itself stays in scope. Only
                // then does replace put the prepared copy at the path read above.
                collection.closeDatabase();
                CollectionRestore::replace(prepared, collectionFile);
                std::printf("Restored %lld card(s)", prepared.cards);
                // The picture count is printed only when the prepared restore carries pictures,
                // and it is taken from the source.
                if (!prepared.pictures.isEmpty())
                    std::printf(" and %d picture(s)", source.pictureCount);
                std::printf(" from %s; the collection before it is in %s\n", qPrintable(file),
                            qPrintable(QFileInfo(prepared.keptBackup).absolutePath()));
            } catch (...) {
                CollectionRestore::discard(source);
                throw;
            }
            return 0;
        });
}

int gatherPictures(const QStringList& args) {
    ToolArguments line;
    QString problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(1, QStringLiteral("gather-pictures needs DIR"));
    if (!problem.isEmpty())
        return usage(problem);
    return withCollection(
        {line.plain().at(0), Database::Mode::ReadWrite, QStringLiteral("gather-pictures"), {}}, {},
        [](CheckedCollection& collection) {
            const PictureGathering::Result result = PictureGathering::run(collection.db());
            // The result's CRLF line breaks are turned into plain newlines for the terminal.
            std::printf("%s\n", qPrintable(result.text().replace(QStringLiteral("\r\n"),
                                                                 QStringLiteral("\n"))));
            return 0;
        });
}

int exportCards(QStringList args) {
    // The format must be the first word. With no arguments, the empty format fails the test below,
    // and the command returns 2.
    const QString format = args.isEmpty() ? QString() : args.takeFirst();
    if (format != QLatin1String("csv") && format != QLatin1String("xlsx"))
        return usage(QStringLiteral("export needs csv or xlsx"));
    ToolArguments line;
    line.addFlag(QStringLiteral("all-fields"));
    line.addFlag(QStringLiteral("semicolon"));
    line.addFlag(QStringLiteral("bom"));
    QString problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(2, QStringLiteral("missing FILE or DIR"));
    if (!problem.isEmpty())
        return usage(problem);
    const QString file = line.plain().at(0);
    CsvOptions csv;
    // --semicolon and --bom are accepted with xlsx too, but only the CSV writers below receive
    // these options.
    csv.delimiter = line.isSet(QStringLiteral("semicolon")) ? ';' : ',';
    csv.byteOrderMark = line.isSet(QStringLiteral("bom"));
    const bool allFields = line.isSet(QStringLiteral("all-fields"));
    return withCollection(
        {line.plain().at(1), Database::Mode::ReadOnly, QStringLiteral("export"), file}, {},
        [&](CheckedCollection& collection) {
            Database& db = collection.db();
            int rows = 0;
            // There are three paths: CSV with all fields, CSV with the saved card-list columns, or
            // XLSX built from either table. The XLSX writer receives the collection's stored
            // currency instead of the CSV options.
            if (format == QLatin1String("csv") && allFields)
                rows = CardExport::writeAllFieldsCsv(db, {}, file, csv, collection.files());
            else if (format == QLatin1String("csv"))
                rows =
                    CardExport::writeCsv(CardListTable::stored(db), file, csv, collection.files());
            else
                rows = CardExport::writeXlsx(allFields ? CardExport::allFields(db)
                                                       : CardListTable::stored(db),
                                             file, Currency::stored(db), collection.files());
            std::printf("Exported %d card(s) to %s\n", rows, qPrintable(file));
            return 0;
        });
}

// What a mapping file holds instead of an object: its syntax error, or what it is.
QString notAnObject(const QJsonDocument& document, const QJsonParseError& parsed) {
    // A file holding [1, 2] parses without error and gets the list wording. A bare number or
    // string gets the single-value wording. Only real syntax errors report a position.
    if (parsed.error != QJsonParseError::NoError)
        return QStringLiteral("%1 at character %2").arg(parsed.errorString()).arg(parsed.offset);
    return document.isArray() ? QStringLiteral("it holds a list ([...])")
                              : QStringLiteral("it holds a single value");
}

ImportMapping importMapping(const ToolArguments& line, const CsvSource& source) {
    // The mapping starts as a guess from the CSV headers. A mapping file, when given, replaces
    // that guess entirely, its "missing" choice included. The options below then override it.
    ImportMapping mapping = ImportMapping::guessed(source.headers());
    // The tool cannot ask: without an option (or a mapping file that says), nothing is guessed.
    mapping.missing = ImportMapping::Missing::Undecided;
    if (line.isSet(QStringLiteral("map"))) {
        QFile file(line.value(QStringLiteral("map")));
        // This runs inside withCollection's prepare, so the AppError ends the command with exit
        // code 1 before the collection is opened.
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
    // Each option only sets its choice and never clears one that the mapping file made. Both
    // --add-missing and --store-na together are refused earlier, in importCards.
    if (line.isSet(QStringLiteral("update")))
        mapping.existing = ImportMapping::Existing::Update;
    if (line.isSet(QStringLiteral("add-missing")))
        mapping.missing = ImportMapping::Missing::AddEntries;
    else if (line.isSet(QStringLiteral("store-na")))
        mapping.missing = ImportMapping::Missing::StoreNA;
    if (line.isSet(QStringLiteral("skip-invalid")))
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
    // The exit code is 1, not 2: the command line was valid, but the file's values need a choice.
    return 1;
}

int importCards(QStringList args) {
    // takeFirst runs only when the list is not empty, so a bare "import" reaches usage without
    // error.
    if (args.isEmpty() || args.takeFirst() != QLatin1String("csv"))
        return usage(QStringLiteral("import needs csv"));
    ToolArguments line;
    for (const char* flag : {"update", "add-missing", "store-na", "skip-invalid", "dry-run"})
        line.addFlag(QLatin1String(flag));
    line.addValued(QStringLiteral("map"));
    QString problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(2, QStringLiteral("missing FILE or DIR"));
    if (!problem.isEmpty())
        return usage(problem);
    // This conflict is refused before the file or the collection is read.
    if (line.isSet(QStringLiteral("add-missing")) && line.isSet(QStringLiteral("store-na")))
        return usage(QStringLiteral("--add-missing and --store-na exclude each other"));
    // Stays empty until prepare fills it. run dereferences it, relying on withCollection to call
    // prepare first and to skip run when prepare throws.
    std::optional<CsvSource> source;
    ImportMapping mapping;
    return withCollection(
        {line.plain().at(1), Database::Mode::ReadWrite, QStringLiteral("import"), {}},
        [&] {
            // The file and its mapping are read before the collection is touched.
            source.emplace(CsvSource::open(line.plain().at(0)));
            // The detected encoding is printed before any mapping or import work.
            std::printf("Encoding: %s\n", qPrintable(source->encodingName()));
            mapping = importMapping(line, *source);
        },
        [&](CheckedCollection& collection) {
            CardImport import(collection.db(), *source, mapping);
            // The second argument is the --dry-run flag. Values that are in none of the lists,
            // with no choice made, end the command through refuseUndecided instead of a summary.
            const ImportSummary summary = import.run({}, line.isSet(QStringLiteral("dry-run")));
            if (!summary.undecided.isEmpty())
                return refuseUndecided(summary.undecided);
            std::printf("%s\n", qPrintable(summary.text()));
            return 0;
        });
}

// Looks at the collection without opening it for work: read-only, an unfinished change played
// back only in a copy elsewhere, under the instance lock the program holds.
int check(const QStringList& args) {
    ToolArguments line;
    QString problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(1, QStringLiteral("check needs DIR"));
    if (!problem.isEmpty())
        return usage(problem);
    // check does not go through withCollection. It opens no CheckedCollection, holds the instance
    // lock itself and hands the file path to CollectionCheck.
    const QString directory = line.plain().at(0);
    const QString file = collectionFile(directory);
    if (file.isEmpty())
        return 1;
    try {
        // The lock is a local in the try block, held for the whole check and released when the
        // block ends, including when the check throws.
        const InstanceLock lock(QDir(directory).filePath(ProgramDirectory::workgroupFileName()));
        const CollectionCheckResult result = CollectionCheck::run(file);
        std::printf("%s\n", qPrintable(result.text()));
        // An unsound collection still prints its findings, but the exit code is 1.
        return result.sound ? 0 : 1;
    } catch (const AppError& error) {
        printError(error, QStringLiteral("check"));
        return 1;
    }
}

// The number of sample cards of "--sample" or "--sample=CARDS", the last one given; -1 without
// either. Neither spelling takes its value as the next argument, so they are read here.
int sampleCards(QStringList& args, QString& problem) {
    int cards = -1;
    for (auto it = args.begin(); it != args.end();) {
        if (*it == QLatin1String("--sample")) {
            // Each recognised argument overrides the earlier ones, so "--sample=10 --sample" ends
            // with the default count.
            cards = SampleCollection::defaultCards;
        } else if (it->startsWith(QLatin1String("--sample="))) {
            bool ok = false;
            // mid(9) skips the nine characters of "--sample=". "--sample=30" gives 30, while
            // "--sample=", "--sample=abc" and "--sample=-5" all set the problem and return -1.
            cards = it->mid(9).toInt(&ok);
            if (!ok || cards < 0) {
                problem =
                    QStringLiteral("--sample= takes a number of cards, not '%1'").arg(it->mid(9));
                return -1;
            }
        } else {
            ++it;
            continue;
        }
        // Recognised arguments are erased, so ToolArguments never sees them. The iterator that
        // erase returns continues the loop.
        it = args.erase(it);
    }
    return cards;
}

// Only a new account file beside a collection whose own was lost.
int initAccount(const QString& directory) {
    const QString database = QDir(directory).filePath(ProgramDirectory::databaseFileName());
    // isFile is required, so a folder with the collection's name does not count as a collection.
    if (!QFileInfo(database).isFile()) {
        std::fprintf(stderr,
                     "ruviziz-tool: there is no collection (%s) in %s to make an account file "
                     "for; \"ruviziz-tool init %s\" creates a new collection\n",
                     qPrintable(ProgramDirectory::databaseFileName()), qPrintable(directory),
                     qPrintable(directory));
        return 1;
    }
    try {
        // Errors are printed with their description alone, not through printError, because no
        // collection was opened.
        CollectionInitializer::createAccount(directory, {});
    } catch (const AppError& error) {
        std::fprintf(stderr, "ruviziz-tool: %s\n", qPrintable(error.description()));
        return 1;
    }
    std::printf("Created a new account file %s for the collection in %s\n",
                qPrintable(ProgramDirectory::workgroupFileName()), qPrintable(directory));
    return 0;
}

int init(QStringList args) {
    ToolArguments line;
    line.refuseSingleDash();
    line.addFlag(QStringLiteral("account-only"));
    QString problem;
    // The sample options are taken out of args before the parser runs, so parse sees only the
    // remaining arguments.
    const int cards = sampleCards(args, problem);
    if (problem.isEmpty())
        problem = line.parse(args);
    if (problem.isEmpty())
        problem = line.expectPlain(1, QStringLiteral("missing the folder DIR"));
    // cards is 0 or more whenever any --sample form was given, so "--sample=0" also clashes with
    // --account-only.
    if (problem.isEmpty() && line.isSet(QStringLiteral("account-only")) && cards >= 0)
        problem = QStringLiteral("--account-only and --sample exclude each other");
    if (!problem.isEmpty())
        return usage(problem);
    const bool accountOnly = line.isSet(QStringLiteral("account-only"));
    const QString directory = line.plain().at(0);
    if (accountOnly)
        return initAccount(directory);
    CollectionInitializer::Options options;
    // The count is set only when --sample was given; otherwise the options keep their default.
    if (cards >= 0)
        options.sampleCards = cards;
    try {
        CollectionInitializer::create(directory, options);
    } catch (const AppError& error) {
        std::fprintf(stderr, "ruviziz-tool: %s\n", qPrintable(error.description()));
        // The collection is there but its account file is not: the one thing init can mend.
        const QDir dir(directory);
        // The hint is printed only when the collection file exists but its account file does not,
        // the case that --account-only handles.
        if (QFileInfo::exists(dir.filePath(ProgramDirectory::databaseFileName())) &&
            !QFileInfo::exists(dir.filePath(ProgramDirectory::workgroupFileName())))
            std::fprintf(stderr,
                         "ruviziz-tool: its account file is missing; \"ruviziz-tool init "
                         "--account-only %s\" makes a new one\n",
                         qPrintable(directory));
        return 1;
    }
    std::printf("Created a new collection in %s\n", qPrintable(directory));
    return 0;
}

// An argument whose bytes are not text in the file name encoding would name another file or
// folder once decoded: refused, naming it as decoded.
bool argumentsAreText(int argc, char* argv[]) {
    // Each argument must survive a decode and re-encode unchanged. The first one that does not is
    // named as decoded, and the loop stops there.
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
// "init" with a sample draws its pictures, whose names need fonts.
bool initsSample(int argc, char* argv[]) {
    // Reached only when argc is above 1, because main tests that first. Comparing eight characters
    // matches "--sample", "--sample=N" and any argument that begins with them.
    if (qstrcmp(argv[1], "init") != 0)
        return false;
    for (int i = 2; i < argc; ++i) {
        if (qstrncmp(argv[i], "--sample", 8) == 0)
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char* argv[]) {
    // This runs before any application object exists, so a refused argument exits with 1 without
    // starting Qt.
    if (!argumentsAreText(argc, argv))
        return 1;
    // Only report and init with a sample need QGuiApplication. Every other command, init without a
    // sample included, gets the plain QCoreApplication below.
    if (argc > 1 && (qstrcmp(argv[1], "report") == 0 || initsSample(argc, argv))) {
        // Reports lay text out with fonts, and a sample's pictures carry their cards' names,
        // which needs the GUI application, but no screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        // The arguments are read back from the application after it is built. args.at(1) is then
        // "init" or "report".
        const QStringList args = QCoreApplication::arguments();
        if (args.at(1) == QLatin1String("init"))
            return init(args.mid(2));
        // A report reads as the program prints it, in its language; the tool's own messages
        // stay English, for the scripts that read them.
        Translations::install(app);
        // The list passed on starts with the report kind. "ruviziz-tool report --help" therefore
        // reads "--help" as a kind and ends as an unknown report with exit code 2.
        return report(args.mid(2));
    }
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name. With nothing left, only the usage is printed, and the exit
    // code is 2.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (const std::optional<int> answered = answeredConventions(command))
        return *answered;
    if (command == QLatin1String("init"))
        return init(args);
    if (command == QLatin1String("backup"))
        return backup(args);
    if (command == QLatin1String("restore"))
        return restore(args);
    if (command == QLatin1String("gather-pictures"))
        return gatherPictures(args);
    if (command == QLatin1String("export"))
        return exportCards(args);
    if (command == QLatin1String("import"))
        return importCards(args);
    if (command == QLatin1String("snapshot"))
        return snapshot(args);
    if (command == QLatin1String("check"))
        return check(args);
    return usage(QStringLiteral("unknown command '%1'").arg(command));
}
