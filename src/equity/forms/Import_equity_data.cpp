/*
 * Turns an exchange's trade file into bill lines, lets the user complete them and saves them as
 * bills. Exchange, settlement number and folder make the file name, and changing one of them drops
 * the loaded lines. Loading shows the raw file in the upper grid and the bill lines in the lower;
 * the lines live in lines_, with lineRows_ giving the grid row of each. F9 changes the line first
 * and then redraws its row, so lines_ is what gets saved, and just the ticks are read back from
 * the grid. After saving, the lines of bills that failed are painted red.
 */
#include "equity/forms/Import_equity_data.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

using namespace orv::ui;
using orv::equity::Import_Line;

namespace {

// The columns of the bill-line grid; the table below follows the keys.
namespace col {
// The order here is shared with kColumns and with the cells array in Show_Line. A column added or
// moved has to change in all three, or figures appear under the wrong heading.
enum { TrxId, Srno, TrxType, Docno, Docdate, ContractDt, BillNo, BillDt, Trx, ClientCode, Company, VallanNo, EquityId,
       EquityName, EquityGrp, Qty, Rate, Amt, BillAmt, GrpCode, TypeCode, EquityType, BrokerCode, Broker, Glcode,
       Narration, Unused, Employee, PayRecGl, Team, Loc, Count };
}

// The heading goes to row 0 and the star to row 1. A width of -1 leaves the column at the grid's
// own width.
struct Column { const char* heading; const char* star; int width; bool hidden; };
const Column kColumns[col::Count] = {
    {"Trx Id", "", 750, false},       {"Srno", "", 480, false},          {"TrxType", "", 705, true},
    {"Docno", "", -1, true},          {"Docdate", "", -1, true},         {"Contract Dt", "", 1050, false},
    {"Bill No", "", 750, false},      {"Bill Dt", "", 1050, false},      {"Trx", "", 465, false},
    {"ClientCode", "", 630, false},   {"Company", "", 825, false},       {"Vallan No", "*", 960, false},
    {"Equity Id", "*", 825, false},   {"Equity Name", "", 960, false},   {"Equity Grp", "*", -1, false},
    {"Qty", "", 765, false},          {"Rate", "", 960, false},          {"Amt", "", 960, false},
    {"Bill Amt", "", -1, false},      {"", "", -1, true},                {"", "", -1, true},
    {"Equity Type", "", -1, false},   {"", "", -1, true},                {"Broker", "*", -1, false},
    {"Glcode", "*", -1, false},       {"Narration", "", -1, false},      {"", "", -1, true},
    {"Employee", "", -1, false},      {"Pay/Rec Glcode", "*", -1, false}, {"Team", "", -1, false},
    {"Loc", "", -1, false},
};

// Amounts are kept and added up as whole paise and become text just for display, so sums carry no
// rounding.
QString Money(qint64 paise) { return orv::money::PaiseText(paise); }

} // namespace

