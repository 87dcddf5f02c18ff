/*
 * Stores the grid layout as numbered Grid_Setup rows. save deletes and re-inserts inside
 * db.transaction, so the table is replaced as a whole.
 */
#include "cardlist/GridSetupStore.h"

#include "data/Database.h"

QStringList GridSetupStore::load(Database& db) {
    QStringList layout;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT Grid_Field FROM Grid_Setup ORDER BY Item_Number ASC")))
        layout << row.first().toString();
    return layout;
}

void GridSetupStore::save(Database& db, const QStringList& layout) {
    db.transaction([&] {
        db.exec(QStringLiteral("DELETE FROM Grid_Setup"));
        // The loop index becomes Item_Number, so load's ORDER BY reads the names back in the saved
        // order.
        for (qsizetype i = 0; i < layout.size(); ++i)
            db.exec(QStringLiteral("INSERT INTO Grid_Setup (Item_Number,Grid_Field) VALUES (?, ?)"),
                    {QVariant::fromValue<qlonglong>(i), layout.at(i)});
    });
}
