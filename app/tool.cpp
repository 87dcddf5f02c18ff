// ruviziz-tool: the command-line companion of RUVIZIZ. It links only the core library.
#include "data/AppError.h"
#include "data/CollectionInitializer.h"
#include "data/SampleCollection.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
int usage() {
    std::fputs("usage: ruviziz-tool init [--sample[=CARDS]] DIR\n"
               "  init      create KR_VELOR.mdb and KR_VELOR.mdw in DIR (never overwrites)\n"
               "  --sample  add an invented sample collection (default 72 cards)\n",
               stderr);
    return 2;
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
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("init"))
        return init(args);
    return usage();
}
