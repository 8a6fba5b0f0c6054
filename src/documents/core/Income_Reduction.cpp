/*
 * Takes back income already accrued by writing a journal that settles the chosen accrual lines
 * against contra GL codes, and holds the service tax and cess split and the numbering step that go
 * with it. Save_Reduction picks the ticked lines, finds a contra for each through
 * Read_Reduction_Gls and Contra_Gl, locks and checks the balances, inserts two rows per line and
 * ends in Post_Then_Number. Post_Then_Number writes through App_Conn(), so the caller's
 * transaction has to be on that connection. Refusals are thrown, and the caller rolls back.
 */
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
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"

namespace orv::reduction {

using namespace orv::ui;

namespace {

using orv::money::Rounding;

// a x b / c rounded up to a whole number, toward plus infinity.
std::optional<qint64> Ceil_Div(qint64 a, qint64 b, qint64 c) { return orv::money::Mul_Div_Paise(a, b, c, Rounding::Ceiling); }

// A rate box's whole percent, as the program wrote it.
qint64 Percent(const QString& text) { return orv::typed::Shown_Whole(text); }

QString Units_Text(qint64 units) { return QString::number(units); }

} // namespace

// The journal's lines must already be inserted under trxId. A failed posting is returned as text,
// while a database error in the numbering that follows is thrown, so callers have to handle both.
// An empty result means posted and numbered.
QString Post_Then_Number(orv::doc::Trx_Id trxId, bool autoNumber, orv::doc::Doc_No typed, const QString& year, int company,
                         const QString& trxType, const QString& source, orv::doc::Doc_No* docNo) {
    try {
        Post_Doc_In_Save(trxId);
    } catch (const orv::db::DbError& e) {
        return QStringLiteral("Error : ") + e.Description;
    }
    // The number last: its barrel stays locked only from here to the commit.
    const orv::doc::Company_Id companyId(company);
    // docNo is filled before a typed number is claimed, so after a throw it may hold a number that
    // was not granted.
    if (autoNumber) {
        *docNo = Get_Next_Doc_No(year, companyId, trxType);
    } else {
        *docNo = typed;
        if (!Claim_Typed_Doc_No(typed, year, companyId, trxType))
            throw orv::db::DbError(-2147221503, QStringLiteral("The Given Voucher No. already used, Enter other"), source);
    }
    // Matching on the transaction id alone gives every line of the journal the same number in
    // place of the 0 it was inserted with.
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
        .Set("TM_DOCNO", *docNo)
        .Update_Any(App_Conn(), QStringLiteral("TM_TRXID = ?"), {trxId});
    return {};
}

// With automatic numbering the typed value is ignored and an empty number comes back. Savers call
// this before drawing a transaction id, so a missing number stops them early.
orv::doc::Doc_No Typed_Number(bool autoNumber, orv::doc::Doc_No typed) {
    if (autoNumber) return {};
    if (typed.IsNull()) throw orv::db::DbError(13, QStringLiteral("Type mismatch"));
    return typed;
}

// The last field is 100 plus the combined rate, in tenths: 10 percent tax and 2 percent cess on
// that tax make 10.2, hence 1102. 10 September 2004 already has the newest set, while 14 May 2003
// still has the oldest.
Rate_Set Rate_Set_On(const QDate& date) {
    if (date >= QDate(2004, 9, 10)) return {10, 2, QStringLiteral("10.2"), 1102};
    if (date > QDate(2003, 5, 14)) return {8, 0, QStringLiteral("8"), 1080};
    return {5, 0, QStringLiteral("5"), 1050};
}

// Tax and cess are whole units, each rounded up, and cess is taken on the rounded tax. At rates 10
// and 2, an exclusive 100050 paise gives tax 100.05, so 101, and cess 2.02, so 3. An inclusive
// 110200 paise under "10.2" gives base 1000, tax 100, cess 2 and income 100000 paise.
Tax_Split Calculate_Tax_Split(qint64 amountPaise, const QString& staxRate, const QString& cessRate,
                              const QString& rateSet, bool inclusive) {
    const qint64 a = amountPaise;
    const qint64 s = Percent(staxRate);
    const qint64 cRate = Percent(cessRate);
    Tax_Split out;
    // A tax too wide to work out leaves the three boxes empty.
    if (!inclusive) {
        // One 100 turns the percent into a fraction and the other turns paise into whole units.
        const std::optional<qint64> stax = Ceil_Div(s, a, 100 * 100);
        const std::optional<qint64> cess = stax ? Ceil_Div(*stax, cRate, 100) : std::nullopt;
        if (!cess) return out;
        out.income = orv::money::PlainPaiseText(a);
        out.stax = Units_Text(*stax);
        out.cess = Units_Text(*cess);
        return out;
    }
    // Stays 0 when the code matches none of the sets; base, tax and cess are then 0 and the whole
    // amount is shown as income.
    int divisor = 0;
    // One date from each band of Rate_Set_On, so each set is tried once. A new band needs a date
    // here too, or its code would not be found.
    for (const QDate d : {QDate(2004, 9, 10), QDate(2004, 1, 1), QDate(2003, 1, 1)})
        if (Rate_Set_On(d).code == rateSet) divisor = Rate_Set_On(d).divisorTenths;
    // base = A x 100 / divisor, in whole units: paise x 1000 / (tenths x 100).
    const std::optional<qint64> base = divisor == 0 ? qint64{0} : orv::money::Mul_Div_Paise(a, 1000, qint64{divisor} * 100, Rounding::Half_Even);
    const std::optional<qint64> stax = base ? Ceil_Div(*base, s, 100) : std::nullopt;
    const std::optional<qint64> cess = stax ? Ceil_Div(cRate, *stax, 100) : std::nullopt;
    if (!cess) return out;
    // Income is what remains after the rounded tax and cess, so the three figures add up to the
    // inclusive amount; the x 100 turns units back into paise.
    out.income = orv::money::PaiseText(a - (*stax + *cess) * 100);
    out.stax = Units_Text(*stax);
    out.cess = Units_Text(*cess);
    return out;
}

// With no row for the company and type all codes stay empty, which Save_Reduction refuses on the
// income code.
Reduction_Gls Read_Reduction_Gls(orv::db::Connection& c, int company, const QString& trxType) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TRX_INCOME_GL, TRX_STAX_PAYABLE_GL, TRX_CESS_PAYABLE_GL, TRX_INCOME_RECV_GL, "
                           "TRX_STAX_RECV_GL, TRX_CESS_RECV_GL, TRX_EXCESS_INCOME_ADJ_GL, TRX_CESS_SEC_PAYABLE_GL, "
                           "TRX_CESS_RECV_SEC_GL FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_TYPE = ?"),
            {company, trxType});
    Reduction_Gls g;
    if (rs.RecordCount() == 0) return g;
    g.income = rs["TRX_INCOME_GL"].Str().trimmed();
    g.staxPayable = rs["TRX_STAX_PAYABLE_GL"].Str().trimmed();
    g.cessPayable = rs["TRX_CESS_PAYABLE_GL"].Str().trimmed();
    g.incomeRecv = rs["TRX_INCOME_RECV_GL"].Str().trimmed();
    g.staxRecv = rs["TRX_STAX_RECV_GL"].Str().trimmed();
    g.cessRecv = rs["TRX_CESS_RECV_GL"].Str().trimmed();
    g.excessIncomeAdj = rs["TRX_EXCESS_INCOME_ADJ_GL"].Str().trimmed();
    g.cessSecPayable = rs["TRX_CESS_SEC_PAYABLE_GL"].Str().trimmed();
    g.cessRecvSec = rs["TRX_CESS_RECV_SEC_GL"].Str().trimmed();
    return g;
}

