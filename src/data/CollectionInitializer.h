#pragma once

#include <QString>

// Creates a new collection in a folder: KR_VELOR.mdb with the starter content (and, when asked,
// an invented sample collection, with its invented pictures in a new pictures folder) and
// KR_VELOR.mdw with the program's account.
class CollectionInitializer {
public:
    struct Options {
        int sampleCards = 0;
        int hashIterations = 0; // 0: the full default strength
    };

    // Throws AppError and changes nothing when the database already exists; never leaves a
    // half-made collection behind.
    static void create(const QString& directory, const Options& options);
    // Makes only KR_VELOR.mdw, with the account create() makes, beside a KR_VELOR.mdb whose
    // account file was lost. Throws AppError and changes nothing when the folder has no
    // database or has an account file already; the database is never opened.
    static void createAccount(const QString& directory, const Options& options);
};
