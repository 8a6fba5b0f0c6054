#pragma once
// The profit-and-loss journal of the investments' sales: the one maker, for
// a broker bill's save (at weighted average), an equity journal's save
// (either method) and Define Company's change of a company's method. A sale
// line takes its amount off the shares' GL code (a bill entered at weighted
// average books the proceeds there, one entered first in, first out the
// cost of the lots it drew on; an equity journal what the user typed, an
// imported bill what the broker's file says); the holding lost the line's
// cost. The journal moves the difference, the line's amount less that cost
// (the valuation method's Sale_Line_Journal), between the line's GL code
// and the P&L GL code of the line's own equity type, so that the shares' GL
// code keeps what the holding cost. The trade import's bills make none at
// their save. It is the system's own journal: the company's
// computer-generated journal type (document code 15) and its barrel, posted
// in the caller's transaction (server/Wtavg_Journals.h says which
// documents' sales carry one).
#include "server/Weighted_Holdings.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::ledger {

// TM_JVTRX of the profit-and-loss journals.
inline constexpr int Jv_Equity_PnL = 23;

// The P&L GL code of each equity type (EQ_GL_PL), read once when a journal
// is first due. Refused (orv::db::Refusal, "Error : ..." as the save shows
// it) for a type without one, or whose code the GL master does not hold,
// the type named.
class Pl_Gl_Codes {
public:
    explicit Pl_Gl_Codes(orv::db::Connection& c) : c_(c) {}
    QString Of(const QString& equityType);

private:
    struct Code {
        QString gl;
        bool known = false;  // in the GL master
    };
    orv::db::Connection& c_;
    std::optional<std::map<QString, Code>> codes_;
};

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
    bool byLots = false;    // its lines at their lots' cost (first in, first out)
    // Each journal line's TM_SRNO and the document line it is of: a pair of
    // journal lines (the line's GL code, the P&L GL code) to a document line.
    std::vector<std::pair<int, qint64>> lines;
};

// Writes and posts, on the document's date and in its run, one journal for
// the sale lines of the investments (group "01") of the document (a bill,
// an equity journal) that name none yet, each line's amount less its rows'
// cost by the method (its question of the line: Sale_Line_Journal), against the P&L GL code of the line's own equity type,
// and names it from those rows (ET_TRXID_PLJV); no journal where every line
// stands at its cost. Throws as the bill's save shows it: the equity type
// without a P&L GL code (Pl_Gl_Codes), the company without a
// computer-generated journal type (orv::db::DbError, "Transaction type is
// not defined. Cannot Proceed"), a posting refusal.
PnL_JV Create_PnL_JV(orv::db::Connection& c, qint64 document,
                     const orv::server::Valuation_Method& method = orv::server::Valuation_Method::Weighted_Average());

// Draws the journal's number (a missing barrel refuses: "Document Barrel
// not defined") and writes its narration, naming the document as the user
// knows it ("Weighted average P&L of bill EPV 12 line 1"). Nothing for no
// journal.
void Number_PnL_JV(orv::db::Connection& c, const PnL_JV& jv);

// Reverses the P&L journals of the document (posted reversals, numbered)
// and names them from the document's reversal copies (written under
// `reversalTrxId`). Returns the journals written.
std::vector<qint64> Reverse_PnL_JV(orv::db::Connection& c, qint64 document, qint64 reversalTrxId);

// ---- the journals of a change of method (Define Company)

// A sale line booked again: its GL code, what its journal moves on it
// (debits less credits: its amount less its cost now; nothing, no
// journal), whether that cost is its lots' (first in, first out) or its
// weighted cost, and its sale rows, which then name the journal or none.
// The journal's other side is the P&L GL code of the line's own equity
// type: a document of several types books each line to its own.
struct Rebooked_Line {
    qint64 line = 0;
    QString gl;
    QString plGl;
    qint64 moves = 0;
    bool byLots = false;
    std::vector<qint64> rows;
};
// A document whose sale lines are booked again: as the user knows it ("bill
// EB 12"), its sale lines.
struct Rebooked_Document {
    qint64 document = 0;
    QString name;
    std::vector<Rebooked_Line> lines;
};
// A journal a change of method wrote: its type and number, and for a
// reversal the number of the journal it reverses.
struct Rebooked_Journal {
    qint64 trxId = 0;
    QString trxType;
    qint64 docNo = 0;
    qint64 reverses = 0;     // the journal reversed (its id); 0 for a journal made
    qint64 reversedNo = 0;   // its number
};
struct Rebooked {
    std::vector<Rebooked_Journal> journals;  // the reversals, then the journals made
    std::map<QString, qint64> net;           // on the sale lines' GL codes, debits less credits
};
// Books the documents' sale lines again in `run`, on its day, in the
// caller's transaction: each journal of `reverse` reversed (posted,
// numbered, marked reversed) and, for each document, one journal of its
// lines' moves made (the company's computer-generated journal type, posted,
// numbered, each pair of lines recorded as made for its sale line and named
// by its rows; a document whose lines move nothing gets none, its rows
// naming none). Every journal is posted in one batch and numbered at the
// end, a barrel's numbers drawn at once, so that a change over thousands of
// sales sends a few statements per hundred of them. A journal named twice
// in `reverse` is reversed once. Refused (orv::db::Refusal) with the bill's
// own texts when the company has no computer-generated journal type or a
// type its journals take has no barrel for the run's year, the company,
// type and year said below them; a posting refusal throws as the
// orv::db::DbError it is; the whole left to the caller's rollback.
Rebooked Rebook_PnL_JVs(orv::db::Connection& c, int company, const std::vector<qint64>& reverse,
                        const std::vector<Rebooked_Document>& documents, const Journal_Run& run);

} // namespace orv::ledger
