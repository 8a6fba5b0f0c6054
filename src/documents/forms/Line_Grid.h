#pragma once
#include "documents/core/Ledger_Line.h"
#include "documents/core/Line_Rules.h"
#include "platform/db/Typed_Figure.h"
#include "platform/ui/Form_Fwd.h"
#include <vector>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <optional>

namespace orv::db { class Connection; class Recordset; }

// The voucher line grid: the one grid of lines that every voucher entry form
// shows (cash, bank, journal, expense purchase, equity, accrual, ...). The
// form owns its grid control and one Line_Grid over it, which keeps the
// grid's figures and header state for that form alone: two voucher forms
// open at once never see each other's totals, header party or flags.
//
// A form lays the grid out on load and on Clear (Init_Entry_Grid, then
// Set_Grid_Columns with its own 14 flags and its own column changes), tells
// it its header party (Set_Header_Party) and date box (Set_Date_Control),
// and wires the grid's events with Wire(): the grid then numbers and
// defaults new lines, decides which cells may be edited, validates each edit
// against the masters, offers pick lists on F9, copies on F4, deletes on
// Delete, turns tax GL lines into tax lines, links lines to open bills and
// keeps the totals, calling the form back to show them. Nothing here writes
// to the database: the form's save reads the lines back (Line_Rows).
//
// Cells hold text; amounts are read as numbers and every total is added in
// whole paise (NetPaise, TotalDrPaise, TotalCrPaise), never as doubles.
namespace orv::entry {

// What Wire() needs of the form.
struct Line_Form_Hooks {
    std::function<Line_Args()> args;           // the header values, read at each event
    std::function<void()> show_totals;         // writes the figures into the form's total boxes
    std::function<QString()> header_side;      // the header adjustment's side; empty for none
    std::function<qint64()> header_paise;      // ... and its amount in paise; 0 for none
    // The cell button of Link DocNo: the party type and code to link for the
    // current row; empty when the line may not be linked.
    std::function<std::pair<QString, QString>(int row)> link_party;
    std::function<void(int row, int col, bool& cancel)> after_validate;  // the equity forms' own check
    // A check of the form's own that runs before any other: false refuses
    // the edit and nothing else checks it (the broker bill's equity year).
    std::function<bool(int row, int col)> before_validate;
    // A form that builds its lines itself decides which tax lines get the
    // tax dialog when their GL cell is left: nullopt for none, else the
    // taxable amount to offer a line without a tax code. Cancelling the
    // dialog then leaves the line's GL code alone.
    std::function<std::optional<qint64>(int row)> tax_taxable;  // paise
    // The form's total box whose figure a new tax line offers as its taxable
    // amount (Txt_Dr of a journal, txtNetAmount of a voucher); a form without
    // one gets no tax dialog.
    QLineEdit* total_box = nullptr;
};

class Line_Grid {
public:
    Line_Grid(QWidget& form, orv::ui::VSFlexGrid& grid);

    orv::ui::VSFlexGrid& Grid() const { return grid_; }

    // ---- Layout
    // 113 columns, 2 rows (headings and an empty entry row), headings,
    // widths, formats and lists, every column hidden but 0, 1, 2, 6, 7, 13,
    // 14, 28, 29 and 63; the figures and the header party reset.
    void Init_Entry_Grid();
    // Hides (true) or shows (false) columns 3, 4, 8, 10, 11, 12, 16, 17, 18,
    // 19, 22, 23, 13 and 14, in this order of flags.
    void Set_Grid_Columns(const std::array<bool, 14>& hidden);
    // Journal-type forms: hides Amount and Dr/Cr, shows Amount (Dr) and (Cr).
    void Use_DrCr_Layout();
    bool Is_DrCr_Layout() const;   // columns 28 and 29 both hidden
    bool Is_Equity_Layout() const; // column 13 or 14 shown

    // ---- Header state
    void Set_Header_Party(const QString& code = QString(), const QString& type = QString());
    void Set_Date_Control(orv::ui::DTPicker* box);
    QString Header_Party_Code() const { return headerPartyCode_; }
    QString Header_Party_Type() const { return headerPartyType_; }
    QString Party_Tds_Code() const { return partyTdsCode_; }
    orv::money::Figure Party_Tds_Rate() const { return partyTdsRate_; }

    // ---- Figures
    qint64 NetPaise() const { return netPaise_; }           // never negative
    QString NetDrCr() const { return netDrCr_; }            // the side that balances the lines
    qint64 TotalDrPaise() const { return totalDrPaise_; }
    qint64 TotalCrPaise() const { return totalCrPaise_; }
    QString NetText() const;        // "0.00" formats, as the forms show them
    QString TotalDrText() const;
    QString TotalCrText() const;