Import_equity_data::Import_equity_data() {
    setWindowTitle(QStringLiteral("Import Equity Data"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* inside = new QVBoxLayout(frame);
    Form_Rows rows(frame);
    const auto opts = rows.Options(QStringLiteral("Exchange"), {{"Opt_BSE", QStringLiteral("BSE")}, {"opt_nse", QStringLiteral("NSE")}});
    Opt_BSE = opts[0];
    opt_nse = opts[1];
    Txt_Setl_no = rows.Text("Txt_Setl_no", QStringLiteral("Settlement No."));
    Drv_File = Named(new QComboBox(frame), "Drv_File");
    for (const QFileInfo& drive : QDir::drives()) Drv_File->addItem(drive.absolutePath());
    rows.Add(Drv_File, QStringLiteral("Drive"));
    Dir_File = Named(new DirListBox(frame), "Dir_File");
    Dir_File->setMinimumHeight(100);
    rows.Add(Dir_File, QStringLiteral("Folder"));
    Txt_File = rows.Text("Txt_File", QStringLiteral("File"));
    DTP_As_On = rows.Date("DTP_As_On", QStringLiteral("Transaction Date"));
    inside->addLayout(rows.Layout());
    auto* buttons = new QHBoxLayout;
    Cmd_Import = Named(new QPushButton(QStringLiteral("Show Equity Data"), frame), "Cmd_Import");
    Cmd_Save = Named(new QPushButton(QStringLiteral("Import && Save"), frame), "Cmd_Save");
    Cmd_Close = Named(new QPushButton(QStringLiteral("Close"), frame), "Cmd_Close");
    for (auto* b : {Cmd_Import, Cmd_Save, Cmd_Close}) buttons->addWidget(b);
    inside->addLayout(buttons);
    VSF = Named(new VSFlexGrid(frame), "VSF");
    // Both grids grow with the window from a height that fits a 1366x768
    // screen.
    VSF->setMinimumSize(760, 120);
    inside->addWidget(VSF, 1);
    VSF_IMP = Named(new VSFlexGrid(frame), "VSF_IMP");
    VSF_IMP->setMinimumSize(760, 160);
    VSF_IMP->SetEditable(2);
    inside->addWidget(VSF_IMP, 2);
    PB_Import = Named(new ProgressBar(frame), "PB_Import");
    inside->addWidget(PB_Import);
    outer->addWidget(frame);

    On(Cmd_Import, &QPushButton::clicked, this, [this] { Cmd_Import_Click(); });
    On(Cmd_Save, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { close(); });
    Mark_Close_Button(Cmd_Close);
    // Whatever changes the file to read drops the lines of the last load.
    auto changed = [this] {
        Build_Trade_File_Name();
        Forget_Load();
    };
    // Qt raises clicked for the user's action but not for setChecked, so choosing BSE in Form_Load
    // doesn't run this handler.
    On(Opt_BSE, &QRadioButton::clicked, this, changed);
    On(opt_nse, &QRadioButton::clicked, this, changed);
    On(Txt_Setl_no, &QLineEdit::textChanged, this, changed);
    On(Dir_File, &DirListBox::Change, this, changed);
    On(Drv_File, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
        if (!QDir(drive).isReadable()) {
            throw orv::db::Refusal(QStringLiteral("Error : ") + drive + QStringLiteral(" cannot be read"));
        }
        Dir_File->Set_Path(drive);
    });
    // The one cell open to the user is the tick in the first column, and just on a row that holds
    // a line. Heading and subtotal rows have no line, so Line_At gives null and the edit is
    // cancelled. Other cells change through F9.
    On(VSF_IMP, &VSFlexGrid::BeforeEdit, this, [this](int row, int c, bool& cancel) {
        cancel = c != col::TrxId || Line_At(row) == nullptr;
    });
    On(VSF_IMP, &VSFlexGrid::EnterCell, this, [this] {
        const int c = VSF_IMP->Col();
        if (c == col::EquityGrp || c == col::EquityType || c == col::Broker || c == col::Employee) Show_List_Hint();
        else Clear_Status_Hint();
    });
    // The hint is cleared both on leaving the cell and on leaving the grid, so it doesn't linger
    // while another control has the focus.
    On(VSF_IMP, &VSFlexGrid::LeaveCell, this, [] { Clear_Status_Hint(); });
    On(VSF_IMP, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
    On(VSF_IMP, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { Grid_Key_Down(keyCode); });
}

void Import_equity_data::Form_Load() {
    Center_Form(*this);
    DTP_As_On->Set_Value(App_Conn().ServerNow().date());
    Dir_File->Set_Path(QDir::currentPath());
    Opt_BSE->setChecked(true);
    // Called outright, because checking Opt_BSE from code raises no clicked; it comes after the
    // folder and the exchange are set, as both go into the name.
    Build_Trade_File_Name();
    Init_Trade_Grid();
    Init_Bill_Line_Grid();
    // Stays off until Cmd_Import_Click has loaded a file that was accepted.
    Cmd_Save->setEnabled(false);
}

void Import_equity_data::Build_Trade_File_Name() {
    Trade_File_Path = orv::equity::Trade_File_Name(Dir_File->Path(), Opt_BSE->isChecked(), Txt_Setl_no->text());
    Txt_File->setText(Trade_File_Path);
}

// Drops the lines and switches Save off together, so lines of one file can't be saved once another
// exchange, settlement or folder is chosen. The raw grid is left as it is.
void Import_equity_data::Forget_Load() {
    Init_Bill_Line_Grid();
    Cmd_Save->setEnabled(false);
}

// Leaves just the heading row. Cmd_Import_Click adds a row for each line of the file and widens
// the grid where a line has more fields than there are headings.
void Import_equity_data::Init_Trade_Grid() {
    VSFlexGrid& g = *VSF;
    g.Clear();
    g.SetRows(1);
    g.SetCols(orv::equity::Trade_Fields);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // One column for each field of the trade file, in the file's order.
    const QStringList& names = orv::equity::Trade_Field_Names();
    for (int c = 0; c < names.size(); ++c) g.SetTextMatrix(0, c, names[c]);
}

void Import_equity_data::Init_Bill_Line_Grid() {
    VSFlexGrid& g = *VSF_IMP;
    g.Clear();
    // Both rows are fixed, headings and stars, so the first line of a load lands in row 2.
    g.SetRows(2);
    g.SetCols(col::Count);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    for (int c = col::TrxId; c < col::Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(kColumns[c].heading));
        g.SetTextMatrix(1, c, QLatin1String(kColumns[c].star));
        if (kColumns[c].width > 0) g.SetColWidth(c, kColumns[c].width);
        g.SetColHidden(c, kColumns[c].hidden);
    }
    g.SetCell(Grid_Cell::Fore_Color, 1, col::TrxId, 1, col::Count - 1, QColor(0, 0, 255));
    g.SetCell(Grid_Cell::Font_Bold, 1, col::TrxId, 1, col::Count - 1, true);
    // The two lists run in parallel and describe rows of the grid just cleared. If either were
    // kept, Line_At would match a row to a line that is no longer there.
    lines_.clear();
    lineRows_.clear();
    Error_Count = 0;
}

// Finds the line shown in a grid row, or null for a heading or subtotal row. Subtotals stand
// between the lines, so the index can't be reckoned from the row: with companies 1, 1, 2 the lines
// are in rows 2, 3 and 5 and the subtotals in rows 4 and 6, so row 5 gives lines_[2]. The pointer
// goes into lines_ and is good just until that is filled or cleared again.
Import_Line* Import_equity_data::Line_At(int row) {
    for (size_t i = 0; i < lineRows_.size(); ++i)
        if (lineRows_[i] == row) return &lines_[i];
    return nullptr;
}

// Red text marks a whole line, while a red background, set in Cmd_Import_Click, marks a single
// field that is missing.
void Import_equity_data::Paint_Red(int row) {
    VSF_IMP->SetCell(Grid_Cell::Fore_Color, row, col::TrxId, row, col::Count - 1, QColor(255, 0, 0));
}

// Writes all the cells of a row from its line, so it serves for the first display and again after
// an F9 change. The tick is not among the texts written. Dates that are not valid and a company of
// 0 are shown blank.
void Import_equity_data::Show_Line(int row, const Import_Line& l) {
    VSFlexGrid& g = *VSF_IMP;
    auto date = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); };
    // The line's figures in the order of the keys.
    const QString cells[col::Count] = {
        QString::number(l.billSeq), QString::number(l.srNo), l.trxType, QString(), l.docDate, date(l.contractDate),
        l.billNo, date(l.billDate), l.kind, l.clientCode, l.company ? QString::number(l.company) : QString(),
        l.vallanNo, l.equityId, l.equityName, l.groupName, orv::equity::Trade_Qty_Text(l.qtyMilli),
        orv::equity::Trade_Rate_Text(l.rate4), Money(l.amountPaise),
        Money(l.Bill_Amount_Paise()), l.groupCode, l.typeCode, l.typeName, l.broker, l.brokerName, l.glCode,
        l.narration, QString(), QString(), l.netGl, l.team, l.loc};
    for (int c = col::TrxId; c < col::Count; ++c) g.SetTextMatrix(row, c, cells[c]);
}

