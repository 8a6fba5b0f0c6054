#include "equity/core/Equity_Bill.h"

#include "banking/core/Document_Kinds.h"
#include "platform/db/Reckon.h"
#include "platform/db/Share_Out.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Wtavg.h"
#include "ledger/core/Wtavg_Journal.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"
#include "server/Closed_Equity_Years.h"
#include "server/Holding_Writer.h"
#include "server/Posting.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Standing.h"
#include "tax/core/STax_Worksheets.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace orv::equity {

using orv::money::Share_Scale;
using orv::money::Share_Units;

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QDate()); }
QVariant Text_Or_Null(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
template <class T> QVariant Opt(const std::optional<T>& v) { return v ? QVariant::fromValue(*v) : QVariant(); }
QVariant Opt(const std::optional<orv::money::Figure>& v) { return v ? QVariant(orv::typed::Figure_Text(*v)) : QVariant(); }


} // namespace

// ---------------------------------------------------------------- staging

qint64 New_Allocation_Token(Connection& c) { return Next_Lot_Id(c); }

std::vector<qint64> Proceeds_Shares(qint64 proceedsPaise, const std::vector<Lot_Take>& lots) {
    // By running totals on the shares in ten-thousandths: the lots' rows add
    // up to the line's proceeds exactly, each within a paisa of its share.
    std::vector<qint64> units;
    qint64 total = 0;
    for (const auto& l : lots) {
        units.push_back(std::max<qint64>(Share_Units(l.qty), 0));
        total += units.back();
    }
    if (total <= 0) return std::vector<qint64>(lots.size(), 0);
    return orv::money::Split_By_Shares(proceedsPaise, units);
}

void Stage_Sale(Connection& c, const Sale_Allocation& s) {
    for (const auto& l : s.lots)
        if (Share_Units(l.qty) <= 0) throw Bill_Refusal(QStringLiteral("Sold Qty. must be above 0"), orv::ui::vbInformation);
    const std::vector<qint64> shares = Proceeds_Shares(s.proceedsPaise, s.lots);
    orv::db::Transaction trx(c);
    Drop_Staged(c, s.token, s.srNo);
    for (size_t i = 0; i < s.lots.size(); ++i) {
        const Lot_Take& l = s.lots[i];
        orv::db::Row(QStringLiteral("ZB_EQUITY_TRX_TEMP"))
            .Set({{"ET_SESSION_ID", static_cast<qint64>(g_SessionId)}, {"ET_FORM_TOKEN", s.token},
                  {"ET_TRXID", Next_Lot_Id(c)}, {"ET_SRNO_MAIN", s.srNo}, {"ET_COMPANY", s.company},
                  {"ET_EQCONTRACT_DATE", Date_Or_Null(s.contractDate)}, {"ET_DOCDATE", Date_Or_Null(s.docDate)},
                  {"ET_BROKER", s.broker}, {"ET_STKEXCH", s.stkExch}, {"ET_EQUITYTYPE", s.type},
                  {"ET_VALLANNO", s.vallanNo}, {"ET_EQUITY_TRX", QStringLiteral("S")}, {"ET_EQUITY_ID", s.equityId},
                  {"ET_BILLNO", s.billNo}, {"ET_BILLDATE", Date_Or_Null(s.billDate)}, {"ET_QTY", orv::typed::Figure_Text(l.qty)},
                  {"ET_RATE", orv::typed::Figure_Text(s.rate)}, {"ET_AMOUNT", orv::money::DbAmount(shares[i])},
                  {"ET_EQYEAR", Text_Or_Null(Equity_Year(s.contractDate))},
                  {"ET_COST", orv::money::DbAmount(l.costPaise)}, {"ET_LINK_TRXID", l.lotId},
                  {"ET_EQUITYGRP", s.group}})
            .Insert(c);
    }
    trx.Commit();
}

void Drop_Staged(Connection& c, qint64 token, int srNo) {
    QString where = QStringLiteral(" WHERE ET_FORM_TOKEN = ?");
    QVariantList values{token};
    if (srNo >= 0) {
        where += QStringLiteral(" AND ET_SRNO_MAIN = ?");
        values << srNo;
    }
    if (!c.InTransaction()) {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT 1 FROM ZB_EQUITY_TRX_TEMP") + where, values);
        if (rs.Eof()) return;
    }
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX_TEMP") + where, values);
}

void Drop_Staged_Of_Closing_Form(Connection& c, qint64 token) {
    try {
        Drop_Staged(c, token);
    } catch (const orv::db::DbError&) {
    } catch (const orv::db::Refusal&) {
    }
}

