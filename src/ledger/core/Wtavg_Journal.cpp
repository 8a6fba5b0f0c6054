#include "ledger/core/Wtavg_Journal.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Trx_Rows.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Message_Box.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"

#include <QDateTime>

#include <algorithm>
#include <optional>
#include <set>

namespace orv::ledger {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

QString Pl_Gl_Codes::Of(const QString& equityType) {
    if (!codes_) {
        codes_.emplace();
        Recordset pl(c_);
        pl.Open(QStringLiteral("SELECT t.EQ_TYPE, t.EQ_GL_PL, g.GM_GLCODE FROM ZB_EQUITY_TYPES t"
                               " LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = TRIM(t.EQ_GL_PL)"));
        for (; !pl.Eof(); pl.MoveNext())
            (*codes_)[pl["EQ_TYPE"].Str().trimmed()] = {pl["EQ_GL_PL"].Str().trimmed(), !pl["GM_GLCODE"].IsNull()};
    }
    const QString type = equityType.trimmed();
    const auto code = codes_->find(type);
    if (code == codes_->end() || code->second.gl.isEmpty())
        throw orv::db::Refusal(QStringLiteral("Error : No P&L GL code for equity type %1").arg(type), orv::ui::vbCritical)
            .Informative(QStringLiteral("A sale's profit or loss is booked on its equity type's P&L GL code: give equity type %1 "
                                        "one in Equity Types and save again.")
                             .arg(type));
    if (!code->second.known)
        throw orv::db::Refusal(QStringLiteral("Error : P&L GL code %1 of equity type %2 is not in the GL master")
                                   .arg(code->second.gl, type),
                               orv::ui::vbCritical)
            .Informative(QStringLiteral("A sale's profit or loss is booked on its equity type's P&L GL code: define GL code %1, "
                                        "or give equity type %2 a P&L GL code the GL master holds, and save again.")
                             .arg(code->second.gl, type));
    return code->second.gl;
}

namespace {

// The profit-and-loss journal is the system's own, so it takes the company's
// computer-generated journal type, never one of the users' journal series.
QString Journal_Type(Connection& c, int company) {
    const QString type = Generated_Jv_Type(c, company);
    if (type.isEmpty()) throw DbError(-20001, QStringLiteral("Transaction type is not defined. Cannot Proceed"));
    return type;
}

// Saves and posts a computer-generated journal in the caller's transaction;
// its number is drawn afterwards, as late as the caller's save allows.
qint64 Post_Journal(Trx_Header h, const std::vector<Trx_Line>& lines) {
    h.trxId = Get_Next_Trx_Id();
    h.jvTrx = Jv_Equity_PnL;
    Insert_Trx_Lines(h, lines);
    Post_Doc_In_Save(h.trxId);
    return h.trxId.value();
}


// The pair of journal lines of a sale line whose journal moves `moves`
// (debits less credits) on its GL code, against the P&L GL code.
void Add_Pair(std::vector<Trx_Line>& jv, const QString& gl, const QString& plGl, qint64 moves,
              const QString& particulars = QString()) {
    const orv::doc::Side stockSide = moves > 0 ? orv::doc::Side::Dr : orv::doc::Side::Cr;
    Trx_Line a;
    a.srNo = static_cast<int>(jv.size()) + 1;
    a.glCode = gl;
    a.side = stockSide;
    a.paise = moves > 0 ? moves : -moves;
    a.particulars = particulars;
    Trx_Line b = a;
    b.srNo = a.srNo + 1;
    b.glCode = plGl;
    b.side = orv::doc::Opposite(stockSide);
    jv.push_back(a);
    jv.push_back(b);
}

// Each journal line records the sale line it was made for.
void Record_Journal_Lines(Connection& c, qint64 journal, qint64 document, const std::vector<std::pair<int, qint64>>& lines) {
    std::vector<orv::db::Row> made;
    for (const auto& [number, line] : lines)
        made.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_PLJV_LINES"))
                           .Set({{"PJ_TRXID", journal}, {"PJ_SRNO", number}, {"PJ_TRXID_MAIN", document},
                                 {"PJ_SRNO_MAIN", line}}));
    if (!made.empty()) orv::db::Row::Insert_All(c, made);
}

// The narration of a sale line's pair of journal lines, by the cost it
// weighed the line at.
QString Narration(const QString& document, qint64 line, bool byLots) {
    const orv::server::Valuation_Method method =
        byLots ? orv::server::Valuation_Method::First_In_First_Out() : orv::server::Valuation_Method::Weighted_Average();
    return QStringLiteral("%1 of %2 line %3").arg(method.Pnl_Words(), document).arg(line);
}

void Number_Journal(Connection& c, qint64 journal, const QString& year, int company, const QString& type) {
    const orv::doc::Doc_No docNo = Get_Next_Doc_No(year, orv::doc::Company_Id(company), type);
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
        .Set(QStringLiteral("TM_DOCNO"), docNo)
        .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {journal});
}

