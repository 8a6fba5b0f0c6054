#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The certificates of tax deducted by the firm: the tax rows of a TDS GL code
// with their payee, the numbering of deposited rows from a company's series,
// the dates of issued certificates and the printed mark. A reversed line and
// the lines of its reversal are never certified.
namespace orv::tax {

// One tax row with the payee it is certified to.
struct Tds_Payee_Row {
    qint64 trxId = 0;
    int srNo = 0;
    QString docNo, partyType;
    QString lineParty;   // the line's own party code
    QString partyCode;   // the payee's code: a depositor's parent, or the line's code
    bool found = false;  // the payee's details were found (a party master or a typed payee)
    QString name, pan, add[5], city, pin, state, taxStatus, companyType;
    QString kind;        // where the details came from: "S", "O", "D", "C", or "A" typed
    QDate docDate;
    qint64 taxable = 0, tax = 0;  // paise, null as 0
    QString percent;              // as stored, empty when null
    QString taxableSide, taxSide;
    QString challanNo, bank, branch;
    QDate challanDate;
    QString prefix;
    std::optional<qint64> certNo;
    QDate certDate;
    bool printed = false;

    // A payee without a party code gets a certificate of its own per row.
    bool Own_Certificate() const { return partyCode.isEmpty(); }
    QString Certificate_Text() const { return prefix + (certNo ? QString::number(*certNo) : QString()); }
};

enum class Cert_State { Pending, Numbered, Unprinted, Printed };

struct Tds_Row_Filter {
    int company = 0;
    QString gl;
    Cert_State state = Cert_State::Numbered;
    QDate docFrom, docTo;          // document dates, when valid
    QString year;                  // TM_YEAR, when not empty
    QDate periodFrom, periodTo;    // TM_PERIOD, when valid
    std::optional<qint64> certFrom, certTo;  // applied only when both are given
    // The generation's choices: a party type letter and a party code, empty
    // for all. Depositor lines are listed under the depositors' GL code only.
    bool generation = false;
    QString partyType, partyCode;
};

// The rows of the filter with their payees. Pending rows come in the listing's
// order (party type, party code); numbered rows by prefix, number, payee and
// document date, so that a certificate's rows follow each other.
std::vector<Tds_Payee_Row> Read_Tds_Payee_Rows(orv::db::Connection& c, const Tds_Row_Filter& f);

// The GL code whose depositor lines are certified.
inline const QString kDepositorTdsGl = QStringLiteral("2589");

// The company's financial year of a range of dates: its calendar years whose
// periods fall between the two months.
struct Cert_Year {
    QStringList years;
    QString Single() const { return years.size() == 1 ? years.front() : QString(); }
};
Cert_Year Cert_Year_Of(orv::db::Connection& c, int company, const QDate& from, const QDate& to);

struct Cert_Run_Args {
    QString partyType, partyCode, year, gl;
    int company = 0;
    QDate docFrom, docTo, certDate;
};
struct Cert_Run_Result {
    std::optional<qint64> first, last;
    QStringList withoutPayee;  // "document number / line" of rows left unnumbered
};

// Numbers the pending rows of the selection from the year's series in the
// caller's transaction: one number per payee, one per row for a payee
// without a party code, in the listing's order. Throws DbError (the caller
// rolls back) on a missing or exhausted series, a number already issued, or
// a row numbered meanwhile.
Cert_Run_Result Generate_Certificates(orv::db::Connection& c, const Cert_Run_Args& a);

// Takes back the numbers of the selection's certificates that are not
// printed, whole certificates only; the series' next number goes back only
// when no higher number was issued. Returns the rows made pending again.
int DeGenerate_Certificates(orv::db::Connection& c, const Cert_Run_Args& a);

// The series of a company, year and GL code (the single series when the
// company keeps one).
struct Cert_Series {
    QString glCode;  // empty for a single series
    QString prefix;
    qint64 start = 0, end = 0, next = 0;
};
std::optional<Cert_Series> Read_Cert_Series(orv::db::Connection& c, int company, const QString& year,
                                            const QString& gl, bool lock);
// The highest number issued on tax rows of a series, 0 when none.
qint64 Highest_Issued(orv::db::Connection& c, int company, const QString& year, const Cert_Series& s);

// Marks the rows printed in one transaction; throws when a row is gone or
// was printed meanwhile, so that nothing is marked.
struct Tax_Row_Key {
    qint64 trxId = 0;
    int srNo = 0;
};
void Mark_Certs_Printed(orv::db::Connection& c, const std::vector<Tax_Row_Key>& rows);

// Writes a certificate's date to its rows: every unprinted-or-printed tax row
// of the company and GL code with that prefix and number.
struct Cert_Date_Change {
    QString prefix;
    qint64 certNo = 0;
    QString payee;      // the payee code the row was listed under
    std::vector<Tax_Row_Key> rows;
    QDate date;          // invalid: no date
};
void Save_Cert_Dates(orv::db::Connection& c, const std::vector<Cert_Date_Change>& changes);

} // namespace orv::tax
