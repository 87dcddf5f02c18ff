#pragma once

#include "data/Database.h"

#include <QString>
#include <QVariant>

// The engine's page cache of a connection. Its default, 2 MB, is a small part of a large
// collection: a change across every card (a renamed lookup entry, an import) then reads the
// same pages again and again. The connection the program (or a tool command) works through gets
// a cache for the collection, once, when it opens; the cache grows only as pages are read, so a
// small collection never fills it.
class PageCache {
public:
    static constexpr int collectionKibibytes = 64 * 1024;
    static constexpr int defaultKibibytes = 2000; // the engine's own

    static void sizeForCollection(Database& db) { setKibibytes(db, collectionKibibytes); }

    // Runs fn with the engine's default cache, and the connection's own one back afterwards:
    // for work that reads each page once (a report), which a large cache would not speed up but
    // would make hold as much memory as the collection has pages.
    template <typename Fn> static void whileReadingOnce(Database& db, Fn&& fn) {
        const qint64 own = db.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong();
        setPages(db, -defaultKibibytes);
        try {
            fn();
        } catch (...) {
            setPages(db, own);
            throw;
        }
        setPages(db, own);
    }

private:
    static void setKibibytes(Database& db, int kibibytes) { setPages(db, -qint64(kibibytes)); }
    // A negative size is in kibibytes, a positive one in pages. PRAGMA takes no bound
    // parameters; the value is a number of ours or of the engine.
    static void setPages(Database& db, qint64 size) {
        db.exec(QStringLiteral("PRAGMA cache_size = %1").arg(size));
    }
};
