/*
 * Makes instalment schedules from lease terms, checks those terms, and stores and reloads a lease
 * with its instalments. An instalment's parts sit in one array whose positions match
 * kLeasePartColumns, and saving, loading and the amount due all rely on that order. Each Save
 * function opens a transaction around its Write function, which can also run inside a caller's
 * transaction. Instalments are stored under the lease code and month, and later saves find them
 * again by those two. Recording the lease in the books or paying an instalment narrows what a
 * later save can change.
 */
#include "assets/core/Leases.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace orv::assets {

using orv::db::Connection;
using orv::db::Recordset;
using orv::db::Row;

// Position p names the column of parts[p]. The principal must stay first, because Set_Parts skips
// it by starting at 1, and the set-off must stay at kSetOff, or Amount_Due would subtract another
// part.
const std::array<const char*, kLeaseParts> kLeasePartColumns = {
    "LS_INSTALLMENT", "LS_OTHER", "LS_SALESTAX", "LS_SERVICETAX",
    "LS_SURCHARGE", "LS_LEASE_TAX_ONRENT", "LS_SETOFF", "LS_OTHER_CHARGES"};

namespace {

constexpr int kSetOff = 6;

// An empty part is stored as null and a typed zero as zero; Optional_Paise keeps the same
// difference when reading.
QVariant Amount_Or_Null(const std::optional<qint64>& p) { return p ? orv::money::DbAmount(*p) : QVariant(); }

// A default QDate is invalid, so a date left blank becomes null.
QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Shared by the insert of a new lease and the update of an old one, so a column added here is
// written by both. A transfer company of 0 is stored as null.
void Fill_Changeable(Row& r, const Lease_Changeable& m) {
    r.Set_Paise("LA_TOTAL_BILL", m.totalBillPaise)
        .Set({{"LA_VENDOR_NAME", m.vendorName.trimmed()},
              {"LA_BILL_NO", m.billNo},
              {"LA_VOUCHER_NO", m.voucherNo},
              {"LA_VOUCHER_DATE", Date_Or_Null(m.voucherDate)},
              {"LA_RECEIPT_NO", m.receiptNo},
              {"LA_RECEIPT_DATE", Date_Or_Null(m.receiptDate)},
              {"LA_TRF_COMPANY", m.trfCompany ? QVariant(m.trfCompany) : QVariant()},
              {"LA_ID", m.idNo}})
        .Set_Paise("LA_REFUND_AMT", m.refundPaise)
        .Set_Paise("LA_TOTAL_COST", m.totalCostPaise)
        .Set_Paise("LA_RESIDUAL_VALUE", m.residualPaise);
}

// Without the principal, LS_INSTALLMENT is left out of the row altogether, so an update keeps the
// stored figure and does not blank it. The amount due is written either way, as the caller gives
// it.
void Set_Parts(Row& r, const Lease_Instalment& i, bool withPrincipal) {
    for (int p = withPrincipal ? 0 : 1; p < kLeaseParts; ++p)
        r.Set(QString::fromLatin1(kLeasePartColumns[p]), Amount_Or_Null(i.parts[p]));
    r.Set_Paise("LS_AMOUNT_DUE", i.amountDuePaise).Set("LS_INSTALLMENT_NO", i.number);
}

std::optional<qint64> Optional_Paise(const orv::db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.Paise();
}

} // namespace

// Empty parts count as zero. Principal 500000, service tax 60000 and set-off 10000 give 550000
// paise. The result is negative when the set-off exceeds the rest.
qint64 Amount_Due(const std::array<std::optional<qint64>, kLeaseParts>& parts) {
    qint64 due = 0;
    for (int p = 0; p < kLeaseParts; ++p) {
        const qint64 v = parts[p].value_or(0);
        due += p == kSetOff ? -v : v;
    }
    return due;
}

// Day 31 in February 2026 becomes the 28th, and a due day below 1 becomes the 1st. The day within
// the given month is ignored.
QDate Lease_Due_Date(const QDate& month, int dueDay) {
    const QDate first(month.year(), month.month(), 1);
    return QDate(first.year(), first.month(), std::clamp(dueDay, 1, first.daysInMonth()));
}