// An accrual's receivable code leads to the code that takes the other half of the entry. The tests
// run in order, so a code set up for two receivables follows the first match. An empty result
// means no contra, either because the code is unknown or because its counterpart is not filled in.
QString Contra_Gl(const Reduction_Gls& g, const QString& accrualGl, bool excessIncome) {
    const QString gl = accrualGl.trimmed();
    // Without this, an empty code would equal a receivable that is not set up and be given its
    // contra.
    if (gl.isEmpty()) return {};
    if (gl == g.incomeRecv) return excessIncome ? g.excessIncomeAdj : g.income;
    if (gl == g.staxRecv) return g.staxPayable;
    if (gl == g.cessRecv) return g.cessPayable;
    if (gl == g.cessRecvSec) return g.cessSecPayable;
    return {};
}

// Only the first failure is reported; both end days of the period are accepted.
QString Check_Reduction_Header(const Reduction_Doc& d) {
    if (!d.docDate.isValid() || !d.periodStart.isValid() || d.docDate < d.periodStart || d.docDate > d.periodEnd)
        return QStringLiteral("Document date not valid for selected Period.");
    if (d.company == 0) return QStringLiteral("Select Company");
    if (d.trxType.isEmpty()) return QStringLiteral("Select Transaction Type");
    return {};
}

