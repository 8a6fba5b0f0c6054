/*
 * Lists a bank account's uncleared transactions as on a date, lets the user tick those the bank
 * has cleared, and saves their clear dates. An account and a date are chosen first, then Show_Reco
 * reads both balances and fills the grid. It also copies the account and date into the shown*
 * fields, which the checks, the save and the statement use instead of the boxes. Ticks move
 * amounts through selectedPaise_, and a save moves that sum into clearedPaise_. The statement can
 * be written only after a listing is shown and its ticks are saved. All sums are whole paise.
 */
#include "banking/forms/Bank_Reco.h"
#include "platform/ui/StatusBar.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "banking/core/Bank_Reco.h"
#include "banking/reports/Reco_Statement.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDir>
#include <QHash>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;
using orv::money::PlainPaiseText;

namespace {

// The columns of the reconciliation grid.
enum Col {
    // The row texts Show_Reco builds are indexed by these names, so a column's place here is its
    // place in the grid. cCols stands last because it is the column count: a new column goes
    // before it and needs its own entry in Setup_Grid's table.
    cTrxid, cSrNo, cTrxType, cDocNo, cDocDate, cClient, cNarration, cChqNo, cChqDt, cSlipNo, cAmount, cDrCr,
    cClear, cClearDate, cYear, cPeriod, cCompany, cChqType, cEnteredBy, cEnteredDate, cCols
};
// A cell with no tick box reads as 0, so there are three states: no box, an empty box and a ticked
// one. Before_Edit relies on the 0 to tell lines that cannot be cleared.
constexpr int kUnchecked = 2, kChecked = 1;
const QLocale kEnglish(QLocale::English);

// The month is written in English whatever the workstation's locale, so 28 September 2000 gives
// 28-Sep-00. An invalid date gives an empty text, which is how a line without a cheque date shows.
QString Short_Date(const QDate& d) { return d.isValid() ? kEnglish.toString(d, QStringLiteral("dd-MMM-yy")) : QString(); }
QString Long_Date(const QDate& d) { return Date_Cell_Text(d); }

// Makes a box that only displays: it cannot be typed in and the Tab key passes over it. A width of
// 0 leaves the size to the layout.
QLineEdit* Shown_Box(QWidget* parent, const char* name, int width = 0) {
    auto* box = Named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    if (width) box->setFixedWidth(width);
    return box;
}

// Pick_Bank reads the chosen row by column position (1, 2, 4, 5 and 6), so reordering or inserting
// a column here means changing the numbers there too.
const char* kBankPickSql =
    "SELECT a.BA_BANKCODE AS BankCode, b.BM_BANKNAME AS Bank, a.BA_ACCOUNT_NAME AS Account, a.BA_GLCODE_BNK, "
    "a.BA_COMPANY, a.BA_ACC_HANDLE_BY FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
    "ORDER BY a.BA_BANKCODE";

} // namespace

