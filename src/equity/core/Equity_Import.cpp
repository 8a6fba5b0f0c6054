#include "equity/core/Equity_Import.h"
#include "platform/db/Reckon.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Wtavg.h"
#include "server/Holding_Writer.h"
#include "platform/columns/Declared_Columns.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/File_Numbers.h"
#include "platform/db/Lost_Commit.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Transaction.h"
#include "server/Posting.h"
#include "tax/core/STax_Worksheets.h"
#include "server/Document_Codes.h"
#include "server/Row_Words.h"

#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace orv::equity {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

// Field positions (from 0) the system reads.
enum F { BillNo = 3, ContractDt = 6, SubTp = 7, ClientCd = 8, EquityId = 9, EquityName = 10, Qty = 11, Amt = 13,
         DrCr = 15, ChlDt = 19, ValNo = 22, ExpDt = 25 };
const std::set<int> kReadNumbers{BillNo, SubTp, ClientCd, EquityId, Qty, Amt};
const std::set<int> kNumbers{0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 24, 26};
const std::set<int> kDates{ContractDt, ChlDt, ExpDt};

bool Is_Number(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return re.match(s).hasMatch();
}

// A decimal text measured against what the books keep of a quantity or a
// rate on both databases (Trade_Whole_Digits before the point, fifteen
// digits in all).
enum class Book_Width { Fits, Too_Many_Whole_Digits, Too_Many_Digits };
Book_Width Width_Of(const QString& decimal) {
    const qsizetype point = decimal.indexOf(QLatin1Char('.'));
    if (orv::file_numbers::Significant_Digits(point < 0 ? decimal : decimal.left(point)) > Trade_Whole_Digits)
        return Book_Width::Too_Many_Whole_Digits;
    if (orv::file_numbers::Significant_Digits(decimal) > orv::file_numbers::Sqlite_Significant_Digits)
        return Book_Width::Too_Many_Digits;
    return Book_Width::Fits;
}

// A number of a trade line as it is staged (its decimal text, never through
// a double), or nothing when the field does not read as its kind: bill
// numbers, kinds, client codes and equity ids are whole numbers, the
// quantity keeps three decimals within what the books keep, the amount is
// rupees and paise, and the other figures (staged, not read) fit their
// columns' fourteen digits.
std::optional<QString> Trade_Number(int p, const QString& s) {
    switch (p) {
    case BillNo:
    case SubTp:
    case ClientCd:
    case EquityId:
        if (const auto v = orv::file_numbers::Whole(s, 18, true)) return QString::number(*v);
        return std::nullopt;
    case Qty: {
        const auto v = orv::file_numbers::Decimal(s, Trade_Whole_Digits, Trade_Qty_Scale, true);
        if (v && Width_Of(*v) == Book_Width::Fits) return v;
        return std::nullopt;
    }
    case Amt:
        if (const auto v = orv::file_numbers::Amount(s)) return orv::money::PaiseText(*v);
        return std::nullopt;
    default:
        return orv::file_numbers::Decimal(s, 14, 1000, true);
    }
}

// Why a field that is read does not read as its kind (Trade_Number gave
// nothing).
QString Not_Its_Kind(int p, const QString& s) {
    const QString quoted = orv::file_numbers::Quoted_Field(s);
    if (p == Amt) {
        if (orv::file_numbers::Decimal(s, 1000, 2, true)) return orv::money::Too_Wide_Text(quoted);
        return quoted + QStringLiteral(" is not an amount in rupees and paise");
    }
    if (p != Qty) return quoted + QStringLiteral(" is not a whole number");
    const auto d = orv::file_numbers::Decimal(s, 1000, Trade_Qty_Scale, true);
    if (!d) return quoted + QStringLiteral(" is not a quantity of three decimals at most");
    if (Width_Of(*d) == Book_Width::Too_Many_Whole_Digits)
        return quoted + QStringLiteral(" is wider than the %1 digits before the point a quantity may hold").arg(Trade_Whole_Digits);
    return quoted + QStringLiteral(" has more than the %1 digits a quantity may hold").arg(orv::file_numbers::Sqlite_Significant_Digits);
}

// A figure in units of 10^-scale as its plain decimal text: no trailing
// zeros, no point for a whole number.
QString Scaled_Text(qint64 units, int scale) {
    const bool negative = units < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
    quint64 unit = 1;
    for (int i = 0; i < scale; ++i) unit *= 10;
    QString text = QString::number(magnitude / unit);
    QString frac = QString::number(magnitude % unit).rightJustified(scale, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    if (!frac.isEmpty()) text += QLatin1Char('.') + frac;
    return negative ? QLatin1Char('-') + text : text;
}

// A quantity the program staged or wrote, in thousandths of a share.
qint64 Qty_Milli(const QString& stored) {
    return orv::typed::Shown_Figure(stored).Units(Trade_Qty_Scale);
}

// Whether a line is a buy (12) or a sale (11), by its kind field.
bool Is_Trade(const QString& kind) {
    const auto k = orv::file_numbers::Whole(kind, 18, true);
    return k && (*k == 11 || *k == 12);
}

QDate Parse_Date(int pos, const QString& s) {
    // Each part of the date as a number of the file: digits only.
    const auto part = [](const QString& digits) {
        return static_cast<int>(orv::file_numbers::Whole(digits, 4).value_or(0));
    };
    const QString t = s.trimmed();
    if (pos == ContractDt) {  // yyyyMMdd
        static const QRegularExpression eight(QStringLiteral("^\\d{8}$"));
        if (!eight.match(t).hasMatch()) return {};
        return QDate(part(t.left(4)), part(t.mid(4, 2)), part(t.mid(6, 2)));
    }
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{2})$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return {};
    return QDate(2000 + part(m.captured(3)), part(m.captured(2)), part(m.captured(1)));
}

QString Decode(const QByteArray& bytes) {
    QStringDecoder dec("Windows-1252");
    if (!dec.isValid()) return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

struct Company_Default {
    int company;
    const char *type, *broker, *team, *loc;
};
const Company_Default kCompanies[] = {{1, "01", "S0050", "SIN", "MUM"}, {2, "54", "S0293", "SIN", "MUM"},
                                      {5, "76", "S0461", "SIN", "CBI"}, {6, "78", "S0592", "SIN", "CBI"},
                                      {7, "87", "S0593", "SIN", "CBI"}, {8, "84", "S0581", "SIN", "MUM"},
                                      {9, "85", "S0591", "SIN", "CBI"}};
struct Charge { const char *code, *gl, *prefix; };
const Charge kCharges[] = {{"900021", "3200", "STax - "}, {"999813", "3099", "TC - "}, {"999815", "3100", "CP - "},
                           {"999824", "3094", "STT - "},  {"999827", "3097", "SD - "},  {"999828", "", ""}};

// Rows of one table and columns written a few dozen to a statement (a
// statement's bound values are limited on SQLite).
constexpr size_t kRowsPerStatement = 32;
void Insert_Rows(Connection& c, const std::vector<orv::db::Row>& rows) {
    for (size_t start = 0; start < rows.size(); start += kRowsPerStatement)
        orv::db::Row::Insert_All(c, std::vector<orv::db::Row>(rows.begin() + start,
                                                              rows.begin() + std::min(rows.size(), start + kRowsPerStatement)));
}

} // namespace

QString Trade_Qty_Text(qint64 thousandths) { return Scaled_Text(thousandths, Trade_Qty_Scale); }
QString Trade_Rate_Text(qint64 tenThousandths) { return Scaled_Text(tenThousandths, Trade_Rate_Scale); }

const QStringList& Trade_Field_Names() {
    static const QStringList names{
        "TRDIVCOD", "TRBOKCOD", "TRCURTP", "TRCURNO", "TRSRNO",  "TRBSCOD",   "TRCURDT",  "TRSUBTP", "TRPRDCOD",
        "TRPTYCOD", "TRPRDNAM", "TRPRDQTY", "TRPRDRAT", "TRPTYAMT", "TRBROK", "TRDRCRCD", "TRREFTP", "TRREFNO",
        "TRCHLNO",  "TRCHLDT",  "TRSTAT",  "TRADJST",  "TRVALNO", "TREXPVLNO", "TREXPDAY", "TREXPDT", "TRSUBBRK"};
    return names;
}

QString Trade_File_Name(const QString& folder, bool bse, const QString& setlNo) {
    // Shown with the platform's separator ("D:\\Trades\\BBM123.txt" on Windows).
    return QDir::toNativeSeparators(folder + (bse ? QStringLiteral("/BBM") : QStringLiteral("/KWF")) + setlNo +
                                    QStringLiteral(".txt"));
}

