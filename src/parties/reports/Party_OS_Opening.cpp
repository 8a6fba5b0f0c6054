// The opening outstanding report (AR.txt): the opening items still staged
// for transfer into the ledger.
#include "parties/reports/Party_OS_Reports.h"
#include "parties/reports/Item_Report.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/shell/Report_Text.h"

namespace orv::parties {


namespace {

// One run of the opening report. Unlike the bill-wise report it knows a single balance for each
// bill, and it prints a party's header at once instead of waiting for a printed bill.
class Opening_Run {
public:
    Opening_Run(const Outstanding_Criteria& k, bool includeZero) : k_(k), run_(k), includeZero_(includeZero) {}
    void Write(const QString& path, const std::vector<Item_Line>& bills, const Settlements& settlements);

private:
    void Heading(Item_Report& r);

    const Outstanding_Criteria& k_;
    const Run_Setting run_;
    const bool includeZero_;
    // Tells Heading, which page breaks also call, whether to repeat the party: not on the opening
    // page, where Write prints the first party's header itself.
    int index_ = 0;
    QString partyName_, partyCode_, gl_, glDesc_;
};

void Opening_Run::Heading(Item_Report& r) {
    r.Heading_Top(index_ == 0, run_, includeZero_, k_.party, &k_.glCodes);
    r.Heading_End(index_ > 0, [&] { r.Party_Header(partyName_, partyCode_, glDesc_, gl_); }, 10);
}

// Bills must arrive grouped by party and, within the party, by GL code, as each break is found
// against the row before.
void Opening_Run::Write(const QString& path, const std::vector<Item_Line>& bills, const Settlements& settlements) {
    Item_Report r(path, [this](Item_Report& rep) { Heading(rep); });
    auto& f = r.File();
    Heading(r);
    qint64 glTotal = 0, partyTotal = 0, grandTotal = 0;
    QString previousParty;
    for (index_ = 0; index_ < static_cast<int>(bills.size()); ++index_) {
        const Item_Line& bill = bills[index_];
        if (index_ == 0 || bill.partyCode != previousParty) {
            // Every party of the rows gets its header and totals, even when
            // all its bills are left out.
            if (index_ > 0) {
                // The party's sum goes into the grand total before it is cleared for the next
                // party.
                grandTotal += partyTotal;
                r.Close_Group(true, glTotal, 48, QStringLiteral("Party Total "), partyTotal);
                partyTotal = glTotal = 0;
            }
            // All four fields are set before the page test, because a break makes Heading print
            // the header from them.
            previousParty = partyCode_ = bill.partyCode;
            partyName_ = bill.partyName;
            gl_ = bill.gl;
            glDesc_ = bill.glDesc;
            // The blank line and header count as three lines. When they no longer fit, the page
            // break prints the header through Heading, so it must not be printed here as well.
            if (r.lines + 3 <= Item_Report::kPageLines) {
                f.Print_Line();
                r.Party_Header(partyName_, partyCode_, glDesc_, gl_);
                r.lines += 3;
            } else {
                r.Page_Break();
            }
        } else if (bill.gl != gl_) {
            // Checked while gl_ and glDesc_ still name the old GL, so that a new page starts with
            // the GL whose total comes next.
            r.Page_Check(4);
            f.Print_Line();
            r.Total_Line(51, QStringLiteral("GL Total "), glTotal);
            f.Print_Line();
            glDesc_ = bill.glDesc;
            gl_ = bill.gl;
            r.Gl_Header(glDesc_, gl_);
            glTotal = 0;
            r.lines += 4;
        }

        const std::vector<Item_Line>& lines = settlements.Of({bill.trxId, bill.srNo});
        const qint64 balance = Open_Balance(bill, lines);
        // A fully settled bill is skipped with its settlement lines and adds nothing to the
        // totals; includeZero_ brings both back.
        if (balance == 0 && !includeZero_) continue;

        f.Print_Line();
        r.lines += 1;
        partyTotal += balance;
        glTotal += balance;
        r.Open_Bill_Line(bill, bill.particulars.isEmpty() ? Cheque_Text(bill, false) : bill.particulars, balance,
                         run_.reference);
        for (const Item_Line& s : lines) r.Open_Settlement_Line(s);
    }
    // No later row closes the last party, so its sum is added and its totals are printed here.
    grandTotal += partyTotal;
    r.Gl_Party_Totals(glTotal, partyTotal);
    r.Finish(grandTotal);
}

} // namespace

bool Print_Party_OS_Opening(const Outstanding_Criteria& k, bool includeZero, const QString& reportFile, QObject* form) {
    // Bills and settlements must come from the same source, as settlements are matched to a bill
    // by its trxId and srNo.
    return Run_Item_Report([&] { return Read_Party_Bills(App_Conn(), k, Item_Source::Staging); },
                           [&] { return Read_Party_Settlements(App_Conn(), k, Item_Source::Staging); },
                           [&](const std::vector<Item_Line>& bills, const Settlements& settlements) {
                               Opening_Run(k, includeZero).Write(reportFile, bills, settlements);
                           },
                           form);
}

} // namespace orv::parties