// The journal type of a change of method's journals: the bill's refusal,
// and below it the company and year that lack one.
QString Change_Journal_Type(Connection& c, int company, const Journal_Run& run) {
    const QString type = Generated_Jv_Type(c, company);
    if (type.isEmpty())
        throw orv::db::Refusal(QStringLiteral("Error : Transaction type is not defined. Cannot Proceed"), orv::ui::vbCritical)
            .Informative(QStringLiteral("Company %1 has no active transaction type of document code 15 (the computer-generated "
                                        "journal), which the profit-and-loss journals of this change of method take in year %2. "
                                        "Define one in TrxTypes, with its barrel for year %2, and save again.")
                             .arg(company)
                             .arg(run.year));
    return type;
}

// Every journal type the journals take has a barrel for the run's year:
// else the bill's refusal, and below it the type and year that lack one.
void Require_Barrels(Connection& c, int company, const Journal_Run& run, const std::vector<Trx_Document>& journals) {
    std::set<QString> types;
    for (const Trx_Document& d : journals) types.insert(d.header.trxType);
    for (const QString& type : types) {
        Recordset b(c);
        b.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_COMPANY = ? AND TB_TRX_TYPE = ?"),
               {run.year, company, type});
        if (b[0].Lng() > 0) continue;
        throw orv::db::Refusal(QStringLiteral("Error : Document Barrel not defined"), orv::ui::vbCritical)
            .Informative(QStringLiteral("Transaction type %1 of company %2 has no number barrel for year %3, in which this change "
                                        "of method numbers its profit-and-loss journals. Define it in Document Barrel and save "
                                        "again.")
                             .arg(type.trimmed())
                             .arg(company)
                             .arg(run.year));
    }
}

} // namespace

namespace {

// Each sale line of the investments of the document not yet journalled
// (`journalled` takes them): its amount against its rows' cost by the
// method, a pair of journal lines on the P&L GL code of its own equity type
// for each that moves something (`made` takes each journal line's sale
// line).
std::vector<Trx_Line> Pairs_Not_Journalled(Connection& c, qint64 document, const QString& documentType,
                                           const orv::server::Valuation_Method& method,
                                           std::vector<std::pair<int, qint64>>& made, QVariantList& journalled) {
    Recordset lines(c);
    lines.Open(QStringLiteral("SELECT t.TM_SRNO, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_EQUITYTYPE,"
                              " MIN(e.ET_EQUITYTYPE) AS ROW_TYPE, ") +
                   orv::money::Sum_Paise_Sql(c, QStringLiteral("e.ET_COST")) + QStringLiteral(" AS LOTS, ") +
                   orv::money::Sum_Paise_Sql(c, QStringLiteral("e.ET_COST_WTAVG")) +
                   QStringLiteral(" AS WEIGHTED FROM ZB_FIN_TRXMAIN t JOIN ZB_EQUITY_TRX e"
                                  " ON e.ET_TRXID_MAIN = t.TM_TRXID AND e.ET_SRNO_MAIN = t.TM_SRNO AND e.ET_EQUITY_TRX = 'S'"
                                  " WHERE t.TM_TRXID = ? AND e.ET_TRXID_PLJV IS NULL AND e.ET_EQUITYGRP = ?"
                                  " GROUP BY t.TM_SRNO, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_EQUITYTYPE"
                                  " ORDER BY t.TM_SRNO"),
               {document, orv::server::Wtavg_Group});
    std::vector<Trx_Line> jv;
    Pl_Gl_Codes plGls(c);
    for (; !lines.Eof(); lines.MoveNext()) {
        const qint64 line = lines["TM_SRNO"].Lng();
        journalled << line;
        // The sale line took its amount off the stock; the stock should
        // have lost the cost: the difference is the profit.
        const qint64 amount = lines["TM_AMOUNT_CONVERTED"].Paise() * (lines["TM_DRCR_FLG"].Str() == QLatin1String("C") ? 1 : -1);
        const auto sum = [&](const char* column) {
            return lines[column].IsNull() ? std::nullopt : std::optional<qint64>(lines[column].Lng());
        };
        const qint64 diff = method.Sale_Line_Journal(amount, sum("LOTS"), sum("WEIGHTED"));
        if (diff == 0) continue;
        QString type = lines["TM_EQUITYTYPE"].Str().trimmed();
        if (type.isEmpty()) type = lines["ROW_TYPE"].Str().trimmed();
        if (type.isEmpty()) type = documentType.trimmed();
        Add_Pair(jv, lines["TM_GLCODE"].Str(), plGls.Of(type), diff);
        made.push_back({jv[jv.size() - 2].srNo, line});
        made.push_back({jv.back().srNo, line});
    }
    return jv;
}

} // namespace