// Starting from the first of the month keeps the steps even, as every month has a 1st. A start of
// 15-Apr-2026 with 3 instalments 3 months apart and due day 31 falls due on 30 April, 31 July and
// 31 October. A count below 1 or an invalid start gives an empty schedule, which the save
// functions for a new lease refuse.
std::vector<Lease_Instalment> Make_Lease_Schedule(const QDate& startMonth, int count, int payFreq, int dueDay,
                                                 qint64 amountPaise) {
    std::vector<Lease_Instalment> out;
    if (!startMonth.isValid()) return out;
    QDate month(startMonth.year(), startMonth.month(), 1);
    for (int k = 1; k <= count; ++k, month = month.addMonths(payFreq)) {
        Lease_Instalment i;
        i.number = k;
        i.month = month;
        i.dueDate = Lease_Due_Date(month, dueDay);
        // Only the principal is filled, so the amount due equals it without a call to Amount_Due.
        i.parts[0] = amountPaise;
        i.amountDuePaise = amountPaise;
        out.push_back(i);
    }
    return out;
}

orv::typed::Kind Lease_Term_Kind(Lease_Term term) {
    struct Range { const char* column; int most; const char* message; };
    // A frequency of 0 would put every instalment in one month, which the
    // month key of the schedule cannot tell apart.
    static const Range kRanges[] = {
        {"LA_PAY_FREQ", 99, "Pay Frequency must be between 1 and 99"},
        {"LA_DUE_DAY", 31, "Due Day must be between 1 and 31"},
        {"LA_NO_OF_INST", 999, "No. of Installment must be between 1 and 999"},
    };
    // The enumerator is used as the index, so kRanges must keep the order of Lease_Term.
    const Range& r = kRanges[static_cast<int>(term)];
    return orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_LEASED_ASSETS"), QLatin1String(r.column))
        .Range(orv::money::Figure{1, 0}, orv::money::Figure{r.most, 0}, QString::fromLatin1(r.message));
}

// Each number is turned back into text and scanned by its own kind, so the ranges and their
// messages stand in one place, Lease_Term_Kind. The order decides which message comes first:
// frequency, due day, count, then the amount.
QString Check_Lease_Terms(int payFreq, int dueDay, int count, const std::optional<qint64>& amountPaise) {
    for (const auto& [term, value] : {std::pair{Lease_Term::Pay_Freq, payFreq}, std::pair{Lease_Term::Due_Day, dueDay},
                                      std::pair{Lease_Term::Instalments, count}}) {
        const orv::typed::Scanned s = orv::typed::Scan(Lease_Term_Kind(term), QString::number(value));
        if (s.Refused()) return s.message;
    }
    // A missing amount and one of zero or less share this message.
    if (!amountPaise || *amountPaise <= 0)
        return QStringLiteral("Amount must be above 0 with at most two decimals");
    return {};
}

QString Check_Lease_Dates(const QDate& startMonth, int payFreq, int dueDay, int count) {
    // An absent start or count is not judged here: the empty answer means only that no date was
    // found too late.
    if (!startMonth.isValid() || count < 1) return {};
    const QDate first(startMonth.year(), startMonth.month(), 1);
    // (months beyond a hundred thousand years are as far past as those)
    const qint64 months = std::min<qint64>(static_cast<qint64>(count - 1) * std::max(payFreq, 0), 1200000);
    // The first instalment falls in the start month, so the last lies count - 1 steps on: 4
    // instalments every 3 months from April end 9 months later, in January. The cap on the months
    // also keeps the conversion to int within range.
    const QDate last = Lease_Due_Date(first.addMonths(static_cast<int>(months)), dueDay);
    if (last <= orv::typed::Last_Date()) return {};
    return QStringLiteral("Pay Frequency %1, Due Day %2 and %3 instalments from %4 fall due after %5 (the last on %6): "
                          "lessen the Pay Frequency or the No. of Installment")
        .arg(payFreq)
        .arg(dueDay)
        .arg(count)
        .arg(first.toString(QStringLiteral("MMM-yyyy")), orv::typed::Last_Date().toString(QStringLiteral("dd-MMM-yyyy")),
             last.toString(QStringLiteral("dd-MMM-yyyy")));
}

