/*
 * Works out how far the brokerage received on a Form A deal differs from the brokerage due, and
 * books that difference as a balanced journal. Work_Out gives the differences, Build_Lines turns
 * them into four lines on the codes from Read_Gls, and Save_Journal builds those lines afresh and
 * compares them with the grid's before it writes. Read_Gls, Find_Deal and Journal_Booked read
 * through App_Conn(), while Save_Journal inserts through the connection it is given, so its caller
 * must pass the session's connection with a transaction open.
 */
#include "documents/core/Form_A_Reduction.h"
#include "documents/core/Income_Reduction.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"

namespace orv::form_a {

using namespace orv::ui;


QString Plain(qint64 paise) { return orv::money::PlainPaiseText(paise); }

// All amounts are in paise. A deal of 100000 with tax 10200 and net 89800, of which 80000 was
// received, gives tax 10200 x 80000 / 100000 = 8160 and net 71840; the differences are -20000,
// -2040 and -17960. A negative difference means less was received than was due.
std::optional<Figures> Work_Out(qint64 dealVev, qint64 dealStax, qint64 dealNet, qint64 received) {
    // The deal's brokerage is the divisor below, so 0 has to be turned away first.
    if (dealVev <= 0) return std::nullopt;
    // The tax received is at the deal's own ratio of tax to brokerage.
    const std::optional<qint64> stax = orv::money::Mul_Div_Paise(dealStax, received, dealVev, orv::money::Rounding::Half_Even);
    if (!stax) return std::nullopt;
    Figures f;
    f.actStax = *stax;
    // The net is what remains after the rounded tax, so tax and net always add up to the amount
    // received exactly.
    f.actNet = received - f.actStax;
    f.diffVev = received - dealVev;
    f.diffStax = f.actStax - dealStax;
    f.diffNet = f.actNet - dealNet;
    return f;
}

// All four codes are required, staxExpense included, although Build_Lines puts no line on that
// one.
bool Gls::Complete() const {
    return !receivable.isEmpty() && !brokerage.isEmpty() && !serviceTax.isEmpty() && !staxExpense.isEmpty();
}

Gls Read_Gls() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SP_SECA_RECEIVABLE_GL, SP_SECA_BROKERAGE_GL, SP_SECA_SERVICETAX_GL, SP_SECA_STAX_EXP_GL "
                           "FROM ZB_SYSTEM_PARA"));
    Gls g;
    // Without a parameter row the codes stay empty, Complete() is false and Save_Journal refuses.
    if (rs.RecordCount() == 0) return g;
    g.receivable = rs["SP_SECA_RECEIVABLE_GL"].Str().trimmed();
    g.brokerage = rs["SP_SECA_BROKERAGE_GL"].Str().trimmed();
    g.serviceTax = rs["SP_SECA_SERVICETAX_GL"].Str().trimmed();
    g.staxExpense = rs["SP_SECA_STAX_EXP_GL"].Str().trimmed();
    return g;
}

// Amounts are absolute and the sign only picks the side, so each pair balances by itself.
// Differences of -20000 and -2040 give receivable C 20000, brokerage D 20000, brokerage C 2040 and
// service tax D 2040. Save_Journal matches the grid by position and number, so this order must
// stay.
std::vector<Line> Build_Lines(const Gls& g, qint64 diffVev, qint64 diffStax) {
    const QString d = QStringLiteral("D"), c = QStringLiteral("C");
    const bool vevUp = diffVev >= 0, staxUp = diffStax >= 0;
    return {{1, g.receivable, std::abs(diffVev), vevUp ? d : c},
            {2, g.brokerage, std::abs(diffVev), vevUp ? c : d},
            {3, g.brokerage, std::abs(diffStax), staxUp ? d : c},
            {4, g.serviceTax, std::abs(diffStax), staxUp ? c : d}};
}