orv::money::Figure Staged_Quantity(Connection& c, qint64 token, int srNo) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COALESCE(%1, 0) AS TOTAL FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?"
                           " AND ET_SRNO_MAIN = ?")
                .arg(orv::money::Sum_Shares_Sql(QStringLiteral("ET_QTY"))),
            {token, srNo});
    return orv::money::Figure{rs["TOTAL"].Lng(), Share_Scale};
}

Staged_Take Staged_From_Lot(Connection& c, qint64 token, qint64 lotId) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COALESCE(%1, 0) AS QTY, COALESCE(%2, 0) AS COST FROM ZB_EQUITY_TRX_TEMP"
                           " WHERE ET_FORM_TOKEN = ? AND ET_LINK_TRXID = ?")
                .arg(orv::money::Sum_Shares_Sql(QStringLiteral("ET_QTY")),
                     orv::money::Sum_Paise_Sql(c, QStringLiteral("ET_COST"))),
            {token, lotId});
    return {orv::money::Figure{rs["QTY"].Lng(), Share_Scale}, rs["COST"].Lng()};
}

void File_Staged_Sales(Connection& c, orv::server::Holding_Writer& writer, qint64 token, qint64 trxIdMain) {
    // The form's staged sales become sale rows, each lowering its lot under
    // the lot's lock; a lot that no longer holds the shares (another
    // document sold them since) refuses the whole document, as does a lot
    // of an equity the document's lines no longer sell.
    Recordset staged(c);
    staged.Open(QStringLiteral("SELECT ET_TRXID, ET_LINK_TRXID, ET_SRNO_MAIN, ET_DOCDATE, ET_EQCONTRACT_DATE,"
                               " ET_BILLDATE, ET_BROKER, ET_STKEXCH, ET_VALLANNO, ET_BILLNO, ET_QTY, ET_RATE,"
                               " ET_AMOUNT, ET_COST, ET_EQUITY_ID FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?"
                               " ORDER BY ET_LINK_TRXID, ET_TRXID"),
                {token});
    for (; !staged.Eof(); staged.MoveNext()) {
        Sale_Row s;
        s.trxId = staged["ET_TRXID"].Lng();
        s.lotId = staged["ET_LINK_TRXID"].Lng();
        s.equityId = staged["ET_EQUITY_ID"].Lng();
        s.trxIdMain = trxIdMain;
        s.srNoMain = staged["ET_SRNO_MAIN"].Int();
        s.docDate = staged["ET_DOCDATE"].Date();
        s.contractDate = staged["ET_EQCONTRACT_DATE"].Date();
        s.billDate = staged["ET_BILLDATE"].Date();
        s.broker = staged["ET_BROKER"].Str();
        s.stkExch = staged["ET_STKEXCH"].Str();
        s.vallanNo = staged["ET_VALLANNO"].Str();
        s.billNo = staged["ET_BILLNO"].Str();
        s.qty = orv::typed::Shown_Figure(staged["ET_QTY"].Str());
        s.rate = orv::typed::Shown_Figure(staged["ET_RATE"].Str());
        s.amountPaise = staged["ET_AMOUNT"].Paise();
        s.costPaise = staged["ET_COST"].Paise();
        if (!writer.Holds(s.equityId))
            throw Bill_Refusal(QStringLiteral("The lots sold on line %1 are of another equity: select the lots again").arg(s.srNoMain),
                               orv::ui::vbExclamation, QStringLiteral("Warning"));
        try {
            Write_Sale_Row(c, writer, s);
        } catch (const DbError& e) {
            if (e.Number != Lot_Refused) throw;
            throw Bill_Refusal(QStringLiteral("A lot sold on line %1 no longer holds the shares: select the lots "
                                              "again")
                                   .arg(s.srNoMain),
                               orv::ui::vbExclamation, QStringLiteral("Warning"));
        }
    }
}

// ---------------------------------------------------------------- the bill

qint64 Bill_Net_Paise(const Bill_Doc& bill) {
    qint64 net = 0;
    for (const auto& l : bill.lines) net += l.drCr == QLatin1String("D") ? l.amountPaise : -l.amountPaise;
    return net;
}