// The empty schedule is refused here before a transaction is opened. Write_New_Lease tests again,
// as it can be called without this function.
qint64 Save_New_Lease(Connection& c, const Lease_Terms& t, const Lease_Changeable& more,
                      const std::vector<Lease_Instalment>& rows, const QString& user) {
    if (rows.empty()) throw Lease_Refusal(QStringLiteral("Make the schedule before saving the lease"), orv::ui::vbInformation);
    orv::db::Transaction trx(c);
    const qint64 code = Write_New_Lease(c, t, more, rows, user);
    trx.Commit();
    return code;
}

qint64 Write_New_Lease(Connection& c, const Lease_Terms& t, const Lease_Changeable& more,
                       const std::vector<Lease_Instalment>& rows, const QString& user) {
    if (rows.empty()) throw Lease_Refusal(QStringLiteral("Make the schedule before saving the lease"), orv::ui::vbInformation);
    // A row due after the last day kept alike on both databases is refused
    // before anything is written, whatever made the schedule.
    for (const Lease_Instalment& i : rows)
        if (!i.dueDate.isValid() || i.dueDate > orv::typed::Last_Date() || i.month > orv::typed::Last_Date()) {
            // The wording that names the terms is preferred. It comes back empty when the terms
            // themselves end in time, or cannot be judged, although a given row is too late or has
            // no valid date; the message then names that instalment.
            QString refusal = Check_Lease_Dates(t.startMonth, t.payFreq, t.dueDay, t.count);
            if (refusal.isEmpty())
                refusal = QStringLiteral("Instalment %1 of Pay Frequency %2, Due Day %3 and %4 instalments falls due after %5")
                              .arg(i.number)
                              .arg(t.payFreq)
                              .arg(t.dueDay)
                              .arg(t.count)
                              .arg(orv::typed::Last_Date().toString(QStringLiteral("dd-MMM-yyyy")));
            throw Lease_Refusal(refusal, orv::ui::vbInformation);
        }
    // The lock must come before the highest code is read, otherwise two saves at once could read
    // the same maximum and take the same code.
    c.LockTableForWrite(QStringLiteral("ZB_FIN_LEASED_ASSETS"));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(LA_ASSET_CODE) AS HIGHEST FROM ZB_FIN_LEASED_ASSETS"));
    const qint64 code = rs["HIGHEST"].Lng() + 1;
    // The code has to fit a signed 32-bit integer.
    if (code > 2147483647LL) throw Lease_Refusal(QStringLiteral("No lease code is left"), orv::ui::vbInformation);
    Row lease(QStringLiteral("ZB_FIN_LEASED_ASSETS"));
    lease.Set({{"LA_ASSET_CODE", code},
               {"LA_DESCRIPTION", t.description.trimmed()},
               {"LA_SUPPLIER_CODE", t.supplier},
               {"LA_CHG_COMPANY", t.company},
               {"LA_CHG_LOCATION", t.location},
               {"LA_GLCODE", t.glCode},
               {"LA_PAY_FREQ", t.payFreq},
               {"LA_DUE_DAY", t.dueDay},
               {"LA_NO_OF_INST", t.count},
               {"LA_START_MONTH", t.startMonth},
               {"LA_END_MONTH", t.endMonth},
               {"LA_ENTERED_BY", user}})
        .Set_Paise("LA_AMOUNT", t.amountPaise)
        .Set_Sql("LA_ENTERED_DATE", c.ClockSql(), c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{});
    Fill_Changeable(lease, more);
    // The lease goes in before its instalments, which carry its code.
    lease.Insert(c);
    std::vector<Row> schedule;
    for (const Lease_Instalment& i : rows) {
        Row r(QStringLiteral("ZB_FIN_LEASING_SCHEDULE"));
        // The month is stored as its first day. Write_Lease_Changes and its query compare LS_MONTH
        // with the instalment's month as given, so rows passed there need the first day too.
        r.Set({{"LS_ASSET_CODE", code}, {"LS_MONTH", QDate(i.month.year(), i.month.month(), 1)}, {"LS_DUE_DATE", i.dueDate}});
        Set_Parts(r, i, true);
        schedule.push_back(std::move(r));
    }
    // A month twice in one lease is refused by the schedule's key.
    Row::Insert_All(c, schedule);
    return code;
}

void Save_Lease_Changes(Connection& c, qint64 code, const Lease_Changeable& more,
                        const std::vector<Lease_Instalment>& rows, const QString& user) {
    // If the write throws, the commit is skipped and neither the lease nor any instalment is
    // changed.
    orv::db::Transaction trx(c);
    Write_Lease_Changes(c, code, more, rows, user);
    trx.Commit();
}

