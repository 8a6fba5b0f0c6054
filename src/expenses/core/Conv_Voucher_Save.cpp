/*
 * Writes the ledger side of a voucher that pays conveyance claims, and marks or frees the claim
 * lines it pays. Conv_Claims::Write locks and checks the claims, then inserts one credit line for
 * the total and a debit line for each claim. Numbered stamps the paid lines with the document
 * number, and the reversal clears those stamps again. The three agree on what payable means:
 * status A with no CD_TRXMAIN_ID. A change to that condition or to the stamped columns has to be
 * made in each of them.
 */
#include "expenses/core/Conv_Voucher_Save.h"

#include "app/Mod_Common_Db.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "banking/core/Document_Kinds.h"
#include "expenses/core/Conv_Claims.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"
#include "schema/Schema.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <map>

namespace orv::expenses {

using orv::db::DbError;
using orv::vouchers::Saved_Voucher;
using orv::vouchers::Voucher_Refusal;

QString Conv_Line_Particulars(const QString& empName, const QDate& from, const QDate& to, const QString& remarks) {
    // The C locale gives English month names whatever the user's settings are.
    const QLocale en = QLocale::c();
    const QString fmt = QStringLiteral("dd-MMM-yyyy");
    return (QStringLiteral("Conveyance For ") + empName + QStringLiteral(" - ") + en.toString(from, fmt) +
            QStringLiteral(" To ") + en.toString(to, fmt) + remarks.trimmed())
        .trimmed();
}

namespace {

// A ticked claim as it stands under the lock.
struct Locked_Claim {
    QString empCode, team, loc;
    QDate from, to;
};

// Needs the caller's transaction, which holds the row lock until the voucher is finished. Returns
// the stored employee, team, location and week, so that the ledger lines do not depend on what the
// form held.
Locked_Claim Lock_Claim(orv::db::Connection& c, const Conv_Paid_Claim& paid) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CC_EMPCODE, CC_TEAM, CC_LOC, CC_DATE_FROM, CC_DATE_TO, CC_STOP_ENTRY_FLG_YN "
                           "FROM ZB_FIN_CONV_CLAIMS WHERE CC_ID = ?") + c.ForUpdate(),
            {paid.ccId});
    // A claim still open for entry is turned away like a missing one, since its lines could yet
    // change.
    if (rs.Eof() || rs["CC_STOP_ENTRY_FLG_YN"].Str() != QLatin1String("Y"))
        throw Voucher_Refusal(kClaimChanged, orv::ui::vbExclamation);
    Locked_Claim out{rs["CC_EMPCODE"].Str(), rs["CC_TEAM"].Str(), rs["CC_LOC"].Str(), rs["CC_DATE_FROM"].Date(),
                     rs["CC_DATE_TO"].Date()};
    // What the list showed must still be what is payable: summed in paise.
    orv::db::Recordset lines(c);
    lines.Open(QStringLiteral("SELECT CD_AMOUNT FROM ZB_FIN_CONV_CLAIMS_DETAILS "
                              "WHERE CD_ID = ? AND CD_STATUS = 'A' AND CD_TRXMAIN_ID IS NULL"),
               {paid.ccId});
    qint64 payable = 0;
    int count = 0;
    for (; !lines.Eof(); lines.MoveNext(), ++count) payable += lines["CD_AMOUNT"].Paise();
    // Any difference from the listed figure refuses the save, even one in the payer's favour,
    // because the user decided on the figure shown.
    if (count == 0 || payable != paid.listedPaise) throw Voucher_Refusal(kClaimChanged, orv::ui::vbExclamation);
    // Throws Claim_Refused, not Voucher_Refusal, so callers can meet either type.
    Refuse_Unless_Taken(Claim_Paid_Kind(), paid.paidPaise);
    // Paying less is allowed: of a payable 1,500.00 a voucher may pay 1,200.00, but not 1,500.01.
    if (paid.paidPaise > payable)
        throw Voucher_Refusal(QStringLiteral("Adjusted Amount Should Be Less Than Or Equal To Amount"), orv::ui::vbInformation);
    return out;
}

} // namespace

