/*
 * Turns a list of ticked claims into one cash voucher: a debit line for each claim, then the cash
 * line for their sum, then the document number, the claims marked paid, and the posting.
 * Pay_Expense_Claims wraps Write_Expense_Claims in a transaction of its own; a form already inside
 * one calls the latter and commits itself. Some refusals are thrown after rows have been written,
 * so the caller must let the transaction roll back. Claim_Voucher_Reversal_Kind supplies the undo
 * and is registered during static initialisation.
 */
#include "expenses/core/Expense_Claims.h"

#include "expenses/core/Epv_Save.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "banking/core/Document_Kinds.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "schema/Schema.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>

namespace orv::expenses {

using orv::db::DbError;
using orv::db::Row;
using orv::vouchers::Voucher_Refusal;

// Any index other than 1 gives entry 0, so the array is not read out of range.
const Expense_Type& Expense_Type_At(int index) {
    static const Expense_Type types[] = {{"B", "3071", "Business Promotion"}, {"E", "3507", "Entertainment"}};
    return types[index == 1 ? 1 : 0];
}

QString Claim_Particulars(int expenseType, const Listed_Claim& c) {
    return (QString::fromLatin1(Expense_Type_At(expenseType).text) + QStringLiteral(" Expenses For ") + c.employeeName +
            QStringLiteral(" \r\n Report No : ") + QString::number(c.id) + QStringLiteral(" \r\nBill No : ") + c.billNo +
            QStringLiteral(" Bill Date : ") + c.billDateText)
        .trimmed();
}

Paid_Claims Write_Expense_Claims(orv::db::Connection& c, const Claim_Voucher& v) {
    using orv::ui::vbInformation;
    if (v.claims.empty()) throw Voucher_Refusal(QStringLiteral("Nothing To Save"), vbInformation);
    const orv::doc::Doc_No typed = Manual_Doc_No(v.autoNumber, v.typedDocNo);
    const Expense_Type& type = Expense_Type_At(v.expenseType);
    const QString expenseGl = QString::fromLatin1(type.glCode);

    const QDateTime now = c.ServerNow();
    const QDateTime docDate(v.docDate, QTime(0, 0));
    Paid_Claims paid;
    paid.trxId = Get_Next_Trx_Id();
    g_JvTrx = kJvExpenseClaims;

    const auto common = [&](Row& r, int srNo) {
        // TM_LINK_TRXID and TM_LINK_SRNO point each row at itself.
        r.Set({{"TM_TRXID", paid.trxId}, {"TM_SRNO", srNo}, {"TM_YEAR", v.year}, {"TM_SRC_COMPANY", v.company},
               {"TM_TRXTYPE", v.trxType}, {"TM_PERIOD", v.period}, {"TM_SUPL_NO", v.suplNo}, {"TM_DOCDATE", docDate},
               {"TM_CHARGE_COMPANY", v.company}, {"TM_BANK_CODE", v.bankCode}, {"TM_LINK_TRXID", paid.trxId},
               {"TM_LINK_SRNO", srNo}, {"TM_ENTERED_BY", g_UserShortName.trimmed()}, {"TM_ENTRYDATE", now},
               {"TM_JVTRX", kJvExpenseClaims}});
    };

    // Each claim still approved, its amount as stored now.
    for (const Listed_Claim& claim : v.claims) {
        orv::db::Recordset rs(c);
        // The row lock lasts until the transaction ends, so a second payment of the same claim
        // waits here and then finds its status changed.
        rs.Open(QStringLiteral("SELECT EX_AMOUNT, EX_STATUS FROM ZB_FIN_EXPENSES_TEMP WHERE EX_ID = ?") + c.ForUpdate(),
                {claim.id});
        if (rs.RecordCount() == 0 || rs["EX_STATUS"].Str() != QLatin1String("A"))
            throw Voucher_Refusal(QStringLiteral("Claim %1 is no longer approved").arg(claim.id), vbInformation);
        const qint64 amount = rs["EX_AMOUNT"].Paise();
        paid.totalPaise += amount;
        QDateTime billDate;
        // A text that does not parse is stored as a null date; the claim is still paid.
        const bool hasBillDate = orv::ui::grid::Parse_Date(claim.billDateText, &billDate);
        Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        common(r, claim.srNo);
        r.Set({{"TM_GLCODE", expenseGl}, {"TM_AMOUNT_ENTERED", orv::money::DbAmount(amount)},
               {"TM_AMOUNT_CONVERTED", orv::money::DbAmount(amount)}, {"TM_DRCR_FLG", QStringLiteral("D")},
               {"TM_PARTICULARS", Claim_Particulars(v.expenseType, claim)}, {"TM_CHARGE_LOC", claim.location},
               {"TM_CHARGE_TEAM", claim.team}, {"TM_EMP_NO", claim.employeeCode},
               {"TM_DEAL_TYPE", Get_GL_Activity(expenseGl, claim.team)}, {"TM_BILLNO", claim.billNo.trimmed()},
               {"TM_BILLDATE", hasBillDate ? QVariant(billDate) : QVariant(QDateTime())},
               {"TM_STORY", QStringLiteral("Purpose : ") + claim.purpose}});
        r.Insert(c);
    }
    // Tests the sum of the stored amounts, so it comes after the lines are inserted; the throw
    // relies on the rollback to remove them.
    if (paid.totalPaise == 0) throw Voucher_Refusal(QStringLiteral("Nothing To Save"), vbInformation);

    Row cash(QStringLiteral("ZB_FIN_TRXMAIN"));
    // Row 0 is written after the claims because its amount is the total built up in the loop:
    // claims of 1,200.00 and 350.50 make 155050 paise. TM_SRNO 0 is taken by this line, so a
    // claim's srNo must not be 0.
    common(cash, 0);
    cash.Set({{"TM_GLCODE", v.cashGlCode}, {"TM_AMOUNT_ENTERED", orv::money::DbAmount(paid.totalPaise)},
              {"TM_AMOUNT_CONVERTED", orv::money::DbAmount(paid.totalPaise)}, {"TM_DRCR_FLG", QStringLiteral("C")},
              {"TM_PARTICULARS", v.paidTo.trimmed()}});
    cash.Insert(c);

    paid.docNo = Take_Doc_No(v.autoNumber, typed, v.year, v.company, v.trxType);
    // The rows were inserted without TM_DOCNO; one update over the transaction id numbers them
    // together.
    Row(QStringLiteral("ZB_FIN_TRXMAIN")).Set(QStringLiteral("TM_DOCNO"), paid.docNo)
        .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {paid.trxId});
    Row confirmed(QStringLiteral("ZB_FIN_EXPENSES_TEMP"));
    confirmed.Set({{"EX_TRXMAIN_ID", paid.trxId}, {"EX_TRXTYPE", v.trxType}, {"EX_DOCNO", paid.docNo},
                   {"EX_CONFIRMED_BY", g_UserShortName}, {"EX_CONFIRMED_DATE", now}, {"EX_STATUS", QStringLiteral("F")}});
    for (const Listed_Claim& claim : v.claims) {
        // The status test is repeated in the update. A claim ticked twice can pass the loop above,
        // since both reads see 'A', but its second update matches no row and the voucher is
        // refused.
        const long n = confirmed.Update_Any(c, QStringLiteral("EX_ID = ? AND EX_STATUS = 'A'"), {claim.id});
        if (n != 1)
            throw Voucher_Refusal(QStringLiteral("Claim %1 is no longer approved").arg(claim.id), vbInformation);
    }
    // Posting comes after the number is on the rows and before the commit, so a refusal undoes the
    // claims' 'F' as well.
    Post_Doc_In_Save(paid.trxId);
    return paid;
}