void Write_Lease_Changes(Connection& c, qint64 code, const Lease_Changeable& more,
                         const std::vector<Lease_Instalment>& rows, const QString& user) {
    Recordset rs(c);
    // Write_Lease_In_Books locks the same row before recording, so the lease cannot become
    // recorded between this read and the end of the transaction.
    rs.Open(QStringLiteral("SELECT LA_TRXMAIN_ID FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?") + c.ForUpdate(),
            {code});
    if (rs.RecordCount() == 0) throw Lease_Refusal(QStringLiteral("Lease %1 is no longer there").arg(code), orv::ui::vbInformation);
    // Once recorded in the books the principal is the asset's cost.
    const bool recorded = !rs["LA_TRXMAIN_ID"].IsNull();
    Row lease(QStringLiteral("ZB_FIN_LEASED_ASSETS"));
    Fill_Changeable(lease, more);
    // The update time comes from the connection's clock expression; a value is bound with it only
    // when the clock is pinned.
    lease.Set("LA_UPDATED_BY", user)
        .Set_Sql("LA_UPDATED_DATE", c.ClockSql(), c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{});
    lease.Update(c, QStringLiteral("LA_ASSET_CODE = ?"), {code});
    // Instalments are only updated: a month missing from the rows stays as stored, and none is
    // added or deleted.
    for (const Lease_Instalment& i : rows) {
        Row r(QStringLiteral("ZB_FIN_LEASING_SCHEDULE"));
        // For a recorded lease the principal stays out of the update, whatever the caller's row
        // holds.
        Set_Parts(r, i, !recorded);
        if (recorded) {
            // The amount due follows the stored principal.
            auto parts = i.parts;
            Recordset p(c);
            p.Open(QStringLiteral("SELECT LS_INSTALLMENT FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_ASSET_CODE = ? AND LS_MONTH = ?"),
                   {code, i.month});
            // With no stored instalment for the month there is nothing to update, so the row is
            // passed over.
            if (p.RecordCount() == 0) continue;
            parts[0] = Optional_Paise(p["LS_INSTALLMENT"]);
            // Takes the place of the caller's amount due. With a stored principal of 500000, a
            // caller's principal of 450000 and interest of 20000, the due amount is 520000 and not
            // 470000, so it agrees with the principal left in the table.
            r.Set_Paise("LS_AMOUNT_DUE", Amount_Due(parts));
        }
        // A paid instalment keeps what its payment stored.
        r.Update_Any(c, QStringLiteral("LS_ASSET_CODE = ? AND LS_MONTH = ? AND LS_TRXID IS NULL"), {code, i.month});
    }
}

