#include "expenses/core/Elec_Bills.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "documents/core/Jv_Doc.h"
#include "expenses/core/Inward_Bills.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

#include <QLocale>

namespace orv::expenses {

using orv::db::Row;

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
const QString kHeader = QStringLiteral("ZB_ELEC_BILLS_HEADER");
constexpr int Jv_Elec_Bill = 18;
constexpr long Err_No_Barrel = -2147221504;  // Get_Next_Doc_No: no barrel for the year

QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QString Dmy(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }
qint64 Units(const QString& text) { return orv::money::LeadingPaise(text.trimmed()).value_or(0); }
} // namespace

QString Elec_Bill_Status_Text(const QString& status) {
    if (status == QLatin1String("H")) return QStringLiteral("Hold");
    if (status == QLatin1String("F")) return QStringLiteral("Confirm");
    return QStringLiteral("Cancel");
}

QString Elec_Bill_Changed_Message() { return QStringLiteral("Bill has been changed by another user, reload it"); }

QString No_Bill_Journal_Type_Message() { return QStringLiteral("Transaction Type Of Computer Generated JV Not Defined"); }

std::optional<double> Next_Bill_Journal_No(const QString& year, int company, const QString& trxType) {
    // The barrel row is locked by its own read until the journal commits.
    try {
        return Get_Next_Doc_No(year, QString::number(company), trxType);
    } catch (const orv::db::DbError& e) {
        if (e.Number != Err_No_Barrel) throw;
    }
    return std::nullopt;
}

QString No_Bill_Journal_Barrel_Message(const QString& year) {
    return QStringLiteral("Document Barrel For Computer Generated JV For Year ") + year + QStringLiteral(" Not Defined");
}

orv::jv::Jv_Reversal_Run Bill_Reversal_Run(const Elec_Run& run) {
    orv::jv::Jv_Reversal_Run r;
    r.year = run.year;
    r.period = run.period;
    r.suplNo = run.suplNo;
    r.periodStart = run.periodStart;
    r.periodEnd = run.periodEnd;
    r.docDate = run.docDate;
    r.narration = QStringLiteral("Reversal of Bank Voucher ");
    r.jvTrx = 11;
    return r;
}

static qint64 Find_Open(orv::db::Connection& c, qint64 meterId, const QString& billNo) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EH_ID FROM ZB_ELEC_BILLS_HEADER WHERE EH_METER_ID = ? AND EH_BILL_NO = ? "
                           "AND EH_STATUS <> 'C' ORDER BY EH_ID"),
            {meterId, billNo.trimmed()});
    return rs.RecordCount() ? rs[0].Lng() : 0;
}

qint64 Find_Open_Elec_Bill(qint64 meterId, const QString& billNo) {
    return Find_Open(orv::db::Shared(), meterId, billNo);
}

qint64 Save_Elec_Bill(const Elec_Bill& b) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    const qint64 id = Save_Elec_Bill(c, b);
    trx.Commit();
    return id;
}