PnL_JV Create_PnL_JV(Connection& c, qint64 document, const orv::server::Valuation_Method& method) {
    PnL_JV out;
    out.document = document;
    Recordset head(c);
    head.Open(QStringLiteral("SELECT TM_YEAR, TM_SRC_COMPANY, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE,"
                             " TM_EQUITYTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
              {document});
    if (head.RecordCount() == 0) return out;
    const int company = head["TM_SRC_COMPANY"].Int();
    QVariantList journalled;
    const std::vector<Trx_Line> jv = Pairs_Not_Journalled(c, document, head["TM_EQUITYTYPE"].Str(), method, out.lines, journalled);
    if (jv.empty()) return out;
    Trx_Header h;
    h.srcCompany = orv::doc::Company_Id(company);
    h.trxType = Journal_Type(c, company);
    h.year = head["TM_YEAR"].Str();
    h.period = head["TM_PERIOD"].Date();
    h.suplNo = head["TM_SUPL_NO"].Str();
    h.docDate = head["TM_DOCDATE"].DateTime();
    out.trxId = Post_Journal(h, jv);
    // Each journal line records the sale line it was made for.
    Record_Journal_Lines(c, out.trxId, document, out.lines);
    out.year = h.year;
    out.trxType = h.trxType;
    out.company = company;
    out.byLots = !method.Weighted();
    const orv::db::Sql_Filter mine = orv::db::In(QStringLiteral("ET_SRNO_MAIN"), journalled);
    orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
        .Set(QStringLiteral("ET_TRXID_PLJV"), out.trxId)
        .Update_Any(c, QStringLiteral("ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S' AND ET_TRXID_PLJV IS NULL AND ET_EQUITYGRP = ?") +
                           mine.Sql(),
                    QVariantList{document, orv::server::Wtavg_Group} + mine.Values());
    return out;
}

void Number_PnL_JV(Connection& c, const PnL_JV& jv) {
    if (!jv.trxId) return;
    Number_Journal(c, jv.trxId, jv.year, jv.company, jv.trxType);
    // The document as the user knows it: its kind, type and number.
    const QString name = orv::server::Read_Document(c, jv.document).Words();
    // A pair of journal lines to each document line, one statement a pair.
    for (size_t k = 0; k + 1 < jv.lines.size(); k += 2)
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set(QStringLiteral("TM_PARTICULARS"), Narration(name, jv.lines[k].second, jv.byLots))
            .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO IN (?, ?)"),
                        {jv.trxId, jv.lines[k].first, jv.lines[k + 1].first});
}

