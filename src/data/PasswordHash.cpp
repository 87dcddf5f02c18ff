#include "data/PasswordHash.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

QByteArray PasswordHash::newSalt() {
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          salt.size() / int(sizeof(quint32)));
    return salt;
}

QByteArray PasswordHash::derive(const QString& password, const QByteArray& salt, int iterations) {
    // PBKDF2 yields one 32-byte block for a 32-byte key with SHA-256.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    mac.addData(QByteArrayLiteral("\x00\x00\x00\x01"));
    QByteArray u = mac.result();
    QByteArray key = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int b = 0; b < key.size(); ++b)
            key[b] = char(key[b] ^ u[b]);
    }
    return key.left(keyLength);
}

bool PasswordHash::equal(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
