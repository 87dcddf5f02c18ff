// Times renaming and deleting an affiliation that N generated cards use (in Card_Info and in
// their mission, personnel and ship rows) through the lookup list editor's store, against the
// bare statements of the same change run on the same connection in the same run: the lookup
// table's statement and one UPDATE per target column, in one transaction. "unused" renames an
// entry no card uses, where only the search for its users is left.
//
//   lookups_bench [CARDS...]        default: 10000 100000
#include "CollectionGenerator.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "data/ProgramDirectory.h"
#include "lookups/LookupListStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
const QString benchEntry = QStringLiteral("Bench's League");
const QString renamed = QStringLiteral("Bench's League II");
constexpr int runs = 5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every card names the bench entry: its related affiliation and the first affiliation of the
// detail row of its type; the other slots hold other texts.
void useEverywhere(Database& db, const QString& entry) {
    db.transaction([&] {
        db.exec(QStringLiteral("INSERT OR IGNORE INTO CI_Affiliations (Affiliation_Name) VALUES "
                               "(?)"),
                {entry});
        db.exec(QStringLiteral("UPDATE Card_Info SET Related_Affiliation = ?"), {entry});
        for (const char* table : {"Card_Info_Mission", "Card_Info_Personnel", "Card_Info_Ship"})
            db.exec(QStringLiteral("UPDATE %1 SET Affiliation1 = ?").arg(QLatin1String(table)),
                    {entry});
    });
}

void addDetailRows(Database& db) {
    db.transaction([&] {
        db.exec(QStringLiteral("INSERT INTO Card_Info_Mission (Card_Name, Affiliation2, Span) "
                               "SELECT Card_Name, 'N/A', 3 FROM Card_Info WHERE upper(Card_Type) "
                               "= 'MISSION'"));
        db.exec(QStringLiteral("INSERT INTO Card_Info_Personnel (Card_Name, Affiliation2) SELECT "
                               "Card_Name, 'Free Traders' FROM Card_Info WHERE upper(Card_Type) = "
                               "'PERSONNEL'"));
        db.exec(QStringLiteral("INSERT INTO Card_Info_Ship (Card_Name, Affiliation2) SELECT "
                               "Card_Name, 'N/A' FROM Card_Info WHERE upper(Card_Type) = 'SHIP'"));
    });
}

// The change as bare statements: the lookup table, then one UPDATE per target column.
void bareChange(Database& db, const LookupList& list, const QString& from, const QString& to,
                bool deleting) {
    db.transaction([&] {
        if (deleting)
            db.exec(QStringLiteral("DELETE FROM CI_Affiliations WHERE Affiliation_Name = ?"),
                    {from});
        else
            db.exec(QStringLiteral("UPDATE CI_Affiliations SET Affiliation_Name = ? WHERE "
                                   "Affiliation_Name = ?"),
                    {to, from});
        for (const auto& [table, column] : list.targets) {
            SQLite::Statement update(db.handle(),
                                     QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                         .arg(table, column)
                                         .toStdString());
            update.bind(1, to.toStdString());
            update.bind(2, from.toStdString());
            update.exec();
        }
    });
}

// Median of runs; prepare runs untimed before each one.
double timeIt(const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

void report(const char* what, int cards, double store, double bare) {
    std::printf("%-8s %8d %10.1f %10.1f %7.2f\n", what, cards, store, bare, store / bare);
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << std::atoi(argv[i]);
    if (sizes.isEmpty())
        sizes = {10000, 100000};
    const LookupList& list = *LookupCatalogue::byCaption(QStringLiteral("Affiliations"));
    std::printf("%-8s %8s %10s %10s %7s\n", "change", "cards", "store ms", "bare ms", "ratio");
    for (int cards : sizes) {
        QTemporaryDir dir;
        CollectionInitializer::create(dir.path(), {0, 1000});
        Database db(QDir(dir.path()).filePath(ProgramDirectory::databaseFileName()),
                    Database::Mode::ReadWrite);
        CollectionGenerator::fill(db, cards);
        addDetailRows(db);
        LookupListStore store(db,
                              LookupListStore::forEditor(list.column, list.table, list.caption));
        const auto fresh = [&] {
            db.exec(QStringLiteral("DELETE FROM CI_Affiliations WHERE Affiliation_Name = ?"),
                    {renamed});
            useEverywhere(db, benchEntry);
        };
        // Rename and delete alternate between the store and the bare statements' runs, so that
        // neither gets a warmer cache.
        const double renameStore = timeIt(fresh, [&] { store.rename(benchEntry, renamed); });
        const double renameBare =
            timeIt(fresh, [&] { bareChange(db, list, benchEntry, renamed, false); });
        const double deleteStore = timeIt(fresh, [&] { store.remove(benchEntry); });
        const double deleteBare =
            timeIt(fresh, [&] { bareChange(db, list, benchEntry, QStringLiteral("N/A"), true); });
        // An entry no card uses: what is left is finding that out, table by table.
        const QString unused = QStringLiteral("Nobody's");
        store.add(unused);
        const double unusedStore = timeIt([] {},
                                          [&] {
                                              store.rename(unused, renamed);
                                              store.rename(renamed, unused);
                                          }) /
                                   2;
        const double unusedBare = timeIt([] {},
                                         [&] {
                                             bareChange(db, list, unused, renamed, false);
                                             bareChange(db, list, renamed, unused, false);
                                         }) /
                                  2;
        report("rename", cards, renameStore, renameBare);
        report("delete", cards, deleteStore, deleteBare);
        report("unused", cards, unusedStore, unusedBare);
    }
    return 0;
}
