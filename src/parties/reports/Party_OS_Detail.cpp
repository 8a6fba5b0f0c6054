// The bill-wise party outstanding report (AR.txt).
#include "parties/reports/Party_OS_Reports.h"
#include "parties/reports/Item_Report.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/shell/Report_Text.h"

namespace orv::parties {


namespace {

// One run of the report: the criteria, the current party and GL, the totals.
class Detail_Run {
public:
    // With a period bound of 1 April, laterFrom_ is 1 May: a settlement of 30 April still belongs
    // to the bound's month, one of 1 May is a later one.
    Detail_Run(const Outstanding_Criteria& k, bool includeZero, bool fullNarration)
        : k_(k), run_(k), includeZero_(includeZero), fullNarration_(fullNarration), twoDates_(k.periodBound != k.asOn),
          laterFrom_(k.periodBound.addMonths(1)) {}

    void Write(const QString& path, const std::vector<Item_Line>& bills, const Settlements& settlements);

private:
    void Heading(Item_Report& r);
    void Print_Bill(Item_Report& r, const Item_Line& bill, const std::vector<Item_Line>& lines, qint64 asOn, qint64 periodEnd);
    // With a single date every settlement is listed; with two, the earlier ones are already inside
    // the printed balance.
    bool Listed(const Item_Line& settlement) const { return !twoDates_ || settlement.docDate >= laterFrom_; }
    QString Particulars(const Item_Line& l) const { return l.particulars.isEmpty() ? Cheque_Text(l) : l.particulars; }

