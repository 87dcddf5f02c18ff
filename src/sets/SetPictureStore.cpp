#include "sets/SetPictureStore.h"

#include "data/Database.h"
#include "journal/ChangeCapture.h"

QStringList SetPictureStore::names() const {
    QStringList names;
    for (const QVariantList& row :
         m_db.rows(QStringLiteral("SELECT Set_Name FROM Set_Picture ORDER BY Set_Name ASC")))
        names << row.first().toString();
    return names;
}

QVariant SetPictureStore::picture(const QString& setName) const {
    const QVariant value = m_db.scalar(
        QStringLiteral("SELECT Picture FROM Set_Picture WHERE Set_Name = ?"), {setName});
    return value.isNull() ? QVariant() : QVariant(value.toString());
}

void SetPictureStore::store(const QString& setName, const QString& path) {
    // A recorded change like every other write to the collector's tables, so that Undo never
    // overwrites a picture it did not record (a later undo of a set's rename included).
    ChangeCapture::inTransaction(m_db, tr("picture of set \u201c%1\u201d").arg(setName), [&] {
        m_db.exec(QStringLiteral("UPDATE Set_Picture SET Picture = ? WHERE Set_Name = ?"),
                  {path.isEmpty() ? none() : path, setName});
    });
}