void Check_Bill(Connection& c, const Bill_Doc& b) {
    using orv::ui::vbInformation;
    if (b.lines.empty() || b.lines.front().glCode.isEmpty())
        throw Bill_Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    for (const auto& l : b.lines) {
        if (l.amountPaise <= 0) throw Bill_Refusal(QStringLiteral("Enter Amount"), vbInformation);
        if (l.drCr != QLatin1String("D") && l.drCr != QLatin1String("C"))
            throw Bill_Refusal(QStringLiteral("Select Dr/Cr"), vbInformation);
        if (l.side == QLatin1String("P") && b.dematAccId.isEmpty())
            throw Bill_Refusal(QStringLiteral("Select Demat account No"), vbInformation);
        // A trade of shares counts in the holding from its contract date: one
        // without is held on no day (the form asks for it too).
        if (l.inventory && (l.side == QLatin1String("P") || l.side == QLatin1String("S")) && !l.contractDate.isValid())
            throw Bill_Refusal(QStringLiteral("Enter Contract Date"), vbInformation);
        // A sale of shares must consume lots for exactly its shares: else
        // its cost would be booked with no lot lowered.
        if (l.side == QLatin1String("S") && l.inventory &&
            Share_Units(Staged_Quantity(c, b.token, l.srNo)) != Share_Units(l.qty.value_or(orv::money::Figure{})))
            throw Bill_Refusal(QStringLiteral("Sold lots of line %1 do not match its No.Of Shares: select the lots again")
                                   .arg(l.srNo),
                               vbInformation);
    }
    if (Bill_Net_Paise(b) == 0)
        throw Bill_Refusal(QStringLiteral("Net Amount can not be zero"), vbInformation, QStringLiteral("Warning"));
}

namespace {

// The holdings a bill writes: of its trades on an inventory GL code.
std::vector<qint64> Bill_Holdings(const Bill_Doc& b) {
    std::vector<qint64> held;
    for (const Bill_Line& l : b.lines)
        if (l.inventory && (l.side == QLatin1String("P") || l.side == QLatin1String("S"))) held.push_back(l.equityId.value_or(0));
    return held;
}

// A bill's lines written under its id, each with the header every line of
// it repeats; the broker's line takes the bill's net.
class Bill_Lines {
public:
    Bill_Lines(Connection& c, const Bill_Doc& b, const orv::doc::Trx_Id& trxId)
        : c_(c), b_(b), trxId_(trxId), now_(c.ServerNow()), docDate_(b.docDate, QTime(0, 0)),
          offMarket_(b.offMarket ? QStringLiteral("Y") : QStringLiteral("N")), net_(Bill_Net_Paise(b)),
          brokerSide_(net_ > 0 ? QStringLiteral("C") : QStringLiteral("D")) {}

    // Line 0, the broker's: the bill's net, on the side that settles it.
    void Write_Net_Line() {
        const QVariant netAmount = orv::money::DbAmount(net_ < 0 ? -net_ : net_);
        const QString particulars = b_.particulars.trimmed().isEmpty()
                                        ? QStringLiteral("Bill : %1 , Vallan : %2").arg(b_.billNo, b_.vallanNo)
                                        : b_.particulars.trimmed();
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        Header(r, 0);
        r.Set({{"TM_GLCODE", b_.netGl}, {"TM_AMOUNT_ENTERED", netAmount}, {"TM_AMOUNT_CONVERTED", netAmount},
               {"TM_DRCR_FLG", brokerSide_}, {"TM_PARTICULARS", particulars}, {"TM_LINK_TRXID", trxId_},
               {"TM_LINK_SRNO", 0}, {"TM_DEAL_TYPE", QStringLiteral("Q")}, {"TM_STORY", b_.story.trimmed()}});
        r.Insert(c_);
    }