namespace {

// Posts the reversal of journal `jv` in the run `run` names, numbered, and
// marks the journal reversed by it; 0 for a journal the ledger does not hold.
qint64 Post_Reversal(Connection& c, qint64 jv, const Journal_Run& run, const QDateTime& day) {
    Recordset rows(c);
    rows.Open(QStringLiteral("SELECT TM_SRNO, TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_PARTICULARS,"
                             " TM_SRC_COMPANY, TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
              {jv});
    if (rows.RecordCount() == 0) return 0;
    std::vector<Trx_Line> lines;
    Trx_Header h;
    h.srcCompany = rows["TM_SRC_COMPANY"].CompanyId();
    h.trxType = rows["TM_TRXTYPE"].Str();
    h.period = run.period;
    h.suplNo = run.suplNo;
    h.docDate = day;
    h.year = run.year;
    for (; !rows.Eof(); rows.MoveNext()) {
        Trx_Line l;
        l.srNo = rows["TM_SRNO"].Int();
        l.glCode = rows["TM_GLCODE"].Str();
        l.side = orv::doc::Side_Of(rows["TM_DRCR_FLG"].Str()) == orv::doc::Side::Dr ? orv::doc::Side::Cr : orv::doc::Side::Dr;
        l.paise = rows["TM_AMOUNT_CONVERTED"].Paise();
        l.particulars = QStringLiteral("Reversal of ") + rows["TM_PARTICULARS"].Str();
        lines.push_back(l);
    }
    const qint64 back = Post_Journal(h, lines);
    Number_Journal(c, back, h.year, h.srcCompany.value(), h.trxType);
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
        .Set(QStringLiteral("TM_REV_TRXID"), jv)
        .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {back});
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
        .Set({{"TM_STATUS", QStringLiteral("R")}, {"TM_REV_TRXID", back}})
        .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {jv});
    return back;
}

} // namespace

std::vector<qint64> Reverse_PnL_JV(Connection& c, qint64 document, qint64 reversal) {
    std::vector<qint64> out;
    Recordset v(c);
    v.Open(QStringLiteral("SELECT TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_YEAR FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"
                          " ORDER BY TM_SRNO"),
           {reversal});
    if (v.RecordCount() == 0) return out;
    Journal_Run run;
    run.year = v["TM_YEAR"].Str();
    run.period = v["TM_PERIOD"].Date();
    run.suplNo = v["TM_SUPL_NO"].Str();
    const QDateTime day = v["TM_DOCDATE"].DateTime();
    Recordset journals(c);
    // The journals made for the document's own lines: those its sale rows
    // name (but one recorded as made for another document's sale), and
    // those recorded as made for its lines that still stand, whatever its
    // rows name now.
    journals.Open(QStringLiteral("SELECT DISTINCT e.ET_TRXID_PLJV FROM ZB_EQUITY_TRX e WHERE e.ET_TRXID_MAIN = ?"
                                 " AND e.ET_TRXID_PLJV IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ZB_EQUITY_PLJV_LINES p"
                                 " WHERE p.PJ_TRXID = e.ET_TRXID_PLJV AND p.PJ_TRXID_MAIN <> e.ET_TRXID_MAIN)"
                                 " UNION SELECT DISTINCT p.PJ_TRXID FROM ZB_EQUITY_PLJV_LINES p WHERE p.PJ_TRXID_MAIN = ?"
                                 " AND EXISTS (SELECT 1 FROM ZB_FIN_TRXMAIN j WHERE j.TM_TRXID = p.PJ_TRXID"
                                 " AND COALESCE(j.TM_STATUS, ' ') <> 'R')"),
                  {document, document});
    for (; !journals.Eof(); journals.MoveNext()) {
        const qint64 jv = journals["ET_TRXID_PLJV"].Lng();
        const qint64 back = Post_Reversal(c, jv, run, day);
        if (!back) continue;
        orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
            .Set(QStringLiteral("ET_TRXID_PLJV"), back)
            .Update_Any(c, QStringLiteral("ET_TRXID_MAIN = ? AND ET_TRXID_PLJV = ?"), {reversal, jv});
        // The reversal's journal is of the reversal's lines, each of the
        // line its journal line takes back.
        c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_PLJV_LINES (PJ_TRXID, PJ_SRNO, PJ_TRXID_MAIN, PJ_SRNO_MAIN)"
                                 " SELECT ?, PJ_SRNO, ?, PJ_SRNO_MAIN FROM ZB_EQUITY_PLJV_LINES WHERE PJ_TRXID = ?"),
                  {back, reversal, jv});
        out.push_back(back);
    }
    return out;
}

