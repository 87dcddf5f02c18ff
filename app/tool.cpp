// ruviziz-tool: the command-line companion of RUVIZIZ. It links only the core library.
#include "data/AppError.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ErrorText.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"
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
int usage() {
    std::fputs("usage: ruviziz-tool init [--sample[=CARDS]] DIR\n"
               "  init      create KR_VELOR.mdb and KR_VELOR.mdw in DIR (never overwrites)\n"
               "  --sample  add an invented sample collection (default 72 cards)\n"
               "usage: ruviziz-tool report <inventory|set|needed|price|skills> [--set NAME]\n"
               "           [--needed N] [--skill A --skill B --skill C] --pdf FILE DIR\n"
               "  report    write a report of the collection in DIR to a PDF file\n",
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

// Reads "report KIND [options] --pdf FILE DIR" into a request; false on a malformed line.
bool parseReport(QStringList args, ReportRequest& request, QString& pdf, QString& directory) {
    if (args.isEmpty() || !reportKind(args.takeFirst(), request.kind))
        return false;
    bool hasSet = false;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        const bool option = arg.startsWith(QLatin1String("--"));
        if (option && args.isEmpty())
            return false;
        if (arg == QLatin1String("--set")) {
            request.setName = args.takeFirst();
            hasSet = true;
        } else if (arg == QLatin1String("--needed")) {
            bool ok = false;
            request.needed = args.takeFirst().toInt(&ok);
            if (!ok || request.needed < 0)
                return false;
        } else if (arg == QLatin1String("--skill")) {
            if (request.skills.size() == 3)
                return false;
            request.skills << args.takeFirst();
        } else if (arg == QLatin1String("--pdf")) {
            pdf = args.takeFirst();
        } else if (option || !directory.isEmpty()) {
            return false;
        } else {
            directory = arg;
        }
    }
    request.priceBySet = request.kind == ReportRequest::Kind::PriceDetail && hasSet;
    if (request.kind == ReportRequest::Kind::SingleSet && !hasSet)
        return false;
    return !pdf.isEmpty() && !directory.isEmpty();
}

int report(const QStringList& args) {
    ReportRequest request;
    QString pdf;
    QString directory;
    if (!parseReport(args, request, pdf, directory))
        return usage();
    const QString file = QDir(directory).filePath(ProgramDirectory::databaseFileName());
    if (!QFileInfo::exists(file)) {
        std::fprintf(stderr, "ruviziz-tool: no collection in %s\n", qPrintable(directory));
        return 1;
    }
    try {
        Database db(file, Database::Mode::ReadWrite);
        const PreparedReport prepared = ReportService::prepare(db, request);
        ReportPdfWriter::write(prepared.document, pdf);
        std::printf("Wrote %d page(s) to %s\n", prepared.document.pageCount(), qPrintable(pdf));
    } catch (const AppError& error) {
        std::fprintf(
            stderr, "ruviziz-tool: %s\n",
            qPrintable(ErrorText::shared(error, ErrorText::moduleLocation(request.procedure()))
                           .replace(ErrorText::crlf(), QStringLiteral("\n"))));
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
                return usage();
        } else if (arg.startsWith(QLatin1String("-")) || !directory.isEmpty()) {
            return usage();
        } else {
            directory = arg;
        }
    }
    if (directory.isEmpty())
        return usage();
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
    return usage();
}
