/*
 * Builds a drop-down's entries: "N/A" first when the list asks for it, then the texts its query
 * returns.
 */
#include "cardeditor/ComboEntries.h"

#include "data/ComboCatalogue.h"
#include "data/Database.h"

QStringList ComboEntries::read(Database& db, const ComboList& list) {
    QStringList entries;
    if (list.naFirst)
        entries << QStringLiteral("N/A");
    entries << db.texts(list.query());
    return entries;
}
