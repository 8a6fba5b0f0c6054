#pragma once
#include "platform/shell/Printer_Codes.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace orv::db { class Connection; }

// The TDS reports over the deposit details: delayed deposits, the party
// details of parties whose tax was deposited, a year's certified TDS and
// the parties without a PAN.
namespace orv::tax {

// ---- Delayed payments
// The date by which tax deducted on a document had to be deposited: 31 May
// for a document of 31 March, else the 7th of the next month.
QDate Tds_Due_Date(const QDate& docDate);

struct Delayed_Line {
    QString trxType, glCode, docNo, partyCode, party, taxable, percent;
    QDate docDate, dueDate, challanDate, clearDate;
    qint64 amount = 0;  // paise
};
enum class Delay_Option { All, Paid_Within, Delayed };
// The deductions (posted credits of the GL, not reversed, no generated
// journal) of the company in a range of document dates, by document date.
std::vector<Delayed_Line> Delayed_Lines(orv::db::Connection& c, int company, const QString& gl, const QDate& from,
                                        const QDate& to);
// Whether the option shows the line: against its due date only.
bool Delay_Shown(Delay_Option option, const Delayed_Line& line);

// ---- Party details
struct Party_Details {
    QString code, name, add[5], state, pin, pan;
    qint64 tds = 0;  // paise, debits less credits
    bool operator==(const Party_Details& o) const;
};
// The parties of a kind ("S", "D", "O") with lines on the GL in the periods
// whose tax row carries a challan number, with their net TDS.
std::vector<Party_Details> Parties_With_Deposits(orv::db::Connection& c, const QString& kind, int company,
                                                 const QString& gl, const QDate& from, const QDate& to);
struct Party_Change {
    Party_Details before;  // as View read it
    Party_Details after;   // as typed
};
// Writes the changed rows into the kind's master in the caller's
// transaction. Throws (before writing) naming the code when a name is blank,
// a stored PAN is emptied, or the row was changed by another user since it
// was read.
void Write_Party_Details(orv::db::Connection& c, const QString& kind, const std::vector<Party_Change>& changes,
                         const QString& user);

// ---- Summary for a year
struct Summary_Line {
    QString glCode, kind, code, name, document, taxable, percent, tax, challanNo, bank, branch, certificate;
    QDate docDate, challanDate, certDate;
};
// Certified lines of the company and year (a GL pattern, empty for all), by
// GL, kind, name and date; reversed lines and the lines of their reversals
// left out.
std::vector<Summary_Line> Summary_Lines(orv::db::Connection& c, int company, const QString& year, const QString& gl);

// ---- Parties without PAN
struct No_Pan_Party {
    QString code, name, add1, add2, add3, active;
};
// kind: 0 supplier, 1 depositor, 2 other party, 3 client, 4 payee of a line
// without a party. With a company, only parties with TDS rows of its
// documents dated in the range.
std::vector<No_Pan_Party> Parties_Without_Pan(orv::db::Connection& c, int kind, bool withTransactions, int company,
                                              const QDate& from, const QDate& to);
// One PAN request letter, 51 lines (printer codes inline).
QList<orv::shell::Coded_Text> Pan_Letter(const No_Pan_Party& party, const QDate& letterDate,
                                         const QString& signatory, const QString& designation);

} // namespace orv::tax