// The full balance may be taken back: against 5000, an amount of 5000 passes and 5001 is refused.
QString Check_Adjusted(qint64 balancePaise, qint64 adjustedPaise) {
    if (adjustedPaise <= 0) return QStringLiteral("Amount tobe reduced must be more than 0");
    if (adjustedPaise > balancePaise) return QStringLiteral("Amount tobe reduced must be less than the balance amount");
    return {};
}

// Everything that can be refused from the input, the GL codes and the balances is settled before
// the first insert. The list built below holds pointers into d.lines, so those lines must not be
// added to or removed while this runs.
void Save_Reduction(orv::db::Connection& c, Reduction_Doc& d, Reduction_Outcome& out) {
    const auto refuse = [](const QString& text, int buttons = vbInformation) { throw orv::db::Refusal(text, buttons); };
    // The lines written: those ticked with an amount; a line left at 0 is
    // passed over.
    std::vector<const Reduction_Line*> written;
    for (const Reduction_Line& l : d.lines) {
        if (!l.ticked || l.paise == 0) continue;
        if (l.paise < 0) return refuse(QStringLiteral("Amount tobe reduced must be more than 0"), vbOKOnly);
        written.push_back(&l);
    }
    if (written.empty()) return refuse(QStringLiteral("Nothing to save"));

    const Reduction_Gls gls = Read_Reduction_Gls(c, d.company, d.trxType);
    if (gls.income.isEmpty())
        return refuse(QStringLiteral("Income glcodes not defined in Transaction types, cannot create JV"), vbOKOnly);
    // Runs parallel to written: contras[i] belongs to written[i].
    std::vector<QString> contras;
    for (const Reduction_Line* l : written) {
        const QString contra = Contra_Gl(gls, l->glCode, d.excessIncome);
        if (contra.isEmpty())
            return refuse(QStringLiteral("No contra GL code for GL code %1 in the transaction type, cannot create JV")
                              .arg(l->glCode.trimmed()),
                          vbOKOnly);
        contras.push_back(contra);
    }
    // Each accrual line's balance as it stands now, locked until the commit,
    // so that two users cannot both take back the same balance.
    for (const Reduction_Line* l : written) {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT TM_BALAMT, TM_FINALISED_FLG, TM_STATUS FROM ZB_FIN_TRXMAIN "
                               "WHERE TM_TRXID = ? AND TM_SRNO = ?") +
                    c.ForUpdate(),
                {l->trxId, l->srNo});
        // A line that is gone, not finalised or of status R counts as balance 0. As the amounts
        // here are above 0, the test below then refuses it.
        const qint64 balance = rs.RecordCount() == 0 || rs["TM_FINALISED_FLG"].Str() != QLatin1String("Y") ||
                                       rs["TM_STATUS"].Str() == QLatin1String("R")
                                   ? 0
                                   : rs["TM_BALAMT"].Paise();
        if (l->paise > balance)
            return refuse(QStringLiteral("Amount tobe reduced must be less than the balance amount"), vbOKOnly);
    }

    const orv::doc::Doc_No typed = Typed_Number(d.autoGenerate == QLatin1String("Y"), d.typedNo);
    out.trxId = Get_Next_Trx_Id();
    const QDateTime now = c.ServerNow();
    const QString particulars = (QStringLiteral("Income reduction for ") + d.accrualText + QStringLiteral("\r\nClient : ") +
                                 d.partyName + QStringLiteral("\r\nDN No. ") + d.dnRef)
                                    .trimmed();
    // Counts the written lines from 1 and gives each two row numbers: the first gets 1 and 2, the
    // second 3 and 4.
    int k = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        const Reduction_Line& l = *written[i];
        ++k;
        const bool debitBalance = l.balSide == QLatin1String("D");
        for (int half = 0; half < 2; ++half) {
            // The first half settles the accrual line on its own GL code and links to it; the
            // second half goes to the contra code and links to itself.
            const bool settling = half == 0;
            const int srNo = settling ? 2 * k - 1 : 2 * k;
            orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
            // The settling half takes the side opposite to the balance and the contra half takes
            // the same side. A debit balance of 5000 gives C 5000 on the accrual's code and D 5000
            // on the contra, so each pair balances.
            r.Set({{"TM_TRXID", out.trxId}, {"TM_SRNO", srNo}, {"TM_YEAR", d.year}, {"TM_SRC_COMPANY", d.company},
                   {"TM_TRXTYPE", d.trxType}, {"TM_DOCNO", 0}, {"TM_PERIOD", d.period}, {"TM_SUPL_NO", d.suplNo},
                   {"TM_DOCDATE", d.docDate}, {"TM_CHARGE_COMPANY", d.company}, {"TM_CHARGE_LOC", l.chargeLoc},
                   {"TM_CHARGE_TEAM", l.chargeTeam}, {"TM_GLCODE", settling ? l.glCode : contras[i]},
                   {"TM_PARTYTYPE", d.partyType}, {"TM_PARTYCODE", d.partyCode},
                   {"TM_DRCR_FLG", settling == debitBalance ? QStringLiteral("C") : QStringLiteral("D")},
                   {"TM_PARTICULARS", settling ? particulars : l.particulars.trimmed()},
                   {"TM_LINK_TRXID", settling ? QVariant(l.trxId) : QVariant(out.trxId)}, {"TM_LINK_SRNO", settling ? l.srNo : srNo},
                   {"TM_DEAL_TYPE", l.dealType}, {"TM_DEAL_TRXID", l.dealTrxId}, {"TM_SECURITY_ID", l.securityId},
                   {"TM_ENTERED_BY", g_UserShortName}, {"TM_ENTRYDATE", now}, {"TM_GLCODE_ACC", l.glCodeAcc},
                   {"TM_ISSUE_SERIES_ID", l.issueSeries}, {"TM_BILLNO", d.dnRef}, {"TM_STORY", d.story.trimmed()},
                   {"TM_JVTRX", 30}});
            r.Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), l.paise);
            r.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), l.paise);
            r.Insert(c);
        }
    }
    const QString refused = Post_Then_Number(out.trxId, d.autoGenerate == QLatin1String("Y"), typed, d.year, d.company,
                                             d.trxType, QStringLiteral("Save Income Reduction JV"), &out.docNo);
    if (!refused.isEmpty()) {
        // Set before the throw because out belongs to the caller and outlives the exception, which
        // lets the caller tell a refused posting from the other refusals.
        out.postRefused = true;
        refuse(refused, vbOKOnly);
    }
}

} // namespace orv::reduction
