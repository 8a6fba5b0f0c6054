/*
 * Writes a bank transfer as one balanced document in ZB_FIN_TRXMAIN and posts it. Save_Transfer
 * wraps Write_Transfer in a transaction of its own; a caller that already has one uses
 * Write_Transfer directly. The steps run in a fixed order: checks, document number, transaction
 * id, the rows, then posting, which needs the rows in place. One running serial number passes
 * through all the rows, and the amounts stay in paise until they are written.
 */
#include "banking/core/Bank_Transfer.h"
#include "platform/db/Row.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "banking/core/Voucher_Save.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>

namespace orv::banking {

using namespace orv::vouchers;
using orv::db::DbError;

// A transfer of 1,000.00 with a debit charge of 25.00 gives 100000 + 2500 = 102500 paise, the
// credit that balances the charge and the To account's debit.
qint64 Transfer_Net_Paise(const Transfer_Doc& doc) { return doc.transferPaise + Lines_Signed_Paise(doc.lines); }

namespace {

// The amount times the exchange rate, rounded once to the paisa on the
// exact product.
QVariant Converted(qint64 paise, const orv::money::Figure& rate) {
    // Paise enter as a figure with two decimals: 12345 at a rate of 1 stays 123.45. A product too
    // wide to hold yields no value and is refused here, so no cut-off amount reaches a row.
    const std::optional<qint64> converted = orv::money::ProductPaise(orv::money::Figure{paise, 2}, rate);
    if (!converted)
        throw Voucher_Refusal(orv::money::Too_Wide_Text(QStringLiteral("The amount times the exchange rate")),
                              orv::ui::vbInformation);
    return orv::money::DbAmount(*converted);
}

} // namespace

Saved_Transfer Save_Transfer(const Transfer_Doc& d, orv::doc::Trx_Id* trxIdTaken) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const Saved_Transfer saved = Write_Transfer(c, d, trxIdTaken);
    trx.Commit();
    return saved;
}