// Builds the controls and connects them. The grid gets its columns, and the date box its first
// value, in Form_Load.
Bank_Reco::Bank_Reco() {
    setWindowTitle(QStringLiteral("Bank  Reconciliation"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Frame_Para = Named(new QFrame(this), "Frame_Para");
    Form_Rows para(Frame_Para, true);
    const Pick_Row bank = para.Pick("txt_bankcode", "cmd_bankcode", QStringLiteral("Bank Code"), {.max = 9, .width = 70},
                                    "txt_bankname");
    txt_bankcode = bank.box;
    // a typed account code: a code the accounts' column holds, or no account
    Set_Kind(txt_bankcode, orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_BANK_ACCOUNTS"), QStringLiteral("BA_BANKCODE"))
                               .Message(QStringLiteral("Invalid bank code"), vbOKOnly));
    cmd_bankcode = bank.button;
    txt_bankname = bank.desc;
    // Never shown: it carries what belongs to the chosen account. Its text is the account's GL
    // code and its tag the account's company; Pick_Bank and Validate_Bank_Code write both, and
    // Show_Reco reads both.
    txt_glcode = Named(new QLineEdit(Frame_Para), "txt_glcode");
    txt_glcode->setVisible(false);
    DTPicker1 = para.Date("DTPicker1", QStringLiteral("As on Date"));
    txt_Acc_Handle = Shown_Box(Frame_Para, "txt_Acc_Handle");
    para.Add(txt_Acc_Handle, QStringLiteral("A/c Handled By"));
    cmd_show = Named(new QPushButton(QStringLiteral("&Show"), Frame_Para), "cmd_show");
    para.Add(cmd_show);
    top->addWidget(Frame_Para, 1);

    Frame_Bal = Named(new QFrame(this), "Frame_Bal");
    auto* bal = new QGridLayout(Frame_Bal);
    bal->addWidget(new QLabel(QStringLiteral("Closing Balance As On"), Frame_Bal), 0, 0);
    LBL_DATE = Named(new QLabel(Frame_Bal), "LBL_DATE");
    // Room for the date Show puts there, so that the boxes beside keep theirs.
    LBL_DATE->setMinimumWidth(LBL_DATE->fontMetrics().horizontalAdvance(Long_Date(QDate(2000, 9, 28))));
    bal->addWidget(LBL_DATE, 0, 1);
    txt_gl_amt = Shown_Box(Frame_Bal, "txt_gl_amt", 130);
    txt_gl_amt->setAlignment(Qt::AlignRight);
    bal->addWidget(txt_gl_amt, 0, 2);
    bal->addWidget(new QLabel(QStringLiteral("Balance as per Bank Statement"), Frame_Bal), 1, 0, 1, 2);
    txt_bal = Shown_Box(Frame_Bal, "txt_bal", 130);
    txt_bal->setAlignment(Qt::AlignRight);
    bal->addWidget(txt_bal, 1, 2);
    top->addWidget(Frame_Bal);
    outer->addLayout(top);

    vsf1 = Named(new VSFlexGrid(this), "vsf1");
    outer->addWidget(vsf1, 1);

    auto* totals = new QHBoxLayout();
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Transaction Total"), this));
    txt_total = Shown_Box(this, "txt_total", 140);
    txt_total->setAlignment(Qt::AlignRight);
    totals->addWidget(txt_total);
    totals->addWidget(new QLabel(QStringLiteral("Selected Transaction Total"), this));
    txt_Seltotal = Shown_Box(this, "txt_Seltotal", 140);
    txt_Seltotal->setAlignment(Qt::AlignRight);
    totals->addWidget(txt_Seltotal);
    outer->addLayout(totals);

    Button_Strip strip(this, *outer);
    cmd_run = strip.Add("cmd_run", "RUN", QStringLiteral("Run"), [this] { Cmd_Run_Click(); });
    cmd_Display = strip.Add("cmd_Display", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(reportPath_); });
    cmd_print = strip.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] { Print_File(reportPath_); });
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to come after the Save button is made, because it hands the cmd_Save pointer to save_.
    Declare_Save();
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmd_bankcode, &QPushButton::clicked, this, [this] { Pick_Bank(); });
    On_Validate(txt_bankcode, [this](bool& cancel) { Validate_Bank_Code(cancel); });
    On(cmd_show, &QPushButton::clicked, this, [this] { Cmd_Show_Click(); });
    // A listing belongs to the date it was shown for.
    On(DTPicker1, &DTPicker::Change, this, [this] {
        // Setting the same date again keeps the listing and its ticks. Without a listing there is
        // nothing to empty, so the date set by Cmd_Clear_Click passes through here without effect.
        if (shown_ && DTPicker1->Value() != shownDate_) Empty_Listing();
    });
    // These handlers take cancel or key by reference, so that what Before_Edit, Validate_Edit and
    // F4_Fill write there gets back to the grid that raised the event.
    connect(vsf1, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Guard([&] { Before_Edit(r, c, cancel); }, vbOKOnly, this); });
    On(vsf1, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { After_Edit(r, c); });
    connect(vsf1, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Guard([&] { Validate_Edit(r, c, cancel); }, vbOKOnly, this); });
    // F4 is heard both on a selected cell and, through the next connection, while a cell is being
    // edited.
    connect(vsf1, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Guard([&] { F4_Fill(key); }, vbOKOnly, this); });
    connect(vsf1, &VSFlexGrid::KeyDownEdit, this, [this](int, int, int& key, int) { Guard([&] { F4_Fill(key); }, vbOKOnly, this); });
}