    // A line of the bill, with the lot it buys, its vehicle and its tax.
    void Write_Line(const Bill_Line& l, orv::server::Holding_Writer& writer) {
        const QVariant amount = orv::money::DbAmount(l.amountPaise);
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        Header(r, l.srNo);
        r.Set({{"TM_CHARGE_LOC", l.location}, {"TM_CHARGE_TEAM", l.team}, {"TM_GLCODE", l.glCode},
               {"TM_AMOUNT_ENTERED", amount}, {"TM_AMOUNT_CONVERTED", amount}, {"TM_DRCR_FLG", l.drCr},
               {"TM_PARTICULARS", l.particulars.trimmed()}, {"TM_LINK_TRXID", trxId_}, {"TM_LINK_SRNO", l.srNo},
               {"TM_DEAL_TYPE", l.dealType}, {"TM_SECURITY_ID", Text_Or_Null(l.securityId)},
               {"TM_EMP_NO", l.employee}, {"TM_MARGINTYPE", l.marginType}, {"TM_EQUITY_TRX", l.side},
               {"TM_QTY", Opt(l.qty)}, {"TM_RATE", Opt(l.rate)}, {"TM_EQUITY_ID", Opt(l.equityId)},
               {"TM_EQCONTRACT_DATE", Date_Or_Null(l.contractDate)},
               {"TM_EQYEAR", Text_Or_Null(Equity_Year(l.contractDate))}, {"TM_EXP_TYPE", l.expenseType},
               {"TM_REF_GL", l.refGl},
               {"TM_DEMAT_ACC_ID", l.side == QLatin1String("P") ? QVariant(b_.dematAccId) : QVariant()}});
        r.Insert(c_);
        if (l.side == QLatin1String("P") && l.inventory) Write_Lot(l, writer);
        if (!l.cells.vehicle.assetCode.isEmpty()) orv::vouchers::Vehicle_Row(trxId_, l.srNo, l.cells).Insert(c_);
        if (!l.taxType.isEmpty())
            orv::db::Row(QStringLiteral("ZB_FIN_TRXTAX"))
                .Set({{"TX_TRXID", trxId_}, {"TX_SRNO", l.srNo}, {"TX_TAXTYPE", l.taxType},
                      {"TX_TAXCODE", l.taxCode}, {"TX_TAXABLE_AMT", orv::money::DbAmount(l.taxablePaise)},
                      {"TX_TAXABLE_DRCR_FLG", brokerSide_ == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D")},
                      {"TX_PERCENTAGE", orv::typed::Figure_Text(l.taxPercent)}, {"TX_TAX_AMOUNT", amount}, {"TX_TAX_DRCR_FLG", l.drCr}})
                .Insert(c_);
    }

private:
    Connection& c_;
    const Bill_Doc& b_;
    const orv::doc::Trx_Id trxId_;
    const QDateTime now_;
    const QDateTime docDate_;
    const QString offMarket_;
    const qint64 net_;
    const QString brokerSide_;

    void Header(orv::db::Row& r, int srNo) const {
        r.Set({{"TM_TRXID", trxId_}, {"TM_SRNO", srNo}, {"TM_YEAR", b_.year}, {"TM_SRC_COMPANY", b_.company},
               {"TM_CHARGE_COMPANY", b_.company}, {"TM_TRXTYPE", b_.trxType}, {"TM_PERIOD", b_.period},
               {"TM_SUPL_NO", b_.suplNo}, {"TM_DOCDATE", docDate_}, {"TM_PARTYTYPE", QStringLiteral("S")},
               {"TM_PARTYCODE", b_.broker}, {"TM_ENTERED_BY", g_UserShortName.trimmed()}, {"TM_ENTRYDATE", now_},
               {"TM_OFFMARKET_YN", offMarket_}, {"TM_STKEXCH", b_.stkExch}, {"TM_VALLANNO", b_.vallanNo.trimmed()},
               {"TM_BILLNO", b_.billNo}, {"TM_BILLDATE", Date_Or_Null(b_.billDate)}, {"TM_EQUITYTYPE", b_.equityType},
               {"TM_EQUITYGRP", b_.equityGroup}, {"Tm_Borrow_id", Text_Or_Null(b_.borrowId)},
               {"TM_PAYTO", b_.payTo.trimmed()}});
    }

    // The lot a purchase of shares opens, with its first demat holding.
    void Write_Lot(const Bill_Line& l, orv::server::Holding_Writer& writer) {
        Purchase_Lot lot;
        lot.trxIdMain = trxId_.value();
        lot.srNoMain = l.srNo;
        lot.company = b_.company;
        lot.equityId = l.equityId.value_or(0);
        lot.group = b_.equityGroup;
        lot.type = b_.equityType;
        lot.broker = b_.broker;
        lot.stkExch = b_.stkExch;
        lot.vallanNo = b_.vallanNo.trimmed();
        lot.billNo = b_.billNo.trimmed();
        lot.dematAccId = b_.dematAccId;
        lot.offMarket = offMarket_;
        lot.docDate = b_.docDate;
        lot.contractDate = l.contractDate;
        lot.billDate = b_.billDate;
        lot.orgPurDate = b_.orgPurDate;
        lot.qty = l.qty.value_or(orv::money::Figure{});
        lot.rate = l.rate.value_or(orv::money::Figure{});
        lot.amountPaise = l.amountPaise;
        Write_Purchase_Lot(c_, writer, lot);
        Give_First_Demat_Account(c_, lot.trxId, b_.dematAccId, l.contractDate, g_UserShortName.trimmed());
    }
};

// The bill's number, drawn or as typed; its barrel stays locked only from
// here to the commit.
void Number_Bill(Connection& c, const Bill_Doc& b, Saved_Bill& saved) {
    const orv::doc::Company_Id company(b.company);
    if (b.autoNumber) {
        saved.docNo = Get_Next_Doc_No(b.year, company, b.trxType);
    } else {
        saved.docNo = b.typedDocNo;
        if (!Claim_Typed_Doc_No(saved.docNo, b.year, company, b.trxType))
            throw DbError(-2147221503, QStringLiteral("The Given Voucher No. already used, Enter other"));
    }
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
        .Set(QStringLiteral("TM_DOCNO"), saved.docNo)
        .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {saved.trxId});
}

} // namespace

