#pragma once
#include <QString>

// Passwords are kept only as salted slow hashes (Argon2id through
// libsodium). The login compares passwords without regard to case and
// ignores spaces around them, so the hash is taken of the trimmed,
// upper-cased password.
namespace orv::security {

QString Hash_Password(const QString& password);
bool Verify_Password(const QString& password, const QString& stored_hash);
// Whether two typed passwords are one password as it is stored (trimmed,
// letter case aside): what "the password again" is compared by.
bool Same_Password(const QString& a, const QString& b);
// Whether a typed password proves a stored one: the one test of the login
// and the password change. A text blank after trimming proves nothing, and
// nothing proves an empty stored password (no hash admits nobody); either
// costs a verification like any other.
bool Password_Proves(const QString& typed, const QString& stored_hash);
// A hash of a random password, made once per run: what a check verifies
// against when it has no stored hash to verify, so that it costs the same.
const QString& Dummy_Password_Hash();
// How many verifications this process has run (the tests count them).
long Password_Verifications();
// Tests create many users: a cheaper (still salted) hash keeps them fast.
// Verification reads the cost from the stored hash, so both kinds verify.
void Use_Fast_Password_Hashing(bool fast);

} // namespace orv::security
