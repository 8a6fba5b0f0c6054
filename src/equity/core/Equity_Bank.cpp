#include "equity/core/Equity_Bank.h"
#include "platform/db/Typed_Kind.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "banking/core/Document_Kinds.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Lots.h"
#include "ledger/core/Wtavg_Journal.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>
#include <QSet>

namespace orv::equity {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;
using orv::vouchers::Line;
using orv::vouchers::Posting_Refusal;
using orv::vouchers::Voucher_Refusal;
namespace lc = orv::entry::col;

namespace {

QVariant Text_Or_Null(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// The document writes no lot: a line on a GL code that keeps an inventory of
// shares would move the shares' GL code with no holding behind it. The grid
// refuses such a code as it is typed; the save reads the codes' flags again
// from the master, in its transaction, before anything is written, so that
// a line handed over otherwise (or a code flagged since) is refused in the
// grid's words.
void Refuse_Inventory_Lines(Connection& c, const std::vector<Line>& lines) {
    QVariantList codes;
    for (const Line& l : lines)
        if (!l.glCode.trimmed().isEmpty()) codes << l.glCode.trimmed();
    if (codes.isEmpty()) return;
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("GM_GLCODE"), codes);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GM_GLCODE FROM ZB_GLMST WHERE GM_MAINTAIN_INV = 'Y'") + which.Sql(), which.Values());
    QSet<QString> inventory;
    for (; !rs.Eof(); rs.MoveNext()) inventory.insert(rs["GM_GLCODE"].Str().trimmed());
    for (const Line& l : lines) {
        if (!inventory.contains(l.glCode.trimmed())) continue;
        Voucher_Refusal refusal(QStringLiteral("Invalid GL code"), orv::ui::vbOKOnly);
        refusal.Informative(QStringLiteral("Line %1 is on GL code %2, which keeps an inventory of shares: an equity "
                                           "bank document writes no lot, so a trade of those shares is entered in "
                                           "Bill-Equity")
                                .arg(l.srNo)
                                .arg(l.glCode.trimmed()));
        throw refusal;
    }
}

} // namespace

const orv::vouchers::Voucher_Kind kBankVoucherEquity{"BV_Equity", "Bank Voucher - Equity", 10, false, true, false};
const orv::vouchers::Voucher_Kind kBankReceiptEquity{"BR_Equity", "Bank Receipt - Equity", 11, true, true, false};

qint64 Equity_Bank_Net_Paise(const orv::vouchers::Bank_Doc& doc) { return orv::vouchers::Lines_Signed_Paise(doc.lines); }

void Equity_Deal::Check(const orv::vouchers::Bank_Doc& doc) const {
    using namespace orv::ui;
    if (doc.lines.empty()) throw Voucher_Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    for (const Line& l : doc.lines) {
        const QString refusal = orv::vouchers::Check_Line(l);
        if (!refusal.isEmpty()) throw Voucher_Refusal(refusal, vbInformation);
    }
    const qint64 net = Equity_Bank_Net_Paise(doc);
    if (net == 0) throw Voucher_Refusal(QStringLiteral("Net Amount can not be zero"), vbInformation, QStringLiteral("Warning"));
    if (!doc.kind.receipt && net < 0)
        throw Voucher_Refusal(QStringLiteral("Net Amount can not be debit"), vbInformation, QStringLiteral("Warning"));
    if (doc.kind.receipt && net > 0)
        throw Voucher_Refusal(QStringLiteral("Net Amount can not be credit"), vbInformation, QStringLiteral("Warning"));
}

namespace {

// The bank account's GL code, read again: "Select Bank" when the account is
// no bank account of the document's company.
QString Bank_Gl(Connection& c, const orv::vouchers::Bank_Doc& d) {
    Recordset acc(c);
    acc.Open(QStringLiteral("SELECT BA_GLCODE_BNK, BA_COMPANY FROM ZB_FIN_BANK_ACCOUNTS WHERE BA_BANKCODE = ? "
                            "AND BA_BANK_CASH_FLG = 'B'"),
             {d.bankCode});
    QString bankGl;
    if (acc.RecordCount() > 0 && acc["BA_COMPANY"].Int() == d.company) bankGl = acc["BA_GLCODE_BNK"].Str().trimmed();
    if (bankGl.isEmpty()) throw Voucher_Refusal(QStringLiteral("Select Bank"), orv::ui::vbInformation);
    return bankGl;
}

// The rows of one equity bank document: the bank line, then each line with
// its companions, every row with the header's columns.
class Deal_Rows {
public:
    Deal_Rows(const Equity_Deal& deal, orv::vouchers::Bank_Doc_Save& save, const orv::vouchers::Bank_Doc& d)
        : deal_(deal), save_(save), d_(d), c_(save.Conn()), receipt_(d.kind.receipt),
          // A payment from a batch-cheque account gets its cheque in a batch
          // later: no number and no date now, or the batch build passes it over.
          batch_(!receipt_ && Is_Batch_Cheque_Bank(d.bankCode)), trxId_(save.Trx_Id()), user_(g_UserShortName) {}