void Import_equity_data::Cmd_Import_Click() {
    // The settlement number is part of the file's name: checked before any
    // file is opened.
    orv::equity::Check_Settlement_No(Txt_Setl_no->text());
    Init_Trade_Grid();
    QFile file(Trade_File_Path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw orv::db::Refusal(QStringLiteral("Error : ") + file.errorString());
    }
    // The file is read once, and both the raw grid and the bill lines are made from the same
    // bytes, so they can't differ if the file changes in between.
    const QByteArray bytes = file.readAll();
    file.close();
    // The raw grid shows the file as it stands, line by line.
    VSFlexGrid& raw = *VSF;
    const auto shown = orv::equity::Split_Trade_Lines(bytes);
    raw.SetRedraw(false);
    for (const QStringList& f : shown) {
        const int row = raw.Rows();
        raw.SetRows(row + 1);
        if (f.size() > raw.Cols()) raw.SetCols(static_cast<int>(f.size()));
        for (int c = 0; c < f.size(); ++c) raw.SetTextMatrix(row, c, f[c]);
    }
    raw.SetRedraw(true);

    // Comes before the lines are worked out: if Load_Trade_File throws, the lower grid is empty
    // and Save is off, while the raw grid still shows the file.
    Forget_Load();
    orv::equity::Load_Result r;
    {
        Wait_Cursor wait;
        r = orv::equity::Load_Trade_File(Txt_Setl_no->text(), Opt_BSE->isChecked(), DTP_As_On->Value(),
                                         orv::equity::Parse_Trade_File(bytes));
    }
    VSFlexGrid& g = *VSF_IMP;
    g.SetRedraw(false);
    lines_ = r.lines;
    Error_Count = r.errorCount;
    const QColor info = QApplication::palette().toolTipBase().color();
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Import_Line& l = lines_[i];
        int row = g.Rows();
        g.SetRows(row + 1);
        // Pushed in the order of lines_, so that index i means the same line in both lists.
        lineRows_.push_back(row);
        Show_Line(row, l);
        // Each line starts ticked; Cmd_Save_Click reads the cell back and takes 1 as ticked.
        g.SetCell(Grid_Cell::Checked, row, col::TrxId, 1);
        for (int c : {col::EquityGrp, col::EquityType, col::Broker, col::Employee, col::PayRecGl})
            g.SetCell(Grid_Cell::Back_Color, row, c, info);
        // Set after the tint above, since Pay/Rec Glcode is among the tinted columns and red has
        // to win there.
        if (l.missingTrxType) g.SetCell(Grid_Cell::Back_Color, row, col::TrxType, QColor(255, 0, 0));
        if (l.missingNetGl) g.SetCell(Grid_Cell::Back_Color, row, col::PayRecGl, QColor(255, 0, 0));
        if (l.noCompany) Paint_Red(row);
        // One subtotal row below each company's run of lines.
        if (i + 1 == lines_.size() || lines_[i + 1].company != l.company) {
            // Reached at the last line and where the next line has another company: for companies
            // 1, 1, 2 that is after the second and the third line. The sum takes in each line of
            // the company in the whole list, so it counts on the lines of a company standing
            // together.
            qint64 sum = 0;
            for (const Import_Line& o : lines_)
                if (o.company == l.company) sum += o.Bill_Amount_Paise();
            row = g.Rows();
            // This row is not entered in lineRows_, which is what keeps it from being ticked,
            // changed with F9 or saved.
            g.SetRows(row + 1);
            g.SetTextMatrix(row, col::BillAmt, Money(sum));
            g.SetCell(Grid_Cell::Fore_Color, row, col::TrxId, row, col::Count - 1, QColor(0, 0, 255));
            g.SetCell(Grid_Cell::Font_Bold, row, col::TrxId, row, col::Count - 1, true);
        }
    }
    g.SetRedraw(true);
    // Kept for Cmd_Save_Click, so the bills go under the exchange and settlement number the file
    // was loaded for.
    loadedSetl_ = Txt_Setl_no->text();
    loadedBse_ = Opt_BSE->isChecked();
    // When the load is accepted, the last message gets the information icon and those before it
    // none: of three messages, just the third. When it isn't, they all come up plain.
    for (int k = 0; k < r.messages.size(); ++k)
        MsgBox(r.messages[k], r.accepted && k + 1 == r.messages.size() ? vbInformation : vbOKOnly);
    Cmd_Save->setEnabled(r.accepted);
}