void Bank_Reco::Form_Load() {
    save_.View_Only(readOnly == QLatin1String("Y"));
    // View and Print both work on reportPath_, so they stay off until Cmd_Run_Click has written a
    // statement.
    cmd_Display->setEnabled(false);
    cmd_print->setEnabled(false);
    cmd_run->setEnabled(true);
    Setup_Grid(50);
    Cmd_Clear_Click();
}

// Rebuilds the grid with its heading and the given number of blank rows: 50 gives 51 rows in all,
// as the empty form shows, while 0 leaves the heading alone for Show_Reco to add its lines under.
// Cutting back to one row first drops the lines of the earlier listing.
void Bank_Reco::Setup_Grid(int rows) {
    VSFlexGrid& g = *vsf1;
    g.SetRedraw(false);
    g.SetRows(1);
    g.SetCols(cCols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.Clear();
    g.SetRows(rows + 1);
    g.SetEditable(2);
    g.SetTabBehavior(1);
    struct C { int col; const char* heading; int width; bool hidden; };
    // Hidden columns still matter: Trxid and SrNo identify the line to Clear_Line, an empty Trxid
    // marks the end of the lines for Last_Row, and an empty SrNo in row 1 tells the save there is
    // nothing listed.
    const C cols[] = {{cTrxid, "Trxid", 480, true}, {cSrNo, "SrNo", 570, true}, {cTrxType, "TrxType", 675, false},
                      {cDocNo, "DocNo", 690, false}, {cDocDate, "Doc Date", 840, false}, {cClient, "Client", 1680, false},
                      {cNarration, "Narration", 1755, false}, {cChqNo, "ChqNo", 930, false}, {cChqDt, "Chq Dt", 825, false},
                      {cSlipNo, "SlipNo", 630, false}, {cAmount, "Amount", 1275, false}, {cDrCr, "D/C", 375, false},
                      {cClear, "Clear", 450, false}, {cClearDate, "Chq Clear Date", 1170, false}, {cYear, "", 960, true},
                      {cPeriod, "", 960, true}, {cCompany, "", -1, true}, {cChqType, "", -1, true},
                      {cEnteredBy, "Entered By", -1, false}, {cEnteredDate, "Entered Date", -1, false}};
    for (const C& c : cols) {
        g.SetTextMatrix(0, c.col, QLatin1String(c.heading));
        g.SetColWidth(c.col, c.width);
        g.SetColHidden(c.col, c.hidden);
        g.SetColAlignment(c.col, c.col == cAmount ? 7 : 1);
    }
    g.SetColFormat(cAmount, QStringLiteral("0.00"));
    // The mask fixes only the shape of what is typed: two digits, three letters, four digits. The
    // kind on the next line refuses a text that is no date, and Validate_Edit then holds a real
    // date to its bounds.
    g.SetColEditMask(cClearDate, QStringLiteral("00/LLL/0000"));
    g.SetColKind(cClearDate, orv::typed::Kind::Date().Message(QStringLiteral("Invalid date"), vbOKOnly));
    g.SetRedraw(true);
}

// The code, name, GL code, company and handler are replaced together. Closing the list without a
// choice empties them too, so that no GL code of an earlier account is left behind a blank code.
void Bank_Reco::Pick_Bank() {
    Lov_Picker lov;
    lov.Show_List(QLatin1String(kBankPickSql), {}, App_Conn(), 3, QStringLiteral("Select Bank"), 1500, 1400);
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        txt_bankcode->clear();
        txt_bankname->clear();
        txt_glcode->clear();
        Set_Tag(txt_glcode, QString());
        txt_Acc_Handle->clear();
        return;
    }
    txt_bankcode->setText(pick.Get_Column_1());
    txt_bankname->setText(pick.Get_Column_2());
    txt_glcode->setText(pick.Get_Column_4());
    Set_Tag(txt_glcode, pick.Get_Column_5());
    txt_Acc_Handle->setText(Get_Party_Name(QStringLiteral("E"), pick.Get_Column_6()));
}

