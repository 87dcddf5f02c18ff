#include "data/PasswordHash.h"

#include <QRandomGenerator>
#include <openssl/crypto.h>
#include <openssl/evp.h>

QByteArray PasswordHash::newSalt() {
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          salt.size() / int(sizeof(quint32)));
    return salt;
}

QByteArray PasswordHash::derive(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray secret = password.toUtf8();
    QByteArray key(keyLength, Qt::Uninitialized);
    // Fails only when out of memory or with a count below one, which Workgroup never passes.
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), keyLength,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

bool PasswordHash::equal(const QByteArray& a, const QByteArray& b) {
    // The lengths of stored hashes are no secret; their bytes are compared in constant time. An
    // empty hash (a failed derivation, a damaged account) matches nothing.
    return !a.isEmpty() && a.size() == b.size() &&
           CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}