Saved_Bill Write_Bill(orv::db::Connection& c, const Bill_Doc& b) {
    Check_Bill(c, b);
    Saved_Bill saved;
    // The holdings the bill writes are locked before the bill draws its id
    // (server/Holding_Writer.h): of two bills of one equity the later one is
    // costed with the other standing.
    orv::server::Holding_Writer writer(c, b.company, Bill_Holdings(b));
    writer.Names_Document(orv::server::Document_Kind_Words(orv::server::Bill_Doc_Code));
    // Costed by the method the bill commits under: a sale line the form
    // costed by another (the company's method changed meanwhile) is refused
    // before anything is written.
    for (const Bill_Line& l : b.lines)
        if (l.costedAt) writer.Costed_At(b.equityGroup, *l.costedAt, l.srNo);
    const bool weighted = writer.Weighted(b.equityGroup);
    saved.trxId = Get_Next_Trx_Id();
    Bill_Lines lines(c, b, saved.trxId);
    lines.Write_Net_Line();
    for (const Bill_Line& l : b.lines) lines.Write_Line(l, writer);
    File_Staged_Sales(c, writer, b.token, saved.trxId.value());
    Drop_Staged(c, b.token);
    writer.Finish();
    orv::ledger::PnL_JV journal;
    As_Posting([&] {
        if (weighted) journal = orv::ledger::Create_PnL_JV(c, saved.trxId.value());
        Post_Doc_In_Save(saved.trxId);
    });
    // The number last, then the journal's after the bill's, its narration
    // naming the bill by it.
    Number_Bill(c, b, saved);
    As_Posting([&] { orv::ledger::Number_PnL_JV(c, journal); });
    return saved;
}

Saved_Bill Save_Bill(const Bill_Doc& b) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const Saved_Bill saved = Write_Bill(c, b);
    trx.Commit();
    return saved;
}

bool Write_Stored_Bill_Posting(orv::db::Connection& c, qint64 trxId) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO") +
                c.ForUpdate(),
            {trxId});
    if (rs.RecordCount() == 0 || rs["TM_FINALISED_FLG"].Str() == QLatin1String("Y")) return false;
    As_Posting([&] { Post_Doc_In_Save(orv::doc::Trx_Id(trxId)); });
    return true;
}

bool Post_Stored_Bill(qint64 trxId) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    if (!Write_Stored_Bill_Posting(c, trxId)) return false;
    trx.Commit();
    return true;
}

} // namespace orv::equity

namespace orv::equity {

namespace {

// The equity year holding `day` when it is closed for `group`, as the
// closed years' refusals name it (its label, or its days where the calendar
// gives it none); empty while it is open (or the group has no year of its
// own).
QString Closed_Year_Holding(Connection& c, int company, const QString& group, const QDate& day) {
    if (!orv::server::Equity_Year_Groups.contains(group) || !day.isValid()) return QString();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?"
                           " AND GC_YEAR_START_DATE <= ? AND GC_YEAR_END_DATE >= ? AND ") +
                orv::server::Equity_Year_Closed_Sql(QStringLiteral("GC_COMPANY"), QStringLiteral("GC_YEAR"), group),
            {company, day, day});
    return rs.Eof() ? QString()
                    : orv::server::Equity_Year_Words(rs["GC_YEAR"].Str(), rs["GC_YEAR_START_DATE"].Date(),
                                                     rs["GC_YEAR_END_DATE"].Date());
}

// Why a purchase lot of the document is no longer as it bought it, told
// below "Cannot reverse bill": the line and its shares, then the closed
// equity year that keeps it, or the latest standing sale that took from them
// (a later sale reverses first), or the year-end carry that carried them on;
// and what to do.
QString Lot_Taken_Words(Connection& c, const Recordset& lotRow) {
    const qint64 lot = lotRow["ET_TRXID"].Lng();
    const qint64 equityId = lotRow["ET_EQUITY_ID"].Lng();
    const QDate contracted = lotRow["ET_EQCONTRACT_DATE"].Date();
    const QString group = lotRow["ET_EQUITYGRP"].Str();
    const QString equity = orv::server::Equity_Words(Get_Equity_Name(static_cast<int>(equityId)), equityId);
    const QString line = QString::number(lotRow["ET_SRNO_MAIN"].Lng());
    const QString bought = orv::money::Plain_Text(lotRow["ET_QTY"].Figure());
    // A trade of a closed year is not reversed, whatever took its lot.
    if (const QString year = Closed_Year_Holding(c, lotRow["ET_COMPANY"].Int(), group, contracted); !year.isEmpty())
        return QStringLiteral("Line %1 bought %2 shares of %3: the trade contracted %4 is in %5, closed for group %6, and a "
                              "trade of a closed year is not reversed")
            .arg(line, bought, equity, orv::server::Day_Words(contracted), year, group);
    const QString purchase = QStringLiteral("Line %1 bought %2 shares of %3 contracted %4")
                                 .arg(line, bought, equity, orv::server::Day_Words(contracted));
    const QString left = QStringLiteral(", %1 of them left").arg(orv::money::Plain_Text(lotRow["ET_BALQTY"].Figure()));
    Recordset taker(c);
    taker.Open(QStringLiteral("SELECT s.ET_TRXID_MAIN, s.ET_QTY, s.ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX s"
                              " WHERE s.ET_LINK_TRXID = ? AND s.ET_TRXID <> ? AND ") +
                   orv::server::Sale_Stands_Sql(QStringLiteral("s")) +
                   QStringLiteral(" ORDER BY s.ET_EQCONTRACT_DATE DESC, s.ET_TRXID DESC"),
               {lot, lot});
    if (taker.Eof()) return purchase + left;
    const QDate day = taker["ET_EQCONTRACT_DATE"].Date();
    const QString shares = orv::money::Plain_Text(taker["ET_QTY"].Figure());
    if (taker["ET_TRXID_MAIN"].IsNull())
        return purchase + left + QStringLiteral(": %1 carried %2 of them into the next equity year")
                                     .arg(orv::server::Sale_Words(QString(), equity, day), shares);
    const qint64 document = taker["ET_TRXID_MAIN"].Lng();
    const QString sale = orv::server::Sale_Words(orv::server::Document_Names(c, {document})[document], equity, day);
    return purchase + left + QStringLiteral(": %1 took %2 of them; reverse that sale first").arg(sale, shares);
}

} // namespace

