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

std::vector<QStringList> Parse_Trade_File(const QByteArray& bytes) {
    std::vector<QStringList> out;
    const auto raw = Split_Trade_Lines(bytes);
    for (size_t i = 0; i < raw.size(); ++i) {
        QStringList f = raw[i];
        const int lineNo = static_cast<int>(i) + 2;
        auto refuse = [&](int field, const QString& why) {
            throw Import_Refusal(QStringLiteral("Line %1, field %2: %3").arg(lineNo).arg(field + 1).arg(why));
        };
        if (f.size() == 1 && f[0].trimmed().isEmpty()) continue;  // a blank line
        if (f.size() < Trade_Fields) refuse(static_cast<int>(f.size()), QStringLiteral("the line has %1 fields of 27").arg(f.size()));
        while (f.size() > Trade_Fields) f.removeLast();
        if (f[DrCr].isEmpty()) continue;
        // (the kind is read before the quantity and the amount, and refused
        // there when it is no whole number)
        const bool trade = Is_Trade(f[SubTp]);
        for (int p : kReadNumbers) {
            if (f[p].trimmed().isEmpty()) {
                // A buy or a sale without its figure would drop its trade or
                // book its shares at no cost; a charge is often carried
                // without a quantity, and its empty figure is 0.
                if (trade && p == Qty) refuse(p, QStringLiteral("the quantity of a buy or a sale is empty"));
                if (trade && p == Amt) refuse(p, QStringLiteral("the amount of a buy or a sale is empty"));
                continue;
            }
            if (!Is_Number(f[p])) refuse(p, QStringLiteral("%1 is not a number").arg(orv::file_numbers::Quoted_Field(f[p])));
            const auto v = Trade_Number(p, f[p]);
            if (!v) refuse(p, Not_Its_Kind(p, f[p]));
            if (v->startsWith(QLatin1Char('-'))) refuse(p, QStringLiteral("%1 is negative").arg(f[p]));
            // The kind is read as a whole number of 32 bits: a wider one
            // would be cut into another kind (4294967307 into a sale).
            if (p == SubTp && v->toLongLong() > std::numeric_limits<qint32>::max())
                refuse(p, QStringLiteral("%1 is beyond the %2 the field may hold")
                              .arg(orv::file_numbers::Quoted_Field(f[p]))
                              .arg(std::numeric_limits<qint32>::max()));
        }
        // A figure that is staged but not read is stored as 0 when it is no
        // number; one wider than its column is refused like the others.
        for (int p : kNumbers)
            if (!kReadNumbers.count(p) && Is_Number(f[p]) && !Trade_Number(p, f[p]))
                refuse(p, QStringLiteral("%1 is wider than the 14 digits the field may hold").arg(orv::file_numbers::Quoted_Field(f[p])));
        // The texts as wide as their staging columns (ZB_EQUITY_IMPORT, each
        // named as the field), refused by the field's name too.
        for (const auto& [p, width] : Staged_Text_Widths())
            if (orv::db::Text_Width(f[p]) > width)
                throw Import_Refusal(QStringLiteral("Line %1, field %2 (%3): %4")
                                         .arg(lineNo)
                                         .arg(p + 1)
                                         .arg(Trade_Field_Names()[p], orv::file_numbers::Too_Long_Text(f[p], width)));
        for (int p : kDates)
            if (!f[p].trimmed().isEmpty() && !Parse_Date(p, f[p]).isValid())
                refuse(p, QStringLiteral("%1 is not a date").arg(orv::file_numbers::Quoted_Field(f[p])));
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

} // namespace

Load_Result Load_Trade_File(const QString& setlNo, bool bse, const QDate& trxDate,
                            const std::vector<QStringList>& trades) {
    Check_Settlement_No(setlNo);
    if (trades.empty()) throw Import_Refusal(QStringLiteral("The file holds no trade line, nothing to import"));
    auto& c = orv::db::Shared();
    const QString exch = bse ? QStringLiteral("BSE") : QStringLiteral("NSE");
    {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 18 AND SM_CODE = ?"),
                {bse ? QStringLiteral("2") : QStringLiteral("1")});
        if (rs.RecordCount() == 0)
            throw Import_Refusal(QStringLiteral("Stock exchange %1 (code %2) is not defined").arg(exch, bse ? "2" : "1"));
    }
    Load_Result r;
    {
        orv::db::Transaction trx(c);
        r.loadId = c.NextVal(QStringLiteral("SEQ_EQUITY_IMPORT_LOAD"));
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
                row.Set({{"LOAD_ID", r.loadId},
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
    }

    // This load's rows, each with its company through the exchange's column.
    const QString clientCol = bse ? QStringLiteral("CM_CLIENT_CODE_BSE") : QStringLiteral("CM_CLIENT_CODE_NSE");
    {
        Recordset twice(c);
        twice.Open(QStringLiteral("SELECT m.%1 AS CLIENT_CODE FROM ZB_EQUITY_COMPANY_MAPPING m WHERE m.%1 IN (SELECT TRPRDCOD FROM"
                                  " ZB_EQUITY_IMPORT WHERE LOAD_ID = ?) GROUP BY m.%1 HAVING COUNT(*) > 1")
                       .arg(clientCol),
                   {r.loadId});
        if (twice.RecordCount())
            throw Import_Refusal(QStringLiteral("Client code %1 is mapped to more than one company").arg(twice["CLIENT_CODE"].Str()));

    }
    std::vector<Staged> rows;
    {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT i.TRCURNO, i.TRCURDT, i.TRCHLDT, i.TRSUBTP, i.TRPRDCOD, m.CM_COMPANY, i.TRVALNO,"
                               " i.TRPRDNAM, i.TRPTYCOD, i.TRPRDQTY, i.TRPTYAMT FROM ZB_EQUITY_IMPORT i"
                               " LEFT JOIN ZB_EQUITY_COMPANY_MAPPING m ON m.%1 = i.TRPRDCOD"
                               " WHERE i.LOAD_ID = ? ORDER BY i.LINE_NO")
                    .arg(clientCol),
                {r.loadId});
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
    }

    // Totals per company, settlement and equity (no company last), and the
    // groups per bill, dates, kind, client, company, settlement and equity.
    struct Total_Key {
        int company;
        QString valNo;
        qint64 equityId;
        bool operator<(const Total_Key& o) const {
            const int a = company == 0 ? INT_MAX : company, b = o.company == 0 ? INT_MAX : o.company;
            return std::tie(a, valNo, equityId) < std::tie(b, o.valNo, o.equityId);
        }
    };
    struct Total { qint64 buy = 0, sale = 0; std::vector<Group> groups; };
    std::map<Total_Key, Total> totals;
    const qint64 maxBookPaise = orv::money::Max_Book_Paise(c);
    for (const Staged& s : rows) {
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
        // Every sum stays a figure the columns it goes to keep exactly.
        if (__builtin_add_overflow(it->qty, s.qty, &it->qty) || Width_Of(Trade_Qty_Text(it->qty)) != Book_Width::Fits)
            Refuse_Group(s, QStringLiteral("the quantities add up to more than a quantity may hold"));
        if (__builtin_add_overflow(it->paise, s.paise, &it->paise) || it->paise > maxBookPaise)
            Refuse_Group(s, QStringLiteral("the amounts add up to more than the widest amount the books hold (%1)")
                                .arg(orv::money::PaiseText(maxBookPaise)));
        // (one group of a kind makes the total: several are refused below)
        if (s.subTp == 11) t.sale += s.qty;
        if (s.subTp == 12) t.buy += s.qty;
    }

    // Several groups of one kind would share the squared-off part among
    // themselves in no defined way: refused.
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

    // The lines: squared-off parts (Y) first, then the delivered rest (N).
    std::set<int> reportedType, reportedGl;
    std::map<QString, QString> typeNames, brokerNames;
    std::map<int, std::pair<QString, QString>> billTypes;  // a company's bill type and net GL
    QString prevKey, trxType, netGl;
    int billSeq = 0, srNo = 0;
    for (auto& [k, t] : totals) {
        const qint64 squared = std::min(t.buy, t.sale);
        for (const Group& g : t.groups) {
            const QString kind = g.key.Kind();
            std::vector<std::pair<bool, qint64>> parts;  // speculation, thousandths of a share
            if (kind == QLatin1String("Exp")) {
                parts.push_back({false, g.qty});
            } else {
                const qint64 mine = kind == QLatin1String("Buy") ? t.buy : t.sale;
                if (squared > 0) parts.push_back({true, squared});
                if (mine - squared > 0) parts.push_back({false, mine - squared});
            }
            // The rate, Amt / Qty, to four decimals, a half to the even
            // digit: paise x 10 over thousandths of a share is rupees a
            // share, so paise x 100000 over them is its ten-thousandths.
            qint64 rate4 = 0;
            if (g.qty != 0) {
                const QString wide = QStringLiteral("the rate (the amount over the quantity) is wider than a rate may be");
                // 10^14 rupees a share or more is past the columns (and past a qint64 of ten-thousandths)
                if (static_cast<__int128>(g.paise) * 100000 >= static_cast<__int128>(1000000000000000000LL) * g.qty)
                    Refuse_Group(g.key, wide);
                const std::optional<qint64> rate = orv::money::Mul_Div_Paise(g.paise, 100000, g.qty, orv::money::Rounding::Half_Even);
                if (!rate || Width_Of(Trade_Rate_Text(*rate)) != Book_Width::Fits) Refuse_Group(g.key, wide);
                rate4 = *rate;
            }
            // Each part's quantity at the group's rate, a half to the even
            // paisa, by running totals: the parts add up to the group's amount.
            std::vector<qint64> partQty;
            for (const auto& p : parts) partQty.push_back(p.second);
            const std::vector<qint64> partPaise = orv::money::Split_By_Shares(g.paise, partQty, orv::money::Rounding::Half_Even);
            for (size_t i = 0; i < parts.size(); ++i) {
                Import_Line l;
                l.speculation = parts[i].first;
                l.qtyMilli = parts[i].second;
                l.rate4 = rate4;
                l.amountPaise = partPaise[i];
                l.kind = kind;
                l.company = k.company;
                l.noCompany = k.company == 0;
                l.billNo = QString::number(g.key.billNo);
                l.contractDate = g.key.contract;
                l.billDate = g.key.billDate;
                l.clientCode = QString::number(g.key.client);
                l.vallanNo = g.key.valNo;
                l.equityId = QString::number(g.key.equityId);
                l.equityName = g.key.name;
                l.docDate = trxDate.toString(QStringLiteral("d-MMM-yyyy"));
                const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                        .arg(k.company)
                                        .arg(k.valNo, kind, kind == QLatin1String("Exp") ? QStringLiteral("1") : l.equityId)
                                        .arg(l.speculation);
                if (key != prevKey) {
                    prevKey = key;
                    ++billSeq;
                    srNo = 0;
                    auto known = billTypes.find(k.company);
                    if (known == billTypes.end()) {
                        Get_Bill_Trx_Type(c, k.company, &trxType, &netGl);
                        billTypes[k.company] = {trxType, netGl};
                    } else {
                        std::tie(trxType, netGl) = known->second;
                    }
                }
                l.billSeq = billSeq;
                l.srNo = ++srNo;
                l.trxType = trxType;
                l.netGl = netGl;
                if (l.noCompany) ++r.errorCount;
                if (trxType.isEmpty()) {
                    l.missingTrxType = true;
                    ++r.errorCount;
                    if (reportedType.insert(k.company).second)
                        r.messages << QStringLiteral("Unique Trxtype not found for company ") +
                                          (k.company ? QString::number(k.company) : QString());
                }
                if (netGl.isEmpty()) {
                    l.missingNetGl = true;
                    ++r.errorCount;
                    if (reportedGl.insert(k.company).second)
                        r.messages << QStringLiteral("Net Glcode not defined for Equity Bill for company ") +
                                          (k.company ? QString::number(k.company) : QString());
                }
                // Defaults.
                if (l.speculation) {
                    l.groupCode = QStringLiteral("02");
                    l.groupName = QStringLiteral("Speculation");
                } else {
                    l.groupCode = QStringLiteral("01");
                    l.groupName = QStringLiteral("Investment");
                }
                for (const auto& d : kCompanies)
                    if (d.company == k.company) {
                        l.typeCode = QLatin1String(d.type);
                        l.broker = QLatin1String(d.broker);
                        l.team = QLatin1String(d.team);
                        l.loc = QLatin1String(d.loc);
                    }
                if (k.company == 19 && !l.speculation) {
                    l.groupCode = QStringLiteral("03");
                    l.groupName = QStringLiteral("Inventory");
                }
                // Names looked up once per load, not once per line.
                const QString typeKey = l.groupCode + QLatin1Char('|') + l.typeCode;
                if (!typeNames.count(typeKey)) typeNames[typeKey] = Get_Equity_Type_Desc(c, l.groupCode, l.typeCode);
                l.typeName = typeNames[typeKey];
                if (l.typeName.isEmpty()) l.typeCode.clear();  // no such type in the line's group
                if (!brokerNames.count(l.broker)) brokerNames[l.broker] = Get_Supplier_Name(l.broker);
                l.brokerName = brokerNames[l.broker];
                if (kind != QLatin1String("Exp")) {
                    l.glCode = Trade_Gl(kind, l.groupCode);
                    l.narration = (kind == QLatin1String("Buy") ? QStringLiteral("+") : QStringLiteral("-")) +
                                  Trade_Qty_Text(l.qtyMilli) + QLatin1Char(' ') + l.equityName + QStringLiteral(" @") +
                                  Trade_Rate_Text(l.rate4) + QLatin1Char(' ') + l.vallanNo;
                } else {
                    for (const auto& ch : kCharges)
                        if (l.equityId == QLatin1String(ch.code)) {
                            l.glCode = QLatin1String(ch.gl);
                            l.narration = *ch.prefix ? QLatin1String(ch.prefix) + l.vallanNo : QString();
                        }
                }
                r.lines.push_back(l);
            }
        }
    }

    if (r.errorCount > 0) {
        r.messages << QStringLiteral("There are some client codes for which Company codes are not mapped, cannot proceed");
        return r;
    }
    Recordset missing(c);
    missing.Open(QStringLiteral("SELECT DISTINCT TRPTYCOD FROM ZB_EQUITY_IMPORT WHERE LOAD_ID = ? AND TRSUBTP IN (11, 12)"
                                " AND TRPTYCOD NOT IN (SELECT EM_ID FROM ZB_EQUITYMST) ORDER BY TRPTYCOD"),
                 {r.loadId});
    QStringList ids;
    for (; !missing.Eof(); missing.MoveNext()) ids << QString::number(missing["TRPTYCOD"].Lng());
    if (!ids.isEmpty()) {
        r.messages << QStringLiteral("Following Scripts codes not defined in Equity Master.\n") + ids.join(QStringLiteral(", "));
        return r;
    }
    r.accepted = true;
    r.messages << QStringLiteral("Data imported.");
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

orv::doc::Trx_Id Post_Bill_Rows(Connection& c, orv::server::Holding_Writer& writer, Recordset& rs, const QString& setlNo,
                                orv::doc::Doc_No* docNo, Import_Masters* masters, orv::doc::Trx_Id givenTrxId,
                                orv::db::Row::Statement* held) {
    if (rs.RecordCount() == 0) throw Import_Refusal(QStringLiteral("The bill has no lines"));
    // A trade of shares counts in the holding from its contract date: a
    // bought or sold line without one is held on no day.
    const auto undated = [&] {
        const QString kind = rs["ET_EQUITY_TRX"].Str();
        if ((kind == QLatin1String("B") || kind == QLatin1String("S")) && !rs["ET_EQCONTRACT_DATE"].Date().isValid())
            throw Import_Refusal(Undated_Trade_Text(rs["ET_TRXID"].Int(), rs["ET_SRNO"].Int()));
    };
    undated();
    const int company = rs["ET_COMPANY"].Int();
    const QDate contract = rs["ET_EQCONTRACT_DATE"].Date();
    const QString broker = rs["ET_BROKER"].Str(), netGl = rs["ET_NET_GLCODE"].Str();

    Recordset period(c);
    period.Open(QStringLiteral("SELECT GS_PERIOD, GS_YEAR, GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ?"
                               " AND GS_PERIOD_START_DATE < ? AND GS_PERIOD_END_DATE >= ? ORDER BY GS_SUPPL_NO") +
                    c.ForUpdate(),
                {company, QDate(contract.year(), contract.month(), 2), QDate(contract.year(), contract.month(), 1)});
    if (period.RecordCount() == 0) throw Import_Refusal(QStringLiteral("Calendar not defined, cannot save trx"));
    if (period["GS_PERIOD_STATUS"].Str() == QLatin1String("C")) throw Import_Refusal(QStringLiteral("Period is close, cannot save trx"));
    const QDate per = period["GS_PERIOD"].Date();
    const QString year = period["GS_YEAR"].Str();

    QString trxType, typeNet;
    if (masters) {
        auto known = masters->billTypes.find(company);
        if (known == masters->billTypes.end()) {
            Get_Bill_Trx_Type(c, company, &trxType, &typeNet);
            masters->billTypes[company] = {trxType, typeNet};
        } else {
            std::tie(trxType, typeNet) = known->second;
        }
    } else {
        Get_Bill_Trx_Type(c, company, &trxType, &typeNet);
    }
    if (trxType.isEmpty()) throw Import_Refusal(QStringLiteral("Transaction type is not defined. Cannot Proceed"));
    // The barrel's number (with the bill's id when it has none yet): the
    // barrel row stays locked from here to the bill's commit, and the rows
    // carry their number as they are written.
    orv::doc::Trx_Id trxId = givenTrxId;
    orv::doc::Doc_No no;
    try {
        if (!trxId.IsNull())
            no = Get_Next_Doc_No(year, orv::doc::Company_Id(company), trxType);
        else
            Get_Next_Trx_Id_And_Doc_No(year, orv::doc::Company_Id(company), trxType, &trxId, &no);
    } catch (const DbError& e) {
        if (e.Number != ErrNoDocBarrel) throw;
        throw Import_Refusal(QStringLiteral(" Document barrels not defined. Cannot Proceed"));
    }
    QString payTo;
    if (masters && masters->payTo.count(broker)) {
        payTo = masters->payTo[broker];
    } else {
        payTo = Get_Party_Name(QStringLiteral("S"), broker).trimmed();
        if (masters) masters->payTo[broker] = payTo;
    }
    const QString setl = setlNo.trimmed();
    // The entry and posting stamps are the server's clock, read by the
    // statement itself (bound only while tests pin the clock).
    const QString nowSql = c.ClockSql();
    const QVariantList nowValues = c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{};
    // Every row of the bill carries the same columns, so that one statement
    // writes them all; row 0 leaves the trade's own columns empty.
    auto ledgerRow = [&](int srNo, const QString& gl, qint64 paise, const QString& drCr, const QString& particulars) {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_TRXID", trxId}, {"TM_SRNO", srNo}, {"TM_YEAR", year}, {"TM_SRC_COMPANY", company},
               {"TM_TRXTYPE", trxType}, {"TM_DOCNO", no}, {"TM_PERIOD", per},
               {"TM_SUPL_NO", QStringLiteral("00")}, {"TM_DOCDATE", QDateTime(contract, QTime(0, 0))},
               {"TM_CHARGE_COMPANY", company}, {"TM_CHARGE_LOC", QVariant()}, {"TM_CHARGE_TEAM", QVariant()},
               {"TM_GLCODE", gl}, {"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", broker},
               {"TM_AMOUNT_ENTERED", orv::money::DbAmount(paise)}, {"TM_AMOUNT_CONVERTED", orv::money::DbAmount(paise)},
               {"TM_DRCR_FLG", drCr}, {"TM_PARTICULARS", particulars}, {"TM_LINK_TRXID", trxId}, {"TM_LINK_SRNO", srNo},
               {"TM_ENTERED_BY", g_UserShortName.trimmed()}});
        r.Set_Sql(QStringLiteral("TM_ENTRYDATE"), nowSql, nowValues);
        r.Set({{"TM_OFFMARKET_YN", QStringLiteral("N")}, {"TM_STKEXCH", QVariant()}, {"TM_VALLANNO", QVariant()},
               {"TM_EQUITY_TRX", QVariant()}, {"TM_QTY", QVariant()}, {"TM_RATE", QVariant()}, {"TM_BILLNO", QVariant()},
               {"TM_BILLDATE", QVariant()}, {"TM_EQCONTRACT_DATE", QVariant()}, {"TM_EQYEAR", QVariant()},
               {"TM_EQUITYTYPE", QVariant()}, {"TM_EQUITY_ID", QVariant()}, {"TM_EQUITYGRP", QVariant()},
               {"TM_PAYTO", payTo}, {"TM_DEAL_TYPE", QStringLiteral("Q")}});
        return r;
    };
    std::vector<orv::db::Row> rows;
    orv::server::New_Document doc;
    doc.trxId = trxId;
    doc.year = year;
    doc.srcCompany = company;
    doc.trxType = trxType;
    doc.period = per;
    doc.suplNo = QStringLiteral("00");
    doc.day = contract;
    auto addLine = [&](int srNo, const QString& gl, qint64 paise, const QString& drCr) {
        orv::server::New_Line n;
        n.srNo = srNo;
        n.chargeCompany = company;
        n.glCode = gl;
        n.partyType = QStringLiteral("S");
        n.partyCode = broker;
        n.amount = paise;
        n.side = orv::doc::Side_Of(drCr);
        n.ownBill = true;  // every line is linked to itself
        doc.lines.push_back(n);
    };
    qint64 net = 0;  // debits positive
    struct Head { QString vallan, bill, stkExch, type, group; QDate billDate; };
    std::vector<Head> parts;  // the first line's trade fields, repeated on row 0
    for (; !rs.Eof(); rs.MoveNext()) {
        const int srNo = rs["ET_SRNO"].Int();
        undated();
        if (rs["LINE_GL_FOUND"].IsNull()) throw Import_Refusal(QStringLiteral("GL code %1 is not in the GL master").arg(rs["ET_GLCODE"].Str()));
        if (rs["NET_GL_FOUND"].IsNull()) throw Import_Refusal(QStringLiteral("GL code %1 is not in the GL master").arg(netGl));
        if (rs["ET_BROKER"].Str() != broker || rs["ET_NET_GLCODE"].Str() != netGl)
            throw Import_Refusal(QStringLiteral("One broker and one Pay/Rec Glcode per bill"));
        const QString kind = rs["ET_EQUITY_TRX"].Str();
        const QString side = kind == QLatin1String("B") ? QStringLiteral("P") : kind == QLatin1String("S") ? QStringLiteral("S") : QString();
        const QString drCr = kind == QLatin1String("S") ? QStringLiteral("C") : QStringLiteral("D");
        const qint64 paise = rs["ET_AMOUNT"].Paise();
        net += drCr == QLatin1String("D") ? paise : -paise;
        const QDate lineContract = rs["ET_EQCONTRACT_DATE"].Date();
        // The quantity and rate as the import rows keep them: exact texts to
        // the ledger line, the lots and the sales.
        const qint64 qtyMilli = Qty_Milli(rs["ET_QTY"].Str());
        const QString rateText = rs["ET_RATE"].Str();
        const qint64 equityId = rs["ET_EQUITY_ID"].Lng();
        rows.push_back(ledgerRow(srNo, rs["ET_GLCODE"].Str(), paise, drCr,
                                 QStringLiteral("Bill : %1 , Vallan : %2 SetlNo : %3").arg(rs["ET_BILLNO"].Str(), rs["ET_VALLANNO"].Str(), setl).trimmed()));
        rows.back().Set({{"TM_CHARGE_LOC", rs["ET_LOC"].Str()}, {"TM_CHARGE_TEAM", rs["ET_TEAM"].Str()},
                         {"TM_STKEXCH", rs["ET_STKEXCH"].Str()}, {"TM_VALLANNO", rs["ET_VALLANNO"].Str()},
                         {"TM_EQUITY_TRX", side}, {"TM_QTY", Trade_Qty_Text(qtyMilli)}, {"TM_RATE", rateText}, {"TM_BILLNO", rs["ET_BILLNO"].Str()},
                         {"TM_BILLDATE", rs["ET_BILLDATE"].Date()}, {"TM_EQCONTRACT_DATE", lineContract}, {"TM_EQYEAR", year},
                         {"TM_EQUITYTYPE", rs["ET_EQUITYTYPE"].Str()}, {"TM_EQUITY_ID", equityId},
                         {"TM_EQUITYGRP", rs["ET_EQUITYGRP"].Str()}});
        addLine(srNo, rs["ET_GLCODE"].Str(), paise, drCr);
        if (parts.empty()) parts.push_back({rs["ET_VALLANNO"].Str(), rs["ET_BILLNO"].Str(), rs["ET_STKEXCH"].Str(), rs["ET_EQUITYTYPE"].Str(), rs["ET_EQUITYGRP"].Str(), rs["ET_BILLDATE"].Date()});
        if (rs["GM_MAINTAIN_INV"].Str() != QLatin1String("Y") || side.isEmpty()) continue;
        if (side == QLatin1String("P")) {
            Purchase_Lot lot;
            lot.trxIdMain = trxId.value();
            lot.srNoMain = srNo;
            lot.company = company;
            lot.equityId = equityId;
            lot.group = rs["ET_EQUITYGRP"].Str();
            lot.type = rs["ET_EQUITYTYPE"].Str();
            lot.broker = broker;
            lot.stkExch = rs["ET_STKEXCH"].Str();
            lot.vallanNo = rs["ET_VALLANNO"].Str().trimmed();
            lot.billNo = rs["ET_BILLNO"].Str();
            lot.offMarket = QStringLiteral("N");
            lot.docDate = lineContract;
            lot.contractDate = lineContract;
            lot.billDate = rs["ET_BILLDATE"].Date();
            lot.qty = orv::money::Figure{qtyMilli, 3};
            lot.rate = orv::typed::Shown_Figure(rateText);
            lot.amountPaise = paise;
            Write_Purchase_Lot(c, writer, lot);
            continue;
        }
        // A sale takes the oldest lots first; each take lowers its lot under
        // the lot's lock and never below zero.
        const auto lots = Open_Lots(c, company, rs["ET_EQUITYGRP"].Str(), equityId, lineContract);
        // Counted in the ten-thousandths a lot keeps: a lot an opening left
        // with 10.0004 shares is neither cut to 10.000 nor taken whole.
        const qint64 sold = qtyMilli * 10;
        qint64 want = sold, have = 0;
        for (const auto& o : lots) have += orv::money::Share_Units(o.openQty);
        if (want <= 0 || have < want)
            throw Import_Refusal(QStringLiteral("Stock not available for equity %1 ").arg(equityId));
        std::vector<Sale_Row> takes;
        std::vector<qint64> taken;
        for (const auto& o : lots) {
            if (want == 0) break;
            const qint64 open = orv::money::Share_Units(o.openQty);
            const qint64 take = std::min(open, want);
            Sale_Row s;
            s.lotId = o.trxId;
            s.equityId = equityId;
            s.trxIdMain = trxId.value();
            s.srNoMain = srNo;
            s.docDate = lineContract;
            s.contractDate = lineContract;
            s.billDate = rs["ET_BILLDATE"].Date();
            s.broker = broker;
            s.stkExch = rs["ET_STKEXCH"].Str();
            s.vallanNo = rs["ET_VALLANNO"].Str().trimmed();
            s.billNo = rs["ET_BILLNO"].Str();
            s.qty = orv::money::Figure{take, orv::money::Share_Scale};
            s.rate = orv::typed::Shown_Figure(rateText);
            s.costPaise = Taken_Cost_Paise(o.openPaise, s.qty, o.openQty);
            takes.push_back(s);
            taken.push_back(take);
            want -= take;
        }
        // The proceeds over the lots by their shares, by running totals.
        const std::vector<qint64> proceeds = orv::money::Split_By_Shares(paise, taken);
        for (size_t i = 0; i < takes.size(); ++i) {
            Sale_Row& s = takes[i];
            s.amountPaise = proceeds[i];
            try {
                Write_Sale_Row(c, writer, s);
            } catch (const DbError& e) {
                if (e.Number != Lot_Refused) throw;
                throw Import_Refusal(QStringLiteral("Stock not available for equity %1 ").arg(equityId));
            }
        }
    }
    if (net == 0) throw Import_Refusal(QStringLiteral("Net Amount can not be zero"));
    // Placed, and a weighted-average company's investment sales costed as
    // the bill's are.
    try {
        writer.Finish();
    } catch (const orv::db::Refusal& e) {
        Import_Refusal refused(e.text);
        refused.Informative(e.informative);
        throw refused;
    }
    // Row 0: the broker's side on the pay/rec GL code, balancing the lines.
    const qint64 netPaise = net < 0 ? -net : net;
    const QString netSide = net > 0 ? QStringLiteral("C") : QStringLiteral("D");
    rows.push_back(ledgerRow(0, netGl, netPaise, netSide,
                             QStringLiteral("Bill : %1 , Vallan : %2 SetlNo : %3").arg(parts[0].bill, parts[0].vallan, setl).trimmed()));
    rows.back().Set({{"TM_BILLNO", parts[0].bill}, {"TM_BILLDATE", parts[0].billDate}, {"TM_VALLANNO", parts[0].vallan},
                     {"TM_STKEXCH", parts[0].stkExch}, {"TM_EQUITYTYPE", parts[0].type}, {"TM_EQUITYGRP", parts[0].group}});
    addLine(0, netGl, netPaise, netSide);
    // Posted from the lines in hand: the rows are written already posted and
    // nothing is read back. A database failure while they are written is a
    // failure of the save; one of the posting is the bill's refusal.
    struct Rows_Failed { DbError error; };
    const QString postedBy = g_UserShortName.left(10);
    try {
        orv::server::Post_New_Document(c, doc, [&](const std::set<int>& bills) {
            for (auto& r : rows) {
                const bool bill = bills.count(r.Value(QStringLiteral("TM_SRNO")).toInt()) > 0;
                r.Set({{"TM_FINALISED_FLG", QStringLiteral("Y")}, {"TM_FINALISED_BY", postedBy}});
                r.Set_Sql(QStringLiteral("TM_FINALISED_DATE"), nowSql, nowValues);
                r.Set({{"TM_GLBAL_POSTED", QStringLiteral("Y")},
                       {"TM_BALAMT", bill ? r.Value(QStringLiteral("TM_AMOUNT_CONVERTED")) : QVariant()},
                       {"TM_BALDRCR_FLG", bill ? r.Value(QStringLiteral("TM_DRCR_FLG")) : QVariant()}});
            }
            // The rows are the posting's last writes: no line of a bill
            // settles a bill, so none is read back (Post_New_Document).
            if (held && rows.size() <= kRowsPerStatement) {
                *held = orv::db::Row::Insert_Statement(rows);
                return;
            }
            try {
                Insert_Rows(c, rows);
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
    if (docNo) *docNo = no;
    return trxId;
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

std::vector<Bill_Outcome> Save_Import_Bills(const std::vector<Import_Line>& lines, const QString& stkExch,
                                            const QString& setlNo, const QDate& trxDate, qint32* batchIdOut,
                                            const std::function<void(int, int)>& progress) {
    auto& c = orv::db::Shared();
    const qint32 batchId = static_cast<qint32>(c.NextVal(QStringLiteral("seq_import_trxid")));
    if (batchIdOut) *batchIdOut = batchId;
    // The bills in grid order, each its taking-part lines.
    std::vector<std::pair<int, std::vector<const Import_Line*>>> bills;
    for (const Import_Line& l : lines) {
        if (!l.ticked || (l.qtyMilli == 0 && l.kind != QLatin1String("Exp"))) continue;
        if (bills.empty() || bills.back().first != l.billSeq) bills.push_back({l.billSeq, {}});
        bills.back().second.push_back(&l);
    }
    // A file's trades are written in contract-date order: a weighted sale is
    // costed at the holding before it by date, and no trade may come before
    // a sale already costed.
    const auto first_day = [](const std::vector<const Import_Line*>& of) {
        QDate day;
        for (const Import_Line* l : of)
            if (l->contractDate.isValid() && (!day.isValid() || l->contractDate < day)) day = l->contractDate;
        return day;
    };
    std::stable_sort(bills.begin(), bills.end(),
                     [&](const auto& a, const auto& b) { return first_day(a.second) < first_day(b.second); });
    std::vector<Bill_Outcome> out;
    int done = 0;
    Import_Masters masters;
    for (const auto& [seq, billLines] : bills) {
        Bill_Outcome o;
        o.billSeq = seq;
        // A deadlock between clients is no fault of the bill: it runs again.
        for (int attempt = 1;; ++attempt) try {
            o.trxId = {};
            o.docNo = {};
            // Two saves of one file never both pass the duplicate check.
            orv::db::Transaction trx(c, QStringLiteral("ZB_EQUITY_TRX_IMPORT"));
            orv::db::Row::Statement held;
            // The bill's lines are checked against earlier batches in one
            // statement and written in another.
            // The holdings the bill writes are locked before the bill draws
            // its id, as a bill entered by hand locks them: one writer of
            // them for the bill (server/Holding_Writer.h).
            const int company = billLines.front()->company;
            std::vector<qint64> equities;
            for (const Import_Line* l : billLines)
                if (l->kind != QLatin1String("Exp")) equities.push_back(orv::typed::Shown_Whole(l->equityId));
            orv::server::Holding_Writer writer(c, company, equities);
            writer.Names_Document(orv::server::Document_Kind_Words(orv::server::Bill_Doc_Code));
            orv::doc::Trx_Id trxId;
            const int at = Line_Imported_Before(c, billLines, stkExch, batchId, &trxId);
            if (at >= 0)
                throw Import_Refusal(QStringLiteral("Bill %1 line %2 was imported before").arg(seq).arg(billLines[at]->srNo));
            if (trxId.IsNull()) trxId = Get_Next_Trx_Id();
            std::vector<orv::db::Row> rows;
            for (const Import_Line* l : billLines) {
                const QString kind = l->kind.left(1);
                const QString squared = l->speculation ? QStringLiteral("Y") : QStringLiteral("N");
                rows.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX_IMPORT"))
                    .Set({{"ET_SETLNO", setlNo}, {"ET_SID", static_cast<qint64>(g_SessionId)}})
                    .Set_Sql(QStringLiteral("ET_IMPORT_DATE"), c.ClockSql(),
                             c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{})
                    .Set({{"ET_IMPORT_TRXID", batchId}, {"ET_TRXID", seq}, {"ET_SRNO", l->srNo},
                          {"ET_TRXTYPE", l->trxType}, {"ET_DOCDATE", trxDate}, {"ET_EQCONTRACT_DATE", l->contractDate},
                          {"ET_BILLNO", l->billNo}, {"ET_BILLDATE", l->billDate}, {"ET_EQUITY_TRX", kind}, {"ET_SQUARED_YN", squared},
                          {"ET_COMPANY", l->company}, {"ET_VALLANNO", l->vallanNo},
                          {"ET_EQUITY_ID", orv::typed::Shown_Whole(l->equityId)}, {"ET_EQUITYGRP", l->groupCode},
                          {"ET_EQUITYTYPE", l->typeCode}, {"ET_QTY", Trade_Qty_Text(l->qtyMilli)},
                          {"ET_RATE", Trade_Rate_Text(l->rate4)},
                          {"ET_AMOUNT", orv::money::DbAmount(l->amountPaise)}, {"ET_BROKER", l->broker},
                          {"ET_PARTYTYPE", QStringLiteral("S")}, {"ET_PARTYCODE", l->broker}, {"ET_GLCODE", l->glCode}, {"ET_PARTICULARS", l->narration},
                          {"ET_NET_GLCODE", l->netGl}, {"ET_TEAM", l->team}, {"ET_LOC", l->loc},
                          {"ET_STKEXCH", stkExch}, {"ET_TRXID_MAIN", trxId},
                          {"ET_IMPORTED_BY", g_UserShortName.trimmed()}}));
            }
            if (c.isPostgres() && rows.size() <= kRowsPerStatement) {
                // Written and handed back by one statement, as the posting
                // would read them.
                const orv::db::Row::Statement insert = orv::db::Row::Insert_Statement(rows);
                Recordset written(c);
                written.Open(QStringLiteral("WITH i AS (%1 RETURNING *) ").arg(insert.sql) + kBillColumns +
                                 QStringLiteral(" FROM i") + kBillJoins + QStringLiteral(" ORDER BY i.ET_SRNO"),
                             insert.values);
                o.trxId = Post_Bill_Rows(c, writer, written, setlNo, &o.docNo, &masters, trxId, &held);
            } else {
                Insert_Rows(c, rows);
                o.trxId = Post_Import_Bill(c, writer, batchId, seq, setlNo, &o.docNo, &masters, trxId);
            }
            // The bill's rows and its commit go to the server together.
            if (held.sql.isEmpty()) {
                trx.Commit();
            } else {
                try {
                    trx.Commit_After(held.sql, held.values);
                } catch (const orv::db::Lost_Commit_Saved&) {
                    // saved; what the last statement hands back is not needed
                }
            }
            o.saved = true;
            break;
        } catch (const Import_Refusal& e) {
            o.message = e.message;
            o.informative = e.informative;
            break;
        } catch (const DbError& e) {
            if (orv::server::Is_Transient_Failure(e)) {
                if (attempt < 8) continue;
                o.message = orv::server::Transient_Failure_Text();
                break;
            }
            o.message = QStringLiteral("Error Occured while saving\r\n%1 %2").arg(e.Number).arg(e.Description);
            break;
        }
        out.push_back(o);
        if (progress) progress(++done, static_cast<int>(bills.size()));
    }
    return out;
}

} // namespace orv::equity