void Check_Settlement_No(const QString& setlNo) {
    if (!setlNo.trimmed().isEmpty() && !setlNo.contains(QLatin1Char('/')) && !setlNo.contains(QLatin1Char('\\'))) return;
    Import_Refusal r(QStringLiteral("Enter Settlement No."));
    r.focusName = QStringLiteral("Txt_Setl_no");
    throw r;
}

std::vector<QStringList> Split_Trade_Lines(const QByteArray& bytes) {
    QString text = Decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    std::vector<QStringList> out;
    for (int i = 1; i < lines.size(); ++i) out.push_back(lines[i].split(QLatin1Char('\t')));
    return out;
}

namespace {
// The text fields of a trade line and the widths of the staging columns they
// go to, as the schema declares them.
const std::vector<std::pair<int, int>>& Staged_Text_Widths() {
    static const std::vector<std::pair<int, int>> widths = [] {
        std::vector<std::pair<int, int>> w;
        for (int p : std::initializer_list<int>{EquityName, DrCr, 20, 21, ValNo, 23})
            w.push_back({p, orv::db::Declared_Text_Width(QStringLiteral("ZB_EQUITY_IMPORT"), Trade_Field_Names()[p])});
        return w;
    }();
    return widths;
}
} // namespace

namespace {

[[noreturn]] void Refuse_Field(int lineNo, int field, const QString& why) {
    throw Import_Refusal(QStringLiteral("Line %1, field %2: %3").arg(lineNo).arg(field + 1).arg(why));
}

// The figures the import reads, each a number of its kind, none negative
// (the kind is read before the quantity and the amount, and refused there
// when it is no whole number).
void Check_Read_Numbers(const QStringList& f, int lineNo) {
    const bool trade = Is_Trade(f[SubTp]);
    for (int p : kReadNumbers) {
        if (f[p].trimmed().isEmpty()) {
            // A buy or a sale without its figure would drop its trade or
            // book its shares at no cost; a charge is often carried
            // without a quantity, and its empty figure is 0.
            if (trade && p == Qty) Refuse_Field(lineNo, p, QStringLiteral("the quantity of a buy or a sale is empty"));
            if (trade && p == Amt) Refuse_Field(lineNo, p, QStringLiteral("the amount of a buy or a sale is empty"));
            continue;
        }
        if (!Is_Number(f[p]))
            Refuse_Field(lineNo, p, QStringLiteral("%1 is not a number").arg(orv::file_numbers::Quoted_Field(f[p])));
        const auto v = Trade_Number(p, f[p]);
        if (!v) Refuse_Field(lineNo, p, Not_Its_Kind(p, f[p]));
        if (v->startsWith(QLatin1Char('-'))) Refuse_Field(lineNo, p, QStringLiteral("%1 is negative").arg(f[p]));
        // The kind is read as a whole number of 32 bits: a wider one
        // would be cut into another kind (4294967307 into a sale).
        if (p == SubTp && v->toLongLong() > std::numeric_limits<qint32>::max())
            Refuse_Field(lineNo, p, QStringLiteral("%1 is beyond the %2 the field may hold")
                                        .arg(orv::file_numbers::Quoted_Field(f[p]))
                                        .arg(std::numeric_limits<qint32>::max()));
    }
}

// The fields staged but not read: a figure is stored as 0 when it is no
// number, one wider than its column is refused like the others; the texts
// are as wide as their staging columns (ZB_EQUITY_IMPORT, each named as the
// field), refused by the field's name too; the dates are dates.
void Check_Staged_Fields(const QStringList& f, int lineNo) {
    for (int p : kNumbers)
        if (!kReadNumbers.count(p) && Is_Number(f[p]) && !Trade_Number(p, f[p]))
            Refuse_Field(lineNo, p,
                         QStringLiteral("%1 is wider than the 14 digits the field may hold").arg(orv::file_numbers::Quoted_Field(f[p])));
    for (const auto& [p, width] : Staged_Text_Widths())
        if (orv::db::Text_Width(f[p]) > width)
            throw Import_Refusal(QStringLiteral("Line %1, field %2 (%3): %4")
                                     .arg(lineNo)
                                     .arg(p + 1)
                                     .arg(Trade_Field_Names()[p], orv::file_numbers::Too_Long_Text(f[p], width)));
    for (int p : kDates)
        if (!f[p].trimmed().isEmpty() && !Parse_Date(p, f[p]).isValid())
            Refuse_Field(lineNo, p, QStringLiteral("%1 is not a date").arg(orv::file_numbers::Quoted_Field(f[p])));
}

} // namespace

std::vector<QStringList> Parse_Trade_File(const QByteArray& bytes) {
    std::vector<QStringList> out;
    const auto raw = Split_Trade_Lines(bytes);
    for (size_t i = 0; i < raw.size(); ++i) {
        QStringList f = raw[i];
        const int lineNo = static_cast<int>(i) + 2;
        if (f.size() == 1 && f[0].trimmed().isEmpty()) continue;  // a blank line
        if (f.size() < Trade_Fields)
            Refuse_Field(lineNo, static_cast<int>(f.size()), QStringLiteral("the line has %1 fields of 27").arg(f.size()));
        while (f.size() > Trade_Fields) f.removeLast();
        if (f[DrCr].isEmpty()) continue;
        Check_Read_Numbers(f, lineNo);
        Check_Staged_Fields(f, lineNo);
        out.push_back(f);
    }
    return out;
}

void Get_Bill_Trx_Type(Connection& c, int company, QString* trxType, QString* netGl) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TRX_TYPE, TRX_NET_GLCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_DOCCODE = '%1'"
                           " AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE")
                .arg(orv::server::Bill_Doc_Code),
            {company});
    *trxType = rs.RecordCount() ? rs["TRX_TYPE"].Str() : QString();
    *netGl = rs.RecordCount() ? rs["TRX_NET_GLCODE"].Str() : QString();
}

QString Get_Equity_Type_Desc(Connection& c, const QString& group, const QString& type) {
    if (type.isEmpty()) return {};
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EQ_DESC FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? AND EQ_TYPE = ?"), {group, type});
    return rs.RecordCount() ? rs["EQ_DESC"].Str() : QString();
}

QString Trade_Gl(const QString& kind, const QString& group) {
    const bool inv = group == QLatin1String("03");
    if (kind == QLatin1String("Buy")) return inv ? QStringLiteral("3005") : QStringLiteral("3007");
    if (kind == QLatin1String("Sale")) return inv ? QStringLiteral("4005") : QStringLiteral("4007");
    return {};
}

void Change_Group(Import_Line& l, const QString& code, const QString& name) {
    l.groupCode = code;
    l.groupName = name;
    l.typeCode.clear();
    l.typeName.clear();
    l.netGl.clear();
    if (l.kind != QLatin1String("Exp") && !code.isEmpty()) l.glCode = Trade_Gl(l.kind, code);
}

namespace {

struct Staged {
    qint64 billNo = 0;
    QDate contract, billDate;
    qint64 subTp = 0;
    qint64 client = 0;
    int company = 0;  // 0 none
    QString valNo, name;
    qint64 equityId = 0;
    qint64 qty = 0;  // thousandths of a share
    qint64 paise = 0;
    QString Kind() const { return subTp == 11 ? QStringLiteral("Sale") : subTp == 12 ? QStringLiteral("Buy") : QStringLiteral("Exp"); }
};

struct Group {
    Staged key;
    qint64 qty = 0;  // thousandths of a share
    qint64 paise = 0;
};

// Refuses a group's sums or rate that the books cannot keep, naming it.
[[noreturn]] void Refuse_Group(const Staged& s, const QString& what) {
    throw Import_Refusal(QStringLiteral("Company %1, vallan %2, equity %3, %4 bill %5: %6")
                             .arg(s.company ? QString::number(s.company) : QString())
                             .arg(s.valNo)
                             .arg(s.equityId)
                             .arg(s.Kind())
                             .arg(s.billNo)
                             .arg(what));
}

QVariant Field_Value(int p, const QString& s) {
    if (kDates.count(p)) return s.trimmed().isEmpty() ? QVariant(QDate()) : QVariant(Parse_Date(p, s));
    if (kNumbers.count(p)) {
        if (!Is_Number(s)) return 0;
        const auto v = Trade_Number(p, s);
        return v ? QVariant(*v) : QVariant(0);
    }
    return s;
}

// Totals per company, settlement and equity (no company last), each with
// its groups per bill, dates, kind, client, company, settlement and equity.
struct Total_Key {
    int company;
    QString valNo;
    qint64 equityId;
    bool operator<(const Total_Key& o) const {
        const int a = company == 0 ? INT_MAX : company, b = o.company == 0 ? INT_MAX : o.company;
        return std::tie(a, valNo, equityId) < std::tie(b, o.valNo, o.equityId);
    }
};
struct Total {
    qint64 buy = 0, sale = 0;
    std::vector<Group> groups;
};
using Totals = std::map<Total_Key, Total>;

// The exchange's name, once lookup type 18 holds its code.
QString Known_Exchange(Connection& c, bool bse) {
    const QString exch = bse ? QStringLiteral("BSE") : QStringLiteral("NSE");
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 18 AND SM_CODE = ?"),
            {bse ? QStringLiteral("2") : QStringLiteral("1")});
    if (rs.RecordCount() == 0)
        throw Import_Refusal(QStringLiteral("Stock exchange %1 (code %2) is not defined").arg(exch, bse ? "2" : "1"));
    return exch;
}

