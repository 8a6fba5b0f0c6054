/*
 * Writes a cash or bank document as ZB_FIN_TRXMAIN rows with their tax, vehicle and asset rows,
 * then posts and numbers it. Save_Bank_Doc opens the transaction around Write_Bank_Doc, which
 * takes the document's own panel, or Voucher_Panel when it has none, and runs check, drawing of
 * the id, rows and finish in that order. Bank_Doc_Save holds the transaction id and server time
 * that the rows share. Nets are signed paise with debits positive. Refusals and errors are thrown,
 * so a failed save never reaches the commit.
 */
#include "banking/core/Voucher_Save.h"
#include "platform/db/Typed_Kind.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>
#include <algorithm>

namespace orv::vouchers {

using orv::db::DbError;

namespace {

// The side that settles a bill: the other one.
QString Settling_Side(const QString& billSide) {
    // Anything but "D", an empty side included, is settled on the debit side.
    return billSide == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
}

} // namespace

QVariant Num_Or_Null(const QString& text) {
    const std::optional<qint64> id = Cell_Id(text);
    return id ? QVariant(*id) : QVariant();
}

// Only a text of no length becomes NULL; blanks would be stored, so the header trims the pay-to
// name before it calls this.
QVariant Null_If_Empty(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

void Set_Line_Columns(orv::db::Row& r, const Line& l) {
    // Junk in a period or reference date stops the save here, before Fill_Row can turn the line
    // into columns.
    Refuse_Junk(l, {lc::FromPeriod, lc::ToPeriod, lc::RefDt1, lc::RefDt2, lc::RefDt3});
    orv::entry::Fill_Row(l, r);
    // The party and the link belong to the document, not to the typed line. They are taken out
    // here and the caller's columns put them back, so a kind without a header party writes no
    // party on its lines.
    for (const char* column : {"TM_PARTYTYPE", "TM_PARTYCODE", "TM_LINK_TRXID", "TM_LINK_SRNO"})
        r.Drop(QLatin1String(column));
    // A deal id counts only while the line shows both a deal type and a deal number; with either
    // one empty the column is NULL, whatever id the line still holds.
    r.Set({{"TM_PARTICULARS", l.particulars.trimmed()}, {"TM_TEL_MOBILE", l.telMobile.trimmed()},
           {"TM_DEAL_TRXID", !l.dealType.isEmpty() && !l.dealNo.isEmpty() ? Or_Null(l.dealId) : QVariant()}});
    for (int i = 0; i < 4; ++i)
        r.Set(QStringLiteral("TM_REFNO%1").arg(i + 1), l.refNos[static_cast<size_t>(i)].trimmed());
}

void Insert_Line_Companions(orv::db::Connection& c, orv::doc::Trx_Id trxId, int srNo, const Line& l) {
    using orv::money::DbAmount;
    // On a tax line the line's own amount is the tax. It is stored as it stands and not worked out
    // from the taxable amount and the percentage. The taxable side is fixed at debit, while the
    // tax side follows the line.
    if (!l.taxType.isEmpty())
        orv::db::Row(QStringLiteral("ZB_FIN_TRXTAX"))
            .Set({{"TX_TRXID", trxId}, {"TX_SRNO", srNo}, {"TX_TAXTYPE", l.taxType}, {"TX_TAXCODE", l.tax.code},
                  {"TX_TAXABLE_AMT", DbAmount(l.tax.taxable)}, {"TX_TAXABLE_DRCR_FLG", QStringLiteral("D")},
                  {"TX_PERCENTAGE", orv::typed::Figure_Text(l.tax.percent)}, {"TX_TAX_AMOUNT", DbAmount(l.amount)},
                  {"TX_TAX_DRCR_FLG", orv::entry::Side_Letter(l.side)}})
            .Insert(c);
    if (!l.vehicle.assetCode.isEmpty()) Vehicle_Row(trxId, srNo, l).Insert(c);
}

void Insert_Asset_Staging(orv::db::Connection& c, const Staging_Of& o, const Line& l) {
    Refuse_Junk(l, {lc::InServiceDt});
    const auto& a = l.asset;
    // Refuse_Junk speaks only for a cell that could not be read; this test also demands that a
    // date is there at all.
    if (!a.inService.isValid()) throw DbError(13, QStringLiteral("Type mismatch: the asset has no in-service date"));
    // The one amount serves as both cost and written-down value, in keeping with the accumulated
    // depreciation of 0.
    const QVariant amount = orv::money::DbAmount(l.amount);
    orv::db::Row(QStringLiteral("ZB_FA_ASSETS_HEADER_TEMP"))
        .Set({{"AH_ASSET_GRP", a.group}, {"AH_ASSET_CAT_ID", Or_Null(a.category)}, {"AH_SHORT_DESC", a.description},
              {"AH_TANGIBLE_FLG", a.tangible}, {"AH_QUANTITY", Or_Null(a.quantity)}, {"AH_TAXBLOCK", a.taxGroup},
              {"AH_IN_SERVICE_DATE", a.inService}, {"AH_COMPANY", o.company}, {"AH_YEAR", o.year},
              {"AH_SUPPLIER_NAME", o.supplier}, {"AH_DEPRE_RATE", Or_Null(a.depRate)}, {"AH_ASSET_COST", amount},
              {"AH_BASIS_FLG", a.basis}, {"AH_ADDITION_ACC", l.glCode}, {"AH_DEPRE_ACC", a.depCode},
              {"AH_ACCDEPRE_ACC", a.accDepCode}, {"AH_WDV", amount}, {"AH_ACCUM_DEPRE", 0},
              {"AH_CHG_LOCATION", l.location}, {"AH_CHG_TEAM", l.team}, {"AH_TRXID", o.trxId}, {"AH_SRNO", o.srNo},
              {"AH_ENTERED_BY", o.enteredBy}, {"AH_ENTRY_DATE", o.now}, {"AH_PARENT_LEASEID", Or_Null(a.parentLease)},
              {"AH_EMPLOYEE", l.employee}, {"AH_OWNERSHIP_FLG", QStringLiteral("O")}})
        .Insert(c);
}

orv::doc::Doc_No Post_And_Number(orv::db::Connection& c, orv::doc::Trx_Id trxId, const QString& year, orv::doc::Company_Id company,
                                 const QString& trxType, bool autoNumber, orv::doc::Doc_No typedDocNo) {
    // Posting works on the rows already inserted, so every row of the document must be in by now.
    // They carry no document number yet.
    As_Posting([&] { Post_Doc_In_Save(trxId); });
    // The number last: its barrel stays locked only from here to the commit.
    orv::doc::Doc_No docNo = typedDocNo;
    if (autoNumber) {
        docNo = Get_Next_Doc_No(year, company, trxType);
    } else if (!Claim_Typed_Doc_No(docNo, year, company, trxType)) {
        // The posting has already run at this point, so the caller's transaction must be rolled
        // back when this is thrown.
        throw DbError(-2147221503, QStringLiteral("The Given Voucher No. already used, Enter other"));
    }
    // The condition names the transaction id alone, so the bank line, the lines and the knock-offs
    // all get the same number.
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set("TM_DOCNO", docNo).Update_Any(c, QStringLiteral("TM_TRXID = ?"), {trxId});
    return docNo;
}

// A knock-off counts on the side that settles its bill, and one without an amount counts 0. A
// debit line of 5000.00 with 1200.00 knocked off a "D" bill gives 500000 - 120000 = 380000. The
// cash or bank line is not part of the sum; it is written from the result.
qint64 Doc_Net_Paise(const Bank_Doc& doc) {
    qint64 net = Lines_Signed_Paise(doc.lines);
    for (const auto& k : doc.knockOffs) {
        const qint64 p = k.amount.value_or(0);
        net += Settling_Side(k.billSide) == QLatin1String("D") ? p : -p;
    }
    return net;
}

void Check_Doc_Figures(const Bank_Doc& doc) {
    using namespace orv::ui;
    if (doc.lines.empty() && doc.knockOffs.empty())
        throw Voucher_Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    for (const auto& line : doc.lines) {
        // Lines_Signed_Paise skips refused lines silently. Since each refused line throws here,
        // the net taken below leaves no line out.
        const QString refusal = Check_Line(line);
        if (!refusal.isEmpty()) throw Voucher_Refusal(refusal, vbInformation);
    }
    for (const auto& k : doc.knockOffs) {
        const auto p = k.amount;
        // Unlike a line, a knock-off of exactly 0 passes. One without any amount is refused with
        // the same text as a negative one.
        if (!p || *p < 0) throw Voucher_Refusal(QStringLiteral("Amount can not be negative"), vbInformation);
    }
    // The cash or bank line balances the rest: a payment must credit it and
    // a receipt debit it, by more than nothing.
    const qint64 net = Doc_Net_Paise(doc);
    if (net == 0) throw Voucher_Refusal(QStringLiteral("Net Amount can not be zero"), vbInformation, QStringLiteral("Warning"));
    // With debits positive, a payment needs a net above 0 and a receipt one below 0. A single
    // credit line of 100.00 gives -10000, which a receipt accepts and a payment refuses.
    if (doc.kind.Payment() && net < 0)
        throw Voucher_Refusal(QStringLiteral("Net Amount can not be debit"), vbInformation, QStringLiteral("Warning"));
    if (doc.kind.receipt && net > 0)
        throw Voucher_Refusal(QStringLiteral("Net Amount can not be Credit"), vbInformation, QStringLiteral("Warning"));
}

namespace {

// The cash and bank vouchers' part: the open bills their party's lines settle.
struct Voucher_Panel final : Bank_Panel {
    void Check(const Bank_Doc& d) const override { Check_Doc_Figures(d); }
    void Write(Bank_Doc_Save& save, const Bank_Doc& d) const override;
};

// The bills are locked and checked first, then row 0, the lines and the knock-offs are inserted.
// The knock-offs come last because their numbers run on from the last line's.
void Voucher_Panel::Write(Bank_Doc_Save& save, const Bank_Doc& d) const {
    orv::db::Connection& c = save.Conn();
    const Voucher_Kind& k = d.kind;
    const orv::doc::Trx_Id trxId = save.Trx_Id();

    // The bills settled, read again under a lock in key order (the order
    // every poster locks them in): a bill settled by someone else since the
    // grid was filled refuses the save.
    std::vector<const Knock_Off*> bills;
    // Pointers are sorted rather than the knock-offs themselves, so the rows further down are
    // still written in the document's own order.
    for (const auto& ko : d.knockOffs) bills.push_back(&ko);
    std::sort(bills.begin(), bills.end(), [](const Knock_Off* a, const Knock_Off* b) {
        return std::pair(a->billTrxId, a->billSrNo) < std::pair(b->billTrxId, b->billSrNo);
    });
    for (const Knock_Off* ko : bills) {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT TM_BALAMT, TM_BALDRCR_FLG, TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN "
                               "WHERE TM_TRXID = ? AND TM_SRNO = ?") + c.ForUpdate(),
                {ko->billTrxId, ko->billSrNo});
        const qint64 wanted = ko->amount.value_or(0);
        // The empty result is tested first, as the fields can be read only from a row that was
        // found. Part settlement is allowed: with a balance of 100000 paise, 40000 or the full
        // 100000 passes and 100001 is refused. A bill that is gone, not finalised or now on the
        // other side gets the same message.
        if (rs.RecordCount() == 0 || rs["TM_FINALISED_FLG"].Str() != QLatin1String("Y") ||
            rs["TM_BALAMT"].Paise() < wanted || rs["TM_BALDRCR_FLG"].Str() != ko->billSide)
            throw Voucher_Refusal(QStringLiteral("Amount can not be more than the Balance Amount"), orv::ui::vbExclamation,
                                  QStringLiteral("Warning"));
    }

    const qint64 net = Doc_Net_Paise(d);
    // The amount is stored without its sign and the side is stored apart: a receipt whose net is
    // -250000 writes 2500.00 on side "D".
    const QVariant netAmount = orv::money::DbAmount(net < 0 ? -net : net);
    const QDateTime now = save.Now();
    const bool bank = !k.cash;
    const bool cheque = bank && Carries_Cheque(d, k.Payment());
    const QString chequeNo = cheque ? d.chequeNo.trimmed() : QString();
    // Without a cheque the date is bound as a null QDate, whatever date the document holds.
    const QVariant chequeDate = cheque ? QVariant(d.chequeDate) : QVariant(QDate());
    const QString cashLine = d.cashLine ? QStringLiteral("Y") : QStringLiteral("N");
    const bool carriesCashLine = bank && k.receipt;
    const bool carriesBreakup = bank && k.Misc() && d.breakup;
    // A receipt pays nobody, so its empty text becomes NULL through Null_If_Empty. A payment names
    // the party's pay-to name, or on the misc forms the payee typed.
    const QString payTo = k.receipt ? QString() : (k.party ? d.payTo.trimmed() : d.payee.trimmed());

    // The misc bank receipt's lines repeat the pay-in slip number and the
    // destination as typed; the bank line stores them trimmed.
    const bool linesKeepTyped = bank && k.receipt && k.Misc();
    // Applied to each row of the document, over whatever the line itself has set, so the party,
    // cheque and head columns agree from row to row. It depends on srNo 0 meaning the cash or bank
    // line.
    auto header = [&](orv::db::Row& r, int srNo) {
        const bool asTyped = linesKeepTyped && srNo != 0;
        const QString ddNo = asTyped ? d.ddNo : d.ddNo.trimmed();
        const QString destination = asTyped ? d.destination : d.destination.trimmed();
        save.Head_Columns(r, srNo);
        r.Set(QStringLiteral("TM_PAYTO"), Null_If_Empty(payTo));
        if (bank)
            r.Set({{"TM_CHEQUE_TYPE", d.chequeType}, {"TM_CHEQUE_NO", chequeNo},
                               {"TM_CHEQUE_DATE", chequeDate}, {"TM_PAYSLIP_DDNO", ddNo}});
        if (carriesCashLine)
            r.Set({{"TM_CASHLINE_YN", cashLine}, {"TM_DESTINATION", destination},
                               {"TM_CHARGES", orv::typed::Figure_Text(d.chargesPercent)}});
        if (k.party) r.Set({{"TM_PARTYTYPE", d.partyType}, {"TM_PARTYCODE", d.partyCode}});
    };

    // Row 0: the cash or bank line, for the net of the rest.
    {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        header(r, 0);
        // Row 0 links to itself, as each line does below; only a knock-off links to another
        // document's row.
        r.Set({{"TM_GLCODE", d.bankGl}, {"TM_AMOUNT_ENTERED", netAmount},
                           {"TM_AMOUNT_CONVERTED", netAmount}, {"TM_DRCR_FLG", k.Bank_Side()},
                           {"TM_LINK_TRXID", trxId}, {"TM_LINK_SRNO", 0},
                           {"TM_ENTERED_BY", g_UserShortName.trimmed()},
                           {"TM_PARTICULARS", (k.party ? d.partyName : d.payee).trimmed()},
                           {"TM_STORY", d.story.trimmed()}});
        // The breakup goes on the bank line alone, since it splits the net amount and not any
        // single line.
        if (carriesBreakup) {
            using orv::money::DbAmount;
            const Breakup& b = *d.breakup;
            r.Set({{"TM_SETAMT", DbAmount(b.settlement)}, {"TM_BRKAMT", DbAmount(b.brokerage)},
                               {"TM_OTHERAMT", DbAmount(b.other)}, {"TM_MARGINAMT", DbAmount(b.margin)},
                               {"TM_INTAMT", DbAmount(b.interest)}, {"TM_PVTPLCAMT", DbAmount(b.privatePlacement)}});
        }
        r.Insert(c);
    }

    // Stays empty when the header party is not of type "S".
    QString supplier;  // of the assets the lines stage
    if (k.Misc()) supplier = d.payee.trimmed();
    else if (d.partyType == QLatin1String("S")) supplier = d.partyName.trimmed();
    // The knock-offs start at 2 when no line is written.
    const int lastSrNo = save.Insert_Lines(
        d.lines,
        [&](orv::db::Row& r, int srNo) {
            header(r, srNo);
            r.Set({{"TM_LINK_TRXID", trxId}, {"TM_LINK_SRNO", srNo}, {"TM_ENTERED_BY", g_UserShortName.trimmed()}});
        },
        {{}, 0, d.company, d.year, supplier, g_UserShortName, now}, 1);

    // Knock-offs: each settles its bill, on the side opposite the bill's.
    int srNo = lastSrNo;
    for (const Knock_Off& ko : d.knockOffs) {
        // Lines numbered 1 to 3 are followed by knock-offs 4, 5 and so on. With no lines,
        // Insert_Lines returns the 1 passed to it and the first knock-off is 2.
        ++srNo;
        QString particulars = ko.particulars.trimmed();
        // The cheque is added on a new line after the bill's particulars, as "CHQ:", the number,
        // "/" and the date. A bank document without a cheque still gets "CHQ:/".
        if (bank) {
            particulars += QStringLiteral("\r\nCHQ:") + (cheque ? d.chequeNo : QString()) + QStringLiteral("/");
            if (cheque) particulars += Format_Sql_Date(d.chequeDate);
        }
        // The knock-off is put into a Line so that Fill_Row writes its columns just as it does for
        // typed lines.
        Line settling;
        settling.srNo = srNo;
        settling.glCode = ko.glCode;
        settling.location = ko.location;
        settling.team = ko.team;
        settling.particulars = particulars;
        settling.amount = ko.amount.value_or(0);
        settling.side = orv::entry::Side_Of(Settling_Side(ko.billSide));
        settling.dealType = ko.dealType;
        settling.dealId = ko.dealTrxId;
        settling.security = ko.securityId;
        settling.issueSeries = ko.issueSeries;
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        orv::entry::Fill_Row(settling, r);
        header(r, srNo);
        // Set after Fill_Row and the header so that the link ends up naming the bill. This is what
        // ties the row to what it settles.
        r.Set({{"TM_LINK_TRXID", ko.billTrxId}, {"TM_LINK_SRNO", ko.billSrNo}, {"TM_ENTERED_BY", g_UserShortName},
               {"TM_GLCODE_ACC", ko.glCodeAcc}});
        if (bank && k.receipt) r.Set(QStringLiteral("TM_REFNO1"), d.ddNo);
        r.Insert(c);
    }
}

} // namespace