// Fills in for a typed code what Pick_Bank fills in from the list. An empty box may be left
// freely; Cmd_Show_Click is where a missing code is refused.
void Bank_Reco::Validate_Bank_Code(bool& cancel) {
    // The box's kind refused what is no code.
    if (Typed_Empty(txt_bankcode)) return;
    const qint64 bankCode = Typed_Whole(txt_bankcode);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT b.BM_BANKNAME, a.BA_GLCODE_BNK, a.BA_COMPANY, a.BA_ACC_HANDLE_BY FROM ZB_FIN_BANK_ACCOUNTS a "
                               "JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID WHERE a.BA_BANKCODE = ?"),
                {bankCode});
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("Invalid bank code"));
        txt_bankcode->clear();
        // Keeps the user in the box until the code is one of the accounts or the box is empty.
        cancel = true;
        return;
    }
    txt_bankname->setText(rs["BM_BANKNAME"].Str());
    txt_glcode->setText(rs["BA_GLCODE_BNK"].Str());
    Set_Tag(txt_glcode, rs["BA_COMPANY"].Str());
    txt_Acc_Handle->setText(Get_Party_Name(QStringLiteral("E"), rs["BA_ACC_HANDLE_BY"].Str()));
}

void Bank_Reco::Cmd_Show_Click() {
    if (txt_bankcode->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Bank Code"), vbInformation).Focus(cmd_bankcode);
    Show_Reco();
}

// Clearing shown_ is what makes Cmd_Run_Click refuse a statement until the next Show. The book and
// cleared balances keep their old figures; Show_Reco reads both again before it sets shown_.
void Bank_Reco::Empty_Listing() {
    Setup_Grid(50);
    lines_.clear();
    shown_ = false;
    selectedPaise_ = 0;
    txt_total->clear();
    txt_Seltotal->clear();
    txt_bal->clear();
    txt_gl_amt->clear();
    LBL_DATE->clear();
}

// Reads the balances and the lines for the account and date now in the boxes.
void Bank_Reco::Show_Reco() {
    Ensure_Loaded();
    Wait_Cursor wait;
    const QDate day = DTPicker1->Value();
    // From here on the listing stands on these copies. The user may pick another account
    // afterwards, and a save still clears lines of the account that was listed.
    shownBank_ = static_cast<int>(Typed_Whole(txt_bankcode));
    shownGl_ = txt_glcode->text();
    shownCompany_ = Tag(txt_glcode).toInt();
    shownDate_ = day;
    LBL_DATE->setText(Long_Date(day));
    try {
        bookPaise_ = orv::banking::Book_Balance(shownCompany_, shownGl_, day);
        txt_gl_amt->setText(PaiseText(bookPaise_));
        clearedPaise_ = orv::banking::Cleared_Balance(shownGl_, day);
        selectedPaise_ = 0;
        // Dates, amounts, line numbers and companies repeat from line to
        // line: each is formatted once.
        QHash<qint64, QString> shortDates, longDates, periods, amounts, numbers;
        // Returns the text already made for a key, or makes it and remembers it. Each kind of text
        // needs its own table, since the same key means different texts: one day has a short and a
        // long form. Invalid dates share a single key and give an empty text.
        auto once = [](QHash<qint64, QString>& done, qint64 key, auto format) {
            auto it = done.find(key);
            if (it == done.end()) it = done.insert(key, format());
            return *it;
        };
        auto shortDate = [&](const QDate& d) { return once(shortDates, d.toJulianDay(), [&] { return Short_Date(d); }); };
        auto longDate = [&](const QDate& d) { return once(longDates, d.toJulianDay(), [&] { return Long_Date(d); }); };
        auto periodText = [&](const QDate& d) {
            return once(periods, d.toJulianDay(), [&] { return d.isValid() ? Format_Sql_Date(d) : QString(); });
        };
        auto number = [&](int n) { return once(numbers, n, [&] { return QString::number(n); }); };
        // A bank's uncleared lines run to a hundred thousand: each is made
        // into its row's texts as it is read, and the grid takes them all at
        // once; only the dates its clear date is checked against are kept.
        std::vector<std::vector<QString>> rows;
        std::vector<Line_Dates> dates;
        // Holds grid row numbers. A line is noted before its own row is added, so its number is
        // the rows so far plus 1, row 0 being the heading: the first line finds 0 rows and is
        // noted as row 1.
        std::vector<int> boxed;  // the rows that take a tick box
        qint64 net = 0;
        orv::banking::For_Each_Uncleared_Line(shownGl_, shownBank_, day, false, [&](orv::banking::Bank_Line& l) {
            std::vector<QString> t(cCols);
            t[cTrxid] = QString::number(l.trxId);
            t[cSrNo] = number(l.srNo);
            t[cTrxType] = std::move(l.trxType);
            t[cDocNo] = std::move(l.docNo);
            t[cDocDate] = shortDate(l.docDate);
            t[cClient] = std::move(l.partyName);
            t[cNarration] = std::move(l.particulars);
            t[cChqNo] = std::move(l.chequeNo);
            t[cChqDt] = shortDate(l.chequeDate);
            t[cSlipNo] = std::move(l.slipNo);
            t[cAmount] = once(amounts, l.amount, [&] { return PaiseText(l.amount); });
            // A line the bank cleared after the date is outstanding on it,
            // but cannot be cleared again: it shows its clear date, no box.
            if (l.clearDate.isValid()) t[cClearDate] = Long_Date(l.clearDate);
            else boxed.push_back(static_cast<int>(rows.size()) + 1);
            t[cYear] = std::move(l.year);
            t[cPeriod] = periodText(l.period);
            t[cCompany] = number(l.chargeCompany);
            t[cChqType] = std::move(l.chequeType);
            t[cEnteredBy] = std::move(l.enteredBy);
            t[cEnteredDate] = longDate(l.enteredDate);
            // Credits count as minus and anything else as plus: a debit of 50000 paise and a
            // credit of 20000 leave a net of 30000. The side has to be read here, before the next
            // statement moves its text into the row.
            net += l.drCr.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ? -l.amount : l.amount;
            t[cDrCr] = std::move(l.drCr);
            // The row and its dates are added together, so the two lists stay in step and Row_Line
            // can find the dates of grid row r at r - 1.
            rows.push_back(std::move(t));
            dates.push_back({l.docDate, l.chequeDate});
        });
        lines_ = std::move(dates);
        // Makes After_Edit ignore the grid while it is being filled, so that setting the boxes
        // cannot count as the user's ticks.
        filling_ = true;
        Setup_Grid(0);
        VSFlexGrid& g = *vsf1;
        g.SetRedraw(false);
        g.Add_Rows(std::move(rows));
        // Rows not in this list keep the state 0, and Before_Edit then refuses both their tick and
        // their clear date.
        for (const int r : boxed) g.SetCell(Grid_Cell::Checked, r, cClear, kUnchecked);
        g.SetRedraw(true);
        filling_ = false;
        // A net credit is shown without its minus sign and marked instead: -20000 paise shows as
        // the text of 20000 followed by Cr.
        txt_total->setText(net >= 0 ? PaiseText(net) : PaiseText(-net) + QStringLiteral("   Cr"));
        txt_Seltotal->setText(QStringLiteral("0"));
        Show_Balances();
        shown_ = true;
        // An account with nothing uncleared leaves only the heading row, and there is no line to
        // select.
        if (g.Rows() > 1) {
            g.Select(1, cClear);
            g.SetTopRow(1);
        }
    } catch (const orv::db::DbError& e) {
        // A database error may come halfway through the filling. Without these two lines the grid
        // would stay undrawn and later ticks would go uncounted.
        filling_ = false;
        vsf1->SetRedraw(true);
        throw orv::db::Refusal(QStringLiteral("Cannot proceed due to the following error : \n") + e.Description, vbCritical);
    }
}

// The bank's balance is what was already cleared plus what is ticked now: 100000 paise cleared and
// a ticked debit of 25000 show 125000. Call it after each change of selectedPaise_ that should be
// seen.
void Bank_Reco::Show_Balances() {
    txt_bal->setText(PlainPaiseText(clearedPaise_ + selectedPaise_));
    txt_Seltotal->setText(PlainPaiseText(selectedPaise_));
}

// A row outside the listing gets a shared pair of empty dates instead of reading past the list. An
// invalid date compares as earlier than any valid one, so it sets no lower bound in
// Clear_Date_Problem.
const Bank_Reco::Line_Dates& Bank_Reco::Row_Line(int row) const {
    static const Line_Dates none;
    return row >= 1 && row <= static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(row - 1)] : none;
}

