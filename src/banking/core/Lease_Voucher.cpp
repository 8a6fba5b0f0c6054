/*
 * Pays lease instalments through a bank voucher: it finds the unpaid ones, checks the amounts
 * entered, and writes the ledger lines and the schedule rows together. Query_Due_Instalments lists
 * schedule rows that carry no transaction id. Check refuses a voucher whose amounts cannot stand;
 * Write then inserts the bank line, the voucher's other lines and the instalments' debits, and
 * puts its transaction id in each schedule row paid. Numbered finds those rows by that id to add
 * the document number, so it must run after Write.
 */
#include "banking/core/Lease_Voucher.h"

#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>

namespace orv::vouchers {

namespace {

// Keeps a NULL amount apart from a stored zero, so that a caller can tell a missing figure from
// one of 0 paise.
std::optional<qint64> Paise_Or_Nothing(const orv::db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.Paise();
}

// An invalid date becomes a null that still has the type QDate, not an untyped QVariant.
QVariant Date_Value(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QDate()); }

} // namespace

// Reads the supplier's instalments for a company whose month lies between the two dates, both
// included. A row with a transaction id is taken as paid and left out, whatever amount was paid on
// it. The CASE terms in the ordering put missing locations, start months and due dates last,
// wherever the database would sort NULL.
std::vector<Due_Instalment> Query_Due_Instalments(orv::db::Connection& c, int company, const QString& supplier,
                                                  const QString& location, const QDate& from, const QDate& to) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("A.LA_CHG_LOCATION"), location);
    orv::db::Recordset rs(c);
    QVariantList values{company, supplier, from, to};
    // The filter's SQL is appended after the four fixed conditions, so its values must follow
    // theirs in the same order as the placeholders.
    values += f.Values();
    rs.Open(QStringLiteral(
                "SELECT A.LA_ASSET_CODE, A.LA_DESCRIPTION, A.LA_CHG_LOCATION, A.LA_GLCODE, S.LS_MONTH, S.LS_DUE_DATE, "
                "S.LS_AMOUNT_DUE, A.LA_START_MONTH, A.LA_FIXEDASSET_ID, S.LS_INSTALLMENT, S.LS_OTHER, S.LS_SALESTAX, "
                "S.LS_SERVICETAX, S.LS_SURCHARGE, S.LS_INSTALLMENT_NO, S.LS_LEASE_TAX_ONRENT, S.LS_SETOFF, "
                "S.LS_OTHER_CHARGES FROM ZB_FIN_LEASED_ASSETS A "
                "JOIN ZB_FIN_LEASING_SCHEDULE S ON S.LS_ASSET_CODE = A.LA_ASSET_CODE "
                "WHERE A.LA_AMOUNT > 0 AND A.LA_COMPLETE_YN = 'N' AND A.LA_CHG_COMPANY = ? AND A.LA_SUPPLIER_CODE = ? "
                "AND S.LS_TRXID IS NULL AND S.LS_MONTH BETWEEN ? AND ?") +
                f.Sql() +
                QStringLiteral(" ORDER BY CASE WHEN A.LA_CHG_LOCATION IS NULL THEN 1 ELSE 0 END, A.LA_CHG_LOCATION, "
                               "CASE WHEN A.LA_START_MONTH IS NULL THEN 1 ELSE 0 END, A.LA_START_MONTH, "
                               "CASE WHEN S.LS_DUE_DATE IS NULL THEN 1 ELSE 0 END, S.LS_DUE_DATE, A.LA_ASSET_CODE"),
            values);
    std::vector<Due_Instalment> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Due_Instalment d;
        d.assetCode = rs["LA_ASSET_CODE"].Lng();
        d.description = rs["LA_DESCRIPTION"].Str();
        d.location = rs["LA_CHG_LOCATION"].Str();
        d.glCode = rs["LA_GLCODE"].Str();
        d.fixedAssetId = rs["LA_FIXEDASSET_ID"].Str();
        d.instalmentNo = rs["LS_INSTALLMENT_NO"].Str();
        d.month = rs["LS_MONTH"].Date();
        d.startMonth = rs["LA_START_MONTH"].Date();
        d.dueDate = rs["LS_DUE_DATE"].Date();
        d.amountDue = Paise_Or_Nothing(rs["LS_AMOUNT_DUE"]);
        d.principal = Paise_Or_Nothing(rs["LS_INSTALLMENT"]);
        d.interest = Paise_Or_Nothing(rs["LS_OTHER"]);
        d.salesTax = Paise_Or_Nothing(rs["LS_SALESTAX"]);
        d.serviceTax = Paise_Or_Nothing(rs["LS_SERVICETAX"]);
        d.surcharge = Paise_Or_Nothing(rs["LS_SURCHARGE"]);
        d.leaseTax = Paise_Or_Nothing(rs["LS_LEASE_TAX_ONRENT"]);
        d.setOff = Paise_Or_Nothing(rs["LS_SETOFF"]);
        d.otherCharges = Paise_Or_Nothing(rs["LS_OTHER_CHARGES"]);
        out.push_back(d);
    }
    return out;
}

