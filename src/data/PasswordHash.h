#pragma once

#include <QByteArray>
#include <QString>

// Salted, slow password hashing (PBKDF2 with HMAC-SHA-256), so the workgroup file never holds a
// password that can be read back.
class PasswordHash {
public:
    static constexpr int defaultIterations = 120000;
    static constexpr int keyLength = 32;

    static QByteArray newSalt();
    static QByteArray derive(const QString& password, const QByteArray& salt, int iterations);
    // Compares in time independent of where the first difference lies.
    static bool equal(const QByteArray& a, const QByteArray& b);
};
