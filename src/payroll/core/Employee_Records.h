#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

namespace orv::db { class Connection; }

// The employee master without its window: what the employee form writes
// into ZB_EMPMST and its four lists, the approval, the small rules the form
// applies as the user types, and the listing's query.
namespace orv::employees {

struct Team_Loc_Row {
    QString from;  // "dd-MMM-yyyy" text, as the history grid holds it
    QString to;    // empty while the row still applies
    QString team;
    QString loc;
};
struct Card_Row {
    QString number;
    QString supplier;  // SM_SUPPLIER_CODE; empty when none was picked
};
struct Flyer_Row {
    QString airline;  // lookup code of record type 39
    QString number;
};

// One employee as the form holds it. Codes, not descriptions.
struct Employee {
    QString code;
    QString name;
    QString location;
    QString category;
    bool active = false;
    QString team;
    int company = 0;
    QDate joined, left, born;  // invalid: none
    bool overtime = false;
    QString grade;
    QString relatedParty;
    bool credit = false;
    QString qualification;
    QString attendance;  // "F", "V", "S", "N" or empty
    QString timeFrom, timeTo;
    std::vector<Card_Row> cards;
    std::vector<Flyer_Row> flyers;
    std::vector<QString> properties;
    std::vector<Team_Loc_Row> history;
};

// Writes the employee and replaces its four lists, in the caller's
// transaction. An update locks the row first, so two saves of one employee
// follow each other and the later one's lists replace the earlier ones whole;
// an update of a row that is gone, and a history date that is no date, fail
// (DbError) and the caller rolls everything back. The approval, the password
// and the user columns are never written here. A typed password (not
// empty) becomes the person's one credential; its change date stays as it
// was.
void Save_Employee(orv::db::Connection& c, const Employee& e, bool update, const QString& user,
                   const QString& password);

// Whether the logged-in user may set the employee's password: an
// administrator may set anyone's, a user only that of the employee the user
// is.
bool May_Set_Password(orv::db::Connection& c, const QString& userId, bool administrator, const QString& empCode);

// Approves the employee (its code matched without regard to case or
// surrounding blanks) in a transaction of its own: approved, active, with
// the approver's stamp and the server's time. Fails (DbError, with nothing
// written) when there is no such employee or it is approved already. The
// time stamped is returned.
QDateTime Approve_Employee(orv::db::Connection& c, const QString& code, const QString& user);

// "" when a time box's text passes; else the message to show.
QString Check_Time_Text(const QString& text);

// The company id the code's first two characters stand for, by the firm's
// convention (03 and 04 are exchanged), and whether the chosen company
// (its id; 0 for none) agrees with it. companyCode gets the two-digit id
// that the question names.
bool Code_Fits_Company(const QString& code, int companyId, QString* companyCode = nullptr);

// A card number as listings, reports and exports show it: every character
// but the last four digits is an X.
QString Masked_Card_No(const QString& number);

// The listing's filters: empty codes are blank filters (any value, but not
// none); the options as letters: approval "Y", "N" or "" (all), active
// "Y", "N" or "", attendance "V", "F", "N" or "".
struct Listing_Filter {
    QString company;
    QString location;
    QString team;
    QString approved;
    QString active;
    QString attendance;
};
struct Query {
    QString sql;
    QVariantList values;
};
// One row per card of each employee (one with empty card columns for an
// employee without a card), by employee code.
Query Listing_Query(const Listing_Filter& filter);

// The word the listing shows for an attendance type letter.
QString Attendance_Word(const QString& letter);

} // namespace orv::employees