    const Outstanding_Criteria& k_;
    const Run_Setting run_;
    const bool includeZero_, fullNarration_, twoDates_;
    const QDate laterFrom_;
    // A member and not a loop local, because Heading is also called back on page breaks and uses
    // it to tell whether the first bill is still the current one.
    int index_ = 0;
    QString partyName_, partyCode_, gl_, glDesc_;
};

void Detail_Run::Heading(Item_Report& r) {
    auto& f = r.File();
    r.Heading_Top(index_ == 0, run_, includeZero_, k_.party, &k_.glCodes);
    if (twoDates_)
        f.Print_Coded_Line(g_PrnBoldOn + r.Margin() + QStringLiteral("The Value in Amount column represent Oustanding as on ") +
                     run_.referenceText + g_PrnBoldOff);
    else f.Print_Line();
    r.Heading_End(index_ != 0, [&] { r.Party_Header(partyName_, partyCode_, glDesc_, gl_); }, 11);
}

// Bills must arrive grouped by party and then by GL code. A party's header waits for its first
// printed bill, so a party whose bills are all left out normally shows no header.
void Detail_Run::Write(const QString& path, const std::vector<Item_Line>& bills, const Settlements& settlements) {
    Item_Report r(path, [this](Item_Report& rep) { Heading(rep); });
    auto& f = r.File();
    Heading(r);
    qint64 glTotal = 0, partyTotal = 0, grandTotal = 0;
    int partyBills = 0;
    QString rememberedParty;
    for (index_ = 0; index_ < static_cast<int>(bills.size()); ++index_) {
        const Item_Line& bill = bills[index_];
        if (index_ == 0 || bill.partyCode != rememberedParty) {
            if (index_ != 0) {
                grandTotal += partyTotal;
                // Skipped bills add nothing to the totals, so when none was printed both sums are
                // still zero and need no reset.
                if (partyBills > 0) {
                    r.Close_Group(true, glTotal, 48, QStringLiteral("Party Total "), partyTotal);
                    partyTotal = glTotal = 0;
                }
            }
            // The party fields are set before the page test, since Heading prints them when the
            // page breaks.
            partyName_ = bill.partyName;
            partyCode_ = rememberedParty = bill.partyCode;
            gl_ = bill.gl;
            glDesc_ = bill.glDesc;
            // A page that breaks here heads the new page with the party, so
            // its first bill does not repeat it (unless none was printed yet).
            if (r.lines + 3 > Item_Report::kPageLines) r.Page_Break();
            else partyBills = 0;
        } else if (bill.gl != gl_) {
            // Room for the four lines printed below. gl_ still holds the old code, so a break here
            // heads the new page with the GL whose total follows.
            r.Page_Check(4);
            f.Print_Line();
            r.Total_Line(51, QStringLiteral("GL Total "), glTotal);
            f.Print_Line();
            r.Gl_Header(bill.glDesc, bill.gl);
            glTotal = 0;
            r.lines += 4;
            gl_ = bill.gl;
            glDesc_ = bill.glDesc;
        }

        const std::vector<Item_Line>& lines = settlements.Of({bill.trxId, bill.srNo});
        // Take a bound of 1 April and a later as-on date, a bill of +1000 and settlements of -400
        // on 20 April and -600 on 10 May. periodEnd is 600 and asOn 0: the bill is printed with
        // 600 and only the May settlement is listed below it.
        qint64 asOn = bill.Signed(), periodEnd = bill.Signed();
        for (const Item_Line& s : lines) {
            asOn += s.Signed();
            if (!twoDates_ || s.docDate < laterFrom_) periodEnd += s.Signed();
        }
        // With two dates the balance at the end of the bound's month decides alone, and
        // includeZero_ has no effect.
        const bool printed = twoDates_ ? periodEnd != 0 : (asOn != 0 || includeZero_);
        if (!printed) continue;

        if (partyBills++ == 0) {
            f.Print_Line();
            r.Party_Header(partyName_, partyCode_, glDesc_, gl_);
            r.lines += 3;
        }
        f.Print_Line();
        r.lines += 1;
        // Totals add up the as-on balances, even when the amount column shows the balance at the
        // month's end.
        partyTotal += asOn;
        glTotal += asOn;
        Print_Bill(r, bill, lines, asOn, periodEnd);
    }
    grandTotal += partyTotal;
    if (includeZero_ || partyBills > 0) r.Gl_Party_Totals(glTotal, partyTotal);
    r.Finish(grandTotal);
}

void Detail_Run::Print_Bill(Item_Report& r, const Item_Line& bill, const std::vector<Item_Line>& lines, qint64 asOn,
                            qint64 periodEnd) {
    auto& f = r.File();
    const bool debitBill = bill.drCr == QLatin1String("D");
    // Only a debit balance with a valid due date is aged; otherwise the age stays 0.
    const int age = asOn > 0 && bill.dueDate.isValid() ? Printed_Age(Age_Days(bill.dueDate, QTime(), run_.reference)) : 0;
    QString mark;
    // With two dates the mark follows the sign of the printed balance; with one it follows the
    // bill's own side, as the bill's original amount is printed.
    if (twoDates_) mark = periodEnd < 0 ? QStringLiteral("CR") : QString();
    else if (!debitBill) mark = QStringLiteral("CR");
    r.Page_Check(1);
    QStringList more = r.Item_Start(QStringLiteral(" "), bill, Particulars(bill), false);
    f.Print_Line(Amount_Text(twoDates_ ? std::abs(periodEnd) : bill.amount, 12) + Balance_Part(debitBill, asOn, age, mark));
    if (fullNarration_) r.Continuations(bill, more);
    r.lines += 1;
    for (const Item_Line& s : lines) {
        if (!Listed(s)) continue;
        r.Page_Check(1);
        more = r.Item_Start(QStringLiteral(" "), s, Particulars(s), true);
        f.Print_Line(Amount_Text(s.amount, 12) + (s.drCr == QLatin1String("C") ? QStringLiteral("CR") : QString()));
        if (fullNarration_) r.Continuations(s, more);
        r.lines += 1;
    }
}

} // namespace

bool Print_Party_OS_Detail(const Outstanding_Criteria& k, bool includeZero, bool fullNarration, const QString& reportFile, QObject* form) {
    // The lambdas capture the criteria and flags by reference, so they may be used only during
    // this call.
    return Run_Item_Report([&] { return Read_Party_Bills(App_Conn(), k, Item_Source::Ledger); },
                           [&] { return Read_Party_Settlements(App_Conn(), k, Item_Source::Ledger); },
                           [&](const std::vector<Item_Line>& bills, const Settlements& settlements) {
                               Detail_Run(k, includeZero, fullNarration).Write(reportFile, bills, settlements);
                           },
                           form);
}

} // namespace orv::parties
