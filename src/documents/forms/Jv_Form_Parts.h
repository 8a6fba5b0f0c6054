#pragma once
#include "documents/forms/Reversal_Panel.h"
#include "platform/db/Doc_Types.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <functional>

#include <memory>
#include <optional>
#include <vector>

namespace orv::jv { struct Jv_Header; }
namespace orv::entry { struct Ledger_Line; }
namespace orv::db { class Recordset; }

class UserControl1;
namespace orv::ui { class Form; struct Save_Flow; }

// How a journal form was opened; fixed by whoever opens it, never read later
// from a global. View: from a query or a finder of generated journals, for
// looking only.
enum class Jv_Mode { View = -1, Enter = 0, Post_Cancel = 1, Reverse = 2 };

// The mode a menu program's finder mode stands for (0 enter, 1 post or
// cancel, 2 reverse; anything else view).
Jv_Mode Mode_Of_Finder_Mode(long finderMode);

// What the journal entry forms (general, memorandum, income accrual) share
// beyond the line grid: the who panel, the reversal frame and its two steps,
// the cancel of a saved document, the grid's layout and the narration box
// beside it, and the mode a report opens a document in.

// The lines a journal form shows under its header, each form laying them
// out its own way: the document's status, the grid with its line rules, the
// debit and credit totals and the debit total in words.
struct Jv_Lines_Controls {
    QLineEdit* txtStatus = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QLineEdit* Txt_Dr = nullptr;
    QLineEdit* Txt_Cr = nullptr;
    QLabel* Label8 = nullptr;
};

// The who panel: the "?" button, and the frame (hidden) with Lbl_User and
// its close button "X".
struct Who_Panel {
    QGroupBox* frame = nullptr;
    QLabel* user = nullptr;
};
Who_Panel Build_Who_Panel(orv::ui::Form& form, QVBoxLayout& outer);

// Opens the frame on the document's own period and date, unless something
// has been paid against or linked to its bills (refused, with its message).
void Open_Reverse_Frame(const Reversal_Panel& f, int company, qint64 trxId, const QString& periodText, const QDate& docDate);
// Checks the frame's entries (the focus to the one refused), then reverses
// the document by a posted generated journal, showing every message.
// Returns the journal's id; 0 when nothing was reversed. Entries the panel
// refuses throw orv::db::Refusal, with the focus on the entry to mend.
// The reversing lines' narration starts with `narration` and carry the
// journal kind `jvTrx` (0: none).
qint64 Reverse_From_Frame(const Reversal_Panel& f, qint64 trxId, const QString& periodText,
                          const QString& narration = QStringLiteral("Reversal of Journal Voucher "), int jvTrx = 12);

// Cancel of a saved document: asks, cancels, says "Document Cancelled".
bool Ask_And_Cancel(qint64 trxId);

// The journal layout of the line grid: shown are the party type and party,
// issue series, business segment and deal, and the debit and credit amounts.
void Layout_Journal_Grid(orv::entry::Line_Grid& lines, orv::ui::DTPicker* dateBox);

// The narration box and the lines: F4 in the particulars copies the
// narration; moving to a line shows its particulars in the box.
void Wire_Narration(orv::ui::Form& form, orv::ui::VSFlexGrid& grid, QLineEdit* narration, std::function<void()> showTotals);

// The mode a report's drill-down opens a saved document in: view only, or
// what its status allows (an unposted one posted or cancelled, a posted one
// reversed or inverted).
Jv_Mode Document_Open_Mode(qint64 trxId, bool viewOnly);

// The header boxes a loaded document fills from its first line: the company
// and its name, the period (the picker hidden, the month shown), the type,
// the number, the date and the narration.
struct Document_Header_Boxes {
    QLineEdit* company;
    QLineEdit* companyName;
    UserControl1* period;
    QLineEdit* periodText;
    QLineEdit* trxType;
    QLineEdit* number;
    orv::ui::DTPicker* date;
    QLineEdit* narration;
};
void Show_Document_Header(orv::db::Recordset& rs, const Document_Header_Boxes& boxes);

// The header a journal form checks and saves: its company, type, how it is
// numbered (drawn when autoGenerate is "Y"), the run and date chosen, and the
// security id its narration box keeps for a loaded document. The typed
// number is no part of it: Typed_Journal_No reads it at the numbering step.
struct Journal_Header_Boxes {
    const QLineEdit* company;
    const QLineEdit* trxType;
    const UserControl1* period;
    const orv::ui::DTPicker* date;
    const QLineEdit* narration;
};
orv::jv::Jv_Header Journal_Header(int docCode, bool amend, qint64 trxId, const QString& autoGenerate,
                                  const Journal_Header_Boxes& boxes);

// The number typed for a new journal of a manual barrel, read by the number
// box's kind where the save numbers the journal: after the checks and the
// questions that come before it, so that a number missing or refused is
// said only then (the kind's refusal, focused on the box). Null for an
// automatic barrel and for an amendment, which keeps its number.
orv::doc::Doc_No Typed_Journal_No(const QLineEdit* numberBox, const QString& autoGenerate, bool amend = false);

// A save's failure as the document forms say it: "Error Occured while
// saving", `lineBreak`, the database's number and the description, critical,
// in a box titled "Error".
void Word_Save_Failure(orv::ui::Save_Flow& flow, const QString& lineBreak = QStringLiteral("\r\n"));

// A journal a form builds from what the user chose and saves, posted, at
// once (the income reductions): its id and number once committed, the
// barrel its number comes from, and what the save wrote until its commit.
struct Built_Journal {
    qint64 trxId = 0;          // the journal saved here: Print prints it
    orv::doc::Doc_No docNo;  // its number; before a save the barrel's next one
    QString autoGenerate = QStringLiteral("N");
    orv::doc::Doc_No barrelStart, barrelEnd;
    qint64 writtenTrxId = 0;   // the journal just written, until its commit
    orv::doc::Doc_No writtenDocNo;
};

// The end of such a form's save: the failure worded as the document forms
// word it, the written journal kept once committed, `message` said (titled
// "Message"), the number shown in `numberBox`, then `shown`.
void Close_Built_Save(orv::ui::Save_Flow& flow, Built_Journal& journal, const QString& message, QLineEdit* numberBox,
                      std::function<void()> shown);

// The types of document code `docCode` of the company (the list "Select Trx
// Type"): the one chosen into `typeBox` and its barrel read into
// `numberBox`; none chosen clears the type.
void Pick_Journal_Type(QLineEdit* typeBox, QLineEdit* numberBox, const QString& company, const char* docCode,
                       const QString& year, Built_Journal& journal);

// A line such a form writes itself (the user types none of it): its serial
// number, then from the chart's row of `glCode` the code, `amount` on the
// side `side` ("D" debit), the party applicability, dummy flag, tax type,
// inventory flag, account type, activity and the activity's form, and the
// standard narration. False, with the code, amounts, periods and flags
// emptied, when the chart has no such code; `gl` is left on the chart's row
// for what the form adds of its own.
bool Put_Built_Line(orv::ui::VSFlexGrid& g, int row, const QString& glCode, const QString& amount, const QString& side,
                    orv::db::Recordset& gl);