qint64 Save_Elec_Bill(orv::db::Connection& c, const Elec_Bill& b) {
    Row r(kHeader);
    r.Set({{"EH_BILL_NO", b.billNo.trimmed()},
           {"EH_BILL_DATE", Date_Or_Null(b.billDate)},
           {"EH_PERIOD_FROM", Date_Or_Null(b.periodFrom)},
           {"EH_PERIOD_TO", Date_Or_Null(b.periodTo)},
           {"EH_DUE_DATE", Date_Or_Null(b.dueDate)},
           {"EH_PAYTO", b.payTo},
           {"EH_INWARD_NO", b.inwardNo ? QVariant(b.inwardNo) : QVariant()}});
    r.Set_Paise(QStringLiteral("EH_KWH_CONSUMED"), Units(b.kwhUnits));
    r.Set_Paise(QStringLiteral("EH_RKVAH_COMSUMED"), Units(b.rkvahUnits));
    r.Set_Paise(QStringLiteral("EH_BILL_NET_AMOUNT"), b.netPaise);
    r.Set_Paise(QStringLiteral("EH_ARREARS_BF"), b.arrearsPaise);
    r.Set_Paise(QStringLiteral("EH_LATE_AMOUNT"), b.latePaise);
    qint64 id = b.id;
    if (id == 0) {
        c.LockTableForWrite(kHeader);
        // Another user may have saved this bill since the form looked.
        if (const qint64 existing = Find_Open(c, b.meterId, b.billNo))
            throw Elec_Bill_Refusal(QStringLiteral("Bill already exists"), existing);
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT MAX(EH_ID) FROM ZB_ELEC_BILLS_HEADER"));
        id = (rs.RecordCount() && !rs[0].IsNull() ? rs[0].Lng() : 0) + 1;
        r.Set({{"EH_ID", id},
               {"EH_AUTHORITY", b.authority},
               {"EH_METER_ID", b.meterId},
               {"EH_METER_NO", b.meterNo},
               {"EH_CRGL_CODE", b.crGlCode},
               {"EH_EXPGL_CODE", b.expGlCode},
               {"EH_ENTERED_BY", g_UserShortName},
               {"EH_ENTERED_DATE", c.ServerNow()}});
        r.Insert(c);
    } else {
        // A bill confirmed meanwhile keeps what its journal says.
        if (r.Update_Any(c, QStringLiteral("EH_ID = ? AND EH_TRXID_MAIN IS NULL"), {id}) != 1)
            throw Elec_Bill_Refusal(Elec_Bill_Changed_Message());
        c.Execute(QStringLiteral("DELETE FROM ZB_ELEC_BILLS_DETAILS WHERE ED_ID = ?"), {id});
    }
    Row d(QStringLiteral("ZB_ELEC_BILLS_DETAILS"));
    d.Set(QStringLiteral("ED_ID"), id);
    for (int i = 0; i < Elec_Charge_Count; ++i)
        d.Set_Paise(QLatin1String(Elec_Charges[i].column), b.chargesPaise[i]);
    d.Insert(c);
    return id;
}