Paid_Claims Pay_Expense_Claims(const Claim_Voucher& v) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const Paid_Claims paid = Write_Expense_Claims(c, v);
    trx.Commit();
    return paid;
}

Reversal_Kind Claim_Voucher_Reversal_Kind() {
    Reversal_Kind kind;
    kind.jvTrx = 11;
    kind.narration = QStringLiteral("Reversal of Cash Voucher ");
    kind.periodRefusal = QStringLiteral(" Period cannot be earlier than that of Cash Voucher");
    // Claims to cancel are found through the EX_TRXMAIN_ID that paying them stored. The table test
    // lets a reversal go on in a database that has no claims table.
    kind.companions = [](orv::db::Connection& c, qint64 doc, qint64) {
        if (orv::schema::TableExists(c, QStringLiteral("ZB_FIN_EXPENSES_TEMP")))
            orv::db::Row(QStringLiteral("ZB_FIN_EXPENSES_TEMP"))
                .Set("EX_STATUS", QStringLiteral("C"))
                .Update_Any(c, QStringLiteral("EX_TRXMAIN_ID = ?"), {doc});
    };
    return kind;
}

namespace {
// The expense-claim cash voucher is the expense cash voucher finder's kind.
const bool kClaimVoucherKind = Register_Kind_Reversal(Doc_Kind::Claim_Cash_Voucher, Claim_Voucher_Reversal_Kind);
} // namespace

} // namespace orv::expenses