// Stages the file's lines under a new load id, in place of the settlement's
// staged rows, in a transaction of its own; returns the load id.
qint64 Stage_Trade_File(Connection& c, const QString& setlNo, const QString& exch, const std::vector<QStringList>& trades) {
    orv::db::Transaction trx(c);
    const qint64 loadId = c.NextVal(QStringLiteral("SEQ_EQUITY_IMPORT_LOAD"));
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_IMPORT WHERE Setl_No = ? AND Stk_Exch = ?"), {setlNo, exch});
    const QStringList fieldNames = Trade_Field_Names();
    // Staged 50 lines a statement: a settlement's file holds thousands.
    constexpr int kBatch = 50;
    int lineNo = 0;
    for (size_t from = 0; from < trades.size(); from += kBatch) {
        const size_t to = std::min(trades.size(), from + kBatch);
        std::vector<orv::db::Row> rows;
        for (size_t i = from; i < to; ++i) {
            const QStringList& f = trades[i];
            orv::db::Row row(QStringLiteral("ZB_EQUITY_IMPORT"));
            row.Set({{"LOAD_ID", loadId},
                     {"LINE_NO", ++lineNo},
                     {"session_id", static_cast<qint64>(g_SessionId)},
                     {"Setl_No", setlNo},
                     {"Stk_Exch", exch}});
            for (int p = 0; p < Trade_Fields; ++p) row.Set(fieldNames.at(p), Field_Value(p, f.value(p)));
            rows.push_back(std::move(row));
        }
        orv::db::Row::Insert_All(c, rows);
    }
    trx.Commit();
    return loadId;
}

// The load's rows, each with its company through the exchange's column of
// the mapping (`clientCol`); a client code mapped to two companies is refused.
std::vector<Staged> Read_Staged_Trades(Connection& c, qint64 loadId, const QString& clientCol) {
    Recordset twice(c);
    twice.Open(QStringLiteral("SELECT m.%1 AS CLIENT_CODE FROM ZB_EQUITY_COMPANY_MAPPING m WHERE m.%1 IN (SELECT TRPRDCOD FROM"
                              " ZB_EQUITY_IMPORT WHERE LOAD_ID = ?) GROUP BY m.%1 HAVING COUNT(*) > 1")
                   .arg(clientCol),
               {loadId});
    if (twice.RecordCount())
        throw Import_Refusal(QStringLiteral("Client code %1 is mapped to more than one company").arg(twice["CLIENT_CODE"].Str()));
    std::vector<Staged> rows;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT i.TRCURNO, i.TRCURDT, i.TRCHLDT, i.TRSUBTP, i.TRPRDCOD, m.CM_COMPANY, i.TRVALNO,"
                           " i.TRPRDNAM, i.TRPTYCOD, i.TRPRDQTY, i.TRPTYAMT FROM ZB_EQUITY_IMPORT i"
                           " LEFT JOIN ZB_EQUITY_COMPANY_MAPPING m ON m.%1 = i.TRPRDCOD"
                           " WHERE i.LOAD_ID = ? ORDER BY i.LINE_NO")
                .arg(clientCol),
            {loadId});
    for (; !rs.Eof(); rs.MoveNext()) {
        Staged s;
        s.billNo = rs["TRCURNO"].Lng();
        s.contract = rs["TRCURDT"].Date();
        s.billDate = rs["TRCHLDT"].Date();
        s.subTp = rs["TRSUBTP"].Lng();
        s.client = rs["TRPRDCOD"].Lng();
        s.company = rs["CM_COMPANY"].IsNull() ? 0 : rs["CM_COMPANY"].Int();
        s.valNo = rs["TRVALNO"].Str();
        s.name = rs["TRPRDNAM"].Str();
        s.equityId = rs["TRPTYCOD"].Lng();
        s.qty = Qty_Milli(rs["TRPRDQTY"].Str());
        s.paise = rs["TRPTYAMT"].Paise();
        rows.push_back(s);
    }
    return rows;
}

// Adds the line to its group of the totals; a group's sums stay figures the
// columns they go to keep exactly.
void Add_To_Group(Totals& totals, const Staged& s, qint64 maxBookPaise) {
    Total& t = totals[{s.company, s.valNo, s.equityId}];
    auto same = [&](const Group& g) {
        return g.key.billNo == s.billNo && g.key.contract == s.contract && g.key.Kind() == s.Kind() &&
               g.key.client == s.client && g.key.billDate == s.billDate && g.key.name == s.name;
    };
    auto it = std::find_if(t.groups.begin(), t.groups.end(), same);
    if (it == t.groups.end()) {
        t.groups.push_back({s, 0, 0});
        it = t.groups.end() - 1;
    }
    if (__builtin_add_overflow(it->qty, s.qty, &it->qty) || Width_Of(Trade_Qty_Text(it->qty)) != Book_Width::Fits)
        Refuse_Group(s, QStringLiteral("the quantities add up to more than a quantity may hold"));
    if (__builtin_add_overflow(it->paise, s.paise, &it->paise) || it->paise > maxBookPaise)
        Refuse_Group(s, QStringLiteral("the amounts add up to more than the widest amount the books hold (%1)")
                            .arg(orv::money::PaiseText(maxBookPaise)));
    // (one group of a kind makes the total: several are refused after)
    if (s.subTp == 11) t.sale += s.qty;
    if (s.subTp == 12) t.buy += s.qty;
}

// Several groups of one kind would share the squared-off part among
// themselves in no defined way: refused. Each total's groups go buys
// first, then charges, then sales.
void Order_Groups(Totals& totals) {
    for (auto& [k, t] : totals) {
        for (const char* kind : {"Buy", "Sale"}) {
            QStringList bills;
            for (const Group& g : t.groups)
                if (g.key.Kind() == QLatin1String(kind)) bills << QString::number(g.key.billNo);
            if (bills.size() > 1)
                throw Import_Refusal(QStringLiteral("Company %1, vallan %2, equity %3 has %4 %5 groups (bills %6): "
                                                    "cannot split them")
                                         .arg(k.company ? QString::number(k.company) : QString())
                                         .arg(k.valNo)
                                         .arg(k.equityId)
                                         .arg(bills.size())
                                         .arg(QLatin1String(kind))
                                         .arg(bills.join(QStringLiteral(", "))));
        }
        std::stable_sort(t.groups.begin(), t.groups.end(), [](const Group& a, const Group& b) {
            auto rank = [](const QString& k) { return k == QLatin1String("Buy") ? 0 : k == QLatin1String("Exp") ? 1 : 2; };
            return rank(a.key.Kind()) < rank(b.key.Kind());
        });
    }
}

Totals Group_Trades(Connection& c, const std::vector<Staged>& rows) {
    Totals totals;
    const qint64 maxBookPaise = orv::money::Max_Book_Paise(c);
    for (const Staged& s : rows) Add_To_Group(totals, s, maxBookPaise);
    Order_Groups(totals);
    return totals;
}

// A group's parts (speculation, thousandths of a share): a charge whole; a
// buy or sale its squared-off part (Y) first, then its delivered rest (N).
std::vector<std::pair<bool, qint64>> Group_Parts(const Total& t, const Group& g) {
    std::vector<std::pair<bool, qint64>> parts;
    if (g.key.Kind() == QLatin1String("Exp")) {
        parts.push_back({false, g.qty});
        return parts;
    }
    const qint64 squared = std::min(t.buy, t.sale);
    const qint64 mine = g.key.Kind() == QLatin1String("Buy") ? t.buy : t.sale;
    if (squared > 0) parts.push_back({true, squared});
    if (mine - squared > 0) parts.push_back({false, mine - squared});
    return parts;
}

