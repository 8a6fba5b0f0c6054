#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <QStringList>

// True when the day of change lies in the calendar quarter of today.
bool Password_In_Quarter(const QDate& change_date, const QDate& today);

// User ids are compared without regard to case, by one rule on both sides:
// the stored id and the typed one are folded here, in the program, never
// by the database's upper() (which folds ASCII letters only).
QString User_Id_Key(const QString& user_id);
bool Same_User_Id(const QString& a, const QString& b);

struct Login_Check {
    enum Status { Invalid, Expired, Admitted } status = Invalid;
    QString user_id;          // as typed, trimmed, case kept
    QString stored_user_id;   // as stored in the user's row
    QString emp_code;
    QString short_name;       // US_USER_SHORTNAME, or the typed id
    QString user_type;        // of this module's row; "U" without one
    int company = 0;          // US_COMPANY, 0 when null
    bool has_company = false;
    QString show_salary_gl;   // "Y" / "N"
};

// Every stored id the typed one matches by Same_User_Id, as the databases'
// TRIM(UPPER()) gives it (they fold ASCII letters only, so the other letters
// come in each of their cases). Empty for an empty id, or for one of more
// forms than is sensible to look for (such an id matches no row).
QStringList Stored_Id_Forms(const QString& typed_user);
// The condition that a user id column holds the typed id (by Same_User_Id)
// and nothing else: an exact match of the column, folded as the databases
// fold, against Stored_Id_Forms.
orv::db::Sql_Filter User_Id_Rows(const QString& column, const QString& typed_user);
// The same on APPL_USERS as U, for the login.
orv::db::Sql_Filter Login_Rows(const QString& typed_user);

// Looks the typed user up among the active users of every module of the
// suite (the salary-GL flag is the user's employee's, "N" without one) and
// verifies the password (without regard to case or surrounding spaces)
// against the hash of one row of the id, its login row, whatever rows it
// has: one with a hash first, then this module's, then the one stored as
// typed, then the lowest module's. The session values come from that row;
// the password's change date decides expiry (an empty one counts as
// expired). Nothing is written.
Login_Check Check_Login(orv::db::Connection& c, const QString& typed_user, const QString& typed_password);

// Puts an admitted user into the session state.
void Apply_Login(const Login_Check& login);

// "Orvelle(Version : 1:0:446)   Login : ABC"
QString Main_Caption(const QString& design_caption, const QString& short_name);