// The mark is put on the row's data by the save's last step, once the clearances are written.
bool Bank_Reco::Saved_Row(int row) const { return vsf1->RowData(row).toString() == QLatin1String("saved"); }

bool Bank_Reco::Ticked(int row) const { return vsf1->Cell(Grid_Cell::Checked, row, cClear).toInt() == kChecked; }

// Counts down to the first row without a Trxid: with three lines it stops at row 4, or at the
// grid's end, and gives 3. The blank grid gives 0, so loops from 1 to this value do nothing.
int Bank_Reco::Last_Row() const {
    int r = 1;
    while (r < vsf1->Rows() && !vsf1->TextMatrix(r, cTrxid).isEmpty()) ++r;
    return r - 1;
}

void Bank_Reco::Before_Edit(int row, int col, bool& cancel) {
    // Saved clearances stay ticked and are changed by the correction program.
    const bool hasBox = vsf1->Cell(Grid_Cell::Checked, row, cClear).toInt() != 0 && !Saved_Row(row);
    // The tick comes before the date: a date can be typed only on a line already ticked, and the
    // columns other than these two are read-only.
    if (col == cClear) cancel = !hasBox;
    else if (col == cClearDate) cancel = !hasBox || !Ticked(row);
    else cancel = true;
}

// Keeps the selected total in step with the ticks. Ticking a credit of 20000 paise changes it by
// -20000; taking the tick off turns the sign round and adds the 20000 back.
void Bank_Reco::After_Edit(int row, int col) {
    if (col != cClear || filling_) return;
    const qint64 a = Shown_Cell_Paise(*vsf1, row, cAmount);
    const QString side = vsf1->TextMatrix(row, cDrCr);
    qint64 change = 0;
    if (side == QLatin1String("D")) change = a;
    else if (side == QLatin1String("C")) change = -a;
    if (!Ticked(row)) {
        change = -change;
        // A clear date belongs to its tick. Left behind, it would stand on a line that the save
        // passes over.
        vsf1->SetTextMatrix(row, cClearDate, QString());
    }
    selectedPaise_ += change;
    Show_Balances();
}