// Lets the user pick a group, a type or a broker for the current line. The choice goes into the
// line, and Show_Line at the end redraws the row from it; in other columns, and on rows without a
// line, F9 does nothing.
void Import_equity_data::Grid_Key_Down(int& keyCode) {
    if (keyCode != vbKeyF9) return;
    VSFlexGrid& g = *VSF_IMP;
    const int row = g.Row();
    Import_Line* l = Line_At(row);
    if (!l) return;
    Lov_Picker lov;
    switch (g.Col()) {
    case col::EquityGrp: {
        lov.Show_List(QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24 AND SM_CODE <> '00'"
                                     " AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                      {}, App_Conn(), 2, QStringLiteral("Select Equity Group"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        // The list selects the description before the code, so the code is in column 2 and the
        // name in column 1.
        orv::equity::Change_Group(*l, pick.Get_Column_2(), pick.Get_Column_1());
        break;
    }
    case col::EquityType: {
        // The types are listed by group code, so without a group there would be nothing to choose
        // from.
        if (l->groupCode.isEmpty()) {
            throw orv::db::Refusal(QStringLiteral("Select Equity Group"), vbInformation);
        }
        lov.Show_List(QStringLiteral("SELECT EQ_DESC, EQ_TYPE, EQ_GL_AP, EQ_GL_PL FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ?"
                                     " ORDER BY EQ_DESC"),
                      {l->groupCode}, App_Conn(), 2, QStringLiteral("Select Equity Type"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        if (!pick.Chosen()) return;
        // Column 3, EQ_GL_AP, becomes the line's net GL code. A type without one isn't taken, and
        // name, code and GL code are cleared together, so the line never pairs the new type with
        // the GL code of the old.
        if (pick.Get_Column_3().isEmpty()) {
            MsgBox(QStringLiteral("Net GL Code for the selected Equity Type not define, Cannot proceed"));
            l->typeName.clear();
            l->typeCode.clear();
            l->netGl.clear();
        } else {
            l->typeName = pick.Get_Column_1();
            l->typeCode = pick.Get_Column_2();
            l->netGl = pick.Get_Column_3();
        }
        break;
    }
    case col::Broker: {
        lov.Show_List(QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' ORDER BY SM_NAME"),
                      {}, App_Conn(), 2, QStringLiteral("Select Broker"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        l->brokerName = pick.Get_Column_1();
        l->broker = pick.Get_Column_2();
        break;
    }
    default:
        return;
    }
    Show_Line(row, *l);
}

void Import_equity_data::Cmd_Save_Click() {
    VSFlexGrid& g = *VSF_IMP;
    // The ticks live in the grid alone until now, so they have to be copied into the lines before
    // these are checked and saved.
    for (size_t i = 0; i < lines_.size(); ++i)
        lines_[i].ticked = g.Cell(Grid_Cell::Checked, lineRows_[i], col::TrxId).toInt() == 1;
    // A refusal here stops the whole import before a single bill is written; after this point
    // bills succeed or fail one by one.
    const QString refusal = orv::equity::Check_Import_Lines(lines_);
    if (!refusal.isEmpty()) {
        throw orv::db::Refusal(refusal, vbCritical);
    }
    std::vector<orv::equity::Bill_Outcome> outcomes;
    {
        Wait_Cursor wait;
        PB_Import->Set_Min(0);
        // A range of 0 to 1 stands in until the first progress call brings the real total.
        PB_Import->Set_Max(1);
        PB_Import->Set_Value(0);
        // The exchange is passed as "2" for BSE and "1" for NSE, as noted when the file was
        // loaded, not as the buttons stand now.
        outcomes = orv::equity::Save_Import_Bills(
            lines_, loadedBse_ ? QStringLiteral("2") : QStringLiteral("1"), loadedSetl_, DTP_As_On->Value(), nullptr,
            [this](int done, int total) {
                PB_Import->Set_Max(total);
                PB_Import->Set_Value(done);
                // Lets the progress bar repaint during the save. User input is held back, so a
                // second click on Save or an F9 change can't get at lines_ while it is in use.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
    }
    // The bills not saved are painted red, and their reasons told once each.
    std::vector<std::pair<QString, QString>> reasons;  // text, informative
    for (const auto& o : outcomes) {
        if (o.saved) continue;
        // A bill can have several lines; all those with its billSeq are painted.
        for (size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i].billSeq == o.billSeq) Paint_Red(lineRows_[i]);
        // Text and informative part have to match for two reasons to count as one. Three bills
        // failing, two of them for the same reason, bring up two messages.
        const std::pair<QString, QString> reason{o.message, o.informative};
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(reason);
    }
    for (const auto& [m, informative] : reasons) MsgBox(m, vbExclamation, QString(), informative);
    MsgBox(QStringLiteral("Transaction saved except those marked in <Red> Color"));
}