qint32 Confirm_Elec_Bill(qint64 billId, const Elec_Run& run) {
    auto& c = orv::db::Shared();
    const qint32 trxId = Get_Next_Trx_Id();
    orv::db::Transaction trx(c);
    orv::db::Recordset bill(c);
    bill.Open(QStringLiteral("SELECT h.*, m.EM_COMPANY, m.EM_LOCATION FROM ZB_ELEC_BILLS_HEADER h "
                             "JOIN ZB_ELEC_METERS m ON m.EM_ID = h.EH_METER_ID WHERE h.EH_ID = ?") +
                  c.ForUpdate(),
              {billId});
    if (bill.RecordCount() == 0 || bill["EH_STATUS"].Str() != QLatin1String("H") || !bill["EH_TRXID_MAIN"].IsNull())
        throw Elec_Bill_Refusal(Elec_Bill_Changed_Message());
    const int company = bill["EM_COMPANY"].Int();
    const QString trxType = Generated_Jv_Type(c, company);
    if (trxType.isEmpty()) throw Elec_Bill_Refusal(No_Bill_Journal_Type_Message());
    const std::optional<double> next = Next_Bill_Journal_No(run.year, company, trxType);
    if (!next) throw Elec_Bill_Refusal(No_Bill_Journal_Barrel_Message(run.year));
    const double docNo = *next;
    const QString authority = bill["EH_AUTHORITY"].Str();
    const QString narration =
        (QStringLiteral("Elec. Expenses For Meter No. ") + bill["EH_METER_NO"].Str() + QStringLiteral("\r\n") +
         QStringLiteral(" For The Period From ") + Dmy(bill["EH_PERIOD_FROM"].Date()) + QStringLiteral(" To ") +
         Dmy(bill["EH_PERIOD_TO"].Date()) + QStringLiteral("\r\n") + QStringLiteral(" Against Bill No ") +
         bill["EH_BILL_NO"].Str().trimmed() + QStringLiteral(" Dated ") + Dmy(bill["EH_BILL_DATE"].Date()) +
         QStringLiteral("\r\n") + QStringLiteral(" Authority : ") + Get_Supplier_Name(authority) +
         QStringLiteral(" KWH Units : ") + orv::money::PlainPaiseText(bill["EH_KWH_CONSUMED"].Paise()))
            .trimmed();
    const qint64 net = bill["EH_BILL_NET_AMOUNT"].Paise();
    const QString creditSide = net >= 0 ? QStringLiteral("C") : QStringLiteral("D");
    const QString debitSide = net >= 0 ? QStringLiteral("D") : QStringLiteral("C");
    const QDateTime now = c.ServerNow();
    const QString user = g_UserShortName.trimmed();
    const QString payTo = bill["EH_PAYTO"].Str().trimmed();
    const struct { int sr; QString gl; QString side; bool party; } lines[] = {
        {1, bill["EH_CRGL_CODE"].Str(), creditSide, true},
        {2, bill["EH_EXPGL_CODE"].Str(), debitSide, false},
    };
    for (const auto& l : lines) {
        Row t(QStringLiteral("ZB_FIN_TRXMAIN"));
        t.Set({{"TM_TRXID", trxId}, {"TM_SRNO", l.sr}, {"TM_YEAR", run.year}, {"TM_SRC_COMPANY", company},
               {"TM_TRXTYPE", trxType}, {"TM_DOCNO", docNo}, {"TM_PERIOD", run.period}, {"TM_SUPL_NO", run.suplNo},
               {"TM_DOCDATE", run.docDate}, {"TM_DUEDATE", Date_Or_Null(bill["EH_DUE_DATE"].Date())},
               {"TM_CHARGE_COMPANY", company}, {"TM_CHARGE_LOC", bill["EM_LOCATION"].Value},
               {"TM_GLCODE", l.gl},
               {"TM_PARTYTYPE", l.party ? QVariant(QStringLiteral("S")) : QVariant()},
               {"TM_PARTYCODE", l.party ? QVariant(authority) : QVariant()},
               {"TM_DRCR_FLG", l.side}, {"TM_PARTICULARS", narration}, {"TM_LINK_TRXID", trxId},
               {"TM_LINK_SRNO", l.sr}, {"TM_ENTERED_BY", user}, {"TM_ENTRYDATE", now}, {"TM_JVTRX", Jv_Elec_Bill},
               {"TM_DEAL_TYPE", Get_GL_Activity(l.gl, QString())}, {"TM_PAYTO", payTo}});
        t.Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), net < 0 ? -net : net);
        t.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), net < 0 ? -net : net);
        t.Insert(c);
    }
    Row h(kHeader);
    h.Set({{"EH_TRXID_MAIN", trxId}, {"EH_CONFIRMED_BY", user}, {"EH_CONFIRMED_DATE", now}, {"EH_STATUS", "F"}});
    if (h.Update_Any(c, QStringLiteral("EH_ID = ? AND EH_STATUS = 'H' AND EH_TRXID_MAIN IS NULL"), {billId}) != 1)
        throw Elec_Bill_Refusal(Elec_Bill_Changed_Message());
    if (!bill["EH_INWARD_NO"].IsNull())
        Book_Inward_Bill(c, bill["EH_INWARD_NO"].Lng(), trxId, company, QStringLiteral("S"), authority,
                         trxType + QLatin1Char('/') + QString::number(static_cast<qint64>(docNo)), run.docDate);
    Post_Doc_In_Save(trxId);
    trx.Commit();
    return trxId;
}