// A lease with a fixed asset may be paid whatever its start. Without one it must have started
// before 1 April 2001: a start of 31 March 2001 passes, 1 April 2001 does not.
bool May_Pay_Instalment(const QDate& startMonth, const QString& fixedAssetId) {
    if (!fixedAssetId.trimmed().isEmpty()) return true;
    // A lease without a start month cannot show that it began before the
    // rule: it needs its fixed asset too.
    return startMonth.isValid() && startMonth < QDate(2001, 4, 1);
}

// The set-off is the one part that lowers the due. With a principal of 800000, interest of 150000,
// sales tax of 20000, a set-off of 50000 and the rest 0, the result is 920000 paise.
qint64 Instalment_Due_Paise(qint64 principal, qint64 interest, qint64 salesTax, qint64 serviceTax, qint64 surcharge,
                            qint64 leaseTax, qint64 setOff, qint64 otherCharges) {
    return principal + interest + salesTax + serviceTax + surcharge + leaseTax - setOff + otherCharges;
}

// The lines add up to toPay in both cases, which keeps the voucher in balance with Net_Paise. For
// a capitalised lease paying 1000000 with a principal of 800000, the first line takes 200000 on
// the lease's own account and the second 800000 on payableGl.
std::vector<Instalment_Line> Instalment_Lines(const Lease_Payment& p, const QString& payableGl) {
    if (!p.Capitalised()) return {{p.glCode, p.toPay}};
    // The principal reduces the lease-asset payable; the rest is rent.
    return {{p.glCode, p.toPay - p.principal}, {payableGl, p.principal}};
}

// Counts each instalment by its whole toPay; the split into two lines does not change the total,
// so the bank line can be written before the instalments are.
qint64 Lease_Rent::Net_Paise(const Bank_Doc& doc) const {
    qint64 net = Lines_Signed_Paise(doc.lines);
    for (const Lease_Payment& p : instalments) net += p.toPay;
    return net;
}

