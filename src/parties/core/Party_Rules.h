#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include "platform/db/Doc_Types.h"

#include <optional>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::shell { class Report_File; }

// The rules of the party masters that need no window: the codes a new
// party gets, the move of old three-line addresses into five lines, the open
// bills a voucher line may link to, and the supplier sheet.
namespace orv::parties {

// ---------------------------------------------------------------- codes

// The code proposed for a new supplier: the greatest six-character code in
// text order, its characters 2 to 6 read as a number, plus one, as "S" and
// five digits. With no such code on file the first proposal is S00001; past
// S99999 nothing fits in six characters and the result is empty (the user
// types a code then).
QString Propose_Supplier_Code(orv::db::Connection& c);

// Whether a supplier category (a code of the sundry master, as stored) is
// the brokers': a code that reads as the number 1 ("1", "01", "1.0").
bool Is_Broker_Category(const QString& code);

// 1 + the largest depositor code read as a number (1 for the first). A code
// on file that is not a number stops the query with an error.
int Next_Depositor_Code(orv::db::Connection& c);
// 1 + the largest other-party code (1 for the first).
int Next_Other_Party_Code(orv::db::Connection& c);

// ---------------------------------------------------------------- GST

// Whether a text has a GSTIN's form: fifteen characters, the state's two
// digits, the PAN's ten (five capital letters, four digits, a capital
// letter), the registration's digit 1 to 9 or capital letter, "Z", and a
// digit or capital letter. The last, a check character, is not reckoned.
bool Is_Gstin_Form(const QString& gstin);
// The form in words, below a refusal of a GSTIN that lacks it.
QString Gstin_Form_Text();
// The GSTIN a document copies from its party's master: the master keeps it
// as typed, blanks around it included; a document takes its fifteen
// characters alone.
QString Copied_Gstin(const QString& stored);

// ---------------------------------------------------------------- addresses

// The old address (three lines) joined with blanks and broken into pieces
// of at most 25 characters, each trimmed; exactly `lines` pieces, missing
// ones empty. Nothing when the text needs more pieces than that, so that no
// address text is ever dropped.
std::optional<QStringList> Resplit_Address(const QString& line1, const QString& line2, const QString& line3,
                                           int lines);

enum class Address_Table { Depositors, Suppliers, Other_Parties, Tds_Addresses };

// Moves every row of the table still in the old layout into the five lines,
// in key order, in the caller's transaction (one update per row). A row
// already in the five-line layout (its fourth or fifth line holds text) is
// left as it is, and so is a row whose text would not fit; the keys of the
// latter are returned.
QStringList Resplit_Table(orv::db::Connection& c, Address_Table table);

// ---------------------------------------------------------------- open bills

// A posted bill line with an open balance, as the bill picker lists it.
struct Open_Bill {
    QString trxType;
    orv::doc::Doc_No docNo;
    QDateTime docDate;
    QString refDoc;            // TM_REFNO3
    qint64 amountPaise = 0;    // TM_AMOUNT_CONVERTED
    qint64 balancePaise = 0;   // TM_BALAMT
    QString lineSide;          // TM_DRCR_FLG
    QString balanceSide;       // TM_BALDRCR_FLG
    qint64 trxId = 0;
    int srNo = 0;
    QString glCode;
};

// The open bills of one party under one GL code in one company's books:
// posted actual lines that are their own link with a balance above zero,
// on a GL code that takes this party type. Oldest document first.
std::vector<Open_Bill> Read_Open_Bills(orv::db::Connection& c, int company, const QString& partyType,
                                       const QString& partyCode, const QString& glCode);

// "JV/123": the type and the document number as a plain number.
QString Link_Doc_No(const QString& trxType, orv::doc::Doc_No docNo);

// ---------------------------------------------------------------- supplier sheet

// What the supplier sheet prints: the supplier as the form shows it.
struct Supplier_Sheet {
    QString code, name, enteredBy;
    QDateTime enteredDate;
    bool active = false;
    QString approvalCaption;   // "Approved" or "Not Approved"
    QString cst, lst, category, companyType, phone, contactPerson, relatedParty;
    bool companyStatus = false;   // "Company" chosen, else "Other"
    QString team, location;
    QString address[5];
    QString state, pin;
    bool serviceTax = false, tds = false;
    QString serviceTaxNo, pan, taxCode, taxDesc;
    struct Sister { QString code, name; };
    std::vector<Sister> sisters;   // the grid's rows, its blank last row included
    struct Paper { QString name; bool active = true; };
    std::vector<Paper> papers;     // the grid's rows in order (their numbers are their places)
};

// Writes the sheet (nothing of it when the code is empty), then always the
// condensed-off line and the form feed.
void Write_Supplier_Sheet(const Supplier_Sheet& sheet, orv::shell::Report_File& file);

} // namespace orv::parties