    void Update_Grid_Totals(int row, int col, const QString& headerDrCr, qint64 headerPaise);
    // The totals worked out again from the lines as they stand and shown in
    // the form's boxes: before a save's question, so that what it shows is
    // what the save writes. A grid without a line is left as it is.
    void Refresh_Totals();
    void Calc_Net_Balance();
    void Calc_DrCr_Totals();
    void Clear_Grid_Row(int row);
    void Mark_Rows_Saved();
    // The rows that hold a line, from row 1 down to the last row with a GL
    // code. A row below an empty GL code that holds data is one too: the
    // totals count it and Refuse_Line_Gaps refuses the save.
    int Last_Line_Row() const;
    // A GL code put on a row by another program's hand-over, as the GL-code
    // cell's rule writes it when a user types it (its flags, description,
    // form type, locked team, default particulars); no dialog is opened.
    // False, with nothing written, when the code is not one the cell accepts.
    bool Apply_Gl_Code(int row, const QString& code, const Line_Args& a);
    // Another program's lines written from row 1 down (a map a line: "GLCode",
    // "Particulars", "Team", "Location", "Form", "AmountDr", "AmountCr", or in
    // the amount layout "Amount" and "DrCr"; "ExpenseType", "DealNo" and
    // "DealId" where given), one empty row kept below them, the totals (and
    // in the amount layout the net) worked out again. A line whose
    // GL code the cell would refuse (or none) keeps none and counts in the
    // totals; the rows of such lines come back.
    std::vector<int> Fill_Handed_Over(const QVariantList& lines, const Line_Args& a);
    // Refuses (throws a Refusal of the style given) naming the first line
    // without a GL code that holds data; returns when every line may be saved.
    void Refuse_Line_Gaps(int style = 0) const;
    // For the save, inside its transaction: refuses ("Invalid GL code") a
    // line on a salary GL code when the user may no longer see them
    // (Refuse_Hidden_Salary_Gl), so that a code picked while he could is
    // not saved after.
    void Refuse_Hidden_Gl_Codes(orv::db::Connection& c) const;

    // ---- Events (Wire connects them; tests may call them)
    void Prepare_Grid_Cell();
    void Validate_Grid_Cell(int row, int col, bool& cancel, const Line_Args& a);
    void Handle_Grid_Key(int keyCode, int shift, const Line_Args& a);
    void Complete_Grid_Edit(const QString& headerDrCr, qint64 headerPaise);
    void Link_Party_Item(int company, const QString& partyType, const QString& partyCode, const QString& glCode);
    void Check_Equity_Balance(int row, int col, bool& cancel, int company);
    // Purchase/Sell edited on a line on an inventory GL empties what the
    // line's side decides (Check_Equity_Balance): with a Contract Date,
    // Equity, No.Of Shares or Rate typed on the line the user is asked
    // first. False when he said No: the edit is to be refused, the line kept
    // as typed. For the forms' before_validate.
    bool Side_Change_Agreed(int row, int col) const;
    // The paise a line's shares and rate come to, with the figure being
    // typed into `col` (No.Of Shares or Rate) and the other cell as it
    // stands; an empty cell is 0. Nothing, after the refusal's message, when
    // the product is wider than the amount columns.
    std::optional<qint64> Shares_Times_Rate(int row, int col) const;
    // Fills a form's parcel grid with the open purchase parcels a sell line
    // may draw on, net of what the form's other sell lines took: the rows
    // staged under the form's token, or (token 0) under this session.
    void Load_Equity_Lots(orv::ui::VSFlexGrid& parcels, int company, qint64 equityId, const QDate& contractDate,
                          int lineSerial, const QString& equityGroup, qint64 formToken = 0);

    // ---- The lines as values
    // The rows from 1 down to the first without a GL code, read in the
    // grid's amount layout.
    std::vector<Ledger_Line> Lines() const;
    // Writes the lines from row 1 down (every other row emptied, one empty
    // row kept below them) and works the figures out again.
    void Show(const std::vector<Ledger_Line>& lines);
    // Swaps the side of every row and marks every line new: a loaded
    // journal turned into its inverse, to be saved as a new one.
    void Inverse();

    // ---- Reload
    // The document's ZB_FIN_TRXMAIN rows (ordered by TM_SRNO, positioned at
    // the first to show) into the grid, each with its companion rows, with
    // the posted look when the document is posted (returns whether it is).
    // What the form offers for the document is the form's to enable.
    bool Load_Doc_Into_Grid(orv::db::Recordset& rs);
    void Load_Line_Companions(int row, qint64 trxid, int srno, const QString& assetAddition);

    void Wire(Line_Form_Hooks hooks);
    // For a form whose layout changes between the journal's and the voucher's.
    void Set_Total_Box(QLineEdit* box) { hooks_.total_box = box; }

private:
    void Write_Gl_Columns(int row, const Gl_List_Entry& gl);
    bool Ask_Details(int row, const Line_Args& a);
    void Validate_Gl(int row, bool& cancel, const Line_Args& a);
    void Validate_Party(int row, bool& cancel);
    void Validate_Employee(int row, bool& cancel);
    void Validate_Team(int row, bool& cancel);
    void Validate_Deal(int row, bool& cancel, int company);
    void Validate_Contract_Date(int row, bool& cancel, int company);
    std::optional<orv::db::Refusal> Standing_Sale_Refusal(int row, int company, qint64 equity, const QDate& date) const;
    bool Pick_Gl(const Line_Args& a);
    void Pick_Column(int c, const Line_Args& a);
    void Tax_Line(int row, std::optional<qint64> offered = std::nullopt);
    void Recalc();
    bool Service_Tax_Refused(const QString& taxType);

    QWidget& form_;
    orv::ui::VSFlexGrid& grid_;
    Line_Form_Hooks hooks_;

    qint64 netSigned_ = 0;  // paise
    qint64 netPaise_ = 0;
    QString netDrCr_;
    qint64 totalDrPaise_ = 0, totalCrPaise_ = 0;
    QString headerDrCr_;
    qint64 headerPaise_ = 0;
    QString headerPartyCode_, headerPartyType_;
    QString partyTdsCode_;
    orv::money::Figure partyTdsRate_;
    QPointer<orv::ui::DTPicker> docDateControl_;
    bool inEvent_ = false;
};

} // namespace orv::entry
