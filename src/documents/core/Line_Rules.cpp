/*
 * Decides what a voucher line may hold: whether a cell is open, which GL codes fit the form,
 * whether a typed code or deal exists, and whether a trade may carry its date. Cell_Editable
 * judges from the line's own cells, while the lookups run SELECTs with bound values. Find_Party,
 * Find_Place and Find_Deal fill the caller's Recordset, which the caller reads after a good
 * answer. For a deal, control goes from the Form text through Deal_Segment to a segment letter,
 * and from there through Deal_Table to the query in Find_Deal. Gl_Query runs nothing itself: it
 * hands back SQL and values that must be used together.
 */
#include "documents/core/Line_Rules.h"
#include "platform/db/Reckon.h"

#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "documents/core/Line_Columns.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Sql_Filter.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Standing.h"
#include "server/Document_Codes.h"

#include <QRegularExpression>
#include <cmath>

namespace orv::entry {

using orv::db::Recordset;

// ---------------------------------------------------------------- cell texts and figures

bool Is_Whole_Number(const QString& text) {
    // One to nine digits, with blanks allowed around them but no sign or decimal point. Nine
    // digits stay within a 32-bit int (999999999 is below 2147483647), so "1234567890" is refused
    // by its length alone.
    static const QRegularExpression re(QStringLiteral("^\\s*\\d{1,9}\\s*$"));
    return re.match(text).hasMatch();
}

qint64 Total_Paise(const orv::ui::grid::Decimal& total) {
    return orv::money::Shown_Paise(orv::ui::grid::Decimal_Text(total));
}

QString Field_Text(const orv::db::Field& f) {
    // Null is settled before the value's type is looked at, so a null date or figure shows as an
    // empty cell and not as a zero or a default date.
    if (f.IsNull()) return QString();
    const QVariant& v = f.Value;
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) return Date_Cell_Text(f.Date());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return orv::money::Plain_Text(f.Figure());
    QString s = f.Str();
    // Dates come back as ISO text from both backends.
    static const QRegularExpression iso(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?")));
    // The pattern is anchored, so only a text that is wholly a date is rewritten: "2024-03-05
    // 10:20" loses its time and shows the day, while "Ref 2024-03-05" stays as it is.
    if (iso.match(s).hasMatch()) return Date_Cell_Text(f.Date());
    // A number too wide for a double comes as its exact text: written
    // plainly as the double's are, digit for digit.
    static const QRegularExpression num(QRegularExpression::anchoredPattern(QStringLiteral("-?\\d+\\.\\d+")));
    // The decimal point is required. A code such as "00712" therefore does not match and keeps its
    // leading zeros, while "-1234.50" is treated as a figure.
    if (num.match(s).hasMatch()) return orv::ui::grid::Decimal_Text(orv::ui::grid::Leading_Decimal(s));
    return s;
}

int Doc_Code_Number(const QString& docCode) { return static_cast<int>(orv::typed::Shown_Whole(docCode)); }

const char* const kGlListColumns =
    "GM_GLCODE AS GLCode, GM_GLDESC AS Description, GM_TAXTYPE, GM_PARTY_APPL, GM_DUMMY_FLG, GM_MAINTAIN_INV, "
    "GM_ACC_TYPE, GM_LOCK_ACTIVITY, GM_STD_NARRATION, GM_LOCK_TEAM, GM_TDS_APPL_YN, GM_LOCK_EMPLOYEE";

namespace {

// The list's columns in its order, each with the entry's field it fills.
struct Gl_List_Column {
    const char* name;
    // A pointer to member, so that one table can drive both readers below without a line of code
    // for each field.
    QString Gl_List_Entry::*field;
};
// Gl_List_Pick counts through this table by position, so its order must stay that of
// kGlListColumns. A column added to one must go in at the same place in the other, or picked rows
// fill the wrong fields without any error.
constexpr Gl_List_Column kGlList[] = {
    {"GLCode", &Gl_List_Entry::code},
    {"Description", &Gl_List_Entry::desc},
    {"GM_TAXTYPE", &Gl_List_Entry::taxType},
    {"GM_PARTY_APPL", &Gl_List_Entry::partyAppl},
    {"GM_DUMMY_FLG", &Gl_List_Entry::dummy},
    {"GM_MAINTAIN_INV", &Gl_List_Entry::maintainInv},
    {"GM_ACC_TYPE", &Gl_List_Entry::accType},
    {"GM_LOCK_ACTIVITY", &Gl_List_Entry::lockActivity},
    {"GM_STD_NARRATION", &Gl_List_Entry::stdNarration},
    {"GM_LOCK_TEAM", &Gl_List_Entry::lockTeam},
    {"GM_TDS_APPL_YN", &Gl_List_Entry::tdsAppl},
    {"GM_LOCK_EMPLOYEE", &Gl_List_Entry::lockEmployee},
};

} // namespace

// Goes by column name, so the recordset must have been opened with kGlListColumns, including its
// aliases GLCode and Description; the order of the columns does not matter here.
Gl_List_Entry Gl_List_Row(const Recordset& rs) {
    Gl_List_Entry e;
    for (const Gl_List_Column& c : kGlList) e.*c.field = rs[QLatin1String(c.name)].Str();
    return e;
}

Gl_List_Entry Gl_List_Pick(const std::function<QString(int column)>& column) {
    Gl_List_Entry e;
    int n = 1;
    // Counting starts at 1: column 1 fills code, column 2 desc, and column 12 lockEmployee.
    for (const Gl_List_Column& c : kGlList) e.*c.field = column(n++);
    return e;
}

bool Null_Or_N(const QString& v) { return v.isEmpty() || v == QLatin1String("N"); }

// ---------------------------------------------------------------- what a cell may take

bool Cell_Editable(const Line_Cells& line, int c) {
    // The answer is built in stages. The first chain gives each column its basic rule, the checks
    // guarded by ok can only close a cell further, and the last two blocks, for the update flag
    // and the team, set the answer anew. Moving a check across those stages changes what it can
    // override.
    const auto& T = line.text;
    const bool tax = !T(col::TaxType).isEmpty();
    const bool inventory = T(col::InventoryFlag) == QLatin1String("Y");
    bool ok = true;
    // Only one branch of this chain applies to a column, so a column named in an earlier branch
    // never reaches a later one. The last branch closes columns 62 to 65, TaxType to TaxPerc, and
    // relies on their numbers being consecutive.
    if (c == col::SrNo || c == col::BalanceQty) ok = false;
    else if (c == col::Amount || c == col::DrCr) ok = !tax;
    else if (c == col::AmountDr || c == col::AmountCr) ok = !tax && !inventory;
    else if (c == col::DealNo && T(col::Form) == QLatin1String(" ")) ok = false;
    else if (c == col::PartyType) ok = T(col::PartyAppl) == QLatin1String("N") && !T(col::GLCode).isEmpty();
    else if (c >= col::TaxType && c <= col::TaxPerc) ok = false;
    // Debit and credit shut each other out: with 500 in AmountCr the AmountDr cell is closed until
    // the credit is cleared to zero. Testing the digits makes 0.00 count as no amount.
    if (ok && c == col::AmountDr && line.figure(col::AmountCr).digits != 0) ok = false;
    if (ok && c == col::AmountCr && line.figure(col::AmountDr).digits != 0) ok = false;
    // A document can be linked only where the GL code works with a party, which means PartyAppl
    // holds something other than N.
    if (ok && c == col::LinkDocNo && Null_Or_N(T(col::PartyAppl))) ok = false;
    // Once a line is linked to a document, its amount and its side can't be edited; emptying
    // LinkDocNo lifts this rule.
    if (ok && (c == col::Amount || c == col::DrCr || c == col::AmountDr || c == col::AmountCr) &&
        !T(col::LinkDocNo).isEmpty())
        ok = false;
    if (ok && c == col::DealNo) {
        const QString form = T(col::Form);
        // A segment without a description names no form: an empty Form
        // never opens the deal number.
        ok = !form.isEmpty() && !Deal_Segment(form).isEmpty();
    }
    // A Form that came with the GL code, shown by a filled GLFormType, is not for the user to
    // change.
    if (ok && c == col::Form && !T(col::GLFormType).isEmpty()) ok = false;
    // On a row flagged U the result is assigned, not narrowed, so the checks above no longer
    // count. An inventory row is closed in each column except Team, which is decided below; on
    // other rows the GL code, shares, rate and amounts stay shut.
    if (T(col::UpdateFlag) == QLatin1String("U")) {
        ok = !inventory && c != col::SrNo;
        if (c == col::GLCode || c == col::Shares || c == col::Rate || c == col::Amount || c == col::DrCr ||
            c == col::AmountDr || c == col::AmountCr)
            ok = false;
    }
    // Team is decided by LockTeam alone and must come last: an empty LockTeam opens the cell even
    // on an inventory row flagged U.
    if (c == col::Team) ok = T(col::LockTeam).isEmpty();
    return ok;
}

bool Is_List_Column(int c) {
    // These are the numbers of namespace col written out: GLCode, Party, Employee, Team, Location,
    // Security, ForClient, IssueSeries, StkExch, EquityType, MarginType and Equity. Renumbering
    // the enum does not carry over to this list, so both must be changed together.
    switch (c) {
    case 1: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 13: case 16: case 17: case 20:
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- the GL codes a line may take

QVariantList Security_Gl_Codes() {
    // The session keeps the codes as quoted literals; each is bound here. An
    // empty item stands for an unset parameter and matches no GL code.
    QVariantList out;
    // A small scanner for SQL string literals. From 'A10','O''X','' it yields A10 and O'X: the
    // commas between literals are skipped, a doubled quote becomes one, and the empty literal is
    // dropped.
    const QString& list = g_SecurityGLList;
    int i = 0;
    while (i < list.size()) {
        if (list[i] != QLatin1Char('\'')) { ++i; continue; }
        QString code;
        ++i;
        while (i < list.size()) {
            if (list[i] == QLatin1Char('\'')) {
                // Two quotes in a row stand for one quote inside the code. This must be tested
                // before a quote is taken as the end, or O''X would be split into two codes.
                if (i + 1 < list.size() && list[i + 1] == QLatin1Char('\'')) { code += QLatin1Char('\''); i += 2; continue; }
                ++i;
                break;
            }
            code += list[i++];
        }
        if (!code.isEmpty()) out << code;
    }
    return out;
}

// The placeholders are positional. The company belongs to the one in the fixed text, and the
// filter's values follow in the order its conditions were added, which is why a condition and its
// values are always given to the filter together.
std::pair<QString, QVariantList> Gl_Query(const QString* code, const Line_Args& a, bool drCrLayout) {
    QString sql = QStringLiteral("SELECT %1 FROM ZB_GLMST WHERE GM_BANK_CODE IS NULL"
                                 " AND (GM_COMPANY_LOCK IS NULL OR GM_COMPANY_LOCK = ?) AND GM_ACTIVE_YN = 'Y'")
                      .arg(QLatin1String(kGlListColumns));
    orv::db::Sql_Filter f;
    QVariantList values{a.company};
    // Typing a code and listing codes share all the other conditions, so a code left out of the
    // list is also refused when typed.
    if (code) f.And(orv::db::Sql_Filter::Literal("GM_GLCODE = ?", {*code}));
    // A line made by the form's own calculation may not carry a tax GL code.
    if (a.systemLine == QLatin1String("Y")) f.And(orv::db::Sql_Filter::Literal("(GM_TAXTYPE IS NULL OR GM_TAXTYPE = 'N')"));
    const auto partyOk = [&a] {
        return orv::db::Sql_Filter::Literal("(GM_PARTY_APPL IS NULL OR GM_PARTY_APPL = 'N' OR GM_PARTY_APPL = ?)", {a.headerPartyType});
    };
    if (drCrLayout) {
        // In the journal layout the party condition applies only when the header has a party type.
        // The voucher layout below adds it without that test.
        if (!a.headerPartyType.isEmpty()) f.And(partyOk());
        f.And(orv::db::Sql_Filter::Literal("(GM_JV_LOCK IS NULL OR GM_JV_LOCK = 'N')"));
        // The equity journal's lines buy and sell shares on inventory GL codes.
        if (a.docCode.isEmpty() || Doc_Code_Number(a.docCode) != 19)
            f.And(orv::db::Sql_Filter::Literal("(GM_MAINTAIN_INV IS NULL OR GM_MAINTAIN_INV = 'N')"));
        f.And(orv::db::Sql_Filter::Literal("(GM_ASSET_ADDITION IS NULL OR GM_ASSET_ADDITION = 'N')"));
        // Only the journal layout can let the securities codes in, through a non-zero
        // keepSecurities; the voucher layout excludes them whatever that holds.
        if (a.keepSecurities == 0) f.And(orv::db::Not_In(QStringLiteral("GM_GLCODE"), Security_Gl_Codes()));
    } else {
        f.And(orv::db::Not_In(QStringLiteral("GM_GLCODE"), Security_Gl_Codes()));
        f.And(partyOk());
        f.And(orv::db::Sql_Filter::Literal("(GM_DUMMY_FLG IS NULL OR GM_DUMMY_FLG = 'N')"));
        const int number = Doc_Code_Number(a.docCode);
        // A bill may use inventory GL codes but not those for asset additions. Other voucher
        // documents are the reverse: inventory codes are left out and asset additions are not
        // filtered.
        if (!a.docCode.isEmpty() && number == orv::server::Bill_Doc_Code) {
            f.And(orv::db::Sql_Filter::Literal("(GM_ASSET_ADDITION IS NULL OR GM_ASSET_ADDITION = 'N')"));
        } else {
            f.And(orv::db::Sql_Filter::Literal("(GM_MAINTAIN_INV IS NULL OR GM_MAINTAIN_INV = 'N')"));
            // This comes on top of partyOk, and both must hold. For document 20, a GL code tied to
            // the header's own party type is therefore left out too.
            if (!a.docCode.isEmpty() && number == 20)
                f.And(orv::db::Sql_Filter::Literal("(GM_PARTY_APPL IS NULL OR GM_PARTY_APPL = 'N')"));
        }
    }
    // A user who may not see the salary GL codes neither lists nor types them.
    f.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    return {sql + f.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"), values + f.Values()};
}

bool Supplier_Lacks_Category(const QString& partyType, const QString& partyCode, const QString& taxType) {
    // The master is read only for a supplier (S) on a service tax code (S); in other cases the
    // answer is false without a query.
    if (partyType != QLatin1String("S") || partyCode.isEmpty() || taxType != QLatin1String("S"))
        return false;
    Recordset rs;
    Init_Recordset(rs);
    rs.Open(QStringLiteral("SELECT SM_CATEGORY FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = ?"), {partyCode});
    // A supplier code that is not in the master also gives false, since this function reports only
    // a missing category and not a missing supplier.
    return rs.RecordCount() > 0 && rs[QStringLiteral("SM_CATEGORY")].Str().isEmpty();
}

// ---------------------------------------------------------------- the masters

namespace {

// Client_Master and Employee_Master pick entries 0 and 3 by position, so a new master belongs at
// the end. The number after each SQL text tells Find_Party which values to bind and must agree
// with the placeholders: 2 binds two values, 0 and 3 bind one. An entry with 0 also needs its
// table and key, from which the kind of the code is taken.
const Party_Master kPartyMasters[] = {
    {"Client", "SELECT CM_CLIENT_NO AS PARTY_CODE FROM ZB_CLIENTMST WHERE CM_CLIENT_NO = ? OR CM_CLIENT_NO = ?", 2,
     "Invalid Client"},
    {"Issuer", "SELECT SC_SECURITY_ID AS PARTY_CODE FROM ZB_SECURITYMST WHERE SC_SECURITY_ID = ?", 0, "Invalid Issuer",
     "ZB_SECURITYMST", "SC_SECURITY_ID"},
    {"Supplier",
     "SELECT SM_SUPPLIER_CODE AS PARTY_CODE FROM ZB_SUPLMST WHERE UPPER(SM_SUPPLIER_CODE) = ? AND SM_ACTIVE_YN = 'Y'", 3,
     "Invalid Supplier"},
    {"Employee",
     "SELECT EM_EMP_CODE AS PARTY_CODE, EM_TEAM, EM_LOCATION_CODE FROM ZB_EMPMST WHERE EM_EMP_CODE = ? OR EM_EMP_CODE = ?", 2,
     "Invalid Employee"},
    {"Depositor", "SELECT DE_CODE AS PARTY_CODE FROM ZB_DEPOSITORS WHERE DE_CODE = ? OR DE_CODE = ?", 2, "Invalid Depositor"},
    {"Other Parties", "SELECT OP_PARTY_CODE AS PARTY_CODE FROM ZB_OTHER_PARTIES WHERE OP_PARTY_CODE = ?", 0,
     "Invalid Other Parties", "ZB_OTHER_PARTIES", "OP_PARTY_CODE"},
};

} // namespace

const Party_Master* Party_Master_Named(const QString& name) {
    // The name must match exactly, including upper and lower case.
    for (const auto& m : kPartyMasters)
        if (name == QLatin1String(m.name)) return &m;
    return nullptr;
}
const Party_Master& Client_Master() { return kPartyMasters[0]; }
const Party_Master& Employee_Master() { return kPartyMasters[3]; }

bool Find_Party(const Party_Master& m, const QString& text, Recordset& rs) {
    QVariantList values;
    // Builds the values to suit the master's SQL. The recordset is opened only after this, so a
    // text refused as a number leaves the caller's rs untouched.
    switch (m.params) {
    case 0: {
        // Numeric codes: a text that is no code of the master's column (a
        // whole number of digits) names no party.
        const orv::typed::Kind code = orv::typed::Kind::Of_Column(QLatin1String(m.table), QLatin1String(m.key));
        const orv::typed::Scanned typed = orv::typed::Scan(code, text);
        // Both tests have to pass before the number is bound. "12A" and a ten-digit text already
        // fail the first, and the second refuses what the column's own kind does not take.
        if (!Is_Whole_Number(text) || typed.Refused()) return false;
        values << orv::typed::Whole_Of(typed);
        break;
    }
    // The same text goes to both placeholders, as typed and in upper case, so "ab12" finds either
    // ab12 or AB12.
    case 2: values << text << text.toUpper(); break;
    // The SQL puts the stored code in upper case as well, so a supplier is found however either
    // side is written.
    case 3: values << text.toUpper(); break;
    default: values << text;
    }
    Init_Recordset(rs);
    rs.Open(QString::fromLatin1(m.sql), values);
    return rs.RecordCount() > 0;
}

bool Find_Place(int recType, const QString& text, Recordset& rs) {
    // The recordset is prepared afresh on each call, so a caller who needs the previous row must
    // copy it first.
    Init_Recordset(rs);
    // Code 00 is the row that names the lookup type: never a code of it.
    rs.Open(QStringLiteral("SELECT SM_CODE, SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00'"
                           " AND (SM_CODE = ? OR SM_CODE = ?)"),
            {recType, text, text.toUpper()});
    return rs.RecordCount() > 0;
}

bool Code_Exists(int c, const QString& text, const QString& equityGroup) {
    QString sql;
    QVariantList values;
    // These three columns hold numeric ids. Their value is bound here, before the switch, so their
    // cases below add only the SQL; the other cases add their own values.
    const bool numeric = c == col::Security || c == col::IssueSeries || c == col::Equity;
    if (numeric) {
        // Read by the column's kind, which refused the edit's junk already.
        const orv::typed::Scanned typed = orv::typed::Scan(*Column_Kind(c), text);
        // An empty text is not refused by its kind, yet it names no code, so it needs its own
        // test.
        if (typed.Refused() || typed.Empty()) return false;
        values << orv::typed::Whole_Of(typed);
    }
    switch (c) {
    case col::Security: sql = QStringLiteral("SELECT 1 FROM ZB_SECURITYMST WHERE SC_SECURITY_ID = ?"); break;
    case col::IssueSeries:
        sql = QStringLiteral("SELECT 1 FROM QV_ISSUE_SERIES S, QV_ISSUERMST I"
                             " WHERE S.IS_ID = I.IM_ID AND S.IS_ISSUE_SERIES_ID = ?");
        break;
    case col::Equity: sql = QStringLiteral("SELECT 1 FROM ZB_EQUITYMST WHERE EM_ID = ?"); break;
    case col::StkExch:
    case col::EquityGroup:
    case col::MarginType:
        sql = QStringLiteral("SELECT 1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' AND SM_CODE = ?");
        // The lookup type is bound before the code because its placeholder comes first: 18 for
        // StkExch, 24 for EquityGroup and 25 for MarginType.
        values << (c == col::StkExch ? 18 : c == col::EquityGroup ? 24 : 25) << text;
        break;
    case col::EquityType:
        sql = QStringLiteral("SELECT 1 FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? AND EQ_TYPE = ?");
        // A type counts only within the line's equity group, so a type known under another group
        // is not found.
        values << equityGroup << text;
        break;
    // A column without a master here is accepted without a query. True therefore means "nothing
    // against it", not that a code was found.
    default: return true;
    }
    Recordset rs;
    Init_Recordset(rs);
    rs.Open(sql, values);
    return rs.RecordCount() > 0;
}

QString Deal_Segment(const QString& form) {
    // Compares the Form text with the description of each segment in turn. If two segments had the
    // same description, the earlier letter would win.
    for (const char* s : {"A", "B", "P"})
        if (form == Get_Segment_Desc(QLatin1String(s))) return QLatin1String(s);
    return QString();
}

QString Deal_Table(const QString& segment) {
    if (segment == QLatin1String("A")) return QStringLiteral("ZB_DEALSLIP_A");
    if (segment == QLatin1String("B")) return QStringLiteral("ZB_DEALSLIP_B");
    if (segment == QLatin1String("P")) return QStringLiteral("QV_DEALSLIP");
    return QString();
}

// The segment must be A, B or P, as Deal_Segment gives it, because for other values Deal_Table
// returns no table name to put into the SQL. Both queries join the master of the security or
// issue, so a deal whose master row is missing is reported as not existing. On an empty result
// string, rs holds the deal for the caller to read.
QString Find_Deal(const QString& segment, const QString& dealNo, int company, Recordset& rs) {
    Init_Recordset(rs);
    if (segment == QLatin1String("P"))
        rs.Open(QStringLiteral("SELECT D.DL_TRXID, D.DL_DEAL_SLIP_NO, D.DL_STATUS, D.DL_COMPANY, D.DL_DEAL_DATE,"
                               " D.DL_ISSUE_SERIES_ID, I.IM_ISSUER, S.IS_SERIES"
                               " FROM QV_DEALSLIP D, QV_ISSUE_SERIES S, QV_ISSUERMST I"
                               " WHERE D.DL_ISSUE_SERIES_ID = S.IS_ISSUE_SERIES_ID AND S.IS_ID = I.IM_ID"
                               " AND D.DL_DEAL_SLIP_NO = ?"),
                {dealNo});
    else
        rs.Open(QStringLiteral("SELECT D.DL_TRXID, D.DL_DEAL_SLIP_NO, D.DL_STATUS, D.DL_COMPANY, D.DL_DEAL_DATE,"
                               " D.DL_SECURITY_ID, S.SC_SHORTNAME, D.DL_FACE_VALUE%1"
                               " FROM %2 D, ZB_SECURITYMST S WHERE D.DL_SECURITY_ID = S.SC_SECURITY_ID"
                               " AND D.DL_DEAL_SLIP_NO = ?")
                    .arg(segment == QLatin1String("B") ? QStringLiteral(", D.DL_CONTRACT_NO") : QString(),
                         Deal_Table(segment)),
                {dealNo});
    if (rs.RecordCount() == 0) return QStringLiteral("No such deal exists");
    const QString status = rs[QStringLiteral("DL_STATUS")].Str();
    // The status is checked before the company, so a cancelled deal of another company is reported
    // as cancelled.
    if (status == QLatin1String("C")) return QStringLiteral("Deal Cancelled");
    if (status == QLatin1String("P")) return QStringLiteral("Deal not confirmed");
    if (rs[QStringLiteral("DL_COMPANY")].Lng() != company) return QStringLiteral("Company different");
    return QString();
}

namespace {

// What a trade in a closed equity year is told below the year's refusal, in
// the words the save's refusal of such a trade uses: the trade (its equity
// once the line names one), its day, the year (its label, or its days where
// the calendar gives it none) and group, and what to do.
QString Closed_Year_Trade_Words(qint64 equity, const QDate& date, const Recordset& year, const QString& group) {
    // With equity 0 the sentence opens with "A trade" and ends with "and every equity in it";
    // otherwise it names the equity and stops at the group.
    const QString trade = equity ? QStringLiteral("The trade of %1").arg(orv::server::Equity_Words(
                                       Get_Equity_Name(static_cast<int>(equity)), equity))
                                 : QStringLiteral("A trade");
    // Before the line names its equity the year is told closed for every
    // equity of the group, which it is.
    return QStringLiteral("%1 contracted %2 is in %3, closed for group %4%5: date it in an open equity year")
        .arg(trade, orv::server::Day_Words(date),
             orv::server::Equity_Year_Words(year[QStringLiteral("GC_YEAR")].Str(),
                                            year[QStringLiteral("GC_YEAR_START_DATE")].Date(),
                                            year[QStringLiteral("GC_YEAR_END_DATE")].Date()),
             group, equity ? QString() : QStringLiteral(" and every equity in it"));
}

} // namespace

std::optional<orv::db::Refusal> Contract_Date_Refusal(int company, const QString& group, const QDate& date,
                                                      qint64 equity) {
    // A group without a year status of its own (Equity_Year_Groups) has the
    // date checked only against the company's periods.
    Recordset rs;
    Init_Recordset(rs);
    // The period's start is compared with the following day and its end with the day itself, so
    // both edge days count as inside. A period starting 1 April takes a trade of 1 April, because
    // 1 April is before 2 April, even if the stored start carries a time of day.
    rs.Open(QStringLiteral("SELECT GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER"
                           " WHERE GC_COMPANY = ?"
                           " AND GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ?"),
            {company, date.addDays(1), date});
    const QString day = orv::server::Day_Words(date);
    // This must come before the year check, which takes GC_YEAR from the period row found here.
    if (rs.RecordCount() == 0)
        return orv::db::Refusal(QStringLiteral("Invalid contract date"))
            .Informative(QStringLiteral("%1 is in no period of the company's calendar: date the trade in one of its "
                                        "periods (Define Calendar)")
                             .arg(day));
    if (!orv::server::Equity_Year_Closed(orv::db::Shared(), company, rs[QStringLiteral("GC_YEAR")].Str(), group))
        return std::nullopt;
    return orv::db::Refusal(orv::server::Closed_Year_Trade_Text)
        .Informative(Closed_Year_Trade_Words(equity, date, rs, group));
}

std::optional<orv::db::Refusal> Trade_Before_Standing_Sale_Refusal(int company, const QString& group, qint64 equity,
                                                                   const QDate& date) {
    // Without a company, an equity or a valid date there is nothing to compare yet, so no refusal
    // is given while the line is still being filled in.
    if (!company || !equity || !date.isValid()) return std::nullopt;
    orv::db::Connection& c = orv::db::Shared();
    // The costing method is asked for the group on the contract day itself. If it is not weighted
    // average on that day, the search for later sales is skipped.
    if (!orv::server::Method_Of_Day(c, company, group, date).Weighted()) return std::nullopt;
    // The row as the save would land it: a trade of its day, not placed yet.
    const orv::server::Wtavg_Landing row{equity, date, orv::server::Wtavg_Stage::Trade, 0, std::nullopt, 0};
    // The trade is passed as a list of one row, and a sale in the result is one that this row
    // would come before. That sale then supplies the words of the refusal.
    const auto sale = orv::server::Standing_Sale_After(c, company, {row});
    if (!sale) return std::nullopt;
    return orv::server::Trade_Before_Sale_Refusal(*sale);
}

} // namespace orv::entry
