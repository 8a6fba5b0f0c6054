#pragma once
// The profit-and-loss journal of weighted-average sales (group "01" of a
// company valued "W"): the one maker, for a broker bill's save and for
// Define Company's valuing of a company at weighted average. A sale line
// takes its amount off the shares' GL code (a bill entered at weighted
// average books the proceeds there, one entered first in, first out the
// cost of the lots it drew on); the holding lost the line's weighted cost.
// The journal moves the difference, the line's amount less that cost,
// between the line's GL code and the equity type's profit-and-loss GL code,
// so that the shares' GL code keeps what the holding cost. It is the
// system's own journal: the company's computer-generated journal type
// (document code 15) and its barrel, posted in the caller's transaction
// (server/Wtavg_Journals.h says which documents' sales carry one).
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::ledger {

// TM_JVTRX of the profit-and-loss journals.
inline constexpr int Jv_Equity_PnL = 23;

// The run a journal is posted in, when not its document's own.
struct Journal_Run {
    QString year;    // GS_YEAR
    QDate period;    // GS_PERIOD
    QString suplNo;  // GS_SUPPL_NO
    QDate day;       // the journal's date, within the period
};

// A journal made and posted, not yet numbered: its number and narration
// follow, once its document carries its own number (Number_PnL_JV).
struct PnL_JV {
    qint64 trxId = 0;  // 0: no journal (no line of a profit or loss)
    qint64 document = 0;
    QString year, trxType;  // the journal's, for its barrel
    int company = 0;
    // Each journal line's TM_SRNO and the document line it is of: a pair of
    // journal lines (the line's GL code, the P&L GL code) to a document line.
    std::vector<std::pair<int, qint64>> lines;
    // The document lines weighed at their lots' cost (first in, first out).
    std::set<qint64> byLots;
};

// Writes and posts one journal for the sale lines of `document` whose rows
// name no journal yet (only those of `lines` when given), each line's amount
// less its rows' weighted costs, and names it from those rows
// (ET_TRXID_PLJV). Posted in the document's own run and on its date, or in
// the run `run` hands back (asked only when there is a journal to post).
// The lines of `byLots` are weighed at their lots' cost (ET_COST), as a
// company valued first in, first out books them, the rest at their weighted
// cost.
// Throws orv::db::DbError as the bill's save shows it: the equity type
// without a P&L GL code, the company without a computer-generated journal
// type ("Transaction type is not defined. Cannot Proceed"), a posting
// refusal.
PnL_JV Create_PnL_JV(orv::db::Connection& c, qint64 document, const std::function<Journal_Run()>& run = {},
                     const std::set<qint64>& lines = {}, const std::set<qint64>& byLots = {});

// Draws the journal's number (a missing barrel refuses: "Document Barrel
// not defined") and writes its narration, naming the document as the user
// knows it and the cost it weighed the line at ("Weighted average P&L of
// bill EPV 12 line 1"; "First in, first out P&L of bill EPV 12 line 1" for
// a line weighed at its lots' cost). Nothing for no journal.
void Number_PnL_JV(orv::db::Connection& c, const PnL_JV& jv);

// Reverses the P&L journals of the document (posted reversals, numbered)
// and names them from the document's reversal copies (written under
// `reversalTrxId`). Returns the journals written.
std::vector<qint64> Reverse_PnL_JV(orv::db::Connection& c, qint64 document, qint64 reversalTrxId);

// Reverses one P&L journal in `run`, on its day (posted, numbered), and
// marks it reversed; returns the reversal (0 for a journal not in the
// ledger). The rows naming it are the caller's.
qint64 Reverse_PnL_JV_In(orv::db::Connection& c, qint64 journal, const Journal_Run& run);

} // namespace orv::ledger
