/*
 * Hashes and verifies passwords with libsodium. Hashing and verifying both go through Normalise,
 * so case and surrounding spaces do not count. Password_Proves turns away blanks and leaves the
 * rest to Verify_Password; a blank password or an empty stored hash still costs one verification,
 * against the dummy hash, before the answer false.
 */
#include "app/security/Password_Hash.h"

#include <sodium.h>
#include <atomic>
#include <stdexcept>

namespace orv::security {

namespace {
bool g_fast = false;
std::atomic<long> g_verifications{0};

// " Abc1 " becomes "ABC1". Stored hashes were made from this form, so a change here would keep
// existing passwords from matching.
QByteArray Normalise(const QString& password) { return password.trimmed().toUpper().toUtf8(); }

void InitSodium() {
    // Runs once for the process; sodium_init returns 1 when the library is already set up, which
    // counts as success.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

void Use_Fast_Password_Hashing(bool fast) { g_fast = fast; }

QString Hash_Password(const QString& password) {
    InitSodium();
    const QByteArray pw = Normalise(password);
    char out[crypto_pwhash_STRBYTES];
    // The limits are written into the hash text along with the salt, so hashes made under either
    // setting can be verified by the same call.
    const auto ops = g_fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto mem = g_fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()), ops, mem) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

const QString& Dummy_Password_Hash() {
    // Made on the first call and then kept: 24 random bytes, hashed as 48 hex digits.
    static const QString hash = [] {
        InitSodium();
        unsigned char random[24];
        randombytes_buf(random, sizeof random);
        return Hash_Password(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex()));
    }();
    return hash;
}

bool Same_Password(const QString& a, const QString& b) { return Normalise(a) == Normalise(b); }

long Password_Verifications() { return g_verifications.load(); }

bool Verify_Password(const QString& password, const QString& stored_hash) {
    InitSodium();
    // A row without a hash admits nobody, after a verification like any other.
    if (stored_hash.isEmpty()) {
        // The recursion goes one level deep, as the dummy hash is not empty, and the inner call
        // does the counting, so this case adds one to g_verifications.
        Verify_Password(password, Dummy_Password_Hash());
        return false;
    }
    ++g_verifications;
    const QByteArray pw = Normalise(password);
    const QByteArray h = stored_hash.toLatin1();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

bool Password_Proves(const QString& typed, const QString& stored_hash) {
    if (typed.trimmed().isEmpty()) {
        Verify_Password(typed, Dummy_Password_Hash());
        return false;
    }
    return Verify_Password(typed, stored_hash);
}

} // namespace orv::security