// Throws at the first refusal, taking the ordinary lines before the instalments. Write repeats
// none of these tests, so Check has to pass first.
void Lease_Rent::Check(const Bank_Doc& doc) const {
    using namespace orv::ui;
    for (const Line& line : doc.lines) {
        const QString refusal = Check_Line(line);
        if (!refusal.isEmpty()) throw Voucher_Refusal(refusal, vbInformation);
    }
    for (const Lease_Payment& p : instalments) {
        if (p.toPay < 0) throw Voucher_Refusal(QStringLiteral("Amount can not be negative"), vbExclamation, QStringLiteral("Warning"));
        // Paying less than the due is allowed, and so is paying exactly the due.
        if (p.toPay > p.amountDue)
            throw Voucher_Refusal(QStringLiteral("Amount paid can not be more than Amount Due"), vbExclamation,
                                  QStringLiteral("Warning"));
        // The payable account is needed only when a capitalised lease is being paid; a voucher of
        // other leases passes without it.
        if (p.Capitalised() && payableGl.trimmed().isEmpty())
            throw Voucher_Refusal(QStringLiteral("Lease Asset Payable GL not defined"), vbCritical);
    }
    // The ordinary lines are signed and can outweigh the instalments: lines netting -70000 with an
    // instalment of 50000 give -20000, which is refused as a debit, and lines netting -50000 give
    // 0, which is refused as nothing to save.
    const qint64 net = Net_Paise(doc);
    if (net == 0) throw Voucher_Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    if (net < 0) throw Voucher_Refusal(QStringLiteral("Net Amount can not be debit"), vbInformation, QStringLiteral("Warning"));
}

