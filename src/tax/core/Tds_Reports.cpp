/*
 * Gathers the rows behind the TDS reports and carries corrections of party details back to the
 * masters. The readers share one pattern: a query is built and its rows are copied into plain
 * structs in the query's order. Write_Party_Details writes a party only if its row still equals
 * the before side of the change, column for column as Parties_With_Deposits reads it. It opens no
 * transaction, so its caller must hold one around all the changes. Pan_Letter turns one party
 * without PAN into printer lines.
 */
#include "tax/core/Tds_Reports.h"

#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

#include <QHash>

#include <cmath>
#include <stdexcept>

namespace orv::tax {

using orv::db::Connection;
using orv::db::Recordset;

// ---- Delayed payments

QDate Tds_Due_Date(const QDate& d) {
    // Tax of 31 March is due on 31 May, that of other days on the 7th of the next month: 30 March
    // 2024 gives 7 April 2024, 15 December 2023 gives 7 January 2024. An invalid date gives an
    // invalid due date.
    if (!d.isValid()) return {};
    if (d.month() == 3 && d.day() == 31) return QDate(d.year(), 5, 31);
    const QDate next = d.addMonths(1);
    return QDate(next.year(), next.month(), 7);
}

std::vector<Delayed_Line> Delayed_Lines(Connection& c, int company, const QString& gl, const QDate& from,
                                        const QDate& to) {
    Recordset rs(c);
    // Takes finalised credit lines of the GL with a tax row of type 'D', without status 'R' and
    // type CJV; COALESCE keeps the lines where those columns are NULL, which a bare <> would drop.
    // The payee is joined on the left so that lines without one still appear, and HAS_PAYEE tells
    // a missing payee row from one with an empty name.
    rs.Open(QStringLiteral(
                "SELECT TM_TRXID, TM_SRNO, TM_PARTYCODE, TM_PARTYTYPE, TM_GLCODE, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE,"
                " TX_TAXABLE_AMT, TX_PERCENTAGE, TM_AMOUNT_CONVERTED, TX_TDS_CHALLAN_DATE, TM_CHQCLEAR_DATE,"
                " TA_PARTYNAME, CASE WHEN TA_TRXID IS NULL THEN 0 ELSE 1 END AS HAS_PAYEE"
                " FROM ZB_FIN_TRXMAIN JOIN ZB_FIN_TRXTAX ON TX_TRXID = TM_TRXID AND TX_SRNO = TM_SRNO"
                " LEFT JOIN ZB_FIN_TDS_ADDRESS ON TA_TRXID = TM_TRXID AND TA_SRNO = TM_SRNO"
                " WHERE TM_DOCDATE >= ? AND TM_DOCDATE < ? AND TX_TAXTYPE = 'D' AND TM_GLCODE = ? AND TM_FINALISED_FLG = 'Y'"
                " AND TM_DRCR_FLG = 'C' AND COALESCE(TM_STATUS, ' ') <> 'R' AND TM_SRC_COMPANY = ?"
                " AND COALESCE(TM_TRXTYPE, ' ') <> 'CJV'"
                " ORDER BY TM_DOCDATE, TM_TRXID, TM_SRNO"),
            {from, to.addDays(1), gl, company});  // both days included, whatever the time
    std::vector<Delayed_Line> out;
    QHash<QString, QString> names;
    for (; !rs.Eof(); rs.MoveNext()) {
        Delayed_Line l;
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.glCode = rs["TM_GLCODE"].Str();
        l.docNo = rs["TM_DOCNO"].Str();
        l.docDate = rs["TM_DOCDATE"].Date();
        l.partyCode = rs["TM_PARTYCODE"].Str();
        const QString type = rs["TM_PARTYTYPE"].Str();
        if (type.isEmpty()) {
            l.party = QStringLiteral("(Misc.) ") +
                      (rs["HAS_PAYEE"].Int() ? rs["TA_PARTYNAME"].Str() : QStringLiteral("Not Defined"));
        } else {
            // Each party is looked up once per call, however many lines it has. The separator
            // keeps type and code apart, so that A with BC and AB with C are two keys.
            const QString key = type + QLatin1Char('\x1f') + l.partyCode;
            auto it = names.find(key);
            if (it == names.end()) it = names.insert(key, Get_Party_Name(type, l.partyCode));
            l.party = *it;
        }
        l.taxable = rs["TX_TAXABLE_AMT"].Str();
        l.percent = rs["TX_PERCENTAGE"].Str();
        l.amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        l.dueDate = Tds_Due_Date(l.docDate);
        l.challanDate = rs["TX_TDS_CHALLAN_DATE"].Date();
        l.clearDate = rs["TM_CHQCLEAR_DATE"].Date();
        out.push_back(std::move(l));
    }
    return out;
}

// A line without a challan date counts as delayed, even while its due date is still ahead. For a
// document of 10 January, due 7 February, a challan of 7 February is in time and one of the 8th is
// not.
bool Delay_Shown(Delay_Option option, const Delayed_Line& l) {
    const bool inTime = l.challanDate.isValid() && l.challanDate <= l.dueDate;
    switch (option) {
    case Delay_Option::All: return true;
    case Delay_Option::Paid_Within: return inTime;
    case Delay_Option::Delayed: return !inTime;
    }
    return true;
}

// ---- Party details

bool Party_Details::operator==(const Party_Details& o) const {
    // The tds total is not compared: the row that Write_Party_Details reads again comes from the
    // master alone and carries no total.
    for (int i = 0; i < 5; ++i)
        if (add[i] != o.add[i]) return false;
    return code == o.code && name == o.name && state == o.state && pin == o.pin && pan == o.pan;
}

namespace {

// Names of one party master's table and columns, so that the same SQL text serves three tables.
// They are literals put into the statement text, while codes and details are bound as values.
struct Master {
    const char* table;
    const char* code;
    const char* name;
    const char* add[5];
    const char* state;
    const char* pin;
    const char* pan;
    const char* updBy;
    const char* updDate;
    const char* join;  // the line's party code against the master's
};
// Gives nullptr for another kind, so callers must test it. The entries are static, hence the
// pointer stays valid after the return.
const Master* Master_Of(const QString& kind) {
    static const Master s{"ZB_SUPLMST", "SM_SUPPLIER_CODE", "SM_NAME",
                          {"SM_ADDL_1", "SM_ADDL_2", "SM_ADDL_3", "SM_ADDL_4", "SM_ADDL_5"},
                          "SM_STATE", "SM_PIN", "SM_IT_PAN", "SM_UPDATED_BY", "SM_UPDATED_DATE",
                          "TM_PARTYCODE = SM_SUPPLIER_CODE"};
    static const Master d{"ZB_DEPOSITORS", "DE_CODE", "DE_SHORTNAME",
                          {"DE_ADD1", "DE_ADD2", "DE_ADD3", "DE_ADD4", "DE_ADD5"},
                          "DE_STATE", "DE_PIN", "DE_IT_PAN", "DE_UPDATED_BY", "DE_UPDATED_DATE",
                          "TM_PARTYCODE = DE_CODE"};
    // The code is a number here and is cast to text to be compared with TM_PARTYCODE, which also
    // holds the codes of the other party types.
    static const Master o{"ZB_OTHER_PARTIES", "OP_PARTY_CODE", "OP_NAME",
                          {"OP_ADDR1", "OP_ADDR2", "OP_ADDR3", "OP_ADDR4", "OP_ADDR5"},
                          "OP_STATE", "OP_PIN", "OP_IT_PAN", "OP_UPDATED_BY", "OP_UPDATED_DATE",
                          "TM_PARTYCODE = CAST(OP_PARTY_CODE AS VARCHAR(20))"};
    if (kind == QLatin1String("S")) return &s;
    if (kind == QLatin1String("D")) return &d;
    if (kind == QLatin1String("O")) return &o;
    return nullptr;
}
// Serves both as SELECT list and as GROUP BY list, so it must stay free of aliases and aggregates,
// and it must name each column that Details_Of reads.
QString Detail_Columns(const Master& m) {
    QString cols = QStringLiteral("%1, %2").arg(QLatin1String(m.code), QLatin1String(m.name));
    for (const char* a : m.add) cols += QStringLiteral(", ") + QLatin1String(a);
    return cols + QStringLiteral(", %1, %2, %3").arg(QLatin1String(m.state), QLatin1String(m.pin), QLatin1String(m.pan));
}
// The Detail_Columns of the master, by their names.
Party_Details Details_Of(const Recordset& rs, const Master& m) {
    // Reading by column name lets callers add columns of their own to the SELECT, such as TDS or
    // DE_SOURCE.
    const auto text = [&rs](const char* column) { return rs[QLatin1String(column)].Str(); };
    Party_Details p;
    p.code = text(m.code);
    p.name = text(m.name);
    for (int i = 0; i < 5; ++i) p.add[i] = text(m.add[i]);
    p.state = text(m.state);
    p.pin = text(m.pin);
    p.pan = text(m.pan);
    return p;
}

} // namespace

std::vector<Party_Details> Parties_With_Deposits(Connection& c, const QString& kind, int company, const QString& gl,
                                                 const QDate& from, const QDate& to) {
    const Master* m = Master_Of(kind);
    if (!m) return {};
    const QString cols = Detail_Columns(*m);
    Recordset rs(c);
    // Counts only tax with a challan number. Debits add and credits subtract, so a party with
    // 1000.00 credited and 200.00 debited gets -800.00, that is -80000 paise. The range is moved
    // back to the first of the from month, since TM_PERIOD is compared and not the document date;
    // the to date is used as given.
    rs.Open(QStringLiteral("SELECT %1, COALESCE(%5, 0) AS TDS"
                           " FROM %2 JOIN ZB_FIN_TRXMAIN ON %3"
                           " JOIN ZB_FIN_TRXTAX ON TX_TRXID = TM_TRXID AND TX_SRNO = TM_SRNO"
                           " WHERE TM_GLCODE = ? AND TM_PERIOD BETWEEN ? AND ? AND TM_SRC_COMPANY = ?"
                           " AND TM_PARTYTYPE = ? AND TX_TDS_CHALLAN_NO IS NOT NULL"
                           " GROUP BY %1 ORDER BY %4")
                .arg(cols, QLatin1String(m->table), QLatin1String(m->join), QLatin1String(m->code),
                     orv::money::Sum_Paise_Sql(
                         c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED ELSE -TM_AMOUNT_CONVERTED END"))),
            {gl, QDate(from.year(), from.month(), 1), to, company, kind});
    std::vector<Party_Details> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Party_Details p = Details_Of(rs, *m);
        p.tds = rs["TDS"].Lng();
        out.push_back(std::move(p));
    }
    return out;
}

void Write_Party_Details(Connection& c, const QString& kind, const std::vector<Party_Change>& changes,
                         const QString& user) {
    const Master* m = Master_Of(kind);
    if (!m) throw std::runtime_error("Select Party Type");
    // All changes are checked before the first one is written, so a blank name in the last of them
    // stops the lot with no row touched.
    for (const Party_Change& ch : changes) {
        if (ch.after.name.trimmed().isEmpty())
            throw std::runtime_error(QStringLiteral("Party Name cannot be blank : %1").arg(ch.before.code).toStdString());
        // A PAN once stored may be corrected but not emptied; a party that had none may stay
        // without.
        if (!ch.before.pan.trimmed().isEmpty() && ch.after.pan.trimmed().isEmpty())
            throw std::runtime_error(QStringLiteral("PAN cannot be blank : %1").arg(ch.before.code).toStdString());
    }
    const bool other = kind == QLatin1String("O");
    for (const Party_Change& ch : changes) {
        // The other parties' code is a number, read back as View showed it.
        const QVariant code = other ? QVariant(orv::typed::Shown_Whole(ch.before.code)) : QVariant(ch.before.code);
        Recordset rs(c);
        // Reads the row again, with the ForUpdate clause, just before writing it. DE_SOURCE is
        // fetched for depositors alone, as their full name is built from it.
        rs.Open(QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 = ?%5")
                    .arg(Detail_Columns(*m), kind == QLatin1String("D") ? QStringLiteral(", DE_SOURCE") : QString(),
                         QLatin1String(m->table), QLatin1String(m->code), c.ForUpdate()),
                {code});
        // Eof is tested first, so that no columns are read from a missing row. The comparison is
        // exact, spaces included, hence the before side must hold the texts as they were read,
        // untrimmed.
        if (rs.Eof() || !(Details_Of(rs, *m) == ch.before))
            throw std::runtime_error(
                QStringLiteral("Party %1 was changed by another user; View again").arg(ch.before.code).toStdString());
        const Party_Details& a = ch.after;
        orv::db::Row r(QLatin1String(m->table));
        r.Set(QLatin1String(m->name), a.name.trimmed());
        // The depositor master keeps its full name as "short name(source)".
        if (kind == QLatin1String("D"))
            r.Set(QStringLiteral("DE_NAME"), a.name.trimmed() + QLatin1Char('(') + rs["DE_SOURCE"].Str().trimmed() + QLatin1Char(')'));
        for (int i = 0; i < 5; ++i) r.Set(QLatin1String(m->add[i]), a.add[i].trimmed());
        // A clock text of ? needs one bound value, while any other is an SQL expression and takes
        // none; the choice keeps values and placeholders equal in number.
        r.Set(QLatin1String(m->pin), a.pin.trimmed())
            .Set(QLatin1String(m->state), a.state.trimmed())
            .Set(QLatin1String(m->pan), a.pan.trimmed())
            .Set(QLatin1String(m->updBy), user)
            .Set_Sql(QLatin1String(m->updDate), c.ClockSql(),
                     c.ClockSql() == QLatin1String("?") ? QVariantList{c.ClockValue()} : QVariantList{});
        r.Update(c, QLatin1String(m->code) + QStringLiteral(" = ?"), {code},
                 QStringLiteral("Party %1 not found").arg(ch.before.code));
    }
}

// ---- Summary

std::vector<Summary_Line> Summary_Lines(Connection& c, int company, const QString& year, const QString& gl) {
    Recordset rs(c);
    // The inner query gives each line a kind from A to E, which also fixes the order within a GL
    // code: suppliers, depositors, other parties, typed payees, clients. A line whose party is not
    // found in its master gets no kind and is left out; the outer SELECT is needed because an
    // alias cannot be tested in the WHERE of its own query. Lines of status 'R' are left out too,
    // as are lines that an 'R' line names in TM_REV_TRXID.
    rs.Open(QStringLiteral(
                "SELECT * FROM (SELECT TM_GLCODE, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TX_TDS_CERT_PREFIX, TX_TDS_CERT_NO,"
                " TX_TDS_CERT_DATE, TX_TAXABLE_AMT, TX_PERCENTAGE, TX_TAX_AMOUNT, TX_TDS_CHALLAN_NO,"
                " TX_TDS_CHALLAN_DATE, TX_TDS_CHALLAN_BANK, TX_TDS_CHALLAN_BRANCH, TM_TRXID, TM_SRNO,"
                " CASE WHEN TM_PARTYTYPE = 'S' AND SM_SUPPLIER_CODE IS NOT NULL THEN 'A'"
                "  WHEN TM_PARTYTYPE = 'D' AND DE_CODE IS NOT NULL THEN 'B'"
                "  WHEN TM_PARTYTYPE = 'O' AND OP_PARTY_CODE IS NOT NULL THEN 'C'"
                "  WHEN TM_PARTYTYPE IS NULL AND TA_TRXID IS NOT NULL THEN 'D'"
                "  WHEN TM_PARTYTYPE = 'C' AND CM_CLIENT_NO IS NOT NULL THEN 'E' END AS KIND,"
                " TM_PARTYCODE, CASE TM_PARTYTYPE WHEN 'S' THEN SM_NAME WHEN 'D' THEN DE_SHORTNAME"
                "  WHEN 'O' THEN OP_NAME WHEN 'C' THEN CM_NAME ELSE TA_PARTYNAME END AS PNAME"
                " FROM ZB_FIN_TRXMAIN m JOIN ZB_FIN_TRXTAX ON TX_TRXID = m.TM_TRXID AND TX_SRNO = m.TM_SRNO"
                " LEFT JOIN ZB_SUPLMST ON m.TM_PARTYTYPE = 'S' AND SM_SUPPLIER_CODE = m.TM_PARTYCODE"
                " LEFT JOIN ZB_DEPOSITORS ON m.TM_PARTYTYPE = 'D' AND DE_CODE = m.TM_PARTYCODE"
                " LEFT JOIN ZB_OTHER_PARTIES ON m.TM_PARTYTYPE = 'O'"
                "  AND CAST(OP_PARTY_CODE AS VARCHAR(20)) = m.TM_PARTYCODE"
                " LEFT JOIN ZB_CLIENTMST ON m.TM_PARTYTYPE = 'C' AND CM_CLIENT_NO = m.TM_PARTYCODE"
                " LEFT JOIN ZB_FIN_TDS_ADDRESS ON m.TM_PARTYTYPE IS NULL AND TA_TRXID = m.TM_TRXID"
                "  AND TA_SRNO = m.TM_SRNO"
                " WHERE m.TM_YEAR = ? AND m.TM_GLCODE LIKE ? ESCAPE '!' AND TX_TDS_CERT_NO IS NOT NULL"
                " AND m.TM_SRC_COMPANY = ? AND COALESCE(m.TM_STATUS, ' ') <> 'R'"
                " AND NOT EXISTS (SELECT 1 FROM ZB_FIN_TRXMAIN r WHERE r.TM_REV_TRXID = m.TM_TRXID"
                "  AND r.TM_STATUS = 'R')) q"
                " WHERE KIND IS NOT NULL ORDER BY TM_GLCODE, KIND, PNAME, TM_DOCDATE, TM_TRXID, TM_SRNO"),
            {year, Like_Code_Or_All(gl), company});
    std::vector<Summary_Line> out;
    // Numbers the lines of kind D as 1, 2, 3 in query order, so two lines with the same payee name
    // still get different codes. The count runs on across GL codes.
    int payees = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        Summary_Line l;
        l.glCode = rs["TM_GLCODE"].Str();
        l.kind = rs["KIND"].Str();
        // A payee typed for a line is a party of its own.
        l.code = l.kind == QLatin1String("D") ? QString::number(++payees) : rs["TM_PARTYCODE"].Str();
        l.name = rs["PNAME"].Str();
        l.document = QStringLiteral("      ") + rs["TM_TRXTYPE"].Str() + QLatin1Char('-') + rs["TM_DOCNO"].Str();
        l.docDate = rs["TM_DOCDATE"].Date();
        l.taxable = rs["TX_TAXABLE_AMT"].Str();
        l.percent = rs["TX_PERCENTAGE"].Str();
        l.tax = rs["TX_TAX_AMOUNT"].Str();
        l.challanNo = rs["TX_TDS_CHALLAN_NO"].Str();
        l.challanDate = rs["TX_TDS_CHALLAN_DATE"].Date();
        l.bank = rs["TX_TDS_CHALLAN_BANK"].Str();
        l.branch = rs["TX_TDS_CHALLAN_BRANCH"].Str();
        l.certificate = rs["TX_TDS_CERT_PREFIX"].Str() + rs["TX_TDS_CERT_NO"].Str();
        l.certDate = rs["TX_TDS_CERT_DATE"].Date();
        out.push_back(std::move(l));
    }
    return out;
}

// ---- Parties without PAN

std::vector<No_Pan_Party> Parties_Without_Pan(Connection& c, int kind, bool withTransactions, int company,
                                              const QDate& from, const QDate& to) {
    struct Kind {
        const char *table, *code, *name, *a1, *a2, *a3, *pan, *active, *type, *match;
    };
    // The position is the kind number the caller passes, so the order must stay: 0 suppliers, 1
    // depositors, 2 other parties, 3 clients. The text NULL goes into the SELECT in place of a
    // column, which gives all kinds the same six columns though only clients have a flag here.
    static const Kind kinds[] = {
        {"ZB_SUPLMST", "SM_SUPPLIER_CODE", "SM_NAME", "SM_ADDL_1", "SM_ADDL_2", "SM_ADDL_3", "SM_IT_PAN", "NULL", "S",
         "TM_PARTYCODE = SM_SUPPLIER_CODE"},
        {"ZB_DEPOSITORS", "DE_CODE", "DE_NAME", "DE_ADD1", "DE_ADD2", "DE_ADD3", "DE_IT_PAN", "NULL", "D",
         "TM_PARTYCODE = DE_CODE"},
        {"ZB_OTHER_PARTIES", "OP_PARTY_CODE", "OP_NAME", "OP_ADDR1", "OP_ADDR2", "OP_ADDR3", "OP_IT_PAN", "NULL", "O",
         "TM_PARTYCODE = CAST(OP_PARTY_CODE AS VARCHAR(20))"},
        {"ZB_CLIENTMST", "CM_CLIENT_NO", "CM_NAME", "CM_ADDR1", "CM_ADDR2", "CM_ADDR3", "CM_PAN_NO", "CM_ACTIVE_FLG",
         "C", "TM_PARTYCODE = CM_CLIENT_NO"},
    };
    Recordset rs(c);
    // Goes inside an EXISTS, so a master's party comes once however many tax lines it has. Its
    // three places are bound in the order company, from, day after to; the last makes the whole of
    // the to day count, even with a time of day.
    const QString taxed = QStringLiteral(
        " FROM ZB_FIN_TRXMAIN JOIN ZB_FIN_TRXTAX ON TX_TRXID = TM_TRXID AND TX_SRNO = TM_SRNO"
        " WHERE TM_SRC_COMPANY = ? AND TM_DOCDATE >= ? AND TM_DOCDATE < ? AND TX_TAXTYPE = 'D'");
    // Payees typed for a line have no code. GROUP BY merges the rows of one name and address, so a
    // payee stored alike for ten lines is listed once.
    if (kind == 4) {
        if (withTransactions)
            rs.Open(QStringLiteral("SELECT NULL AS CODE, TA_PARTYNAME AS PARTY_NAME, TA_ADD1 AS ADD1, TA_ADD2 AS ADD2,"
                                   " TA_ADD3 AS ADD3, NULL AS ACTIVE"
                                   " FROM ZB_FIN_TDS_ADDRESS WHERE TA_IT_PAN IS NULL AND EXISTS (SELECT 1%1"
                                   " AND TM_PARTYTYPE IS NULL AND TM_TRXID = TA_TRXID AND TM_SRNO = TA_SRNO)"
                                   " GROUP BY TA_PARTYNAME, TA_ADD1, TA_ADD2, TA_ADD3 ORDER BY TA_PARTYNAME")
                        .arg(taxed),
                    {company, from, to.addDays(1)});
        else
            rs.Open(QStringLiteral("SELECT NULL AS CODE, TA_PARTYNAME AS PARTY_NAME, TA_ADD1 AS ADD1, TA_ADD2 AS ADD2,"
                                   " TA_ADD3 AS ADD3, NULL AS ACTIVE"
                                   " FROM ZB_FIN_TDS_ADDRESS WHERE TA_IT_PAN IS NULL"
                                   " GROUP BY TA_PARTYNAME, TA_ADD1, TA_ADD2, TA_ADD3 ORDER BY TA_PARTYNAME"));
    } else if (kind >= 0 && kind < 4) {
        const Kind& k = kinds[kind];
        QString sql = QStringLiteral("SELECT %1 AS CODE, %2 AS PARTY_NAME, %3 AS ADD1, %4 AS ADD2, %5 AS ADD3, %6 AS ACTIVE "
                                     "FROM %7 WHERE %8 IS NULL")
                          .arg(QLatin1String(k.code), QLatin1String(k.name), QLatin1String(k.a1), QLatin1String(k.a2),
                               QLatin1String(k.a3), QLatin1String(k.active), QLatin1String(k.table),
                               QLatin1String(k.pan));
        QVariantList values;
        // The party type is bound last because its place follows those in the taxed text. Without
        // transactions no values are bound, and company and dates play no part.
        if (withTransactions) {
            sql += QStringLiteral(" AND EXISTS (SELECT 1%1 AND TM_PARTYTYPE = ? AND %2)").arg(taxed, QLatin1String(k.match));
            values = {company, from, to.addDays(1), QString::fromLatin1(k.type)};
        }
        rs.Open(sql + QStringLiteral(" ORDER BY ") + QLatin1String(k.code), values);
    } else {
        // Another kind number gives an empty list, not an error.
        return {};
    }
    std::vector<No_Pan_Party> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["CODE"].Str(), rs["PARTY_NAME"].Str(), rs["ADD1"].Str(), rs["ADD2"].Str(), rs["ADD3"].Str(),
                       rs["ACTIVE"].Str()});
    return out;
}