// The rate, Amt / Qty, to four decimals, a half to the even digit: paise x
// 10 over thousandths of a share is rupees a share, so paise x 100000 over
// them is its ten-thousandths.
qint64 Group_Rate(const Group& g) {
    if (g.qty == 0) return 0;
    const QString wide = QStringLiteral("the rate (the amount over the quantity) is wider than a rate may be");
    // 10^14 rupees a share or more is past the columns (and past a qint64 of ten-thousandths)
    if (static_cast<__int128>(g.paise) * 100000 >= static_cast<__int128>(1000000000000000000LL) * g.qty)
        Refuse_Group(g.key, wide);
    const std::optional<qint64> rate = orv::money::Mul_Div_Paise(g.paise, 100000, g.qty, orv::money::Rounding::Half_Even);
    if (!rate || Width_Of(Trade_Rate_Text(*rate)) != Book_Width::Fits) Refuse_Group(g.key, wide);
    return *rate;
}

// The bill lines of a load's groups, numbered bill by bill, each with the
// defaults of its company and the names looked up once a load.
class Line_Maker {
public:
    Line_Maker(Connection& c, Load_Result& r, const QDate& trxDate) : c_(c), r_(r), trxDate_(trxDate) {}

    void Add_Lines(const Total_Key& k, const Total& t) {
        for (const Group& g : t.groups) {
            const std::vector<std::pair<bool, qint64>> parts = Group_Parts(t, g);
            const qint64 rate4 = Group_Rate(g);
            // Each part's quantity at the group's rate, a half to the even
            // paisa, by running totals: the parts add up to the group's amount.
            std::vector<qint64> partQty;
            for (const auto& p : parts) partQty.push_back(p.second);
            const std::vector<qint64> partPaise = orv::money::Split_By_Shares(g.paise, partQty, orv::money::Rounding::Half_Even);
            for (size_t i = 0; i < parts.size(); ++i) {
                Import_Line l = Line_Of(k, g, parts[i], rate4, partPaise[i]);
                Number(l, k);
                Defaults(l, k.company);
                Gl_And_Narration(l);
                r_.lines.push_back(l);
            }
        }
    }

private:
    Import_Line Line_Of(const Total_Key& k, const Group& g, const std::pair<bool, qint64>& part, qint64 rate4, qint64 paise) const {
        Import_Line l;
        l.speculation = part.first;
        l.qtyMilli = part.second;
        l.rate4 = rate4;
        l.amountPaise = paise;
        l.kind = g.key.Kind();
        l.company = k.company;
        l.noCompany = k.company == 0;
        l.billNo = QString::number(g.key.billNo);
        l.contractDate = g.key.contract;
        l.billDate = g.key.billDate;
        l.clientCode = QString::number(g.key.client);
        l.vallanNo = g.key.valNo;
        l.equityId = QString::number(g.key.equityId);
        l.equityName = g.key.name;
        l.docDate = trxDate_.toString(QStringLiteral("d-MMM-yyyy"));
        return l;
    }

    // A bill a company, settlement, kind, equity (one for the charges) and
    // speculation: its number in the load, the line's within it, and the
    // company's bill type and net GL code, each missing one counted once.
    void Number(Import_Line& l, const Total_Key& k) {
        const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(k.company)
                                .arg(k.valNo, l.kind, l.kind == QLatin1String("Exp") ? QStringLiteral("1") : l.equityId)
                                .arg(l.speculation);
        if (key != prevKey_) {
            prevKey_ = key;
            ++billSeq_;
            srNo_ = 0;
            auto known = billTypes_.find(k.company);
            if (known == billTypes_.end()) {
                Get_Bill_Trx_Type(c_, k.company, &trxType_, &netGl_);
                billTypes_[k.company] = {trxType_, netGl_};
            } else {
                std::tie(trxType_, netGl_) = known->second;
            }
        }
        l.billSeq = billSeq_;
        l.srNo = ++srNo_;
        l.trxType = trxType_;
        l.netGl = netGl_;
        if (l.noCompany) ++r_.errorCount;
        const QString company = k.company ? QString::number(k.company) : QString();
        if (trxType_.isEmpty()) {
            l.missingTrxType = true;
            ++r_.errorCount;
            if (reportedType_.insert(k.company).second) r_.messages << QStringLiteral("Unique Trxtype not found for company ") + company;
        }
        if (netGl_.isEmpty()) {
            l.missingNetGl = true;
            ++r_.errorCount;
            if (reportedGl_.insert(k.company).second)
                r_.messages << QStringLiteral("Net Glcode not defined for Equity Bill for company ") + company;
        }
    }

    // The line's group, type, broker, team and location by its company.
    void Defaults(Import_Line& l, int company) {
        if (l.speculation) {
            l.groupCode = QStringLiteral("02");
            l.groupName = QStringLiteral("Speculation");
        } else {
            l.groupCode = QStringLiteral("01");
            l.groupName = QStringLiteral("Investment");
        }
        for (const auto& d : kCompanies)
            if (d.company == company) {
                l.typeCode = QLatin1String(d.type);
                l.broker = QLatin1String(d.broker);
                l.team = QLatin1String(d.team);
                l.loc = QLatin1String(d.loc);
            }
        if (company == 19 && !l.speculation) {
            l.groupCode = QStringLiteral("03");
            l.groupName = QStringLiteral("Inventory");
        }
        const QString typeKey = l.groupCode + QLatin1Char('|') + l.typeCode;
        if (!typeNames_.count(typeKey)) typeNames_[typeKey] = Get_Equity_Type_Desc(c_, l.groupCode, l.typeCode);
        l.typeName = typeNames_[typeKey];
        if (l.typeName.isEmpty()) l.typeCode.clear();  // no such type in the line's group
        if (!brokerNames_.count(l.broker)) brokerNames_[l.broker] = Get_Supplier_Name(l.broker);
        l.brokerName = brokerNames_[l.broker];
    }

    static void Gl_And_Narration(Import_Line& l) {
        if (l.kind != QLatin1String("Exp")) {
            l.glCode = Trade_Gl(l.kind, l.groupCode);
            l.narration = (l.kind == QLatin1String("Buy") ? QStringLiteral("+") : QStringLiteral("-")) + Trade_Qty_Text(l.qtyMilli) +
                          QLatin1Char(' ') + l.equityName + QStringLiteral(" @") + Trade_Rate_Text(l.rate4) + QLatin1Char(' ') +
                          l.vallanNo;
            return;
        }
        for (const auto& ch : kCharges)
            if (l.equityId == QLatin1String(ch.code)) {
                l.glCode = QLatin1String(ch.gl);
                l.narration = *ch.prefix ? QLatin1String(ch.prefix) + l.vallanNo : QString();
            }
    }

    Connection& c_;
    Load_Result& r_;
    const QDate trxDate_;
    std::set<int> reportedType_, reportedGl_;
    std::map<QString, QString> typeNames_, brokerNames_;  // looked up once a load, not once a line
    std::map<int, std::pair<QString, QString>> billTypes_;  // a company's bill type and net GL
    QString prevKey_, trxType_, netGl_;
    int billSeq_ = 0, srNo_ = 0;
};

// The load may be saved: every client mapped to a company and every
// equity of a trade in the equity master.
void Judge_Load(Connection& c, Load_Result& r) {
    if (r.errorCount > 0) {
        r.messages << QStringLiteral("There are some client codes for which Company codes are not mapped, cannot proceed");
        return;
    }
    Recordset missing(c);
    missing.Open(QStringLiteral("SELECT DISTINCT TRPTYCOD FROM ZB_EQUITY_IMPORT WHERE LOAD_ID = ? AND TRSUBTP IN (11, 12)"
                                " AND TRPTYCOD NOT IN (SELECT EM_ID FROM ZB_EQUITYMST) ORDER BY TRPTYCOD"),
                 {r.loadId});
    QStringList ids;
    for (; !missing.Eof(); missing.MoveNext()) ids << QString::number(missing["TRPTYCOD"].Lng());
    if (!ids.isEmpty()) {
        r.messages << QStringLiteral("Following Scripts codes not defined in Equity Master.\n") + ids.join(QStringLiteral(", "));
        return;
    }
    r.accepted = true;
    r.messages << QStringLiteral("Data imported.");
}

} // namespace

Load_Result Load_Trade_File(const QString& setlNo, bool bse, const QDate& trxDate,
                            const std::vector<QStringList>& trades) {
    Check_Settlement_No(setlNo);
    if (trades.empty()) throw Import_Refusal(QStringLiteral("The file holds no trade line, nothing to import"));
    auto& c = orv::db::Shared();
    const QString exch = Known_Exchange(c, bse);
    Load_Result r;
    r.loadId = Stage_Trade_File(c, setlNo, exch, trades);
    const QString clientCol = bse ? QStringLiteral("CM_CLIENT_CODE_BSE") : QStringLiteral("CM_CLIENT_CODE_NSE");
    Line_Maker lines(c, r, trxDate);
    for (const auto& [k, t] : Group_Trades(c, Read_Staged_Trades(c, r.loadId, clientCol))) lines.Add_Lines(k, t);
    Judge_Load(c, r);
    return r;
}