Saved_Transfer Write_Transfer(orv::db::Connection& c, const Transfer_Doc& d, orv::doc::Trx_Id* trxIdTaken) {
    // Lines and net are checked before a number is drawn, so a document refused here has not yet
    // locked the barrel. A net of exactly zero passes.
    for (const Line& l : d.lines)
        if (const QString refusal = Check_Line(l); !refusal.isEmpty()) throw Voucher_Refusal(refusal, orv::ui::vbInformation);
    const qint64 net = Transfer_Net_Paise(d);
    if (net < 0) throw Voucher_Refusal(QStringLiteral("Net Amount cannot be Debit"), orv::ui::vbOKOnly);

    const orv::doc::Company_Id company(d.company);
    Saved_Transfer saved;

    // The number first: the barrel row stays locked until the commit.
    auto taken = [] { return Voucher_Refusal(QStringLiteral("Voucher Number already exists."), orv::ui::vbExclamation); };
    // A drawn number is still looked up among the saved documents, since a number there may not
    // have come from the barrel. A typed one must be present before it can be claimed.
    if (d.autoGenerate == QLatin1String("Y")) {
        saved.docNo = Get_Next_Doc_No(d.year, company, d.trxType);
        if (Check_Doc_No_Exists(saved.docNo, d.year, company, d.trxType, QStringLiteral("ZB_FIN_TRXMAIN"))) throw taken();
    } else {
        saved.docNo = d.typedDocNo;
        if (saved.docNo.IsNull()) throw DbError(13, QStringLiteral("Type mismatch: no document number was typed"));
        if (!Claim_Typed_Doc_No(saved.docNo, d.year, company, d.trxType)) throw taken();
    }
    saved.trxId = Get_Next_Trx_Id();
    // Handed out before any row is written, so a caller holding an id cannot conclude from it that
    // the document was saved.
    if (trxIdTaken) *trxIdTaken = saved.trxId;

    // Read once, so that all rows of the document carry the same entry time.
    const QDateTime now = c.ServerNow();
    const QDateTime docDate(d.docDate, QTime(0, 0));
    auto header = [&](orv::db::Row& r, int srNo) {
        r.Set({{"TM_TRXID", saved.trxId}, {"TM_SRNO", srNo}, {"TM_YEAR", d.year},
                           {"TM_SRC_COMPANY", d.company}, {"TM_TRXTYPE", d.trxType}, {"TM_DOCNO", saved.docNo},
                           {"TM_PERIOD", d.period}, {"TM_SUPL_NO", d.suplNo}, {"TM_DOCDATE", docDate},
                           {"TM_FINALISED_FLG", QStringLiteral("N")}, {"TM_CHARGE_COMPANY", d.company},
                           {"TM_TRANSMIT_FLG", QStringLiteral("N")}, {"TM_LINK_TRXID", saved.trxId},
                           {"TM_LINK_SRNO", srNo}, {"TM_ENTERED_BY", g_UserShortName.trimmed()},
                           {"TM_ENTRYDATE", now}, {"TM_CHEQUE_NO", d.chequeNo}, {"TM_PARTYCODE", QVariant()},
                           {"TM_CURRENCY", d.currency}, {"TM_EX_RATE", orv::typed::Figure_Text(d.rate)}, {"TM_PAYSLIP_DDNO", d.payDDNo}});
    };
    // The GL code and bank code are separate arguments because the contra rows put a bank's code
    // on a GL code that is not that bank's own. With a batch cheque the cheque date stays null;
    // Confirm_Batch writes it later.
    auto bankRow = [&](int srNo, const QString& gl, int bankCode, qint64 paise, const char* side, const QString& particulars,
                       const std::optional<Breakup>& breakup) {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        header(r, srNo);
        r.Set({{"TM_GLCODE", gl}, {"TM_AMOUNT_ENTERED", orv::money::DbAmount(paise)},
                           {"TM_DRCR_FLG", QString::fromLatin1(side)}, {"TM_AMOUNT_CONVERTED", Converted(paise, d.rate)},
                           {"TM_PARTICULARS", particulars.trimmed()}, {"TM_BANK_CODE", bankCode},
                           {"TM_CHEQUE_DATE", d.batchCheque ? QVariant(QDate()) : QVariant(d.chequeDate)},
                           {"TM_CHEQUE_TYPE", d.chequeType}});
        if (breakup) {
            using orv::money::DbAmount;
            r.Set({{"TM_SETAMT", DbAmount(breakup->settlement)}, {"TM_BRKAMT", DbAmount(breakup->brokerage)},
                               {"TM_OTHERAMT", DbAmount(breakup->other)}, {"TM_MARGINAMT", DbAmount(breakup->margin)},
                               {"TM_INTAMT", DbAmount(breakup->interest)},
                               {"TM_PVTPLCAMT", DbAmount(breakup->privatePlacement)}});
        }
        r.Insert(c);
    };

    int srNo = 1;
    bankRow(srNo, d.from.bankGl, d.from.bankCode, net, "C", d.from.particulars, d.from.breakup);

    // The charge lines. Each links to itself: a line on a GL code that takes
    // a party is an item of this document, never a settlement of another row.
    for (const Line& l : d.lines) {
        ++srNo;
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        Refuse_Junk(l, {lc::FromPeriod, lc::ToPeriod, lc::RefDt1, lc::RefDt2, lc::RefDt3});
        orv::entry::Fill_Row(l, r);
        // A transfer's charge line stores no party, charge or employee of
        // its own; the header links it to itself.
        for (const char* column : {"TM_PARTYTYPE", "TM_CHARGE_LOC", "TM_CHARGE_TEAM", "TM_EMP_NO"})
            r.Drop(QLatin1String(column));
        header(r, srNo);
        // Charge lines carry the From bank's code, which lets that bank's rows balance among
        // themselves. The deal id is stored when both the deal's type and number are filled,
        // otherwise null.
        r.Set({{"TM_AMOUNT_CONVERTED", Converted(l.amount, d.rate)}, {"TM_PARTICULARS", l.particulars.trimmed()},
               {"TM_BANK_CODE", d.from.bankCode}, {"TM_CHEQUE_DATE", QVariant(QDate())},
               {"TM_DEAL_TRXID", !l.dealType.isEmpty() && !l.dealNo.isEmpty() ? Or_Null(l.dealId) : QVariant()}});
        r.Insert(c);
        Insert_Line_Companions(c, saved.trxId, srNo, l);
    }
    // The walk of the lines uses up the number of the row that ends it.
    if (d.walkEndsOnEmptyRow) ++srNo;

    // With two charge lines (2 and 3) and an empty row ending the walk, 4 is skipped and the last
    // three rows are 5, 6 and 7; without that empty row they are 4, 5 and 6.
    bankRow(++srNo, d.to.bankGl, d.to.bankCode, d.transferPaise, "D", d.to.particulars, d.to.breakup);
    // The contra pair cancels out on its GL code and closes each bank code at zero: From has its
    // net credit against charges and this debit, To has its debit against the credit below.
    bankRow(++srNo, d.contraGl, d.from.bankCode, d.transferPaise, "D", QString(), std::nullopt);
    bankRow(++srNo, d.contraGl, d.to.bankCode, d.transferPaise, "C", QString(), std::nullopt);

    // Posting runs before the commit, so a refusal thrown here also undoes the rows, provided the
    // caller rolls back.
    As_Posting([&] { Post_Doc_In_Save(saved.trxId); });
    return saved;
}

} // namespace orv::banking