std::optional<orv::db::Refusal> Check_Bill_Lots(Connection& c, qint64 billTrxId) {
    Recordset rs(c);
    // The method that values each row is read beside the rows, not joined:
    // the rows are locked for update, the company's row and its calendar
    // are not.
    rs.Open(QStringLiteral("SELECT ET_TRXID, ET_SRNO_MAIN, ET_EQUITY_TRX, ET_QTY, ET_BALQTY, ET_COMPANY, ET_EQUITYGRP,"
                           " ET_EQUITY_ID, ET_EQCONTRACT_DATE, ET_WRITE_ORDER, ") +
                orv::server::Method_Of_Row_Sql(c, QStringLiteral("ZB_EQUITY_TRX")) +
                QStringLiteral(" AS PL_METHOD FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? ORDER BY ET_TRXID") + c.ForUpdate(),
            {billTrxId});
    int company = 0;
    std::vector<orv::server::Wtavg_Landing> weighted;  // the rows it takes back of weighted holdings
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString kind = rs["ET_EQUITY_TRX"].Str();
        company = rs["ET_COMPANY"].Int();
        if (orv::server::Row_Method(rs["PL_METHOD"].Str(), rs["ET_EQUITYGRP"].Str()).Weighted()) {
            const qint64 place = rs["ET_WRITE_ORDER"].IsNull() ? 0 : rs["ET_WRITE_ORDER"].Lng();
            weighted.push_back({rs["ET_EQUITY_ID"].Lng(), rs["ET_EQCONTRACT_DATE"].Date(), orv::server::Wtavg_Stage::Trade,
                                place, std::nullopt, 0, true});
        }
        if (kind == QLatin1String("S")) continue;
        // Untouched to the ten-thousandth ET_BALQTY keeps: a sale of 0.0001
        // share is a sale.
        const bool counted = !rs["ET_QTY"].IsNull() && !rs["ET_BALQTY"].IsNull();
        if (kind == QLatin1String("P") && counted && Share_Units(rs["ET_QTY"].Figure()) == Share_Units(rs["ET_BALQTY"].Figure()))
            continue;
        orv::db::Refusal refused(orv::server::Cannot_Reverse_Text, orv::ui::vbInformation);
        if (kind == QLatin1String("P") && counted) refused.Informative(Lot_Taken_Words(c, rs));
        return refused;
    }
    // A weighted holding's sale that stands and whose cost took in what the
    // document bought or sold: taking it back would leave that cost other
    // than the holding before it. The latest such sale is named, which can
    // itself be reversed first: no two refusals name each other.
    if (const auto sale = orv::server::Standing_Sale_After(c, company, weighted, billTrxId))
        return orv::server::Reversal_Before_Sale_Refusal(*sale);
    return std::nullopt;
}