    void Write_Bank_Line(const QString& bankGl) {
        const qint64 net = Equity_Bank_Net_Paise(d_);
        const QVariant netAmount = orv::money::DbAmount(net < 0 ? -net : net);
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        Header(r, 0);
        r.Set({{"TM_GLCODE", bankGl}, {"TM_AMOUNT_ENTERED", netAmount}, {"TM_AMOUNT_CONVERTED", netAmount},
               {"TM_DRCR_FLG", receipt_ ? QStringLiteral("D") : QStringLiteral("C")}, {"TM_PARTICULARS", d_.payee.trimmed()},
               {"TM_ENTERED_BY", receipt_ ? user_ : user_.trimmed()}, {"TM_VALLANNO", deal_.vallanNo.trimmed()},
               {"TM_BILLNO", deal_.billNo.trimmed()}});
        r.Insert(c_);
    }

    // The header gives the party, the segment, the exchange and the link;
    // the document's settlement and bill, not the line's, and no deal or
    // issue series.
    void Write_Line(const orv::vouchers::Line& l, const QDateTime& now) {
        orv::vouchers::Refuse_Junk(l, {lc::ContractDate, lc::Shares, lc::Rate, lc::FromPeriod, lc::ToPeriod, lc::RefDt1, lc::RefDt2, lc::RefDt3});
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        orv::entry::Fill_Row(l, r);
        orv::entry::Fill_Equity(l, r);
        r.Drop(QStringLiteral("TM_ISSUE_SERIES_ID"));
        Header(r, l.srNo);
        r.Set({{"TM_PARTICULARS", receipt_ ? l.particulars.trimmed() : l.particulars}, {"TM_ENTERED_BY", user_},
               {"TM_VALLANNO", deal_.vallanNo}, {"TM_BILLNO", deal_.billNo}, {"TM_DEAL_TRXID", QVariant()},
               {"TM_EQYEAR", Text_Or_Null(Equity_Year(l.equity.contractDate))}});
        for (int i = 0; i < 4; ++i) r.Set(QStringLiteral("TM_REFNO%1").arg(i + 1), l.refNos[static_cast<size_t>(i)].trimmed());
        r.Insert(c_);
        Write_Companions(l, now);
    }

private:
    void Header(orv::db::Row& r, int srNo) const {
        save_.Head_Columns(r, srNo);
        r.Set({{"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", d_.partyCode}, {"TM_CHEQUE_TYPE", d_.chequeType},
               {"TM_CHEQUE_NO", batch_ ? QVariant() : Text_Or_Null(d_.chequeNo)},
               {"TM_CHEQUE_DATE", batch_ || !d_.chequeDate.isValid() ? QVariant() : QVariant(QDateTime(d_.chequeDate, QTime(0, 0)))},
               {"TM_LINK_TRXID", trxId_}, {"TM_LINK_SRNO", srNo}, {"TM_DEAL_TYPE", QStringLiteral("Q")},
               {"TM_PAYSLIP_DDNO", Text_Or_Null(d_.ddNo)}, {"TM_STKEXCH", deal_.stkExch},
               {"TM_BILLDATE", deal_.billDate.isValid() ? QVariant(QDateTime(deal_.billDate, QTime(0, 0))) : QVariant()},
               {"TM_BORROW_ID", orv::vouchers::Num_Or_Null(deal_.borrowId)}});
        if (receipt_)
            r.Set({{"TM_CASHLINE_YN", d_.cashLine ? QStringLiteral("Y") : QStringLiteral("N")},
                   {"TM_DESTINATION", Text_Or_Null(d_.destination.trimmed())}, {"TM_CHARGES", orv::typed::Figure_Text(d_.chargesPercent)}});
        else
            r.Set({{"TM_PAYTO", d_.payTo.trimmed()}});
    }

    // The line's tax row, vehicle row and asset staging.
    void Write_Companions(const orv::vouchers::Line& l, const QDateTime& now) {
        if (!l.taxType.isEmpty())
            orv::db::Row(QStringLiteral("ZB_FIN_TRXTAX"))
                .Set({{"TX_TRXID", trxId_}, {"TX_SRNO", l.srNo}, {"TX_TAXTYPE", l.taxType}, {"TX_TAXCODE", l.tax.code},
                      {"TX_TAXABLE_AMT", orv::money::DbAmount(l.tax.taxable)},
                      {"TX_TAXABLE_DRCR_FLG", receipt_ ? QStringLiteral("C") : QStringLiteral("D")},
                      {"TX_PERCENTAGE", orv::typed::Figure_Text(l.tax.percent)}, {"TX_TAX_AMOUNT", orv::money::DbAmount(l.amount)},
                      {"TX_TAX_DRCR_FLG", orv::entry::Side_Letter(l.side)}})
                .Insert(c_);
        if (!l.vehicle.assetCode.isEmpty()) orv::vouchers::Vehicle_Row(trxId_, l.srNo, l).Insert(c_);
        if (!l.asset.description.isEmpty())
            orv::vouchers::Insert_Asset_Staging(
                c_, {trxId_, l.srNo, d_.company, d_.year, d_.partyName.trimmed(), receipt_ ? user_.trimmed() : user_, now}, l);
    }