// Must run inside the caller's transaction, as it neither opens nor commits one. Checking comes
// before Bank_Doc_Save is made, so a document refused for its figures draws no transaction id.
Saved_Voucher Write_Bank_Doc(orv::db::Connection& c, const Bank_Doc& d, orv::doc::Trx_Id* trxIdTaken) {
    static const Voucher_Panel vouchers;
    const Bank_Panel& panel = d.panel ? *d.panel : vouchers;
    panel.Check(d);
    Bank_Doc_Save save(c, d, trxIdTaken);
    panel.Write(save, d);
    // The panel learns the number only after posting and numbering, still inside the transaction,
    // so rows elsewhere that keep it are saved or lost with the document.
    return save.Finish([&](orv::doc::Doc_No docNo) { panel.Numbered(save, d, docNo); });
}

Saved_Voucher Save_Bank_Doc(const Bank_Doc& d, orv::doc::Trx_Id* trxIdTaken) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const Saved_Voucher saved = Write_Bank_Doc(c, d, trxIdTaken);
    // Reached only when nothing was thrown; the saved id and number are returned after the commit.
    trx.Commit();
    return saved;
}

Bank_Doc_Save::Bank_Doc_Save(orv::db::Connection& c, const Bank_Doc_Head& head, orv::doc::Trx_Id* trxIdTaken)
    : head_(head), c_(c), typed_(head.autoNumber ? orv::doc::Doc_No() : head.typedDocNo) {
    // A manual barrel takes the number its box read; without one there is
    // nothing to claim.
    if (!head.autoNumber && typed_.IsNull())
        throw DbError(13, QStringLiteral("Type mismatch: no document number was typed"));
    // Drawn after the test of the typed number, so a document without one uses up no id.
    trxId_ = Get_Next_Trx_Id();
    // Handed over at once and not at the end, so the caller has the id even when a later step
    // throws.
    if (trxIdTaken) *trxIdTaken = trxId_;
    // Read once, so the rows of one document share the same entry time.
    now_ = c_.ServerNow();
}

