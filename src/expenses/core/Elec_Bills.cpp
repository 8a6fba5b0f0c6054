/*
 * Turns an electricity bill into table rows and, once it is confirmed, into a two-line journal.
 * Kind describes the bill's tables and messages to the shared held-bill functions, and finding,
 * saving, confirming, cancelling and reversing all hand it on; only the bill's own columns and
 * journal lines are worked out here. A save writes the header before the charges, because the
 * charges row is keyed by the header's id. Confirming takes a bill id and reads the stored row, so
 * edits on a form count only after a save.
 */
#include "expenses/core/Elec_Bills.h"

#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

#include <QLocale>

namespace orv::expenses {

using orv::db::Row;

// A charge's place here is also its place in Elec_Bill::chargesPaise: the save pairs the two by
// index alone, so entry 0 goes to ED_KWH_CHARGES and entry 14 to ED_ROUND_OFF. Moving a row means
// moving the amounts filled in by callers too. With fewer rows than Elec_Charge_Count the rest
// would hold null column names.
const std::array<Elec_Charge, Elec_Charge_Count> Elec_Charges{{
    {"KWH Charges", "ED_KWH_CHARGES"},
    {"RKVAH Charges", "ED_RKVAH_CHARGES"},
    {"Demand Charges", "ED_DEMAND_CHARGES"},
    {"Fuel Adjust", "ED_FUEL_ADJUST"},
    {"Electricity Duty", "ED_ELEC_DUTY"},
    {"Meter Rent", "ED_METER_RENT"},
    {"PF Charges", "ED_PF_CHARGE"},
    {"Load Charges", "ED_LOAD_CHARGE"},
    {"Tax", "ED_TAX"},
    {"Other Charges", "ED_OTHER_CHARGES"},
    {"Discount", "ED_DISCOUNT"},
    {"Other Credit", "ED_OTHER_CREDIT"},
    {"Standby Charges", "ED_STANDBY_CHARGES"},
    {"Expensive Power Charges", "ED_EXP_POWER_CHARGES"},
    {"Round Off", "ED_ROUND_OFF"},
}};

namespace {
constexpr int Jv_Elec_Bill = 18;

// An invalid date becomes an empty QVariant, so the column is written as NULL.
QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
// The C locale keeps month names English whatever the user's settings, as in 10-May-2024; an
// invalid date gives empty text.
QString Dmy(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

// A saved bill is rewritten while it has no journal, even once cancelled on hold.
const Held_Bill_Kind Kind{
    .header = QStringLiteral("ZB_ELEC_BILLS_HEADER"),
    .prefix = QStringLiteral("EH_"),
    .openKey = QStringLiteral("EH_METER_ID"),
    .lines = {{QStringLiteral("ZB_ELEC_BILLS_DETAILS"), QStringLiteral("ED_ID")}},
    .rewriteHeldOnly = false,
    .reversalPeriodCheck = true,
    .notHeld = Elec_Bill_Changed_Message(),
    .notConfirmed = Elec_Bill_Changed_Message(),
    .settled = Elec_Bill_Changed_Message(),
};
} // namespace

// Builds its text on each call and reads no other static, so Kind can call it while the statics
// above are being initialised.
QString Elec_Bill_Changed_Message() { return QStringLiteral("Bill has been changed by another user, reload it"); }

qint64 Find_Open_Elec_Bill(qint64 meterId, const QString& billNo) {
    return Find_Open_Bill(orv::db::Shared(), Kind, meterId, billNo);
}

qint64 Save_Elec_Bill(const Elec_Bill& b) {
    return Save_In_Transaction(orv::db::Shared(), [&b](orv::db::Connection& c) { return Save_Elec_Bill(c, b); });
}

// The header row is filled in two steps: columns that any save may change come first, and those
// fixed at creation are added only for a new bill.
qint64 Save_Elec_Bill(orv::db::Connection& c, const Elec_Bill& b) {
    Row r(Kind.header);
    // Unlike a telephone bill's, the number may be corrected until the bill has a journal.
    r.Set({{"EH_BILL_NO", b.billNo.trimmed()},
           {"EH_BILL_DATE", Date_Or_Null(b.billDate)},
           {"EH_PERIOD_FROM", Date_Or_Null(b.periodFrom)},
           {"EH_PERIOD_TO", Date_Or_Null(b.periodTo)},
           {"EH_DUE_DATE", Date_Or_Null(b.dueDate)},
           {"EH_PAYTO", b.payTo},
           {"EH_INWARD_NO", b.inwardNo ? QVariant(b.inwardNo) : QVariant()}});
    // Units are held in hundredths like money, so the paise setter serves for them as well:
    // 1234.50 units arrive as 123450.
    r.Set_Paise(QStringLiteral("EH_KWH_CONSUMED"), b.kwhUnits);
    r.Set_Paise(QStringLiteral("EH_RKVAH_COMSUMED"), b.rkvahUnits);
    r.Set_Paise(QStringLiteral("EH_BILL_NET_AMOUNT"), b.netPaise);
    r.Set_Paise(QStringLiteral("EH_ARREARS_BF"), b.arrearsPaise);
    r.Set_Paise(QStringLiteral("EH_LATE_AMOUNT"), b.latePaise);
    qint64 id = b.id;
    if (id == 0) {
        // Meter, authority and GL codes are written only here. A later save leaves the stored ones
        // alone, even if the caller's Elec_Bill carries different values.
        r.Set({{"EH_METER_NO", b.meterNo}, {"EH_CRGL_CODE", b.crGlCode}, {"EH_EXPGL_CODE", b.expGlCode}});
        id = Insert_New_Bill(c, Kind, r, b.authority, b.meterId, b.billNo);
    } else {
        Rewrite_Bill(c, Kind, r, id);
    }
    // Reached by new and rewritten bills alike, always as an insert, so a rewritten bill's earlier
    // charges row must be gone by now or the bill would have two.
    Row d(QStringLiteral("ZB_ELEC_BILLS_DETAILS"));
    d.Set(QStringLiteral("ED_ID"), id);
    for (int i = 0; i < Elec_Charge_Count; ++i)
        d.Set_Paise(QLatin1String(Elec_Charges[i].column), b.chargesPaise[i]);
    d.Insert(c);
    return id;
}

qint64 Confirm_Elec_Bill(qint64 billId, const Bill_Run& run) {
    // Company and location come from the meter as it stands at confirmation, while GL codes,
    // authority and amounts come from the bill. A meter changed since the save therefore affects
    // where the journal is charged, but not its accounts.
    Held_Bill_Confirmation cf(Kind, billId,
                              QStringLiteral("SELECT h.*, m.EM_COMPANY, m.EM_LOCATION FROM ZB_ELEC_BILLS_HEADER h "
                                             "JOIN ZB_ELEC_METERS m ON m.EM_ID = h.EH_METER_ID WHERE h.EH_ID = ?"),
                              QStringLiteral("EM_COMPANY"));
    const orv::db::Recordset& bill = cf.bill;
    // Taken before the lines are built, since both carry the same document number.
    const orv::doc::Doc_No docNo = cf.Number(run.year);
    const QString authority = bill["EH_AUTHORITY"].Str();
    const QString narration =
        (QStringLiteral("Elec. Expenses For Meter No. ") + bill["EH_METER_NO"].Str() + QStringLiteral("\r\n") +
         QStringLiteral(" For The Period From ") + Dmy(bill["EH_PERIOD_FROM"].Date()) + QStringLiteral(" To ") +
         Dmy(bill["EH_PERIOD_TO"].Date()) + QStringLiteral("\r\n") + QStringLiteral(" Against Bill No ") +
         bill["EH_BILL_NO"].Str().trimmed() + QStringLiteral(" Dated ") + Dmy(bill["EH_BILL_DATE"].Date()) +
         QStringLiteral("\r\n") + QStringLiteral(" Authority : ") + Get_Supplier_Name(authority) +
         QStringLiteral(" KWH Units : ") + orv::money::PlainPaiseText(bill["EH_KWH_CONSUMED"].Paise()))
            .trimmed();
    // The sign of the net chooses the sides, and the lines carry the amount without it. A net of
    // 50000 paise credits the payable GL and debits the expense GL with 50000; a net of -50000
    // debits the payable and credits the expense with 50000. Zero counts as positive.
    const qint64 net = bill["EH_BILL_NET_AMOUNT"].Paise();
    const QString creditSide = net >= 0 ? QStringLiteral("C") : QStringLiteral("D");
    const QString debitSide = net >= 0 ? QStringLiteral("D") : QStringLiteral("C");
    const QString payTo = bill["EH_PAYTO"].Str().trimmed();
    // Only the payable line names the authority as its party; the expense line leaves both party
    // columns NULL.
    const struct { int sr; QString gl; QString side; bool party; } lines[] = {
        {1, bill["EH_CRGL_CODE"].Str(), creditSide, true},
        {2, bill["EH_EXPGL_CODE"].Str(), debitSide, false},
    };
    for (const auto& l : lines) {
        Row t(QStringLiteral("ZB_FIN_TRXMAIN"));
        t.Set({{"TM_TRXID", cf.trxId}, {"TM_SRNO", l.sr}, {"TM_YEAR", run.year}, {"TM_SRC_COMPANY", cf.company},
               {"TM_TRXTYPE", cf.trxType}, {"TM_DOCNO", docNo}, {"TM_PERIOD", run.period}, {"TM_SUPL_NO", run.suplNo},
               {"TM_DOCDATE", run.docDate}, {"TM_DUEDATE", Date_Or_Null(bill["EH_DUE_DATE"].Date())},
               {"TM_CHARGE_COMPANY", cf.company}, {"TM_CHARGE_LOC", bill["EM_LOCATION"].Value},
               {"TM_GLCODE", l.gl},
               {"TM_PARTYTYPE", l.party ? QVariant(QStringLiteral("S")) : QVariant()},
               {"TM_PARTYCODE", l.party ? QVariant(authority) : QVariant()},
               {"TM_DRCR_FLG", l.side}, {"TM_PARTICULARS", narration}, {"TM_LINK_TRXID", cf.trxId},
               {"TM_LINK_SRNO", l.sr}, {"TM_ENTERED_BY", cf.user}, {"TM_ENTRYDATE", cf.now}, {"TM_JVTRX", Jv_Elec_Bill},
               {"TM_DEAL_TYPE", Get_GL_Activity(l.gl, QString())}, {"TM_PAYTO", payTo}});
        t.Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), net < 0 ? -net : net);
        t.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), net < 0 ? -net : net);
        t.Insert(cf.c);
    }
    // Finish has to follow the loop, as both journal lines must be in place before the journal is
    // completed.
    return cf.Finish(run, docNo).value();
}

void Cancel_Held_Elec_Bill(qint64 billId) { Cancel_Held_Bill(Kind, billId); }

Bill_Reversal Reverse_Elec_Bill(qint64 billId, const QString& reason, const Bill_Run& run) {
    return Reverse_Held_Bill(Kind, billId, reason, run);
}

} // namespace orv::expenses