// Gives the reason a clear date is refused, or an empty text when it is accepted. Typing, F4 and
// the save all ask here, so a bound changed here holds for the three. The bounds themselves are
// allowed: with a document of 5 March, a cheque of 7 March and a listing as on 31 March, dates
// from 7 to 31 March pass, as long as they are not after today.
QString Bank_Reco::Clear_Date_Problem(int row, const QDate& t) const {
    if (!t.isValid()) return QStringLiteral("Invalid date");
    if (t > shownDate_) return QStringLiteral("Clear date cannot be later than reconcilliation date");
    // Needed beside the check above because the listing's own date may lie in the future. Today is
    // the server's date, not the workstation's.
    if (t > Get_Server_Date().date()) return QStringLiteral("Clear date cannot be the future date");
    if (Row_Line(row).docDate > t) return QStringLiteral("Clear date cannot be earlier than Document date");
    const QDate chq = Row_Line(row).chequeDate;
    // Not every line has a cheque date; without one the document date alone sets the earliest day.
    if (chq.isValid() && chq > t) return QStringLiteral("Clear date cannot be earlier than Cheque date");
    return QString();
}

// Takes the heading from the grid, so the caption follows a renamed column. Row 5 gives: Chq Clear
// Date, row 5.
QString Bank_Reco::Clear_Date_Caption(int row) const {
    return QStringLiteral("%1, row %2").arg(vsf1->TextMatrix(0, cClearDate)).arg(row);
}