QString Undated_Trade_Text(int billSeq, int srNo) {
    return QStringLiteral("Contract Date cannot be blank (Trxid=%1/Srno=%2) ").arg(billSeq).arg(srNo);
}

QString Check_Import_Lines(const std::vector<Import_Line>& lines) {
    std::map<int, std::pair<QString, QString>> billParty;  // broker, pay/rec GL
    for (const Import_Line& l : lines) {
        if (!l.ticked) continue;
        if (l.kind != QLatin1String("Exp") && !l.contractDate.isValid()) return Undated_Trade_Text(l.billSeq, l.srNo);
        const QString where = QStringLiteral("%1/Srno=%2) ").arg(l.billSeq).arg(l.srNo);
        const std::pair<const QString*, const char*> checks[] = {
            {&l.vallanNo, "Vallan No cannot be blank (Trxid="}, {&l.equityId, "Equity ID cannot be blank (Trxid="},
            {&l.groupCode, "Equity Group cannot be blank (Trxid="}, {&l.typeCode, "Equity Type cannot be blank (Trxid="},
            {&l.broker, "Broker cannot be blank (Trxid="},       {&l.glCode, "GLcode cannot be blank (Trxid="},
            {&l.netGl, "Net GLcode cannot be blank (Trxid="}};
        for (const auto& [cell, text] : checks)
            if (cell->isEmpty()) return QLatin1String(text) + where;
        auto [it, fresh] = billParty.emplace(l.billSeq, std::make_pair(l.broker, l.netGl));
        if (!fresh && it->second != std::make_pair(l.broker, l.netGl))
            return QStringLiteral("One broker and one Pay/Rec Glcode per bill (Trxid=") + where;
    }
    return {};
}

namespace {

// What the posting of a bill reads of its import rows, with the flags of
// their GL codes: from the table (FROM ZB_EQUITY_TRX_IMPORT i) or from the
// rows an insert hands back (FROM i).
const QString kBillColumns = QStringLiteral(
    "SELECT i.ET_SRNO, i.ET_COMPANY, i.ET_EQCONTRACT_DATE, i.ET_BILLNO, i.ET_BILLDATE,"
    " i.ET_EQUITY_TRX, i.ET_VALLANNO, i.ET_EQUITY_ID, i.ET_EQUITYGRP, i.ET_EQUITYTYPE, i.ET_QTY,"
    " i.ET_RATE, i.ET_AMOUNT, i.ET_BROKER, i.ET_STKEXCH, i.ET_GLCODE, i.ET_LOC, i.ET_TEAM,"
    " i.ET_NET_GLCODE, g.GM_MAINTAIN_INV, g.GM_GLCODE AS LINE_GL_FOUND, n.GM_GLCODE AS NET_GL_FOUND,"
    " i.ET_DOCDATE, i.ET_TRXID");
const QString kBillJoins = QStringLiteral(
    " LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = i.ET_GLCODE LEFT JOIN ZB_GLMST n ON n.GM_GLCODE = i.ET_NET_GLCODE");

// Given `held`, the bill's rows, when one statement writes them, are not
// written but handed back to go to the server with the commit.
orv::doc::Trx_Id Post_Bill_Rows(Connection& c, orv::server::Holding_Writer& writer, Recordset& rs, const QString& setlNo,
                                orv::doc::Doc_No* docNo, Import_Masters* masters, orv::doc::Trx_Id givenTrxId,
                                orv::db::Row::Statement* held = nullptr);

} // namespace

orv::doc::Trx_Id Post_Import_Bill(Connection& c, orv::server::Holding_Writer& writer, qint32 batchId, int billSeq,
                                  const QString& setlNo, orv::doc::Doc_No* docNo, Import_Masters* masters,
                                  orv::doc::Trx_Id trxId) {
    Recordset rs(c);
    rs.Open(kBillColumns + QStringLiteral(" FROM ZB_EQUITY_TRX_IMPORT i") + kBillJoins +
                QStringLiteral(" WHERE i.ET_IMPORT_TRXID = ? AND i.ET_TRXID = ? ORDER BY i.ET_SRNO"),
            {batchId, billSeq});
    return Post_Bill_Rows(c, writer, rs, setlNo, docNo, masters, trxId);
}

namespace {

// A trade of shares counts in the holding from its contract date: a bought
// or sold line without one is held on no day.
void Refuse_Undated(Recordset& rs) {
    const QString kind = rs["ET_EQUITY_TRX"].Str();
    if ((kind == QLatin1String("B") || kind == QLatin1String("S")) && !rs["ET_EQCONTRACT_DATE"].Date().isValid())
        throw Import_Refusal(Undated_Trade_Text(rs["ET_TRXID"].Int(), rs["ET_SRNO"].Int()));
}

// The first line's trade fields, repeated on the broker's row.
struct Bill_Head {
    QString vallan, bill, stkExch, type, group;
    QDate billDate;
};

// One bill's posting from its import rows: its period, type and number
// first, then each line's ledger row and lot rows, then the broker's row
// balancing them, all posted at once.
class Bill_Posting {
public:
    Bill_Posting(Connection& c, orv::server::Holding_Writer& writer, Recordset& rs, const QString& setlNo)
        : c_(c), writer_(writer), rs_(rs), setl_(setlNo.trimmed()), company_(rs["ET_COMPANY"].Int()),
          contract_(rs["ET_EQCONTRACT_DATE"].Date()), broker_(rs["ET_BROKER"].Str()), netGl_(rs["ET_NET_GLCODE"].Str()),
          nowSql_(c.ClockSql()), nowValues_(c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{}) {}

    // The open period of the contract date, locked till the commit.
    void Lock_Period() {
        Recordset period(c_);
        period.Open(QStringLiteral("SELECT GS_PERIOD, GS_YEAR, GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ?"
                                   " AND GS_PERIOD_START_DATE < ? AND GS_PERIOD_END_DATE >= ? ORDER BY GS_SUPPL_NO") +
                        c_.ForUpdate(),
                    {company_, QDate(contract_.year(), contract_.month(), 2), QDate(contract_.year(), contract_.month(), 1)});
        if (period.RecordCount() == 0) throw Import_Refusal(QStringLiteral("Calendar not defined, cannot save trx"));
        if (period["GS_PERIOD_STATUS"].Str() == QLatin1String("C"))
            throw Import_Refusal(QStringLiteral("Period is close, cannot save trx"));
        per_ = period["GS_PERIOD"].Date();
        year_ = period["GS_YEAR"].Str();
    }

    // The company's bill type, and after the number the broker's name, each
    // read once a run when `masters` keeps them.
    void Read_Bill_Type(Import_Masters* masters) {
        QString typeNet;
        if (masters && masters->billTypes.count(company_)) {
            std::tie(trxType_, typeNet) = masters->billTypes[company_];
        } else {
            Get_Bill_Trx_Type(c_, company_, &trxType_, &typeNet);
            if (masters) masters->billTypes[company_] = {trxType_, typeNet};
        }
        if (trxType_.isEmpty()) throw Import_Refusal(QStringLiteral("Transaction type is not defined. Cannot Proceed"));
    }

    void Read_Pay_To(Import_Masters* masters) {
        if (masters && masters->payTo.count(broker_)) {
            payTo_ = masters->payTo[broker_];
        } else {
            payTo_ = Get_Party_Name(QStringLiteral("S"), broker_).trimmed();
            if (masters) masters->payTo[broker_] = payTo_;
        }
    }

    // The barrel's number (with the bill's id when it has none yet): the
    // barrel row stays locked from here to the bill's commit, and the rows
    // carry their number as they are written.
    void Draw_Number(orv::doc::Trx_Id givenTrxId) {
        trxId_ = givenTrxId;
        try {
            if (!trxId_.IsNull())
                no_ = Get_Next_Doc_No(year_, orv::doc::Company_Id(company_), trxType_);
            else
                Get_Next_Trx_Id_And_Doc_No(year_, orv::doc::Company_Id(company_), trxType_, &trxId_, &no_);
        } catch (const DbError& e) {
            if (e.Number != ErrNoDocBarrel) throw;
            throw Import_Refusal(QStringLiteral(" Document barrels not defined. Cannot Proceed"));
        }
        doc_.trxId = trxId_;
        doc_.year = year_;
        doc_.srcCompany = company_;
        doc_.trxType = trxType_;
        doc_.period = per_;
        doc_.suplNo = QStringLiteral("00");
        doc_.day = contract_;
    }

    void Add_Lines() {
        for (; !rs_.Eof(); rs_.MoveNext()) Add_Line();
        if (net_ == 0) throw Import_Refusal(QStringLiteral("Net Amount can not be zero"));
    }

