#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

class Database;

// The Picture column of Set_Picture: the path of each set's picture file, "N/A" when none was
// chosen, null when it was never set.
class SetPictureStore {
    Q_DECLARE_TR_FUNCTIONS(SetPictureStore)
public:
    explicit SetPictureStore(Database& db) : m_db(db) {}

    // Every Set_Name in order, including those of sets deleted since.
    QStringList names() const;
    // The stored path; a null QVariant when the column is null or the row is missing.
    QVariant picture(const QString& setName) const;
    // Stores path, or "N/A" when it is empty, as one change of the journal.
    void store(const QString& setName, const QString& path);

    static QString none() { return QStringLiteral("N/A"); }

private:
    Database& m_db;
};