void Cancel_Held_Elec_Bill(qint64 billId) {
    auto& c = orv::db::Shared();
    orv::db::Transaction trx(c);
    Row h(kHeader);
    h.Set(QStringLiteral("EH_STATUS"), QStringLiteral("C"));
    if (h.Update_Any(c, QStringLiteral("EH_ID = ? AND EH_STATUS = 'H' AND EH_TRXID_MAIN IS NULL"), {billId}) != 1)
        throw Elec_Bill_Refusal(Elec_Bill_Changed_Message());
    trx.Commit();
}

bool Elec_Journal_Settled(orv::db::Connection& c, qint32 journalId) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_GLCODE, "
                           "SUM(CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_ENTERED ELSE -t.TM_AMOUNT_ENTERED END) AS AMT, "
                           "SUM(CASE WHEN t.TM_BALDRCR_FLG = 'D' THEN COALESCE(t.TM_BALAMT, 0) "
                           "ELSE -COALESCE(t.TM_BALAMT, 0) END) AS BAL "
                           "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_TRXID = ? AND COALESCE(g.GM_PARTY_APPL, 'N') <> 'N' GROUP BY t.TM_GLCODE"),
            {journalId});
    for (; !rs.Eof(); rs.MoveNext())
        if (rs["AMT"].Paise() != rs["BAL"].Paise()) return true;
    return false;
}

Elec_Reversal Reverse_Elec_Bill(qint64 billId, const QString& reason, const Elec_Run& run) {
    auto& c = orv::db::Shared();
    orv::db::Recordset bill(c);
    bill.Open(QStringLiteral("SELECT EH_STATUS, EH_TRXID_MAIN FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = ?"), {billId});
    if (bill.RecordCount() == 0 || bill["EH_STATUS"].Str() != QLatin1String("F") || bill["EH_TRXID_MAIN"].IsNull())
        return {Elec_Bill_Changed_Message()};
    const qint32 journal = bill["EH_TRXID_MAIN"].Int();
    orv::db::Recordset first(c);
    first.Open(QStringLiteral("SELECT TM_PERIOD, TM_STATUS, TM_CHQCLEAR_DATE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? "
                              "ORDER BY TM_SRNO"),
               {journal});
    if (first.RecordCount() == 0) return {};
    if (run.period < first["TM_PERIOD"].Date())
        return {QStringLiteral(" Period cannot be earlier than that of Bank Voucher")};
    if (first["TM_STATUS"].Str() == QLatin1String("R")) return {QStringLiteral("Voucher already reversed.")};
    if (first["TM_CHQCLEAR_DATE"].Date().isValid())
        return {QStringLiteral("Bank Reconcilliation is done, cannot reverse")};

    orv::jv::Jv_Reversal_Run r = Bill_Reversal_Run(run);
    r.alongside = [billId, journal](orv::db::Connection& tc, qint32) {
        // The journal's lines are locked by the reversal; the bill and the
        // settlement are read again under that lock.
        orv::db::Recordset again(tc);
        again.Open(QStringLiteral("SELECT EH_ID FROM ZB_ELEC_BILLS_HEADER WHERE EH_ID = ? AND EH_STATUS = 'F' "
                                  "AND EH_TRXID_MAIN = ?") + tc.ForUpdate(),
                   {billId, journal});
        if (again.RecordCount() != 1 || Elec_Journal_Settled(tc, journal))
            throw Elec_Bill_Refusal(Elec_Bill_Changed_Message());
        Row h(kHeader);
        h.Set(QStringLiteral("EH_STATUS"), QStringLiteral("C"));
        h.Update(tc, QStringLiteral("EH_ID = ? AND EH_TRXID_MAIN = ?"), {billId, journal});
        Release_Inward_Bill(tc, journal);
    };
    Elec_Reversal out;
    try {
        out.message = orv::jv::Reverse_Jv(journal, reason, r, &out.reversalId).text;
    } catch (const Elec_Bill_Refusal& refused) {  // rolled back on its way out
        out.message = refused.text;
        out.reversalId = 0;
    }
    out.reversed = out.reversalId != 0;
    return out;
}

} // namespace orv::expenses