void Bank_Reco::Validate_Edit(int row, int col, bool& cancel) {
    if (col != cClearDate) return;
    // The column's kind refused what is no date; an empty one is none either.
    const QString problem = Clear_Date_Problem(row, Typed_Edit_Date(*vsf1));
    if (problem.isEmpty()) return;
    // The box's caption names the line: the user mends that row, or leaves
    // it empty with Escape.
    MsgBox(problem, vbOKOnly, Clear_Date_Caption(row));
    cancel = true;
}

// Copies the clear date of the row above into a ticked row, so that a run of cheques cleared on
// one day needs the date typed once. A date too early for this line is moved up: with 3 March
// above, a document of 1 March and a cheque of 4 March, it fills in 4 March.
void Bank_Reco::F4_Fill(int& key) {
    if (key != vbKeyF4) return;
    const int row = vsf1->Row();
    // Row 1 has only the heading above it, so there is nothing to copy.
    if (vsf1->Col() != cClearDate || row <= 1 || !Ticked(row)) return;
    const QString above = vsf1->TextMatrix(row - 1, cClearDate);
    const QDate p = Typed_Date(*vsf1, row - 1, cClearDate);
    if (!p.isValid()) return;
    // The key is taken only once there is a date to copy; in the cases before this it goes on to
    // the grid unchanged.
    key = 0;
    const QDate doc = Row_Line(row).docDate;
    const QDate chq = Row_Line(row).chequeDate;
    QString fill = above;
    QDate filled = p;
    if (doc > p) fill = Long_Date(filled = doc);
    else if (chq.isValid() && chq > p) fill = Long_Date(filled = chq);
    // A filled date is held to the same bounds as a typed one.
    const QString problem = Clear_Date_Problem(row, filled);
    if (!problem.isEmpty()) throw orv::db::Refusal(problem, vbOKOnly, Clear_Date_Caption(row));
    vsf1->SetTextMatrix(row, cClearDate, fill);
}

// Only hands save_ its steps; they run when the Save button calls save_.Run. The steps read the
// grid and the totals at that time, not as they are now.
void Bank_Reco::Declare_Save() {
    using orv::db::Refusal;
    save_.button = cmd_Save;
    save_.check = [this] {
        // Two kinds of empty grid are met here: the heading alone, after a Show that found no
        // lines, and the blank rows of Empty_Listing, where row 1 has no SrNo.
        if (vsf1->Rows() < 2 || vsf1->TextMatrix(1, cSrNo).isEmpty()) throw Refusal(QStringLiteral("Nothing to Save"));
    };
    save_.question = QStringLiteral("Are you sure ?");
    // The books' balance not reached by the cleared and outstanding lines is
    // saved only when the user says so.
    save_.confirm = [this] {
        // Adds up the lines left unticked, including those without a box. With 100000 paise
        // cleared, 25000 ticked and -5000 outstanding, the books must stand at 120000, or the user
        // is asked. Ticking a line only moves its amount from outstanding to selected, so a
        // mismatch comes from the figures read and not from the choice of ticks.
        const int last = Last_Row();
        qint64 outstanding = 0;
        for (int r = 1; r <= last; ++r) {
            if (Ticked(r)) continue;
            const qint64 a = Shown_Cell_Paise(*vsf1, r, cAmount);
            outstanding += vsf1->TextMatrix(r, cDrCr).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ? -a : a;
        }
        return clearedPaise_ + selectedPaise_ + outstanding == bookPaise_ ||
               MsgBox(QStringLiteral("mismatch amount !! do you want to proceed ?"), vbYesNo) == vbYes;
    };
    // Every ticked line needs a clear date within its bounds before anything is written.
    save_.confirmedCheck = [this] {
        for (int r = 1, last = Last_Row(); r <= last; ++r) {
            if (!Ticked(r)) continue;
            const QString problem = Typed_Empty(*vsf1, r, cClearDate) ? QStringLiteral("Enter Cheque Clear date")
                                                                      : Clear_Date_Problem(r, Typed_Date(*vsf1, r, cClearDate));
            if (!problem.isEmpty()) {
                // This refusal carries no row number, so the grid is scrolled to bring the line at
                // fault to the top.
                vsf1->SetTopRow(r);
                throw Refusal(problem);
            }
        }
    };
    save_.write = [this](orv::db::Connection& c) {
        // Read once, before the loop, so that all lines of one save carry the same time.
        const QDateTime now = c.ServerNow();
        for (int r = 1, last = Last_Row(); r <= last; ++r) {
            if (!Ticked(r)) continue;
            orv::banking::Clear_Line(c, orv::typed::Shown_Whole(vsf1->TextMatrix(r, cTrxid)),
                                     static_cast<int>(orv::typed::Shown_Whole(vsf1->TextMatrix(r, cSrNo))), Typed_Date(*vsf1, r, cClearDate),
                                     shownGl_, shownBank_, g_UserShortName, now);
        }
    };
    save_.failurePrefix = QStringLiteral("Cannot proceed due to the following error : \n");
    save_.failureStyle = vbCritical;
    // The ticked sum becomes part of the cleared balance, and the two together stay the same:
    // 100000 and 25000 become 125000 and 0. The marks stop these rows from being unticked and let
    // Cmd_Run_Click count them as saved.
    save_.saved = [this] {
        clearedPaise_ += selectedPaise_;
        selectedPaise_ = 0;
        for (int r = 1, last = Last_Row(); r <= last; ++r)
            if (Ticked(r)) vsf1->SetRowData(r, QStringLiteral("saved"));
    };
    // Saved rows stay ticked in the grid, and the write step does not pass over them. Keeping the
    // button off until Cmd_Clear_Click allows it again stops them being written twice.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Saved records");
    save_.messageStyle = vbOKOnly;
}