    // Placed, and a weighted-average company's investment sales costed as
    // the bill's are.
    void Finish_Holdings() {
        try {
            writer_.Finish();
        } catch (const orv::db::Refusal& e) {
            Import_Refusal refused(e.text);
            refused.Informative(e.informative);
            throw refused;
        }
    }

    // Row 0: the broker's side on the pay/rec GL code, balancing the lines.
    void Add_Net_Row() {
        const qint64 netPaise = net_ < 0 ? -net_ : net_;
        const QString netSide = net_ > 0 ? QStringLiteral("C") : QStringLiteral("D");
        const Bill_Head& h = head_.front();
        rows_.push_back(Ledger_Row(0, netGl_, netPaise, netSide, Particulars(h.bill, h.vallan)));
        rows_.back().Set({{"TM_BILLNO", h.bill}, {"TM_BILLDATE", h.billDate}, {"TM_VALLANNO", h.vallan},
                          {"TM_STKEXCH", h.stkExch}, {"TM_EQUITYTYPE", h.type}, {"TM_EQUITYGRP", h.group}});
        Add_Posted_Line(0, netGl_, netPaise, netSide);
    }

    void Post(orv::db::Row::Statement* held);

    orv::doc::Trx_Id Trx_Id() const { return trxId_; }
    orv::doc::Doc_No Number() const { return no_; }

private:
    QString Particulars(const QString& bill, const QString& vallan) const {
        return QStringLiteral("Bill : %1 , Vallan : %2 SetlNo : %3").arg(bill, vallan, setl_).trimmed();
    }

    // Every row of the bill carries the same columns, so that one statement
    // writes them all; row 0 leaves the trade's own columns empty. The entry
    // stamp is the server's clock, read by the statement itself (bound only
    // while tests pin the clock).
    orv::db::Row Ledger_Row(int srNo, const QString& gl, qint64 paise, const QString& drCr, const QString& particulars) const {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_TRXID", trxId_}, {"TM_SRNO", srNo}, {"TM_YEAR", year_}, {"TM_SRC_COMPANY", company_},
               {"TM_TRXTYPE", trxType_}, {"TM_DOCNO", no_}, {"TM_PERIOD", per_},
               {"TM_SUPL_NO", QStringLiteral("00")}, {"TM_DOCDATE", QDateTime(contract_, QTime(0, 0))},
               {"TM_CHARGE_COMPANY", company_}, {"TM_CHARGE_LOC", QVariant()}, {"TM_CHARGE_TEAM", QVariant()},
               {"TM_GLCODE", gl}, {"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", broker_},
               {"TM_AMOUNT_ENTERED", orv::money::DbAmount(paise)}, {"TM_AMOUNT_CONVERTED", orv::money::DbAmount(paise)},
               {"TM_DRCR_FLG", drCr}, {"TM_PARTICULARS", particulars}, {"TM_LINK_TRXID", trxId_}, {"TM_LINK_SRNO", srNo},
               {"TM_ENTERED_BY", g_UserShortName.trimmed()}});
        r.Set_Sql(QStringLiteral("TM_ENTRYDATE"), nowSql_, nowValues_);
        r.Set({{"TM_OFFMARKET_YN", QStringLiteral("N")}, {"TM_STKEXCH", QVariant()}, {"TM_VALLANNO", QVariant()},
               {"TM_EQUITY_TRX", QVariant()}, {"TM_QTY", QVariant()}, {"TM_RATE", QVariant()}, {"TM_BILLNO", QVariant()},
               {"TM_BILLDATE", QVariant()}, {"TM_EQCONTRACT_DATE", QVariant()}, {"TM_EQYEAR", QVariant()},
               {"TM_EQUITYTYPE", QVariant()}, {"TM_EQUITY_ID", QVariant()}, {"TM_EQUITYGRP", QVariant()},
               {"TM_PAYTO", payTo_}, {"TM_DEAL_TYPE", QStringLiteral("Q")}});
        return r;
    }

    void Add_Posted_Line(int srNo, const QString& gl, qint64 paise, const QString& drCr) {
        orv::server::New_Line n;
        n.srNo = srNo;
        n.chargeCompany = company_;
        n.glCode = gl;
        n.partyType = QStringLiteral("S");
        n.partyCode = broker_;
        n.amount = paise;
        n.side = orv::doc::Side_Of(drCr);
        n.ownBill = true;  // every line is linked to itself
        doc_.lines.push_back(n);
    }

    void Check_Line() const {
        Refuse_Undated(rs_);
        if (rs_["LINE_GL_FOUND"].IsNull())
            throw Import_Refusal(QStringLiteral("GL code %1 is not in the GL master").arg(rs_["ET_GLCODE"].Str()));
        if (rs_["NET_GL_FOUND"].IsNull()) throw Import_Refusal(QStringLiteral("GL code %1 is not in the GL master").arg(netGl_));
        if (rs_["ET_BROKER"].Str() != broker_ || rs_["ET_NET_GLCODE"].Str() != netGl_)
            throw Import_Refusal(QStringLiteral("One broker and one Pay/Rec Glcode per bill"));
    }

    // The line's ledger row and, on an inventory GL code, its lot rows. The
    // quantity and rate as the import rows keep them: exact texts to the
    // ledger line, the lots and the sales.
    void Add_Line() {
        Check_Line();
        const int srNo = rs_["ET_SRNO"].Int();
        const QString kind = rs_["ET_EQUITY_TRX"].Str();
        const QString side = kind == QLatin1String("B") ? QStringLiteral("P") : kind == QLatin1String("S") ? QStringLiteral("S") : QString();
        const QString drCr = kind == QLatin1String("S") ? QStringLiteral("C") : QStringLiteral("D");
        const qint64 paise = rs_["ET_AMOUNT"].Paise();
        net_ += drCr == QLatin1String("D") ? paise : -paise;
        const qint64 qtyMilli = Qty_Milli(rs_["ET_QTY"].Str());
        rows_.push_back(Ledger_Row(srNo, rs_["ET_GLCODE"].Str(), paise, drCr, Particulars(rs_["ET_BILLNO"].Str(), rs_["ET_VALLANNO"].Str())));
        rows_.back().Set({{"TM_CHARGE_LOC", rs_["ET_LOC"].Str()}, {"TM_CHARGE_TEAM", rs_["ET_TEAM"].Str()},
                          {"TM_STKEXCH", rs_["ET_STKEXCH"].Str()}, {"TM_VALLANNO", rs_["ET_VALLANNO"].Str()},
                          {"TM_EQUITY_TRX", side}, {"TM_QTY", Trade_Qty_Text(qtyMilli)}, {"TM_RATE", rs_["ET_RATE"].Str()},
                          {"TM_BILLNO", rs_["ET_BILLNO"].Str()}, {"TM_BILLDATE", rs_["ET_BILLDATE"].Date()},
                          {"TM_EQCONTRACT_DATE", rs_["ET_EQCONTRACT_DATE"].Date()}, {"TM_EQYEAR", year_},
                          {"TM_EQUITYTYPE", rs_["ET_EQUITYTYPE"].Str()}, {"TM_EQUITY_ID", rs_["ET_EQUITY_ID"].Lng()},
                          {"TM_EQUITYGRP", rs_["ET_EQUITYGRP"].Str()}});
        Add_Posted_Line(srNo, rs_["ET_GLCODE"].Str(), paise, drCr);
        if (head_.empty())
            head_.push_back({rs_["ET_VALLANNO"].Str(), rs_["ET_BILLNO"].Str(), rs_["ET_STKEXCH"].Str(), rs_["ET_EQUITYTYPE"].Str(),
                             rs_["ET_EQUITYGRP"].Str(), rs_["ET_BILLDATE"].Date()});
        if (rs_["GM_MAINTAIN_INV"].Str() != QLatin1String("Y") || side.isEmpty()) return;
        if (side == QLatin1String("P")) Write_Lot(srNo, qtyMilli, paise);
        else Take_Lots(srNo, qtyMilli, paise);
    }

    void Write_Lot(int srNo, qint64 qtyMilli, qint64 paise) {
        Purchase_Lot lot;
        lot.trxIdMain = trxId_.value();
        lot.srNoMain = srNo;
        lot.company = company_;
        lot.equityId = rs_["ET_EQUITY_ID"].Lng();
        lot.group = rs_["ET_EQUITYGRP"].Str();
        lot.type = rs_["ET_EQUITYTYPE"].Str();
        lot.broker = broker_;
        lot.stkExch = rs_["ET_STKEXCH"].Str();
        lot.vallanNo = rs_["ET_VALLANNO"].Str().trimmed();
        lot.billNo = rs_["ET_BILLNO"].Str();
        lot.offMarket = QStringLiteral("N");
        lot.docDate = rs_["ET_EQCONTRACT_DATE"].Date();
        lot.contractDate = lot.docDate;
        lot.billDate = rs_["ET_BILLDATE"].Date();
        lot.qty = orv::money::Figure{qtyMilli, 3};
        lot.rate = orv::typed::Shown_Figure(rs_["ET_RATE"].Str());
        lot.amountPaise = paise;
        Write_Purchase_Lot(c_, writer_, lot);
    }

    Sale_Row Sale_Of(int srNo) const {
        Sale_Row s;
        s.equityId = rs_["ET_EQUITY_ID"].Lng();
        s.trxIdMain = trxId_.value();
        s.srNoMain = srNo;
        s.docDate = rs_["ET_EQCONTRACT_DATE"].Date();
        s.contractDate = s.docDate;
        s.billDate = rs_["ET_BILLDATE"].Date();
        s.broker = broker_;
        s.stkExch = rs_["ET_STKEXCH"].Str();
        s.vallanNo = rs_["ET_VALLANNO"].Str().trimmed();
        s.billNo = rs_["ET_BILLNO"].Str();
        s.rate = orv::typed::Shown_Figure(rs_["ET_RATE"].Str());
        return s;
    }

    // A sale takes the oldest lots first; each take lowers its lot under the
    // lot's lock and never below zero. Counted in the ten-thousandths a lot
    // keeps: a lot an opening left with 10.0004 shares is neither cut to
    // 10.000 nor taken whole. The proceeds go over the lots by their
    // shares, by running totals.
    void Take_Lots(int srNo, qint64 qtyMilli, qint64 paise) {
        const qint64 equityId = rs_["ET_EQUITY_ID"].Lng();
        const auto lots = Open_Lots(c_, company_, rs_["ET_EQUITYGRP"].Str(), equityId, rs_["ET_EQCONTRACT_DATE"].Date());
        qint64 want = qtyMilli * 10, have = 0;
        for (const auto& o : lots) have += orv::money::Share_Units(o.openQty);
        if (want <= 0 || have < want) throw Import_Refusal(QStringLiteral("Stock not available for equity %1 ").arg(equityId));
        std::vector<Sale_Row> takes;
        std::vector<qint64> taken;
        for (const auto& o : lots) {
            if (want == 0) break;
            const qint64 take = std::min(orv::money::Share_Units(o.openQty), want);
            Sale_Row s = Sale_Of(srNo);
            s.lotId = o.trxId;
            s.qty = orv::money::Figure{take, orv::money::Share_Scale};
            s.costPaise = Taken_Cost_Paise(o.openPaise, s.qty, o.openQty);
            takes.push_back(s);
            taken.push_back(take);
            want -= take;
        }
        const std::vector<qint64> proceeds = orv::money::Split_By_Shares(paise, taken);
        for (size_t i = 0; i < takes.size(); ++i) {
            takes[i].amountPaise = proceeds[i];
            try {
                Write_Sale_Row(c_, writer_, takes[i]);
            } catch (const DbError& e) {
                if (e.Number != Lot_Refused) throw;
                throw Import_Refusal(QStringLiteral("Stock not available for equity %1 ").arg(equityId));
            }
        }
    }

    Connection& c_;
    orv::server::Holding_Writer& writer_;
    Recordset& rs_;
    const QString setl_;
    const int company_;
    const QDate contract_;
    const QString broker_, netGl_;
    const QString nowSql_;
    const QVariantList nowValues_;
    QDate per_;
    QString year_, trxType_, payTo_;
    orv::doc::Trx_Id trxId_;
    orv::doc::Doc_No no_;
    std::vector<orv::db::Row> rows_;
    orv::server::New_Document doc_;
    qint64 net_ = 0;  // debits positive
    std::vector<Bill_Head> head_;
};