// Lays the letter out as printer lines, with column 5 as left margin and control codes for bold
// and underline. It always comes to 51 lines, because empty address lines are printed as well.
QList<orv::shell::Coded_Text> Pan_Letter(const No_Pan_Party& p, const QDate& letterDate, const QString& signatory,
                                         const QString& designation) {
    static const QString firm = QStringLiteral("Velmont And Company PVT LTD.");
    QList<Coded_Text> lines;
    auto at = [](Coded_Text line, int column, const Coded_Text& text) {
        // Columns count from 1, so column 5 means four blanks first. A line already past the
        // column gets the text right after its end.
        if (line.size() < column - 1) line += QString(column - 1 - line.size(), QLatin1Char(' '));
        return line + text;
    };
    auto text = [&](const QString& t) { lines << at({}, 5, t); };
    auto blank = [&](int n) {
        for (int i = 0; i < n; ++i) lines << Coded_Text();
    };
    // Centred in 90 columns, halves to the even column.
    auto centre = [](const QString& t) { return static_cast<int>(std::nearbyint(static_cast<double>(90 - t.size()) / 2.0)); };
    // A text of 28 characters is placed at column (90 - 28) / 2 = 31; one of 25 gives 32.5, which
    // rounds to 32.
    auto heading = [&](const QString& t) {
        lines << at(at({}, 5, g_PrnBoldOn), centre(t), g_PrnBoldOn + t + g_PrnBoldOff);
    };
    blank(1);
    heading(firm);
    blank(2);
    text(QStringLiteral("Date : ") + letterDate.toString(QStringLiteral("dd-MMM-yyyy")));
    blank(1);
    text(QStringLiteral("To, "));
    for (const QString& t : {p.name, p.add1, p.add2, p.add3}) text(t);
    blank(2);
    heading(QStringLiteral("URGENT / IMPORTANT"));
    blank(2);
    text(QStringLiteral("Dear Sir or Madam"));
    blank(2);
    lines << at({}, 18,
                g_PrnUnderlineOn + QStringLiteral("SUB: Permanent Account No. (PAN) under Income Tax Act.") +
                    g_PrnUnderlineOff);
    blank(2);
    text(QStringLiteral("As per the requirements for issuing the TDS certificates for the tax deducted at"));
    text(QStringLiteral("source by us, it is mandatory to mention the PAN on TDS certificates to be issued"));
    text(QStringLiteral("in the prescribed form no. 16 A."));
    blank(1);
    text(QStringLiteral("In view of above, you are requested to inform us your PAN  immediately so that"));
    text(QStringLiteral("it can be incorporated in our records and are mentioned on the"));
    text(QStringLiteral("TDS certificate by us."));
    blank(1);
    text(QStringLiteral("Please note that in case we do not receive PAN details, you shall be solely"));
    text(QStringLiteral("responsible for the consequences thereof."));
    blank(1);
    text(QStringLiteral("We request you to comply with above requirements in mutual business interest."));
    blank(2);
    text(QStringLiteral("Thanking you,"));
    blank(4);
    text(QStringLiteral("Yours truly,"));
    text(QStringLiteral("For ") + firm);
    // Leaves room for the signature above the signatory's name.
    blank(5);
    text(signatory);
    text(designation);
    blank(1);
    return lines;
}

} // namespace orv::tax