// The two kinds differ in caption, number and last flag; the values are matched by position, so
// their order matters.
const orv::vouchers::Voucher_Kind kConvBankVoucher{"Conv_BV", "Conveyance - Bank Voucher", 10, false, false, false};
const orv::vouchers::Voucher_Kind kConvCashVoucher{"Conv_BV", "Conveyance - Cash Voucher", 12, false, false, true};

void Conv_Claims::Check(const orv::vouchers::Bank_Doc&) const {
    // Catches an empty list; a list whose paid parts add up to 0 is found in Write, once the total
    // is known.
    if (claims.empty()) throw Voucher_Refusal(QStringLiteral("Nothing To Save"), orv::ui::vbInformation);
}

void Conv_Claims::Write(orv::vouchers::Bank_Doc_Save& save, const orv::vouchers::Bank_Doc& d) const {
    orv::db::Connection& c = save.Conn();
    const orv::doc::Trx_Id trxId = save.Trx_Id();

    // Claims locked in key order, the order every payer takes them in.
    std::vector<const Conv_Paid_Claim*> order;
    // Sorting pointers leaves the claims in their own order, in which the debit lines are written
    // later.
    for (const auto& p : claims) order.push_back(&p);
    // Two users paying overlapping claims lock them in the same sequence, so one waits for the
    // other instead of each holding what the other needs.
    std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->ccId < b->ccId; });
    std::map<qint64, Locked_Claim> locked;
    qint64 total = 0;
    for (const Conv_Paid_Claim* p : order) {
        // A claim listed twice would pass Lock_Claim both times and be counted twice in the total.
        if (locked.count(p->ccId)) throw Voucher_Refusal(kClaimChanged, orv::ui::vbExclamation);
        locked.emplace(p->ccId, Lock_Claim(c, *p));
        total += p->paidPaise;
    }
    // A single claim may be paid 0, but not the whole voucher.
    if (total == 0) throw Voucher_Refusal(QStringLiteral("Nothing To Save"), orv::ui::vbInformation);

    const QString user = g_UserShortName.trimmed();
    // Fills the columns the credit and debit lines share. Cheque details are left out for a cash
    // voucher.
    auto header = [&](orv::db::Row& r, int srNo) {
        save.Head_Columns(r, srNo);
        r.Set({{"TM_LINK_TRXID", trxId}, {"TM_LINK_SRNO", srNo}, {"TM_ENTERED_BY", user}, {"TM_JVTRX", kConvJvTrx}});
        if (!d.kind.cash)
            r.Set({{"TM_CHEQUE_TYPE", d.chequeType}, {"TM_CHEQUE_NO", d.chequeNo.trimmed()},
                   {"TM_CHEQUE_DATE", QDateTime(d.chequeDate, QTime(0, 0))}});
    };
    {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        // Serial 0 is the credit line. Its total is the sum of the debits: claims paid 1,200.00
        // and 300.00 give a credit of 150000 paise against debits of 120000 and 30000.
        header(r, 0);
        r.Set({{"TM_GLCODE", d.bankGl}, {"TM_DRCR_FLG", QStringLiteral("C")}, {"TM_PARTICULARS", d.payee.trimmed()}});
        r.Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), total).Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), total);
        r.Insert(c);
    }
    for (const Conv_Paid_Claim& p : claims) {
        // Cannot miss, because the loop above has locked every claim in the list.
        const Locked_Claim& k = locked.at(p.ccId);
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        header(r, p.srNo);
        r.Set({{"TM_GLCODE", convGl}, {"TM_DRCR_FLG", QStringLiteral("D")},
               {"TM_PARTICULARS", Conv_Line_Particulars(p.empName, k.from, k.to, p.remarks)},
               {"TM_CHARGE_LOC", k.loc}, {"TM_CHARGE_TEAM", k.team}, {"TM_EMP_NO", k.empCode},
               {"TM_IP_FROM", k.from}, {"TM_IP_TO", k.to}, {"TM_DEAL_TYPE", Get_GL_Activity(convGl, k.team)}});
        r.Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), p.paidPaise).Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), p.paidPaise);
        r.Insert(c);
    }
}