// The number column is left out on purpose of order: Post_And_Number fills it on all rows at the
// end. The source and the charge company are both the document's company.
void Bank_Doc_Save::Head_Columns(orv::db::Row& r, int srNo) const {
    const Bank_Doc_Head& d = head_;
    r.Set({{"TM_TRXID", trxId_}, {"TM_SRNO", srNo}, {"TM_YEAR", d.year}, {"TM_SRC_COMPANY", d.company},
           {"TM_CHARGE_COMPANY", d.company}, {"TM_TRXTYPE", d.trxType}, {"TM_PERIOD", d.period},
           {"TM_SUPL_NO", d.suplNo}, {"TM_DOCDATE", QDateTime(d.docDate, QTime(0, 0))}, {"TM_BANK_CODE", d.bankCode},
           {"TM_ENTRYDATE", now_}});
}

// Row numbers come from the lines themselves and are not counted here, so they must be unique
// within the document and must not be 0, which is the bank line's. The result is the number of the
// last line in the list, or `none` for an empty list; callers continue numbering from it.
int Bank_Doc_Save::Insert_Lines(const std::vector<Line>& lines, const std::function<void(orv::db::Row&, int)>& columns,
                                Staging_Of staging, int none) {
    int last = none;
    for (const Line& l : lines) {
        const int srNo = l.srNo;
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        Set_Line_Columns(r, l);
        // Runs after Set_Line_Columns, which has just taken out the party and link columns that
        // the callback supplies.
        columns(r, srNo);
        r.Insert(c_);
        last = srNo;
        Insert_Line_Companions(c_, trxId_, srNo, l);
        if (!l.asset.description.isEmpty()) {
            // The staging value is this call's own copy; the id and row number are filled in for
            // each asset, while company, supplier and time stay as the caller gave them.
            staging.trxId = trxId_;
            staging.srNo = srNo;
            Insert_Asset_Staging(c_, staging, l);
        }
    }
    return last;
}

// To be called once, after the last row is inserted, because it posts the document as it then
// stands.
Saved_Voucher Bank_Doc_Save::Finish(const std::function<void(orv::doc::Doc_No)>& numbered) {
    Saved_Voucher saved;
    saved.trxId = trxId_;
    saved.docNo = Post_And_Number(c_, trxId_, head_.year, orv::doc::Company_Id(head_.company), head_.trxType,
                                  head_.autoNumber, typed_);
    if (numbered) numbered(saved.docNo);
    return saved;
}

// Only a payment from a batch-cheque account goes without its own cheque. A receipt into such an
// account still carries one.
bool Carries_Cheque(const Bank_Doc_Head& head, bool payment) { return !(payment && head.batchCheque); }

} // namespace orv::vouchers
