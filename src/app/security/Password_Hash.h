#pragma once
#include <QString>

// Passwords are kept only as salted slow hashes (Argon2id through
// libsodium). The login compares passwords without regard to case and
// ignores spaces around them, so the hash is taken of the trimmed,
// upper-cased password.
namespace orv::security {

QString Hash_Password(const QString& password);
bool Verify_Password(const QString& password, const QString& stored_hash);
// Tests create many users: a cheaper (still salted) hash keeps them fast.
// Verification reads the cost from the stored hash, so both kinds verify.
void Use_Fast_Password_Hashing(bool fast);

} // namespace orv::security