// A schedule row that is already taken is found only after ledger rows have been inserted, so the
// caller must hold a transaction and roll it back when this throws.
void Lease_Rent::Write(Bank_Doc_Save& save, const Bank_Doc& d) const {
    orv::db::Connection& c = save.Conn();
    const orv::doc::Trx_Id trxId = save.Trx_Id();
    const QDateTime now = save.Now();
    // A batch-cheque bank's payment gets its cheque in the batch: the
    // voucher and the schedule keep no number or date.
    const bool cheque = Carries_Cheque(d, true);
    const QString chequeNo = cheque ? d.chequeNo : QString();
    const QVariant chequeDate = !cheque || !d.chequeDate.isValid() ? QVariant(QDate()) : QVariant(d.chequeDate);
    const QString user = g_UserShortName.trimmed();

    // Fills the columns that the bank line, the other lines and the instalment lines share. Each
    // row's link columns point to the row itself, by this voucher's id and its own serial number.
    auto header = [&](orv::db::Row& r, int srNo) {
        save.Head_Columns(r, srNo);
        r.Set({{"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", d.partyCode}, {"TM_CHEQUE_TYPE", d.chequeType},
               {"TM_CHEQUE_NO", srNo == 0 ? chequeNo.trimmed() : chequeNo}, {"TM_CHEQUE_DATE", chequeDate},
               {"TM_LINK_TRXID", trxId}, {"TM_LINK_SRNO", srNo}, {"TM_ENTERED_BY", user},
               {"TM_PAYTO", d.payTo.trimmed()}});
    };

    // Row 0: the bank line, for the net of everything else.
    {
        const qint64 net = Net_Paise(d);
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        header(r, 0);
        r.Set({{"TM_GLCODE", d.bankGl}, {"TM_AMOUNT_ENTERED", orv::money::DbAmount(net)},
               {"TM_AMOUNT_CONVERTED", orv::money::DbAmount(net)}, {"TM_DRCR_FLG", QStringLiteral("C")},
               {"TM_PAYSLIP_DDNO", d.ddNo}, {"TM_IP_FROM", Date_Value(leaseFrom)}, {"TM_IP_TO", Date_Value(leaseTo)},
               {"TM_DEAL_TYPE", QVariant()}});
        r.Insert(c);
    }

    // Numbering starts at 1 because the bank line holds 0. The result is taken as the last number
    // used: after three lines it is 3, and the instalments begin at 4.
    int lineNo = save.Insert_Lines(
        d.lines,
        [&](orv::db::Row& r, int srNo) {
            header(r, srNo);
            r.Set(QStringLiteral("TM_PAYSLIP_DDNO"), d.ddNo);
        },
        {{}, 0, d.company, d.year, d.partyName.trimmed(), user, now}, 1);

    // The instalments: their lines follow the other lines, and each marks
    // its schedule row with its first line. A row someone else paid since it
    // was listed refuses the whole voucher.
    ++lineNo;
    for (const Lease_Payment& p : instalments) {
        const QString code = QString::number(p.assetCode);
        const QString particulars = (QStringLiteral("Lease Rent Paid To ") + d.partyName.trimmed() +
                                     QStringLiteral("\r\n For (") + code + QStringLiteral(")") + p.description +
                                     QStringLiteral("\r\n For Period ") + p.monthText)
                                        .trimmed();
        // Starts anew for each instalment, since each has a schedule row of its own to mark.
        bool first = true;
        for (const Instalment_Line& il : Instalment_Lines(p, payableGl)) {
            // A debit of the month's rent, charged to the lease's location
            // alone (no team, deal, employee or references).
            Line rent;
            rent.srNo = lineNo;
            rent.glCode = il.glCode;
            rent.particulars = particulars;
            rent.location = p.location;
            rent.amount = il.paise;
            rent.side = orv::entry::Side::Dr;
            rent.fromPeriod = rent.toPeriod = p.month;
            orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
            orv::entry::Fill_Row(rent, r);
            header(r, lineNo);
            r.Set({{"TM_DUEDATE", Date_Value(p.dueDate)}, {"TM_LEASED_ASSET", p.assetCode},
                   {"TM_ASSET_ID", Num_Or_Null(p.fixedAssetId)}});
            r.Insert(c);
            if (first) {
                orv::db::Row s(QStringLiteral("ZB_FIN_LEASING_SCHEDULE"));
                s.Set_Paise(QStringLiteral("LS_AMOUNT_PAID"), p.toPay);
                s.Set({{"LS_PAYMENT_DATE", d.docDate}, {"LS_CHQNO", chequeNo}, {"LS_TRXTYPE", d.trxType},
                       {"LS_TRXID", trxId}, {"LS_SRNO", lineNo}});
                // The parts of the due are written back as the payment holds them. The principal
                // is not among them, so LS_INSTALLMENT keeps its scheduled value.
                s.Set_Paise(QStringLiteral("LS_SALESTAX"), p.salesTax);
                s.Set_Paise(QStringLiteral("LS_SERVICETAX"), p.serviceTax);
                s.Set_Paise(QStringLiteral("LS_SURCHARGE"), p.surcharge);
                s.Set_Paise(QStringLiteral("LS_LEASE_TAX_ONRENT"), p.leaseTax);
                s.Set_Paise(QStringLiteral("LS_SETOFF"), p.setOff);
                s.Set_Paise(QStringLiteral("LS_OTHER_CHARGES"), p.otherCharges);
                s.Set_Paise(QStringLiteral("LS_OTHER"), p.interest);
                s.Set_Paise(QStringLiteral("LS_AMOUNT_DUE"), p.amountDue);
                // Testing for a missing transaction id in the update itself leaves no gap between
                // looking and marking: if another voucher has taken the row, no row matches and
                // the count is 0.
                if (s.Update_Any(c, QStringLiteral("LS_ASSET_CODE = ? AND LS_MONTH = ? AND LS_TRXID IS NULL"),
                                 {p.assetCode, p.month}) == 0)
                    throw Voucher_Refusal(QStringLiteral("Installment already paid : ") + code + QStringLiteral(" ") +
                                              p.monthText,
                                          orv::ui::vbInformation);
                first = false;
            }
            // Advances for each ledger line, so a capitalised instalment uses two numbers and
            // serial numbers stay unique within the voucher.
            ++lineNo;
        }
    }

}

// Gives the document number to every schedule row that Write marked with this transaction id. A
// voucher without instalments marked none, so the update is skipped.
void Lease_Rent::Numbered(Bank_Doc_Save& save, const Bank_Doc&, orv::doc::Doc_No docNo) const {
    if (!instalments.empty())
        orv::db::Row(QStringLiteral("ZB_FIN_LEASING_SCHEDULE"))
            .Set(QStringLiteral("LS_DOCNO"), docNo)
            .Update_Any(save.Conn(), QStringLiteral("LS_TRXID = ?"), {save.Trx_Id()});
}

} // namespace orv::vouchers
