#pragma once
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Figure.h"
#include "platform/ui/Grid_Format.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <utility>

// The rules of a voucher line that hold no widget: what a cell of a line may
// take, the GL codes a line may carry, the masters a typed code is checked
// against, and how stored values and figures are written into a cell. The
// line grid (documents/forms/Line_Grid) applies them to its rows and shows
// what they refuse.
namespace orv::entry {

// What a voucher form's header hands to cell validation and the keys.
struct Line_Args {
    int company = 0;                // the document's company id; 0 when none is chosen
    QString headerPartyType;        // party type letter of the header party, or empty
    QString systemLine;             // "Y" on a line the form's own calculation made (equity forms)
    QString docCode;                // the form's document code ("7", "17", "20", "21", "25", "27") or empty
    QDate docDate;                  // the voucher date; invalid where the form has none
    QString docYear;                // the financial year of the chosen period, or empty
    QString headerPartyName;        // the header party's name (the supplier of an asset line)
    int keepSecurities = 0;         // not 0: a Dr/Cr grid accepts the securities GL codes
    QString employeeCode;           // the header party's code where it can be an employee
    QString equityType;             // the equity broker bill's equity type
    QString trxType;                // the document's transaction type (restricts the GL list)
};

// ---- Cell texts and figures

// The plain leading number of a text ("12.5abc" 12.5; no separators, no
// exponent); 0 when it has none.
using orv::ui::grid::Leading_Plain_Number;
bool Is_Whole_Number(const QString& text);  // digits only, at most nine
// The total of figure cells, added on their decimal digits (a cell of more
// than two decimals adds exactly before the total is rounded), in paise
// rounded half away from zero: exact at any width, never through a double.
qint64 Total_Paise(const orv::ui::grid::Decimal& total);
// A stored value as a cell shows it: dates as dd-MMM-yyyy, numbers plainly.
QString Field_Text(const orv::db::Field& f);
int Doc_Code_Number(const QString& docCode);
bool Null_Or_N(const QString& v);

// ---- What a cell may take

// A line's cells as the rules read them: the text of a column, and its
// figure as the grid reads a number (exactly, never through a double).
struct Line_Cells {
    std::function<QString(int col)> text;
    std::function<orv::money::Figure(int col)> figure;
};
// Whether a cell of a line may be edited: the rules of entering a cell,
// also asked by F9 and F4, which act only on a cell open to editing.
bool Cell_Editable(const Line_Cells& line, int c);
// The columns whose cell offers a pick list on F9.
bool Is_List_Column(int c);

// ---- The GL codes a line may take

// The twelve columns of the GL list, in the order the grid copies them.
extern const char* const kGlListColumns;
// A GL code as that list gives it.
struct Gl_List_Entry {
    QString code, desc, taxType, partyAppl, dummy, maintainInv, accType, lockActivity, stdNarration, lockTeam, tdsAppl,
        lockEmployee;
};
// A row of that list, read by its column names.
Gl_List_Entry Gl_List_Row(const orv::db::Recordset& rs);
// The row picked from that list: `column(n)` gives its n-th column (from 1),
// in the list's order.
Gl_List_Entry Gl_List_Pick(const std::function<QString(int column)>& column);
// The session's securities GL codes, each a value to bind.
QVariantList Security_Gl_Codes();
// The GL codes a line may take: for a typed code (code given) or for the F9
// list (code null), in the journal (Dr/Cr) layout or the voucher's.
std::pair<QString, QVariantList> Gl_Query(const QString* code, const Line_Args& a, bool drCrLayout);
// A service tax GL code needs a header supplier with a category: true when
// the header's supplier has none.
bool Supplier_Lacks_Category(const QString& partyType, const QString& partyCode, const QString& taxType);

// ---- The masters a typed code is checked against

struct Party_Master {
    const char* name;
    const char* sql;   // one '?' or two (as typed, upper case)
    int params;        // 1 typed, 2 typed and upper case, 3 upper case only, 0 a number
    const char* message;
    // A master of numeric codes: the table and column of its code, whose
    // kind reads a typed one.
    const char* table = nullptr;
    const char* key = nullptr;
};
// The party master of a party type's name ("Client", "Supplier", ...); null
// for a type with none.
const Party_Master* Party_Master_Named(const QString& name);
const Party_Master& Client_Master();
const Party_Master& Employee_Master();
// Looks the text up in a party master; false (nothing read) when it is not
// there. rs holds the party's code as PARTY_CODE, an employee's EM_TEAM and
// EM_LOCATION_CODE too.
bool Find_Party(const Party_Master& m, const QString& text, orv::db::Recordset& rs);

// A team (lookup type 10) or location (type 6) as typed or in upper case;
// false (nothing read) when there is none. rs holds SM_CODE and SM_REF (a
// team's activity).
bool Find_Place(int recType, const QString& text, orv::db::Recordset& rs);
// Whether the master of a code column (Security, IssueSeries, StkExch,
// EquityGroup, MarginType, EquityType of the line's equity group, Equity)
// holds the typed code; a numeric master's text that is no number is none.
bool Code_Exists(int c, const QString& text, const QString& equityGroup = QString());

// The deal segment ("A", "B", "P") whose description a line's Form shows;
// empty for none.
QString Deal_Segment(const QString& form);
// The deal slips of a segment; empty for none.
QString Deal_Table(const QString& segment);
// The deal a line names by its slip number in a segment, with its status,
// company, date and what the particulars show of it (DL_TRXID,
// DL_DEAL_SLIP_NO, DL_STATUS, DL_COMPANY, DL_DEAL_DATE, then ISSUE_SERIES_ID,
// IM_ISSUER, IS_SERIES for "P", or DL_SECURITY_ID, SC_SHORTNAME,
// DL_FACE_VALUE and for "B" DL_CONTRACT_NO); the refusal when it may not be
// taken on a line of the company, else empty.
QString Find_Deal(const QString& segment, const QString& dealNo, int company, orv::db::Recordset& rs);
// The refusal of an equity contract date for the company and equity group:
// outside its periods ("Invalid contract date"), or in a closed equity year
// ("Equity Year is closed ,cannot enter transactions"), each with the day,
// the year and the line's equity (`equity`, 0 while it has none) and what to
// do below, as the box's informative text; none when it may be taken.
std::optional<orv::db::Refusal> Contract_Date_Refusal(int company, const QString& group, const QDate& date,
                                                      qint64 equity = 0);
// The refusal of a trade of `equity` in `group` contracted `date` that would
// come before a weighted-average sale already costed, in the words the save
// refuses it with (its text and its informative words); nothing when it may
// be taken (a holding not kept at weighted average, no equity or date yet).
// Only reads, outside any transaction, so that a cell tells the user before
// he goes on.
std::optional<orv::db::Refusal> Trade_Before_Standing_Sale_Refusal(int company, const QString& group, qint64 equity,
                                                                   const QDate& date);

} // namespace orv::entry
