#include "app/security/Password_Hash.h"

#include <sodium.h>
#include <stdexcept>

namespace orv::security {

namespace {
bool g_fast = false;

QByteArray Normalise(const QString& password) { return password.trimmed().toUpper().toUtf8(); }

void InitSodium() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

void Use_Fast_Password_Hashing(bool fast) { g_fast = fast; }

QString Hash_Password(const QString& password) {
    InitSodium();
    const QByteArray pw = Normalise(password);
    char out[crypto_pwhash_STRBYTES];
    const auto ops = g_fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto mem = g_fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()), ops, mem) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool Verify_Password(const QString& password, const QString& stored_hash) {
    InitSodium();
    if (stored_hash.isEmpty()) return false;
    const QByteArray pw = Normalise(password);
    const QByteArray h = stored_hash.toLatin1();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

} // namespace orv::security