// Posted from the lines in hand: the rows are written already posted and
// nothing is read back. A database failure while they are written is a
// failure of the save; one of the posting is the bill's refusal.
void Bill_Posting::Post(orv::db::Row::Statement* held) {
    struct Rows_Failed { DbError error; };
    const QString postedBy = g_UserShortName.left(10);
    try {
        orv::server::Post_New_Document(c_, doc_, [&](const std::set<int>& bills) {
            for (auto& r : rows_) {
                const bool bill = bills.count(r.Value(QStringLiteral("TM_SRNO")).toInt()) > 0;
                r.Set({{"TM_FINALISED_FLG", QStringLiteral("Y")}, {"TM_FINALISED_BY", postedBy}});
                r.Set_Sql(QStringLiteral("TM_FINALISED_DATE"), nowSql_, nowValues_);
                r.Set({{"TM_GLBAL_POSTED", QStringLiteral("Y")},
                       {"TM_BALAMT", bill ? r.Value(QStringLiteral("TM_AMOUNT_CONVERTED")) : QVariant()},
                       {"TM_BALDRCR_FLG", bill ? r.Value(QStringLiteral("TM_DRCR_FLG")) : QVariant()}});
            }
            // The rows are the posting's last writes: no line of a bill
            // settles a bill, so none is read back (Post_New_Document).
            if (held && rows_.size() <= kRowsPerStatement) {
                *held = orv::db::Row::Insert_Statement(rows_);
                return;
            }
            try {
                Insert_Rows(c_, rows_);
            } catch (const DbError& e) {
                throw Rows_Failed{e};
            }
        });
    } catch (const Rows_Failed& f) {
        throw f.error;
    } catch (const DbError& e) {
        if (orv::server::Is_Transient_Failure(e)) throw;
        throw Import_Refusal(e.Description);
    }
}

orv::doc::Trx_Id Post_Bill_Rows(Connection& c, orv::server::Holding_Writer& writer, Recordset& rs, const QString& setlNo,
                                orv::doc::Doc_No* docNo, Import_Masters* masters, orv::doc::Trx_Id givenTrxId,
                                orv::db::Row::Statement* held) {
    if (rs.RecordCount() == 0) throw Import_Refusal(QStringLiteral("The bill has no lines"));
    Refuse_Undated(rs);
    Bill_Posting bill(c, writer, rs, setlNo);
    bill.Lock_Period();
    bill.Read_Bill_Type(masters);
    bill.Draw_Number(givenTrxId);
    bill.Read_Pay_To(masters);
    bill.Add_Lines();
    bill.Finish_Holdings();
    bill.Add_Net_Row();
    bill.Post(held);
    if (docNo) *docNo = bill.Number();
    return bill.Trx_Id();
}

} // namespace

namespace {

// The first of a bill's lines (its place among them) that an earlier batch
// imported: same exchange, company, vallan, bill number, equity, kind and
// part (squared off or delivered); -1 when none was.
// On PostgreSQL the first statement also draws the bill's id (`newId`),
// which is otherwise left null.
int Line_Imported_Before(Connection& c, const std::vector<const Import_Line*>& lines, const QString& stkExch,
                         qint32 batchId, orv::doc::Trx_Id* newId) {
    const bool drawId = c.isPostgres();
    static QHash<size_t, QString> texts;  // one text for each number of lines (and the id drawn or not)
    for (size_t start = 0; start < lines.size(); start += kRowsPerStatement) {
        const size_t n = std::min(kRowsPerStatement, lines.size() - start);
        const bool draw = drawId && start == 0;
        const size_t key = n * 2 + (draw ? 1 : 0);
        auto it = texts.find(key);
        if (it == texts.end()) {
            QStringList values;
            for (size_t i = 0; i < n; ++i)
                values << QStringLiteral("SELECT CAST(? AS INTEGER) AS N, CAST(? AS BIGINT) AS CO, CAST(? AS TEXT) AS VAL,"
                                         " CAST(? AS TEXT) AS BILL, CAST(? AS BIGINT) AS EQ, CAST(? AS TEXT) AS KIND,"
                                         " CAST(? AS TEXT) AS SQ");
            it = texts.insert(key, QStringLiteral("SELECT MIN(v.N) AS N%2 FROM (%1) v WHERE EXISTS (SELECT 1 FROM ZB_EQUITY_TRX_IMPORT i"
                                                " WHERE i.ET_STKEXCH = ? AND i.ET_COMPANY = v.CO AND i.ET_VALLANNO = v.VAL"
                                                " AND i.ET_BILLNO = v.BILL AND i.ET_EQUITY_ID = v.EQ AND i.ET_EQUITY_TRX = v.KIND"
                                                " AND i.ET_SQUARED_YN = v.SQ AND i.ET_IMPORT_TRXID <> ?)")
                                       .arg(values.join(QStringLiteral(" UNION ALL ")),
                                            draw ? QStringLiteral(", nextval('seq_trxmain_trxid') AS NEW_ID") : QString()));
        }
        QVariantList params;
        for (size_t i = start; i < start + n; ++i) {
            const Import_Line& l = *lines[i];
            params << static_cast<int>(i) << l.company << l.vallanNo << l.billNo << orv::typed::Shown_Whole(l.equityId)
                   << l.kind.left(1) << (l.speculation ? QStringLiteral("Y") : QStringLiteral("N"));
        }
        params << stkExch << batchId;
        Recordset rs(c);
        rs.Open(*it, params);
        if (draw && rs.RecordCount()) *newId = Checked_Trx_Id(rs["NEW_ID"].Lng());
        if (rs.RecordCount() && !rs["N"].IsNull()) return rs["N"].Int();
    }
    return -1;
}

} // namespace

