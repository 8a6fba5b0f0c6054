/*
 * Saves telephone bills and turns a held one into a posted journal, leaving the shared life cycle
 * to the Held_Bills functions, which are steered by the constant Kind. A save stores the header
 * with its totals, then the charge lines and the employee recoveries under the header's id. A
 * confirmation works from the stored rows alone: it locks the bill, builds and balances the
 * journal lines in memory, draws a number, writes the lines and the GST item, and lets Finish post
 * and commit. Amounts are handled in paise throughout, except in the GST item, which has its own
 * unit.
 */
#include "expenses/core/Tel_Bills.h"

#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "documents/core/Ledger_Line.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "tax/core/Gst_Items.h"

#include <QLocale>

namespace orv::expenses {

using orv::db::Row;

namespace {
constexpr int Jv_Tel_Bill = 17;

QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant Text_Or_Null(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
QString Dmy(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }
// Readings and calls: hundredths as a NUMERIC(18,2).
QVariant Hundredths(qint64 value) { return orv::money::DbAmount(value); }
// A rate as typed, its decimals as typed; none is null.
QVariant Rate(const std::optional<orv::money::Figure>& rate) {
    return rate ? QVariant(orv::typed::Figure_Text(*rate)) : QVariant();
}

// The members not named here keep their defaults, so a bill may be rewritten only while on hold
// and a reversal's period is not compared with the journal's. Both line tables must be listed,
// because Rewrite_Bill deletes the old lines through this list before Save_Tel_Bill inserts the
// new ones.
const Held_Bill_Kind Kind{
    .header = QStringLiteral("ZB_TEL_BILLS_HEADER"),
    .prefix = QStringLiteral("BH_"),
    .openKey = QStringLiteral("BH_AUTHORITY"),
    .lines = {{QStringLiteral("ZB_TEL_BILLS_DETAILS"), QStringLiteral("BD_ID")},
              {QStringLiteral("ZB_TEL_BILLS_RECOVERY"), QStringLiteral("BR_ID")}},
    .periodMain = true,
    .gstItems = true,
    .notHeld = Tel_Bill_Not_Held_Message(),
    .notConfirmed = QStringLiteral("Bill is no longer confirmed"),
    .settled = QStringLiteral("Payment is already made, cannot Cancel"),
    // Reversed by another user meanwhile: said as the bill form says it.
    .reversedMeanwhile = QStringLiteral("Voucher already reversed."),
};
} // namespace

QString Tel_Bill_Not_Held_Message() { return QStringLiteral("Bill is no longer on hold"); }

qint64 Tel_Recovery_Total(const Tel_Bill& b) {
    qint64 sum = 0;
    for (const Tel_Recovery& r : b.recoveries) sum += r.paise;
    return sum;
}

// What the company itself bears: charge lines of 1,000.00 with recoveries of 200.00 give 800.00.
// The result turns negative when the recoveries exceed the charges, which Confirm_Tel_Bill handles
// by posting to the credit side. Deposit and GST are not part of it.
qint64 Tel_Expense_Total(const Tel_Bill& b) {
    qint64 sum = 0;
    for (const Tel_Bill_Line& l : b.lines) sum += l.paise;
    return sum - Tel_Recovery_Total(b);
}

qint64 Find_Open_Tel_Bill(const QString& authority, const QString& billNo) {
    return Find_Open_Bill(orv::db::Shared(), Kind, authority, billNo);
}

// Takes the bill whose period ends last, leaving out cancelled ones; among bills ending on the
// same day the lowest id wins. A null reading comes back as empty text, which keeps it apart from
// a reading of zero.
std::optional<Tel_Previous_Bill> Previous_Tel_Bill(qint64 telId) {
    orv::db::Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral("SELECT BH_BILL_DATE, BH_DUE_DATE, BH_CURR_READING, BH_PERIOD_TO FROM ZB_TEL_BILLS_HEADER "
                           "WHERE BH_TEL_ID = ? AND BH_STATUS <> 'C' ORDER BY BH_PERIOD_TO DESC, BH_ID"),
            {telId});
    if (rs.RecordCount() == 0) return std::nullopt;
    return Tel_Previous_Bill{rs["BH_BILL_DATE"].Date(), rs["BH_DUE_DATE"].Date(), rs["BH_PERIOD_TO"].Date(),
                             rs["BH_CURR_READING"].IsNull() ? QString()
                                                             : orv::money::PlainPaiseText(rs["BH_CURR_READING"].Paise())};
}

qint64 Save_Tel_Bill(const Tel_Bill& b) {
    return Save_In_Transaction(orv::db::Shared(), [&b](orv::db::Connection& c) { return Save_Tel_Bill(c, b); });
}

// The header goes first because it yields the id the lines are stored under. Nothing is committed
// here, so the caller's transaction decides whether header and lines are kept together.
qint64 Save_Tel_Bill(orv::db::Connection& c, const Tel_Bill& b) {
    const qint64 recovery = Tel_Recovery_Total(b);
    Row r(Kind.header);
    // Authority and bill number are not among these columns: Insert_New_Bill adds them for a new
    // bill, and a rewrite leaves them as stored.
    r.Set({{"BH_BILL_DATE", Date_Or_Null(b.billDate)},
           {"BH_TEL_NO", b.telNo},
           {"BH_PERIOD_FROM", Date_Or_Null(b.periodFrom)},
           {"BH_PERIOD_TO", Date_Or_Null(b.periodTo)},
           {"BH_DUE_DATE", Date_Or_Null(b.dueDate)},
           {"BH_PREV_READING", Hundredths(b.prevReading)},
           {"BH_CURR_READING", Hundredths(b.currReading)},
           {"BH_METERED_CALLS", Hundredths(b.meteredCalls)},
           {"BH_FREE_CALLS", Hundredths(b.freeCalls)},
           {"BH_CHARGED_CALLS", Hundredths(b.chargedCalls)},
           {"BH_CRGL_CODE", b.crGl},
           {"BH_EXPGL_CODE", b.expGl},
           {"BH_RECOVERYGL_CODE", b.recGl},
           {"BH_TEL_ID", b.telId ? QVariant(b.telId) : QVariant()},
           {"BH_COMPANY", b.company},
           {"BH_EMPLOYEE", b.employee},
           {"BH_TEAM", b.team},
           {"BH_LOCATION", b.location},
           {"BH_DepositGL_code", b.depGl},
           {"BH_SERVICETAXGL_CODE", b.cgstGl},
           {"BH_PAYTO", b.payTo.trimmed()},
           {"bh_inward_no", b.inwardNo ? QVariant(b.inwardNo) : QVariant()},
           {"BH_EDUCESSGL_CODE", b.sgstGl},
           {"BH_SECCESSGL_CODE", b.igstGl},
           {"BH_HOME_STATE", b.homeState},
           {"BH_Supply_state", b.supplyState},
           {"BH_PARTY_GSTIN", b.gstin},
           {"BH_CGST_PERC", Rate(b.cgstPerc)},
           {"BH_SGST_PERC", Rate(b.sgstPerc)},
           {"BH_IGST_PERC", Rate(b.igstPerc)}});
    r.Set_Paise(QStringLiteral("BH_BILL_AMOUNT"), b.billPaise);
    r.Set_Paise(QStringLiteral("BH_EXP_AMOUNT"), Tel_Expense_Total(b));
    r.Set_Paise(QStringLiteral("BH_RECOVERY_AMOUNT"), recovery);
    r.Set_Paise(QStringLiteral("BH_DEPOSIT_AMOUNT"), b.depositPaise);
    // The service tax, EDUCESS and SECCESS columns carry CGST, SGST and IGST, for the amounts here
    // as for the GL codes above. Confirm_Tel_Bill reads them back by the same pairing, so the two
    // must change together.
    r.Set_Paise(QStringLiteral("BH_SERVICETAX_AMOUNT"), b.cgstPaise);
    r.Set_Paise(QStringLiteral("BH_EDUCESS_AMOUNT"), b.sgstPaise);
    r.Set_Paise(QStringLiteral("BH_SECCESS_AMOUNT"), b.igstPaise);
    qint64 id = b.id;
    // Id 0 marks a new bill. Telephone type and limit are set only in this branch, so a later
    // rewrite does not touch them.
    if (id == 0) {
        r.Set(QStringLiteral("BH_TEL_TYPE"), QStringLiteral("T"));
        r.Set_Paise(QStringLiteral("BH_LIMIT"), b.limitPaise);
        // The authority is passed twice: once as the bill's authority and once as the value of the
        // kind's openKey, which is BH_AUTHORITY here.
        id = Insert_New_Bill(c, Kind, r, b.authority, b.authority, b.billNo);
    } else {
        Rewrite_Bill(c, Kind, r, id);
    }
    int sr = 0;
    for (const Tel_Bill_Line& l : b.lines) {
        if (l.paise == 0) continue;
        Row d(QStringLiteral("ZB_TEL_BILLS_DETAILS"));
        d.Set({{"BD_ID", id}, {"BD_SRNO", ++sr}, {"BD_CHARGE_TYPE", l.chargeType},
               {"BD_CHARGE_NAME", l.chargeName.trimmed()}, {"BD_FROM_DATE", Date_Or_Null(l.from)},
               {"BD_TO_DATE", Date_Or_Null(l.to)}});
        d.Set_Paise(QStringLiteral("BD_AMOUNT"), l.paise);
        d.Insert(c);
    }
    // Recoveries are numbered from 1 on their own, and unlike the charge lines those of zero are
    // stored too.
    sr = 0;
    for (const Tel_Recovery& rc : b.recoveries) {
        Row d(QStringLiteral("ZB_TEL_BILLS_RECOVERY"));
        d.Set({{"BR_ID", id}, {"BR_SRNO", ++sr}, {"BR_EMPLOYEE", rc.employee}, {"BR_TELEPHONE", Text_Or_Null(rc.telephone)}});
        d.Set_Paise(QStringLiteral("BR_AMOUNT"), rc.paise);
        d.Insert(c);
    }
    return id;
}

// Every refusal in this function is thrown before the first journal row is inserted, and nothing
// lasts until Finish commits. The form's data is not used: amounts, GL codes and texts come from
// the locked header and the stored recoveries.
qint64 Confirm_Tel_Bill(qint64 billId, const Bill_Run& run) {
    Held_Bill_Confirmation cf(Kind, billId, QStringLiteral("SELECT * FROM ZB_TEL_BILLS_HEADER WHERE BH_ID = ?"),
                              QStringLiteral("BH_COMPANY"));
    orv::db::Connection& c = cf.c;
    const orv::db::Recordset& bill = cf.bill;
    const int company = cf.company;
    const QString& trxType = cf.trxType;
    const orv::doc::Trx_Id trxId = cf.trxId;

    // The lines, in step order: payable, expense, deposit, the three GST
    // inputs, then one recovery per employee.
    // Each line with the refusal for its GL code missing.
    using orv::entry::Side;
    struct Line { orv::entry::Ledger_Line line; QString missing; };
    const QString authority = bill["BH_AUTHORITY"].Str();
    // Builds a line from values already at hand, as the recoveries need; `line` below wraps it for
    // lines whose GL code and amount each come from a header column.
    const auto typed = [](int sr, const QString& gl, qint64 paise, Side side, const QString& partyType,
                          const QString& partyCode, const QString& missing) {
        Line l{{}, missing};
        l.line.srNo = sr;
        l.line.glCode = gl;
        l.line.amount = paise;
        l.line.side = side;
        l.line.partyType = partyType;
        l.line.partyCode = partyCode;
        return l;
    };
    const auto line = [&](int sr, const char* gl, const char* amount, Side side, bool party, const char* missing) {
        return typed(sr, bill[QLatin1String(gl)].Str(), bill[QLatin1String(amount)].Paise(), side,
                     party ? QStringLiteral("S") : QString(), party ? authority : QString(), QLatin1String(missing));
    };
    // All but the expense line carry the authority as supplier party. The one credit is the whole
    // bill; the debits below and the recoveries must add up to it.
    std::vector<Line> lines{
        line(1, "BH_CRGL_CODE", "BH_BILL_AMOUNT", Side::Cr, true, "Payable GL code not defined for Authority"),
        line(2, "BH_EXPGL_CODE", "BH_EXP_AMOUNT", Side::Dr, false, "Expense GL code not defined for Authority"),
        line(3, "BH_DepositGL_code", "BH_DEPOSIT_AMOUNT", Side::Dr, true, "Deposit GL code not defined for Authority"),
        line(4, "BH_SERVICETAXGL_CODE", "BH_SERVICETAX_AMOUNT", Side::Dr, true, "CGST GLCode not defined, Cannot Proceed"),
        line(5, "BH_EDUCESSGL_CODE", "BH_EDUCESS_AMOUNT", Side::Dr, true, "SGST GLCode not defined, Cannot Proceed"),
        line(6, "BH_SECCESSGL_CODE", "BH_SECCESS_AMOUNT", Side::Dr, true, "IGST GLCode not defined, Cannot Proceed"),
    };
    orv::db::Recordset rec(c);
    // One line per employee however many recoveries are stored: 50.00 and 70.00 for the same
    // employee are posted as 120.00.
    rec.Open(QStringLiteral("SELECT BR_EMPLOYEE, %1 AS AMT FROM ZB_TEL_BILLS_RECOVERY WHERE BR_ID = ? "
                            "GROUP BY BR_EMPLOYEE ORDER BY BR_EMPLOYEE")
                 .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("BR_AMOUNT"))),
             {billId});
    // Starts at 7 because the fixed lines above hold 1 to 6.
    for (int sr = 7; !rec.Eof(); rec.MoveNext(), ++sr)
        lines.push_back(typed(sr, bill["BH_RECOVERYGL_CODE"].Str(), rec["AMT"].Lng(), Side::Dr, QStringLiteral("E"),
                              rec["BR_EMPLOYEE"].Str(), QStringLiteral("Recovery GL code not defined for Authority")));
    qint64 balance = 0;
    for (Line& entry : lines) {
        auto& l = entry.line;
        // An unused line needs no GL code, so a bill without a deposit is not refused for a
        // missing deposit code. The others keep their numbers, leaving a gap where the unused line
        // was.
        if (l.amount == 0) continue;
        if (l.glCode.trimmed().isEmpty()) throw Held_Bill_Refusal(entry.missing);
        // A negative amount goes to the other side.
        if (l.amount < 0) {
            // An expense of -50.00 on the debit side becomes 50.00 on the credit side. The change
            // is made in the stored line, because the posting loop further down uses the same
            // objects.
            l.amount = -l.amount;
            l.side = l.side == Side::Dr ? Side::Cr : Side::Dr;
        }
        balance += l.Debit() - l.Credit();
    }
    // With charges of 1,000.00, CGST and SGST of 90.00 each and recoveries of 200.00, the debits
    // are 800.00 + 90.00 + 90.00 + 200.00 = 1,180.00, so the bill amount must be 1,180.00. Since
    // recoveries only move cost out of the expense, the rule comes down to bill = charges +
    // deposit + GST.
    if (balance != 0) throw Held_Bill_Refusal(QStringLiteral("Debit Credit doesnot match"));

    // Drawn after the checks above, so a bill they refuse never reaches the barrel row, which
    // stays locked until the transaction ends.
    const orv::doc::Doc_No docNo = cf.Number(run.year);
    const qint64 limit = bill["BH_LIMIT"].Paise();
    const QString telNo = bill["BH_TEL_NO"].Str();
    const QString billNo = bill["BH_BILL_NO"].Str().trimmed();
    const QDate billDate = bill["BH_BILL_DATE"].Date();
    // A single text of several lines, shared by all journal lines; a stored limit of 0 reads as
    // "No Limit".
    const QString narration =
        QStringLiteral("Tel Expenses For Tel No. ") + telNo + QStringLiteral(" Duedt:") +
        QLocale::c().toString(bill["BH_DUE_DATE"].Date(), QStringLiteral("dd/MM/yy")) + QStringLiteral("\r\n") +
        QStringLiteral(" For The Period From ") + Dmy(bill["BH_PERIOD_FROM"].Date()) + QStringLiteral(" To ") +
        Dmy(bill["BH_PERIOD_TO"].Date()) + QStringLiteral("\r\n") + QStringLiteral(" Against Bill No ") + billNo +
        QStringLiteral(" Dated ") + Dmy(billDate) + QStringLiteral("\r\n") +
        (limit == 0 ? QStringLiteral("No Limit") : QStringLiteral("Limit = ") + orv::money::PlainPaiseText(limit));
    const QDateTime& now = cf.now;
    const QString& user = cf.user;
    const QString team = bill["BH_TEAM"].Str();
    const QString dealType = Get_Team_Ref(team);
    for (Line& entry : lines) {
        auto& l = entry.line;
        if (l.amount == 0) continue;
        // Every line carries the bill's charge, narration and telephone.
        l.particulars = narration;
        l.location = bill["BH_LOCATION"].Str();
        l.team = bill["BH_TEAM"].Str();
        l.employee = bill["BH_EMPLOYEE"].Str();
        l.telMobile = telNo;
        l.dealType = dealType;
        Row t(QStringLiteral("ZB_FIN_TRXMAIN"));
        orv::entry::Fill_Row(l, t);
        // Adds what belongs to the document rather than to the single line. The link columns point
        // at the line itself, with its own journal id and line number.
        t.Set({{"TM_TRXID", trxId}, {"TM_SRNO", l.srNo}, {"TM_YEAR", run.year}, {"TM_SRC_COMPANY", company},
               {"TM_TRXTYPE", trxType}, {"TM_DOCNO", docNo}, {"TM_PERIOD", run.period}, {"TM_SUPL_NO", run.suplNo},
               {"TM_DOCDATE", run.docDate}, {"TM_DUEDATE", Date_Or_Null(bill["BH_DUE_DATE"].Date())},
               {"TM_CHARGE_COMPANY", company}, {"TM_LINK_TRXID", trxId}, {"TM_LINK_SRNO", l.srNo},
               {"TM_ENTERED_BY", user}, {"TM_ENTRYDATE", now}, {"TM_JVTRX", Jv_Tel_Bill}, {"TM_BILLNO", billNo},
               {"TM_BILLDATE", Date_Or_Null(billDate)}, {"TM_PAYTO", bill["BH_PAYTO"].Value}});
        t.Insert(c);
    }
    // The bill's one GST item: telecommunication services, full input credit.
    orv::tax::Gst_Doc_Header gh{company, run.year, trxType, docNo, run.docDate, 15};
    orv::tax::Gst_Item item;
    item.srNo = 1;
    item.gstSupplyType = QStringLiteral("G");
    item.partyType = QStringLiteral("S");
    item.partyCode = authority;
    item.partyGstin = bill["BH_PARTY_GSTIN"].Str();
    item.billNo = billNo;
    item.billDate = billDate;
    item.homeState = bill["BH_HOME_STATE"].Str();
    item.partyState = bill["BH_Supply_state"].Str();
    item.supplyKind = QStringLiteral("S");
    item.code = QStringLiteral("9984");
    item.description = QStringLiteral("Telecommunications, broadcasting and information supply services");
    // One service at the bill's expense, in the millionths the item keeps.
    item.qty = orv::tax::kGstAmountUnit;
    const qint64 expense = bill["BH_EXP_AMOUNT"].Paise();
    // With a quantity of one and no discount, rate, taxable value and total are the same figure:
    // the header's expense, from which the recoveries are already taken off.
    item.rate = orv::tax::Gst_Amount_Of_Paise(expense);
    item.total = item.taxable = orv::tax::Gst_Amount_Of_Paise(expense);
    item.discount = 0;
    // The percentages are the ones stored with the bill, and the tax amounts below are taken from
    // the header as well; neither is worked out from the other here.
    item.cgstRate = bill["BH_CGST_PERC"].Figure();
    item.sgstRate = bill["BH_SGST_PERC"].Figure();
    item.igstRate = bill["BH_IGST_PERC"].Figure();
    item.cgstAmt = orv::tax::Gst_Amount_Of_Paise(bill["BH_SERVICETAX_AMOUNT"].Paise());
    item.sgstAmt = orv::tax::Gst_Amount_Of_Paise(bill["BH_EDUCESS_AMOUNT"].Paise());
    item.igstAmt = orv::tax::Gst_Amount_Of_Paise(bill["BH_SECCESS_AMOUNT"].Paise());
    item.netAmt = orv::tax::Gst_Amount_Of_Paise(bill["BH_BILL_AMOUNT"].Paise());
    item.inputCredit = QStringLiteral("Y");
    item.inputType = QStringLiteral("I");
    item.creditPercent = QStringLiteral("F");
    // Stored under the journal's id, and before Finish, whose commit ends the transaction they
    // share.
    orv::tax::Replace_Gst_Items(c, trxId.value(), gh, {item});
    return cf.Finish(run, docNo).value();
}

void Cancel_Held_Tel_Bill(qint64 billId) { Cancel_Held_Bill(Kind, billId); }

// Because Kind sets gstItems, the reversal also deletes the GST item that Confirm_Tel_Bill stored
// for the journal.
Bill_Reversal Reverse_Tel_Bill(qint64 billId, const QString& reason, const Bill_Run& run) {
    return Reverse_Held_Bill(Kind, billId, reason, run);
}

} // namespace orv::expenses