namespace {

// A journal of the run, of the company's computer-generated type.
Trx_Header Run_Header(const Journal_Run& run, int srcCompany, const QString& trxType) {
    Trx_Header h;
    h.srcCompany = orv::doc::Company_Id(srcCompany);
    h.trxType = trxType;
    h.year = run.year;
    h.period = run.period;
    h.suplNo = run.suplNo;
    h.docDate = QDateTime(run.day, QTime(0, 0));
    h.jvTrx = Jv_Equity_PnL;
    return h;
}

// Each journal reversed repeats its lines with their sides swapped: its
// reversal appended to `journals`, what it reverses to `out`, in the order
// the journals are read.
void Add_Reversals(Connection& c, const std::vector<qint64>& named, const Journal_Run& run, std::vector<Trx_Document>& journals,
                   Rebooked& out) {
    // A journal named by two documents is read, and reversed, once: the ids
    // go distinct, as one table that one statement reads whatever their
    // number.
    std::vector<qint64> reverse = named;
    std::sort(reverse.begin(), reverse.end());
    reverse.erase(std::unique(reverse.begin(), reverse.end()), reverse.end());
    if (reverse.empty()) return;
    std::vector<orv::db::Row> ids;
    ids.reserve(reverse.size());
    for (const qint64 id : reverse) ids.push_back(orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set(QStringLiteral("TM_TRXID"), id));
    const orv::db::Row::Rows_Table which = orv::db::Row::As_Table(c, ids, QStringLiteral("r"));
    std::map<qint64, size_t> reversalOf;  // journal -> its reversal among `journals`
    Recordset rows(c);
    rows.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_PARTICULARS,"
                             " TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID IN (SELECT r.TM_TRXID FROM ") +
                  which.sql + QStringLiteral(") ORDER BY TM_TRXID, TM_SRNO"),
              which.values);
    for (; !rows.Eof(); rows.MoveNext()) {
        const qint64 jv = rows["TM_TRXID"].Lng();
        auto at = reversalOf.find(jv);
        if (at == reversalOf.end()) {
            at = reversalOf.emplace(jv, journals.size()).first;
            journals.push_back({Run_Header(run, rows["TM_SRC_COMPANY"].Int(), rows["TM_TRXTYPE"].Str()), {}});
            Rebooked_Journal r;
            r.reverses = jv;
            r.reversedNo = rows["TM_DOCNO"].IsNull() ? 0 : rows["TM_DOCNO"].Lng();
            out.journals.push_back(r);
        }
        Trx_Line l;
        l.srNo = rows["TM_SRNO"].Int();
        l.glCode = rows["TM_GLCODE"].Str();
        l.side = orv::doc::Opposite(orv::doc::Side_Of(rows["TM_DRCR_FLG"].Str()));
        l.paise = rows["TM_AMOUNT_CONVERTED"].Paise();
        l.particulars = QStringLiteral("Reversal of ") + rows["TM_PARTICULARS"].Str();
        journals[at->second].lines.push_back(l);
    }
}

// The journals made, each for its document, with its lines' sale lines.
struct Made_Journals {
    std::vector<std::pair<size_t, const Rebooked_Document*>> madeFor;  // journal, document
    std::vector<std::vector<std::pair<int, qint64>>> pairs;            // each made journal's lines and their sale lines
};

// One journal a document, a pair of lines a sale line that moves something,
// appended to `journals`.
Made_Journals Add_Made(Connection& c, int company, const std::vector<Rebooked_Document>& documents, const Journal_Run& run,
                       std::vector<Trx_Document>& journals) {
    Made_Journals m;
    QString type;
    for (const Rebooked_Document& d : documents) {
        std::vector<Trx_Line> jv;
        std::vector<std::pair<int, qint64>> of;
        for (const Rebooked_Line& l : d.lines) {
            if (l.moves == 0) continue;
            Add_Pair(jv, l.gl, l.plGl, l.moves, Narration(d.name, l.line, l.byLots));
            of.push_back({jv[jv.size() - 2].srNo, l.line});
            of.push_back({jv.back().srNo, l.line});
        }
        if (jv.empty()) continue;
        if (type.isEmpty()) type = Change_Journal_Type(c, company, run);
        m.madeFor.push_back({journals.size(), &d});
        m.pairs.push_back(std::move(of));
        journals.push_back({Run_Header(run, company, type), std::move(jv)});
    }
    return m;
}