// Returns the form to its starting state. The listing is emptied first, so the new date set
// further down finds nothing shown.
void Bank_Reco::Cmd_Clear_Click() {
    Empty_Listing();
    txt_bankcode->clear();
    txt_bankname->clear();
    txt_glcode->clear();
    save_.Allow(true);
    cmd_run->setEnabled(true);
    cmd_Display->setEnabled(false);
    cmd_print->setEnabled(false);
    DTPicker1->Set_Value(Get_Server_Date().date());
    Frame_Bal->setEnabled(true);
    Frame_Para->setEnabled(true);
}

// Writes the statement for the listing on screen, after refusing the cases where it would not
// match what is saved.
void Bank_Reco::Cmd_Run_Click() {
    if (!shown_)
        throw orv::db::Refusal(QStringLiteral("Show the reconciliation before running the statement"), vbInformation);
    // The statement lists what is outstanding in the books: ticked lines
    // count as cleared only once they are saved.
    bool unsaved = false;
    // Stops at the first ticked row without the saved mark; one is enough to refuse the run.
    for (int r = 1, last = Last_Row(); r <= last && !unsaved; ++r) unsaved = Ticked(r) && !Saved_Row(r);
    if (unsaved)
        throw orv::db::Refusal(QStringLiteral("Save the ticked transactions before running the statement"), vbInformation);
    const QString folder = g_AppDataPath;
    if (!folder.isEmpty() && !QDir(orv::shell::Report_Path(folder)).exists())
        throw orv::db::Refusal(folder + QStringLiteral(" does not exist.\nCreate the folder."), vbCritical);
    Wait_Cursor wait;
    // The name is the same for each run. View and Print read this path when they are clicked, so
    // they open what the last run wrote.
    reportPath_ = folder + QStringLiteral("\\bankreco.Txt");
    try {
        // The account, GL code, company and date are the copies made by Show_Reco, and
        // clearedPaise_ already includes the ticks saved since then.
        orv::banking::Write_Reco_Statement({orv::shell::Report_Path(reportPath_), shownBank_, txt_bankname->text(), shownGl_,
                                            shownCompany_, shownDate_, bookPaise_, clearedPaise_});
    } catch (const std::exception& e) {
        // The statement's failure is shown without the "Error : " before it.
        throw orv::db::Refusal(Error_Description(e));
    }
    // Reached only when the statement was written; a failure has left through the refusal above.
    cmd_Display->setEnabled(true);
    cmd_print->setEnabled(true);
    // The run shows no box: the status bar says what it wrote, in place of
    // whatever an earlier run or export left there.
    orv::ui::Show_Hint(QStringLiteral("Reconciliation statement written to ") + orv::shell::Report_Path(reportPath_) +
                       QStringLiteral(": View shows it, Print prints it"));
}