// The amounts come from the client's own detail line, and the lowest DL_TRXID wins when several
// deals match. Status and company are returned unfiltered, so the caller has to judge them.
std::optional<Deal> Find_Deal(const QString& clientNo, const QString& slipNo) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT a.DL_TRXID, d.DD_BROKERAGE, d.DD_SERVICE_TAX, a.DL_STATUS, a.DL_COMPANY "
                           "FROM ZB_DEALSLIP_A a JOIN ZB_DEALSLIP_DETAILS_A d ON d.DD_TRXID = a.DL_TRXID "
                           "WHERE d.DD_CLIENT_NO = ? AND a.DL_DEAL_SLIP_NO = ? ORDER BY a.DL_TRXID"),
            {clientNo, slipNo});
    if (clientNo.isEmpty() || slipNo.isEmpty() || rs.RecordCount() == 0) return std::nullopt;
    Deal deal;
    deal.trxId = rs["DL_TRXID"].Lng();
    deal.brokerage = rs["DD_BROKERAGE"].Paise();
    deal.serviceTax = rs["DD_SERVICE_TAX"].Paise();
    deal.status = rs["DL_STATUS"].Str();
    deal.company = rs["DL_COMPANY"].Int();
    return deal;
}

// The count is of journal lines, not journals, so only whether it is above 0 matters. COALESCE
// keeps lines with a null status in the count; a plain comparison with 'R' would drop them.
bool Journal_Booked(qint64 dealTrxId, const QString& clientNo) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) AS BOOKED FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 26 AND TM_DEAL_TYPE = 'A' "
                           "AND TM_DEAL_TRXID = ? AND TM_PARTYCODE = ? AND TM_FINALISED_FLG = 'Y' "
                           "AND COALESCE(TM_STATUS, 'N') <> 'R'"),
            {dealTrxId, clientNo});
    return rs["BOOKED"].Int() > 0;
}

// The first failed check decides the message. The period's end days are included, and only a
// brokerage difference of 0 stops the save: a tax difference of 0 is allowed.
std::pair<QString, int> Validate_Entry(const Save_Input& in) {
    if (!in.docDate.isValid() || !in.periodStart.isValid() || in.docDate < in.periodStart || in.docDate > in.periodEnd)
        return {QStringLiteral("Document date not valid for selected Period."), vbInformation};
    if (in.clientText.isEmpty()) return {QStringLiteral("Select Client"), vbInformation};
    if (in.dealNoText.isEmpty()) return {QStringLiteral("Enter Deal Slip No"), vbInformation};
    if (in.trxType.isEmpty()) return {QStringLiteral("Select Transaction Type"), vbInformation};
    if (in.diffVev == 0) return {QStringLiteral("Cannot be Saved since difference in brokerage is 0"), vbCritical};
    return {};
}