// Each lot row of the document gets a reversal copy under the journal, its
// figures negated, and the lot it belongs to gives back what the row took
// (a sale) or loses what it brought (a purchase, left at no shares and no
// cost), worked out in exact units from the locked lot.
namespace {

// A row whose lot is no longer there: refused naming the document, its line
// and the shares, as the user knows them.
DbError Lot_Gone(Connection& c, qint64 bill, const Recordset& row) {
    const QString name = orv::server::Document_Names(c, {bill})[bill];
    const QString shares = orv::money::Plain_Text(row["ET_QTY"].Figure());
    const QString line = QString::number(row["ET_SRNO_MAIN"].Lng());
    return DbError(Lot_Refused, row["ET_EQUITY_TRX"].Str() == QLatin1String("P")
                                    ? QStringLiteral("Cannot reverse %1: line %2 bought %3 shares into a lot that is gone").arg(name, line, shares)
                                    : QStringLiteral("Cannot reverse %1: line %2 sold %3 shares from a lot that is gone").arg(name, line, shares));
}

// A reversal copy of the row, under the journal: it keeps what the
// capital-gains totals read of the row it cancels (off-market flag, original
// purchase date).
void Copy_Reversed_Row(Connection& c, qint64 row, qint64 journal) {
    c.Execute(QStringLiteral(
                  "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY, ET_EQCONTRACT_DATE,"
                  " ET_DOCDATE, ET_BROKER, ET_STKEXCH, ET_EQUITYTYPE, ET_VALLANNO, ET_EQUITY_TRX, ET_EQUITY_ID,"
                  " ET_BILLNO, ET_BILLDATE, ET_QTY, ET_RATE, ET_AMOUNT, ET_EQYEAR, ET_COST, ET_LINK_TRXID,"
                  " ET_EQUITYGRP, ET_ORGPUR_RATE, ET_PLEDGED_LOC, ET_OFFMARKET_YN, ET_ORGPUR_DATE,"
                  " ET_RATE_WTAVG, ET_COST_WTAVG, ET_TRXID_PLJV)"
                  " SELECT ?, ?, ET_SRNO_MAIN, ET_COMPANY, ET_EQCONTRACT_DATE, ET_DOCDATE, ET_BROKER, ET_STKEXCH,"
                  " ET_EQUITYTYPE, ET_VALLANNO, ET_EQUITY_TRX, ET_EQUITY_ID, ET_BILLNO, ET_BILLDATE, -ET_QTY,"
                  " ET_RATE, -ET_AMOUNT, ET_EQYEAR, -ET_COST, ET_LINK_TRXID, ET_EQUITYGRP, ET_ORGPUR_RATE,"
                  " ET_PLEDGED_LOC, ET_OFFMARKET_YN, ET_ORGPUR_DATE, ET_RATE_WTAVG, -ET_COST_WTAVG, ET_TRXID_PLJV"
                  " FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"),
              {Next_Lot_Id(c), journal, row});
}

// The row's lot takes back what the row moved: a purchase's shares and
// amount off it, a sale's shares and cost onto it. Its open shares and cost
// are worked out in exact units (the ten-thousandths ET_BALQTY keeps,
// paise) from its locked row and written as their decimals: a figure added
// in SQL is a double on SQLite and would store 51863.410099999994.
void Give_Back_To_Lot(Connection& c, qint64 bill, const Recordset& rows) {
    const qint64 lot = rows["ET_LINK_TRXID"].Lng();
    Recordset held(c);
    held.Open(QStringLiteral("SELECT ET_BALQTY, ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?") + c.ForUpdate(), {lot});
    if (held.RecordCount() != 1) throw Lot_Gone(c, bill, rows);
    const bool purchase = rows["ET_EQUITY_TRX"].Str() == QLatin1String("P");
    const qint64 balance = purchase ? held["ET_BALAMT"].Paise() - rows["ET_AMOUNT"].Paise() : held["ET_BALAMT"].Paise() + rows["ET_COST"].Paise();
    const qint64 heldUnits = Share_Units(held["ET_BALQTY"].Figure()), rowUnits = Share_Units(rows["ET_QTY"].Figure());
    const orv::money::Figure shares{purchase ? heldUnits - rowUnits : heldUnits + rowUnits, Share_Scale};
    const long changed = orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                             .Set(QStringLiteral("ET_BALQTY"), orv::typed::Figure_Text(shares))
                             .Set_Paise(QStringLiteral("ET_BALAMT"), balance)
                             .Update_Any(c, QStringLiteral("ET_TRXID = ?"), {lot});
    if (purchase) c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_DMAT_TRF WHERE ED_TRXID = ?"), {rows["ET_TRXID"].Lng()});
    if (changed != 1) throw Lot_Gone(c, bill, rows);
}

} // namespace

void Withdraw_Document_Lots(Connection& c, orv::server::Holding_Writer& writer, qint64 bill, qint64 journal) {
    Recordset rows(c);
    rows.Open(QStringLiteral("SELECT ET_TRXID, ET_LINK_TRXID, ET_EQUITY_TRX, ET_QTY, ET_AMOUNT, ET_COST, ET_SRNO_MAIN,"
                             " ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? ORDER BY ET_LINK_TRXID, ET_TRXID"),
              {bill});
    for (; !rows.Eof(); rows.MoveNext()) {
        writer.Writes(rows["ET_EQUITY_ID"].Lng());
        Copy_Reversed_Row(c, rows["ET_TRXID"].Lng(), journal);
        Give_Back_To_Lot(c, bill, rows);
    }
    writer.Wrote_Document(journal);
}