namespace {

using Bill_Lines = std::vector<const Import_Line*>;

// The bills in grid order, each its taking-part lines. A file's trades are
// written in contract-date order: a weighted sale is costed at the holding
// before it by date, and no trade may come before a sale already costed.
std::vector<std::pair<int, Bill_Lines>> Bills_To_Save(const std::vector<Import_Line>& lines) {
    std::vector<std::pair<int, Bill_Lines>> bills;
    for (const Import_Line& l : lines) {
        if (!l.ticked || (l.qtyMilli == 0 && l.kind != QLatin1String("Exp"))) continue;
        if (bills.empty() || bills.back().first != l.billSeq) bills.push_back({l.billSeq, {}});
        bills.back().second.push_back(&l);
    }
    const auto first_day = [](const Bill_Lines& of) {
        QDate day;
        for (const Import_Line* l : of)
            if (l->contractDate.isValid() && (!day.isValid() || l->contractDate < day)) day = l->contractDate;
        return day;
    };
    std::stable_sort(bills.begin(), bills.end(),
                     [&](const auto& a, const auto& b) { return first_day(a.second) < first_day(b.second); });
    return bills;
}

// What one save of a file writes of its bills: the batch, the settlement and
// exchange, and the masters each bill reads once a run.
struct Import_Save {
    Connection& c;
    qint32 batchId;
    QString stkExch, setlNo;
    QDate trxDate;
    Import_Masters masters;
};

// The bill's import rows, under the bill's id in the ledger.
std::vector<orv::db::Row> Import_Rows(Import_Save& s, int seq, const Bill_Lines& billLines, orv::doc::Trx_Id trxId) {
    std::vector<orv::db::Row> rows;
    for (const Import_Line* l : billLines) {
        const QString kind = l->kind.left(1);
        const QString squared = l->speculation ? QStringLiteral("Y") : QStringLiteral("N");
        rows.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX_IMPORT"))
            .Set({{"ET_SETLNO", s.setlNo}, {"ET_SID", static_cast<qint64>(g_SessionId)}})
            .Set_Sql(QStringLiteral("ET_IMPORT_DATE"), s.c.ClockSql(),
                     s.c.ClockPinned() ? QVariantList{s.c.ClockValue()} : QVariantList{})
            .Set({{"ET_IMPORT_TRXID", s.batchId}, {"ET_TRXID", seq}, {"ET_SRNO", l->srNo},
                  {"ET_TRXTYPE", l->trxType}, {"ET_DOCDATE", s.trxDate}, {"ET_EQCONTRACT_DATE", l->contractDate},
                  {"ET_BILLNO", l->billNo}, {"ET_BILLDATE", l->billDate}, {"ET_EQUITY_TRX", kind}, {"ET_SQUARED_YN", squared},
                  {"ET_COMPANY", l->company}, {"ET_VALLANNO", l->vallanNo},
                  {"ET_EQUITY_ID", orv::typed::Shown_Whole(l->equityId)}, {"ET_EQUITYGRP", l->groupCode},
                  {"ET_EQUITYTYPE", l->typeCode}, {"ET_QTY", Trade_Qty_Text(l->qtyMilli)},
                  {"ET_RATE", Trade_Rate_Text(l->rate4)},
                  {"ET_AMOUNT", orv::money::DbAmount(l->amountPaise)}, {"ET_BROKER", l->broker},
                  {"ET_PARTYTYPE", QStringLiteral("S")}, {"ET_PARTYCODE", l->broker}, {"ET_GLCODE", l->glCode}, {"ET_PARTICULARS", l->narration},
                  {"ET_NET_GLCODE", l->netGl}, {"ET_TEAM", l->team}, {"ET_LOC", l->loc},
                  {"ET_STKEXCH", s.stkExch}, {"ET_TRXID_MAIN", trxId},
                  {"ET_IMPORTED_BY", g_UserShortName.trimmed()}}));
    }
    return rows;
}

// One bill in one transaction: its holdings locked before it draws its id,
// as a bill entered by hand locks them (one writer of them for the bill,
// server/Holding_Writer.h); its lines checked against earlier batches in one
// statement and written in another; posted; and its rows and its commit
// sent to the server together.
void Save_One_Bill(Import_Save& s, int seq, const Bill_Lines& billLines, Bill_Outcome& o) {
    // Two saves of one file never both pass the duplicate check.
    orv::db::Transaction trx(s.c, QStringLiteral("ZB_EQUITY_TRX_IMPORT"));
    orv::db::Row::Statement held;
    std::vector<qint64> equities;
    for (const Import_Line* l : billLines)
        if (l->kind != QLatin1String("Exp")) equities.push_back(orv::typed::Shown_Whole(l->equityId));
    orv::server::Holding_Writer writer(s.c, billLines.front()->company, equities);
    writer.Names_Document(orv::server::Document_Kind_Words(orv::server::Bill_Doc_Code));
    orv::doc::Trx_Id trxId;
    const int at = Line_Imported_Before(s.c, billLines, s.stkExch, s.batchId, &trxId);
    if (at >= 0) throw Import_Refusal(QStringLiteral("Bill %1 line %2 was imported before").arg(seq).arg(billLines[at]->srNo));
    if (trxId.IsNull()) trxId = Get_Next_Trx_Id();
    const std::vector<orv::db::Row> rows = Import_Rows(s, seq, billLines, trxId);
    if (s.c.isPostgres() && rows.size() <= kRowsPerStatement) {
        // Written and handed back by one statement, as the posting would read them.
        const orv::db::Row::Statement insert = orv::db::Row::Insert_Statement(rows);
        Recordset written(s.c);
        written.Open(QStringLiteral("WITH i AS (%1 RETURNING *) ").arg(insert.sql) + kBillColumns + QStringLiteral(" FROM i") +
                         kBillJoins + QStringLiteral(" ORDER BY i.ET_SRNO"),
                     insert.values);
        o.trxId = Post_Bill_Rows(s.c, writer, written, s.setlNo, &o.docNo, &s.masters, trxId, &held);
    } else {
        Insert_Rows(s.c, rows);
        o.trxId = Post_Import_Bill(s.c, writer, s.batchId, seq, s.setlNo, &o.docNo, &s.masters, trxId);
    }
    if (held.sql.isEmpty()) {
        trx.Commit();
        return;
    }
    try {
        trx.Commit_After(held.sql, held.values);
    } catch (const orv::db::Lost_Commit_Saved&) {
        // saved; what the last statement hands back is not needed
    }
}

// The bill saved, or what refused it; a deadlock between clients is no
// fault of the bill: it runs again.
Bill_Outcome Save_Bill(Import_Save& s, int seq, const Bill_Lines& billLines) {
    Bill_Outcome o;
    o.billSeq = seq;
    for (int attempt = 1;; ++attempt) try {
        o.trxId = {};
        o.docNo = {};
        Save_One_Bill(s, seq, billLines, o);
        o.saved = true;
        return o;
    } catch (const Import_Refusal& e) {
        o.message = e.message;
        o.informative = e.informative;
        return o;
    } catch (const DbError& e) {
        if (orv::server::Is_Transient_Failure(e)) {
            if (attempt < 8) continue;
            o.message = orv::server::Transient_Failure_Text();
            return o;
        }
        o.message = QStringLiteral("Error Occured while saving\r\n%1 %2").arg(e.Number).arg(e.Description);
        return o;
    }
}

} // namespace

std::vector<Bill_Outcome> Save_Import_Bills(const std::vector<Import_Line>& lines, const QString& stkExch,
                                            const QString& setlNo, const QDate& trxDate, qint32* batchIdOut,
                                            const std::function<void(int, int)>& progress) {
    auto& c = orv::db::Shared();
    Import_Save s{c, static_cast<qint32>(c.NextVal(QStringLiteral("seq_import_trxid"))), stkExch, setlNo, trxDate, {}};
    if (batchIdOut) *batchIdOut = s.batchId;
    const auto bills = Bills_To_Save(lines);
    std::vector<Bill_Outcome> out;
    int done = 0;
    for (const auto& [seq, billLines] : bills) {
        out.push_back(Save_Bill(s, seq, billLines));
        if (progress) progress(++done, static_cast<int>(bills.size()));
    }
    return out;
}

} // namespace orv::equity
