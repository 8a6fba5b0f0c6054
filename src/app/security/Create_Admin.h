#pragma once
#include "platform/db/Connection.h"

#include <QString>

namespace orv::security {

// When a first administrator may be written: at any time (the tests' own
// books), only while the database has no user at all (the window of the
// first run: two first runs at once make one), or only while the module has
// no active administrator (the command line: whoever holds the database's
// login makes himself no administrator of books that have one).
enum class First_Admin { Any_Time, No_User_Yet, No_Administrator_Yet };

// Writes the first administrator of the module: an active user of type "A"
// whose password counts as changed today. Returns an empty text on success,
// otherwise why nothing was written. The condition of `when` is read under
// the users' table's lock, in the transaction that writes.
QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& name, First_Admin when = First_Admin::Any_Time);
// The same with the password typed twice: the two must agree.
QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& password_again, const QString& name, First_Admin when);

// The longest user id, name and password an administrator may have (the
// login's boxes, the users' table's name column).
constexpr int kAdminIdLength = 6;
constexpr int kAdminNameLength = 50;
constexpr int kAdminPasswordLength = 10;
// Why a user id or a name cannot be the first administrator's, in words;
// empty when it can. Asked as each is typed and again by the write.
QString Administrator_Id_Fault(const QString& user_id);
QString Administrator_Name_Fault(const QString& name);

// True when the database holds any user of any module.
bool Has_Any_User(orv::db::Connection& c);
// True when the module has an active administrator, who adds the other
// users himself.
bool Has_Administrator(orv::db::Connection& c);
// Why --create-admin writes nothing on books that have an administrator.
QString Administrator_Exists_Text();

} // namespace orv::security
