/*
 * Reads the skill names and card set names as ascending string lists through Database::texts.
 */
#include "data/LookupValues.h"

#include "data/Database.h"

QStringList LookupValues::skills(Database& db) {
    return db.texts(QStringLiteral("SELECT Skills FROM CI_Skills ORDER BY Skills ASC"));
}

QStringList LookupValues::setNames(Database& db) {
    return db.texts(
        QStringLiteral("SELECT Card_Set_Name FROM Card_Set ORDER BY Card_Set_Name ASC"));
}
