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
#include "exchange/CollectionBackup.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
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
               "  backup    write a checked copy of the collection in DIR to FILE\n",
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

int report(const QStringList& args) {
    ReportRequest request;
    QString pdf;
    QString directory;
    if (const QString problem = parseReport(args, request, pdf, directory); !problem.isEmpty())
        return usage(problem);
    const QString file = QDir(directory).filePath(ProgramDirectory::databaseFileName());
    if (!QFileInfo::exists(file)) {
        std::fprintf(stderr, "ruviziz-tool: no collection in %s\n", qPrintable(directory));
        return 1;
    }
    try {
        const CollectionFiles collection(directory);
        // Refused before the collection is even opened.
        UserFileWriter::checkTarget(pdf, collection);
        const InstanceLock lock(QDir(directory).filePath(ProgramDirectory::workgroupFileName()));
        Database db(file, Database::Mode::ReadWrite);
        const PreparedReport prepared = ReportService::prepare(db, request);
        ReportPdfWriter::write(prepared.document, pdf, collection);
        std::printf("Wrote %d page(s) to %s\n", prepared.document.pageCount(), qPrintable(pdf));
    } catch (const AppError& error) {
        printError(error, request.procedure());
        return 1;
    }
    return 0;
}

int backup(const QStringList& args) {
    if (args.size() != 2)
        return usage(args.size() < 2 ? QStringLiteral("backup needs FILE and DIR")
                                     : QStringLiteral("unexpected argument '%1'").arg(args.at(2)));
    const QString target = args.at(0);
    const QString directory = args.at(1);
    const QString file = QDir(directory).filePath(ProgramDirectory::databaseFileName());
    if (!QFileInfo::exists(file)) {
        std::fprintf(stderr, "ruviziz-tool: no collection in %s\n", qPrintable(directory));
        return 1;
    }
    try {
        const InstanceLock lock(QDir(directory).filePath(ProgramDirectory::workgroupFileName()));
        Database db(file, Database::Mode::ReadOnly);
        const qint64 cards = CollectionBackup::write(db, target, CollectionFiles(directory));
        std::printf("Backed up %lld card(s) to %s\n", cards, qPrintable(target));
    } catch (const AppError& error) {
        printError(error, QStringLiteral("backup"));
        return 1;
    }
    return 0;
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
} // namespace

int main(int argc, char* argv[]) {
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
    return usage(QStringLiteral("unknown command '%1'").arg(command));
}