void Reverse_Lots_Through_Writer(
    Reversal_Kind& kind, const QString& document,
    std::function<void(Connection&, orv::server::Holding_Writer&, qint64 docTrxId, qint64 journalTrxId)> undo) {
    // One writer for the reversal's transaction, shared by its steps: made
    // first, finished once the lots are undone.
    auto writer = std::make_shared<std::optional<orv::server::Holding_Writer>>();
    kind.first = [writer, document](Connection& c, qint64 doc) {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT DISTINCT ET_COMPANY, ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {doc});
        int company = 0;
        std::vector<qint64> equities;
        for (; !rs.Eof(); rs.MoveNext()) {
            company = rs["ET_COMPANY"].Int();
            equities.push_back(rs["ET_EQUITY_ID"].Lng());
        }
        writer->reset();
        writer->emplace(c, company, equities);
        (*writer)->Names_Document(document);
    };
    kind.companions = [writer, undo = std::move(undo)](Connection& c, qint64 doc, qint64 journal) {
        if (!*writer)
            throw DbError(orv::db::ErrTransaction,
                          QStringLiteral("The lots of document %1 are reversed only under the locks of their holdings").arg(doc));
        undo(c, **writer, doc, journal);
        (*writer)->Finish();
    };
}

namespace {

void Undo_Bill_Lots(Connection& c, orv::server::Holding_Writer& writer, qint64 bill, qint64 journal) {
    // The journal repeats the bill lines' trade fields, its shares negated.
    c.Execute(QStringLiteral(
                  "UPDATE ZB_FIN_TRXMAIN SET (TM_STKEXCH, TM_VALLANNO, TM_EQUITYGRP, TM_EQUITYTYPE, TM_MARGINTYPE,"
                  " TM_EQUITY_TRX, TM_EQCONTRACT_DATE, TM_EQUITY_ID, TM_QTY, TM_RATE, Tm_Borrow_id) ="
                  " (SELECT b.TM_STKEXCH, b.TM_VALLANNO, b.TM_EQUITYGRP, b.TM_EQUITYTYPE, b.TM_MARGINTYPE,"
                  " b.TM_EQUITY_TRX, b.TM_EQCONTRACT_DATE, b.TM_EQUITY_ID, -b.TM_QTY, b.TM_RATE, b.Tm_Borrow_id"
                  " FROM ZB_FIN_TRXMAIN b WHERE b.TM_TRXID = ? AND b.TM_SRNO = ZB_FIN_TRXMAIN.TM_SRNO)"
                  " WHERE TM_TRXID = ?"),
              {bill, journal});

    Withdraw_Document_Lots(c, writer, bill, journal);
    // The bill's profit-and-loss journals go with it, whatever the company's
    // method is now: one valued at weighted average when the bill was saved
    // and first in, first out since keeps them standing otherwise.
    orv::ledger::Reverse_PnL_JV(c, bill, journal);
}

} // namespace

Reversal_Kind Bill_Reversal_Kind() {
    Reversal_Kind k;
    k.jvTrx = 21;
    k.narration = QStringLiteral("Reversal of Expense Purchase Voucher ");
    k.periodRefusal = QStringLiteral(" Period cannot be earlier than that of Expense Voucher");
    k.alreadyReversed = QStringLiteral("Voucher Already Reversed.");
    k.linked = QStringLiteral("Payment/Receipt already made or Document already Linked, Cannot reverse");
    k.check = Check_Bill_Lots;
    Reverse_Lots_Through_Writer(k, orv::server::Document_Kind_Words(orv::server::Bill_Doc_Code), Undo_Bill_Lots);
    return k;
}

Reversal_Kind Equity_Jv_Reversal_Kind() {
    // The broker bill's reversal of lots; the journal carries no kind.
    Reversal_Kind k = Bill_Reversal_Kind();
    k.jvTrx = 0;
    k.narration = QStringLiteral("Reversal of JV Equity Voucher ");
    k.periodRefusal = QStringLiteral(" Period cannot be earlier than that of Bank Voucher");
    // Its refusals name it as the equity journal it is.
    Reverse_Lots_Through_Writer(k, orv::server::Document_Kind_Words(orv::server::Equity_Journal_Doc_Code), Undo_Bill_Lots);
    return k;
}

namespace {
// The equity bill (document code 7) and the equity journal (19).
const bool kBillKind = Register_Kind_Reversal(Doc_Kind::Equity_Bill, Bill_Reversal_Kind);
const bool kEquityJvKind = Register_Kind_Reversal(Doc_Kind::Equity_Journal, Equity_Jv_Reversal_Kind);
} // namespace

} // namespace orv::equity