    const Equity_Deal& deal_;
    orv::vouchers::Bank_Doc_Save& save_;
    const orv::vouchers::Bank_Doc& d_;
    Connection& c_;
    const bool receipt_, batch_;
    const orv::doc::Trx_Id trxId_;
    const QString user_;
};

} // namespace

void Equity_Deal::Write(orv::vouchers::Bank_Doc_Save& save, const orv::vouchers::Bank_Doc& d) const {
    Connection& c = save.Conn();
    const QString bankGl = Bank_Gl(c, d);
    Refuse_Inventory_Lines(c, d.lines);
    const QDateTime now = save.Now();
    Deal_Rows rows(*this, save, d);
    rows.Write_Bank_Line(bankGl);
    for (const Line& l : d.lines) rows.Write_Line(l, now);
}

std::optional<orv::db::Refusal> Check_Equity_Bank_Lots(Connection& c, qint64 trxId) {
    // The bill's lot rule: a bank voucher of an equity trade holds its lots alike.
    return Check_Bill_Lots(c, trxId);
}

Reversal_Kind Equity_Bank_Reversal_Kind() {
    Reversal_Kind k;
    k.jvTrx = 0;
    k.narration = QStringLiteral("Reversal of Bank Receipt(Equity) ");
    k.trimNarration = true;
    k.check = Check_Equity_Bank_Lots;  // under lock
    // The journal repeats each line's trade; it carries no journal code, and
    // of the receipt's pay-in slip and cash line nothing. A line that takes
    // no party keeps its bill number trimmed.
    Reverse_Lots_Through_Writer(k, QStringLiteral("equity bank voucher"), [](Connection& c, orv::server::Holding_Writer& writer, qint64 doc, qint64 journal) {
        const QString from = QStringLiteral("(SELECT t.%1 FROM ZB_FIN_TRXMAIN t WHERE t.TM_TRXID = ? "
                                            "AND t.TM_SRNO = ZB_FIN_TRXMAIN.TM_SRNO)");
        orv::db::Row line(QStringLiteral("ZB_FIN_TRXMAIN"));
        for (const char* column : {"TM_STKEXCH", "TM_EQUITYTYPE", "TM_MARGINTYPE", "TM_VALLANNO", "TM_EQUITY_TRX",
                                   "TM_QTY", "TM_RATE", "TM_BILLDATE", "TM_EQCONTRACT_DATE", "TM_EQYEAR",
                                   "TM_EQUITY_ID", "TM_EQUITYGRP", "TM_BORROW_ID"})
            line.Set_Sql(QLatin1String(column), from.arg(QLatin1String(column)), {doc});
        line.Set_Sql(QStringLiteral("TM_BILLNO"),
                     QStringLiteral("(SELECT CASE WHEN g.GM_PARTY_APPL IS NULL OR g.GM_PARTY_APPL = 'N' "
                                    "THEN TRIM(t.TM_BILLNO) ELSE t.TM_BILLNO END FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g "
                                    "ON g.GM_GLCODE = t.TM_GLCODE WHERE t.TM_TRXID = ? AND t.TM_SRNO = ZB_FIN_TRXMAIN.TM_SRNO)"),
                     {doc});
        for (const char* column : {"TM_JVTRX", "TM_EMP_NO", "TM_EXP_TYPE"})
            line.Set_Sql(QLatin1String(column), QStringLiteral("NULL"));
        line.Update_Any(c, QStringLiteral("TM_TRXID = ?"), {journal});
        // The document's lots go with it: a purchase it bought no longer
        // stands in the holding.
        Withdraw_Document_Lots(c, writer, doc, journal);
        // So do the profit-and-loss journals a change of method made for its
        // sale rows (an older program kept lots under the voucher), as a
        // bill's go with it.
        orv::ledger::Reverse_PnL_JV(c, doc, journal);
    });
    return k;
}

namespace {
// The equity bank payment and receipt are their finders' kinds, whichever
// finder lists them.
const bool kEquityPaymentKind = Register_Kind_Reversal(Doc_Kind::Equity_Bank_Voucher, Equity_Bank_Reversal_Kind);
const bool kEquityReceiptKind = Register_Kind_Reversal(Doc_Kind::Equity_Bank_Receipt, Equity_Bank_Reversal_Kind);
} // namespace

} // namespace orv::equity