// The lines paid: only those still approved and unpaid, each at its own
// amount (a lowered figure reaches the ledger line alone).
void Conv_Claims::Numbered(orv::vouchers::Bank_Doc_Save& save, const orv::vouchers::Bank_Doc& d,
                           orv::doc::Doc_No docNo) const {
    const QString user = g_UserShortName.trimmed();
    for (const Conv_Paid_Claim& p : claims) {
        // One update marks all payable lines of the claim, each taking its own CD_AMOUNT as paid.
        // With 1,200.00 paid on 1,500.00, the lines still show 1,500.00 and become F, so nothing
        // of the claim stays payable.
        const long marked = orv::db::Row(QStringLiteral("ZB_FIN_CONV_CLAIMS_DETAILS"))
                                .Set({{"CD_TRXMAIN_ID", save.Trx_Id()}, {"CD_TRXTYPE", d.trxType},
                                      {"CD_DOCNO", docNo}, {"CD_CONFIRMED_BY", user},
                                      {"CD_CONFIRMED_DATE", save.Now()}, {"CD_STATUS", "F"}})
                                .Set_Sql(QStringLiteral("CD_PAID_AMOUNT"), QStringLiteral("CD_AMOUNT"))
                                .Update_Any(save.Conn(), QStringLiteral("CD_ID = ? AND CD_STATUS = 'A' AND CD_TRXMAIN_ID IS NULL"),
                                            {p.ccId});
        // The number of lines varies by claim, so the test is for none at all, not for exactly
        // one.
        if (marked <= 0) throw Voucher_Refusal(kClaimChanged, orv::ui::vbExclamation);
    }
}

Reversal_Kind Conveyance_Reversal_Kind() {
    Reversal_Kind kind;
    // Undoes what Numbered wrote for the document: back to A with the stamps null, the lines meet
    // Lock_Claim's condition and can be paid again. No count is checked, so a document without
    // claim lines passes. A database without the table is skipped.
    kind.companions = [](orv::db::Connection& c, qint64 doc, qint64) {
        if (orv::schema::TableExists(c, QStringLiteral("ZB_FIN_CONV_CLAIMS_DETAILS")))
            orv::db::Row(QStringLiteral("ZB_FIN_CONV_CLAIMS_DETAILS"))
                .Set({{"CD_STATUS", "A"}, {"CD_TRXMAIN_ID", QVariant()}, {"CD_TRXTYPE", QVariant()}, {"CD_DOCNO", QVariant()},
                      {"CD_CONFIRMED_BY", QVariant()}, {"CD_CONFIRMED_DATE", QVariant()}, {"CD_PAID_AMOUNT", QVariant()}})
                .Update_Any(c, QStringLiteral("CD_TRXMAIN_ID = ?"), {doc});
    };
    return kind;
}

namespace {
// The conveyance bank and cash vouchers are their finders' kinds.
const bool kConveyanceBankKind = Register_Kind_Reversal(Doc_Kind::Conveyance_Bank_Voucher, Conveyance_Reversal_Kind);
// The variable exists so that its initialiser registers the kind without a call from elsewhere.
// The function itself is passed, not a Reversal_Kind it has built.
const bool kConveyanceCashKind = Register_Kind_Reversal(Doc_Kind::Conveyance_Cash_Voucher, Conveyance_Reversal_Kind);
} // namespace

} // namespace orv::expenses