std::optional<Lease_Record> Load_Lease_Record(Connection& c, qint64 code) {
    Recordset rs(c);
    // One query brings the lease and its schedule, the lease's columns repeated on each instalment
    // row. The inner join to the schedule is why a lease without instalments yields nothing, while
    // the left joins keep a lease whose supplier, company, location or GL has no master row.
    rs.Open(QStringLiteral(
                "SELECT L.*, S.*, SU.SM_NAME AS SUPPLIER_NAME, CP.CP_NAME AS COMPANY_NAME, LC.SM_DESC AS LOCATION_NAME, "
                "GL.GM_GLDESC AS GL_DESC, TC.CP_NAME AS TRF_NAME "
                "FROM ZB_FIN_LEASED_ASSETS L JOIN ZB_FIN_LEASING_SCHEDULE S ON S.LS_ASSET_CODE = L.LA_ASSET_CODE "
                "LEFT JOIN ZB_SUPLMST SU ON SU.SM_SUPPLIER_CODE = L.LA_SUPPLIER_CODE "
                "LEFT JOIN ZB_COMPANYMST CP ON CP.CP_COMPANYID = L.LA_CHG_COMPANY "
                "LEFT JOIN ZB_SUNDRYMST LC ON LC.SM_RECTYPE = 6 AND LC.SM_CODE = L.LA_CHG_LOCATION "
                "LEFT JOIN ZB_GLMST GL ON GL.GM_GLCODE = L.LA_GLCODE "
                "LEFT JOIN ZB_COMPANYMST TC ON TC.CP_COMPANYID = L.LA_TRF_COMPANY "
                "WHERE L.LA_ASSET_CODE = ? ORDER BY S.LS_MONTH"),
            {code});
    if (rs.RecordCount() == 0) return std::nullopt;
    Lease_Record l;
    // Reads from whichever row the recordset stands on, so it serves the lease's columns now and
    // the instalments' columns as the loop below moves on.
    auto f = [&](const char* name) { return rs[QString::fromLatin1(name)]; };
    l.code = code;
    l.terms.description = f("LA_DESCRIPTION").Str();
    l.terms.supplier = f("LA_SUPPLIER_CODE").Str();
    l.terms.company = f("LA_CHG_COMPANY").Int();
    l.terms.location = f("LA_CHG_LOCATION").Str();
    l.terms.glCode = f("LA_GLCODE").Str();
    l.terms.payFreq = f("LA_PAY_FREQ").Int();
    l.terms.dueDay = f("LA_DUE_DAY").Int();
    l.terms.count = f("LA_NO_OF_INST").Int();
    l.terms.startMonth = f("LA_START_MONTH").Date();
    l.terms.endMonth = f("LA_END_MONTH").Date();
    l.terms.amountPaise = f("LA_AMOUNT").Paise();
    l.more.totalBillPaise = f("LA_TOTAL_BILL").Paise();
    l.more.vendorName = f("LA_VENDOR_NAME").Str();
    l.more.billNo = f("LA_BILL_NO").Str();
    l.more.voucherNo = f("LA_VOUCHER_NO").Str();
    l.more.voucherDate = f("LA_VOUCHER_DATE").Date();
    l.more.refundPaise = f("LA_REFUND_AMT").Paise();
    l.more.receiptNo = f("LA_RECEIPT_NO").Str();
    l.more.receiptDate = f("LA_RECEIPT_DATE").Date();
    l.more.totalCostPaise = f("LA_TOTAL_COST").Paise();
    l.more.residualPaise = f("LA_RESIDUAL_VALUE").Paise();
    l.more.trfCompany = f("LA_TRF_COMPANY").Int();
    l.more.idNo = f("LA_ID").Str();
    l.supplierName = f("SUPPLIER_NAME").Str();
    l.companyName = f("COMPANY_NAME").Str();
    l.locationName = f("LOCATION_NAME").Str();
    l.glDesc = f("GL_DESC").Str();
    l.trfCompanyName = f("TRF_NAME").Str();
    l.trxMainId = f("LA_TRXMAIN_ID").Lng();
    l.fixedAssetId = f("LA_FIXEDASSET_ID").Lng();
    l.enteredBy = f("LA_ENTERED_BY").Str();
    l.enteredDate = f("LA_ENTERED_DATE").DateTime();
    l.updatedBy = f("LA_UPDATED_BY").Str();
    l.updatedDate = f("LA_UPDATED_DATE").DateTime();
    // The recordset still stands on the first row, from which the lease's columns were read, so
    // the first instalment is not skipped.
    for (; !rs.Eof(); rs.MoveNext()) {
        Lease_Instalment i;
        i.number = f("LS_INSTALLMENT_NO").Int();
        i.month = f("LS_MONTH").Date();
        i.dueDate = f("LS_DUE_DATE").Date();
        // Uses the same column order as Set_Parts, and a null part stays empty and does not become
        // zero.
        for (int p = 0; p < kLeaseParts; ++p) i.parts[p] = Optional_Paise(f(kLeasePartColumns[p]));
        i.amountDuePaise = f("LS_AMOUNT_DUE").Paise();
        // Stays empty when no payment amount is stored, which a caller can tell from a payment of
        // zero.
        i.paidPaise = Optional_Paise(f("LS_AMOUNT_PAID"));
        i.paymentDate = f("LS_PAYMENT_DATE").Date();
        i.chequeNo = f("LS_CHQNO").Str();
        i.trxType = f("LS_TRXTYPE").Str();
        i.docNo = f("LS_DOCNO").Str();
        l.rows.push_back(i);
    }
    // In the order of the months themselves: SQLite orders a day past the
    // year 9999 by its text, before every other.
    std::stable_sort(l.rows.begin(), l.rows.end(), [](const Lease_Instalment& a, const Lease_Instalment& b) { return a.month < b.month; });
    return l;
}

} // namespace orv::assets