// The reversals (the first `reversals` of `journals`, saved) and the
// journals they reverse, marked.
void Mark_Reversed(Connection& c, const std::vector<Trx_Document>& journals, size_t reversals, Rebooked& out) {
    std::vector<orv::db::Row> backs, reversed;
    for (size_t k = 0; k < reversals; ++k) {
        Rebooked_Journal& r = out.journals[k];
        r.trxId = journals[k].header.trxId.value();
        r.trxType = journals[k].header.trxType;
        r.docNo = journals[k].header.docNo.value();
        backs.push_back(orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set({{"TM_TRXID", r.trxId}, {"TM_REV_TRXID", r.reverses}}));
        reversed.push_back(orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                               .Set({{"TM_TRXID", r.reverses}, {"TM_STATUS", QStringLiteral("R")}, {"TM_REV_TRXID", r.trxId}}));
    }
    if (!backs.empty()) {
        orv::db::Row::Update_Bulk(c, backs, QStringLiteral("TM_TRXID"));
        orv::db::Row::Update_Bulk(c, reversed, QStringLiteral("TM_TRXID"));
    }
}

// Each journal made (saved) records its sale lines; returns the journal
// made for each document.
std::map<qint64, qint64> Record_Made(Connection& c, const std::vector<Trx_Document>& journals, const Made_Journals& m,
                                     Rebooked& out) {
    std::map<qint64, qint64> journalOf;  // document -> the journal made for it
    std::vector<orv::db::Row> lines;
    for (size_t k = 0; k < m.madeFor.size(); ++k) {
        const Trx_Header& h = journals[m.madeFor[k].first].header;
        const qint64 id = h.trxId.value();
        journalOf[m.madeFor[k].second->document] = id;
        out.journals.push_back({id, h.trxType, h.docNo.value(), 0, 0});
        for (const auto& [number, line] : m.pairs[k])
            lines.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_PLJV_LINES"))
                                .Set({{"PJ_TRXID", id}, {"PJ_SRNO", number}, {"PJ_TRXID_MAIN", m.madeFor[k].second->document},
                                      {"PJ_SRNO_MAIN", line}}));
    }
    if (!lines.empty()) orv::db::Row::Insert_Bulk(c, lines);
    return journalOf;
}

// The rows of every sale line of a document name the journal made for it
// (a line that moves nothing too, as a bill's do); the rows of a document
// that got none name none.
void Name_Journals_On_Rows(Connection& c, const std::vector<Rebooked_Document>& documents,
                           const std::map<qint64, qint64>& journalOf) {
    std::vector<orv::db::Row> named;
    for (const Rebooked_Document& d : documents) {
        const auto j = journalOf.find(d.document);
        for (const Rebooked_Line& l : d.lines)
            for (const qint64 row : l.rows)
                named.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                                    .Set(QStringLiteral("ET_TRXID"), row)
                                    .Set(QStringLiteral("ET_TRXID_PLJV"),
                                         j != journalOf.end() ? QVariant(j->second) : QVariant(QMetaType(QMetaType::LongLong))));
    }
    if (!named.empty()) orv::db::Row::Update_Bulk(c, named, QStringLiteral("ET_TRXID"));
}

} // namespace

Rebooked Rebook_PnL_JVs(Connection& c, int company, const std::vector<qint64>& reverse,
                        const std::vector<Rebooked_Document>& documents, const Journal_Run& run) {
    Rebooked out;
    std::vector<Trx_Document> journals;
    Add_Reversals(c, reverse, run, journals, out);
    const size_t reversals = journals.size();
    const Made_Journals made = Add_Made(c, company, documents, run, journals);
    Require_Barrels(c, company, run, journals);
    Save_Documents_In_Save(journals);
    Mark_Reversed(c, journals, reversals, out);
    Name_Journals_On_Rows(c, documents, Record_Made(c, journals, made, out));
    // What the journals moved on the shares' GL codes (the sale lines').
    std::set<QString> shares;
    for (const Rebooked_Document& d : documents)
        for (const Rebooked_Line& l : d.lines) shares.insert(l.gl);
    for (const Trx_Document& d : journals)
        for (const Trx_Line& l : d.lines)
            if (shares.count(l.glCode)) out.net[l.glCode] += l.side == orv::doc::Side::Dr ? l.paise : -l.paise;
    return out;
}

} // namespace orv::ledger