Save_Outcome Save_Journal(orv::db::Connection& c, Save_Input& in) {
    Save_Outcome out;
    // It never returns normally; the Save_Outcome return type only lets the checks below be
    // written as return refuse(...).
    const auto refuse = [](const QString& text, int buttons = vbInformation) -> Save_Outcome {
        throw orv::db::Refusal(text, buttons);
    };
    // The lines must be the four that Create JV built from the differences
    // shown, each on its GL code, debits equal to credits.
    const Gls gls = Read_Gls();
    // Codes and amounts are derived again here, so a change in the grid or in the system
    // parameters since the lines were created is caught by the comparison below.
    const std::vector<Line> built = Build_Lines(gls, in.diffVev, in.diffStax);
    if (!gls.Complete() || in.lines.size() < built.size())
        return refuse(QStringLiteral("The journal lines are not those created. Create JV again"));
    qint64 dr = 0, cr = 0;
    // The wanted side must carry the exact amount and the other side must be 0, so an amount
    // entered on both sides of a line is refused.
    for (size_t i = 0; i < built.size(); ++i) {
        const orv::entry::Ledger_Line& l = in.lines[i];
        const qint64 lineDr = l.Debit(), lineCr = l.Credit();
        const qint64 want = built[i].paise;
        const bool debit = built[i].side == QLatin1String("D");
        if (l.srNo != built[i].srNo || l.glCode.trimmed() != built[i].glCode ||
            (debit ? lineDr : lineCr) != want || (debit ? lineCr : lineDr) != 0)
            return refuse(QStringLiteral("The journal lines are not those created. Create JV again"));
        dr += lineDr;
        cr += lineCr;
    }
    if (dr != cr) return refuse(QStringLiteral("Debit Credit doesnot match"));

    // The deal again, locked: confirmed, this client's, no journal booked.
    {
        // The deal row is read under a lock before Journal_Booked is asked, so that two saves for
        // one deal do not both pass the check; moving the check above the lock would undo that.
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT DL_STATUS, DL_COMPANY FROM ZB_DEALSLIP_A WHERE DL_TRXID = ?") + c.ForUpdate(),
                {in.dealTrxId});
        if (rs.RecordCount() == 0) return refuse(QStringLiteral("No Records Found"));
        if (rs["DL_STATUS"].Str() != QLatin1String("F")) return refuse(QStringLiteral("Deal not yet confirmed"));
        if (rs["DL_COMPANY"].Int() != in.company) return refuse(QStringLiteral("No Records Found"));
        orv::db::Recordset party(c);
        party.Open(QStringLiteral("SELECT COUNT(*) AS CLIENT_LINES FROM ZB_DEALSLIP_DETAILS_A WHERE DD_TRXID = ? AND DD_CLIENT_NO = ?"),
                   {in.dealTrxId, in.clientNo});
        if (party["CLIENT_LINES"].Int() == 0) return refuse(QStringLiteral("No Records Found"));
        if (Journal_Booked(in.dealTrxId, in.clientNo)) return refuse(QString::fromLatin1(kAlreadyBooked));
    }

    // A missing typed number throws here, before a transaction id is drawn or a line is inserted.
    const orv::doc::Doc_No typed = orv::reduction::Typed_Number(in.autoGenerate == QLatin1String("Y"), in.typedNo);
    out.trxId = Get_Next_Trx_Id();
    const QDateTime now = c.ServerNow();
    for (size_t i = 0; i < built.size(); ++i) {
        // Zero amounts come in pairs, 1 with 2 or 3 with 4, so leaving them out keeps the journal
        // balanced.
        const orv::entry::Ledger_Line& l = in.lines[i];
        // A line of 0 (no service tax on the deal) is not written; the
        // others keep their numbers.
        if (built[i].paise == 0) continue;
        // The line's own columns as the grid holds them; the figures, the
        // party and the deal are those the difference built.
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        orv::entry::Fill_Row(l, r);
        // A line without a linked document points to itself: this journal's id and its own number.
        const bool linked = !l.linkDocNo.isEmpty();
        r.Set({{"TM_TRXID", out.trxId}, {"TM_SRNO", l.srNo}, {"TM_YEAR", in.year}, {"TM_SRC_COMPANY", in.company},
               {"TM_TRXTYPE", in.trxType}, {"TM_DOCNO", 0}, {"TM_PERIOD", in.period}, {"TM_SUPL_NO", in.suplNo},
               {"TM_DOCDATE", in.docDate}, {"TM_CHARGE_COMPANY", in.company}, {"TM_GLCODE", built[i].glCode},
               {"TM_PARTYTYPE", QStringLiteral("C")}, {"TM_PARTYCODE", in.clientNo}, {"TM_DRCR_FLG", built[i].side},
               {"TM_PARTICULARS", l.particulars.trimmed()},
               {"TM_LINK_TRXID", linked ? QVariant(l.linkTrxId) : QVariant(out.trxId)},
               {"TM_LINK_SRNO", linked ? QVariant(l.linkSrNo) : QVariant(l.srNo)},
               {"TM_DEAL_TYPE", QStringLiteral("A")}, {"TM_DEAL_TRXID", in.dealTrxId},
               {"TM_ENTERED_BY", g_UserShortName}, {"TM_ENTRYDATE", now}, {"TM_JVTRX", 26}});
        for (int k = 0; k < 4; ++k)
            r.Set(QStringLiteral("TM_REFNO%1").arg(k + 1), l.refNos[static_cast<size_t>(k)].trimmed());
        r.Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), built[i].paise);
        r.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), built[i].paise);
        r.Insert(c);
    }
    // The lines were inserted with document number 0 and get their real number only after posting
    // succeeds. A refused posting comes back as text and is thrown, so that the caller's
    // transaction can be rolled back.
    const QString refused = orv::reduction::Post_Then_Number(out.trxId, in.autoGenerate == QLatin1String("Y"), typed, in.year,
                                                             in.company, in.trxType, QStringLiteral("Save Voucher"), &out.docNo);
    if (!refused.isEmpty()) return refuse(refused, vbOKOnly);
    return out;
}

} // namespace orv::form_a
