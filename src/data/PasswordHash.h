#pragma once

#include <QByteArray>
#include <QString>

// Salted, slow password hashing (PBKDF2 with HMAC-SHA-256, by OpenSSL's libcrypto), so the
// workgroup file never holds a password that can be read back.
class PasswordHash {
public:
    static constexpr int defaultIterations = 120000;
    static constexpr int keyLength = 32;
    // An account stored with a count outside these bounds is damaged: deriving it would either
    // prove nothing or freeze start-up for hours.
    static constexpr qint64 minIterations = 1000;
    static constexpr qint64 maxIterations = 10'000'000;

    static QByteArray newSalt();
    // The key of keyLength bytes from the password's UTF-8; empty when the derivation fails.
    static QByteArray derive(const QString& password, const QByteArray& salt, int iterations);
    // Compares in time independent of where the first difference lies; an empty hash equals
    // nothing.
    static bool equal(const QByteArray& a, const QByteArray& b);
};
