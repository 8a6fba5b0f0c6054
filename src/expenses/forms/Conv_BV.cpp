/*
 * Pays approved conveyance claims through a bank or cash voucher, and shows, reverses and reports
 * on a saved one. For a new voucher, Load_Conv_Claims lists unpaid claims, ticking and editing set
 * what is paid of each, and Create_Click saves, with Prepare_Save checking the entry and
 * Collect_Doc gathering it. Populate_Trans instead fills the same header boxes from a stored
 * voucher and puts its further lines in a second grid. mTrxId ties the GST details, the reversal
 * and the employee statement to the voucher, and cashBank_ decides between the cash and bank
 * variants through Apply_Kind.
 */
#include "expenses/forms/Conv_BV.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/UserControl1.h"
#include "banking/core/Bank_Reversal.h"
#include "banking/forms/Reversal_Request.h"
#include "documents/forms/Line_Grid.h"
#include "documents/forms/Reversal_Panel.h"
#include "expenses/core/Conv_Claims.h"
#include "expenses/core/Conv_Voucher_Save.h"
#include "expenses/reports/Conv_Statement.h"
#include "platform/db/Money.h"
#include "tax/forms/Ent_GST_Details.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/db/DbError.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// Column positions in the claims grid, with cCols as their number. The table in Set_Claims_Grid is
// indexed by these, so both must change together.
enum Col { cTick, cEmp, cName, cTeam, cLoc, cFrom, cTo, cAmount, cAdj, cRemarks, cCcId, cCols };
} // namespace

// Starts as a bank voucher because the base needs a kind at once; Apply_Kind sets the real one
// when the form loads. The widgets are created before head_ and the signal handlers that point to
// them.
Conv_BV::Conv_BV() : Bank_Doc_Form(orv::expenses::kConvBankVoucher) {
    auto* outer = new QVBoxLayout(this);
    Frame_Para = Named(new QGroupBox(this), "Frame_Para");
    auto* paraRow = new QHBoxLayout(Frame_Para);
    Form_Rows para1(Frame_Para), para2(Frame_Para);
    const Pick_Row comp = para1.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    const Pick_Row team = para1.Pick("Txt_Team", "Cmd_Team", QStringLiteral("Team"), {.readOnly = true});
    const Pick_Row loc = para2.Pick("Txt_Loc", "Cmd_Loc", QStringLiteral("Location"), {.readOnly = true});
    Txt_Company = comp.box, Cmd_Company = comp.button;
    Txt_Team = team.box, Cmd_Team = team.button;
    Txt_Loc = loc.box, Cmd_Loc = loc.button;
    Cmd_View = Named(new QPushButton(QStringLiteral("View"), Frame_Para), "Cmd_View");
    Set_Button_Picture(Cmd_View, "VIEW");
    para2.Add(Cmd_View);
    paraRow->addLayout(para1.Layout());
    paraRow->addLayout(para2.Layout());
    outer->addWidget(Frame_Para);

    Frame_BV = Named(new QGroupBox(this), "Frame_BV");
    auto* bvRow = new QHBoxLayout(Frame_BV);
    Form_Rows bv(Frame_BV), bv2(Frame_BV);
    // The period control and a read-only text box share one row. The text box starts hidden, and
    // Populate_Trans writes the stored voucher's month into it.
    ctlPeriod = Named(new UserControl1(Frame_BV), "ctlPeriod");
    TxtPeriod = Named(new QLineEdit(Frame_BV), "TxtPeriod");
    TxtPeriod->setReadOnly(true);
    TxtPeriod->setVisible(false);
    auto* periods = new QWidget(Frame_BV);
    auto* pl = new QHBoxLayout(periods);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(ctlPeriod);
    pl->addWidget(TxtPeriod);
    bv.Add(periods, QStringLiteral("Period"));
    const Pick_Row bank = bv.Pick("txtBankCode", "cmdBank", QStringLiteral("Bank"), {.readOnly = true}, "txtBankName");
    txtBankCode = bank.box, cmdBank = bank.button, txtBankName = bank.desc;
    // The caption is kept because Apply_Kind changes it between Cash and Bank.
    lbl_cash_bank = bank.caption;
    lbl_cash_bank->setObjectName(QStringLiteral("lbl_cash_bank"));
    txtAccount = bv.Text("txtAccount", QStringLiteral("A/C"), {.readOnly = true});
    const Pick_Row trx = bv.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.readOnly = true});
    txtTrxType = trx.box, cmdTrxType = trx.button;
    txtVoucherNo = bv2.Text("txtVoucherNo", QStringLiteral("Voucher No"));
    dtpVoucherDate = bv2.Date("dtpVoucherDate", QStringLiteral("Date"));
    txtParticulars = bv2.Text("txtParticulars", QStringLiteral("Paid To"), {.max = 100});
    Txt_Net_Amount = bv2.Text("Txt_Net_Amount", QStringLiteral("Total Amount"), {.readOnly = true});
    Txt_Net_Amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_Net_DrCr = bv2.Text("Txt_Net_DrCr", QString(), {.width = 30, .readOnly = true});
    Lbl_Status = Named(new QLabel(Frame_BV), "Lbl_Status");
    bv2.Add(Lbl_Status);
    bvRow->addLayout(bv.Layout());
    bvRow->addLayout(bv2.Layout());
    outer->addWidget(Frame_BV);

    Frame_Cheque = Named(new QGroupBox(this), "Frame_Cheque");
    auto* chqRow = new QHBoxLayout(Frame_Cheque);
    Form_Rows chq(Frame_Cheque), chq2(Frame_Cheque);
    txtChequeNo = chq.Text("txtChequeNo", QStringLiteral("Cheque No"), {.max = 10});
    dtpChequeDate = chq2.Date("dtpChequeDate", QStringLiteral("Date"));
    const auto opts = chq.Options(QString(), {{"optOrdinary", QStringLiteral("Ordinary")}, {"optHigh", QStringLiteral("High Value")}});
    optOrdinary = opts[0], optHigh = opts[1];
    chqRow->addLayout(chq.Layout());
    chqRow->addLayout(chq2.Layout());
    outer->addWidget(Frame_Cheque);

    VSF_Conv_BV = Named(new VSFlexGrid(this), "VSF_Conv_BV");
    VSF_Conv_BV->setMinimumHeight(200);
    outer->addWidget(VSF_Conv_BV, 1);
    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    VSFTran->setMinimumHeight(200);
    VSFTran->setVisible(false);  // the claims list shows until a saved voucher is opened
    outer->addWidget(VSFTran, 1);
    // Line_Grid works on VSFTran by reference, so the grid has to exist first.
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);

    const Reversal_Panel rev = Add_Reversal_Panel(*this, *outer, Action(Document_Action::Reverse, [this] { Reverse_Ok_Click(); }),
                                                  QStringLiteral("Select Period for Reversed Cash Voucher"), "Label17");
    Frame4 = rev.Frame_Reverse;
    Frame4->setObjectName(QStringLiteral("Frame4"));
    rev_period = rev.rev_period, rev_suplno = rev.rev_suplno, DTP_RevDate = rev.DTP_RevDate, Txt_Reason = rev.Txt_Reason;

    Frame_EmpWise_BreakUp = Named(new QGroupBox(this), "Frame_EmpWise_BreakUp");
    auto* st = new QHBoxLayout(Frame_EmpWise_BreakUp);
    Opt_Summary = Named(new QRadioButton(QStringLiteral("Summary"), Frame_EmpWise_BreakUp), "Opt_Summary");
    Opt_Details = Named(new QRadioButton(QStringLiteral("Details"), Frame_EmpWise_BreakUp), "Opt_Details");
    cmdRun = Named(new QPushButton(QStringLiteral("Run"), Frame_EmpWise_BreakUp), "cmdRun");
    cmdView = Named(new QPushButton(QStringLiteral("View"), Frame_EmpWise_BreakUp), "cmdView");
    cmdPrint = Named(new QPushButton(QStringLiteral("Print"), Frame_EmpWise_BreakUp), "cmdPrint");
    CmdClose = Named(new QPushButton(QStringLiteral("Close"), Frame_EmpWise_BreakUp), "CmdClose");
    Set_Button_Picture(cmdRun, "RUN");
    Set_Button_Picture(cmdView, "VIEW");
    Set_Button_Picture(cmdPrint, "PRINT");
    Set_Button_Picture(CmdClose, "CLOSE");
    for (QWidget* w : std::initializer_list<QWidget*>{Opt_Summary, Opt_Details, cmdRun, cmdView, cmdPrint, CmdClose})
        st->addWidget(w);
    Opt_Summary->setChecked(true);
    Frame_EmpWise_BreakUp->setVisible(false);
    outer->addWidget(Frame_EmpWise_BreakUp);

    Button_Strip strip(this, *outer);
    Cmd_Create_BV = strip.Add("Cmd_Create_BV", "SAVE", QStringLiteral("Create Bank Voucher"), Save_Action([this] { Create_Click(); }),
                              "lbl_create");
    // The button's caption label is looked up by the name given to the strip just above.
    // Apply_Kind tests it for null before changing the text.
    lbl_create = findChild<QLabel*>(QStringLiteral("lbl_create"));
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    // mTrxId is read when the button is pressed, so the details are those of the voucher then on
    // the form.
    Cmd_GST = strip.Add("Cmd_GST", "VIEW", QStringLiteral("GSTDetails"), [this] {
        Instance<Ent_GST_Details>().Populate(mTrxId, QString());
    });
    Cmd_Empwise_Print = strip.Add("Cmd_Empwise_Print", "PRINT", QStringLiteral("Employeewise Conveyance Reimbursement"), [this] {
        Frame_EmpWise_BreakUp->setVisible(true);
        Opt_Summary->setChecked(true);
    });
    cmd_reverse = strip.Add("cmd_reverse", "DELETE", QStringLiteral("Reverse"), [this] { Reverse_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmdReferences = Named(new QPushButton(QStringLiteral("References"), this), "cmdReferences");
    cmdReferences->setVisible(false);
    cmdReferences->setEnabled(false);
    resize(1100, 640);

    // The header's boxes: the company's id in its box's tag.
    head_.company = Txt_Company;
    head_.companyInTag = true;
    head_.chequeFrame = Frame_Cheque;
    head_.Wire(this);
    // The conveyance payment knows no cheque batch, and names its list of
    // accounts "Select Bank" for a cash voucher too.
    head_.batchCheques = false;
    head_.accountListTitle = QStringLiteral("Select Bank");

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Claims_Company_Click(); });
    On(Cmd_Team, &QPushButton::clicked, this, [this] { Team_Click(); });
    On(Cmd_Loc, &QPushButton::clicked, this, [this] { Loc_Click(); });
    On(Cmd_View, &QPushButton::clicked, this, [this] { Load_Conv_Claims(); });
    On(cmdBank, &QPushButton::clicked, this, [this] { Account_Click(); });
    orv::vouchers::Cheque_Date_Follows(this, dtpVoucherDate, dtpChequeDate, false);
    On(txtChequeNo, &QLineEdit::editingFinished, this, [this] { head_.Cheque_No_Left(); });
    On(cmdRun, &QPushButton::clicked, this, [this] { Run_Statement(); });
    // Print becomes available only through View: a successful run enables View, and opening the
    // report enables Print.
    On(cmdView, &QPushButton::clicked, this, [this] {
        Open_In_Write(mReportFile);
        cmdPrint->setEnabled(true);
    });
    On(cmdPrint, &QPushButton::clicked, this, [this] { Print_File(mReportFile); });
    On(CmdClose, &QPushButton::clicked, this, [this] { Frame_EmpWise_BreakUp->setVisible(false); });
    // Only the tick, the adjusted amount and the remarks can be edited. The other columns come
    // from the claim, and the save reads the claim's id and amount back from them.
    connect(VSF_Conv_BV, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        cancel = !(col == cTick || col == cAdj || col == cRemarks);
    });
    // Validation sees the text still being edited and can cancel it; Claims_After_Edit then totals
    // what the cells hold.
    connect(VSF_Conv_BV, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Claims_Validate(r, c, cancel); });
    On(VSF_Conv_BV, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Claims_After_Edit(r, c); });
}

Conv_BV::~Conv_BV() = default;

// Only "C" means cash; any other value is handled as a bank voucher.
bool Conv_BV::Is_Cash() const { return cashBank_ == QLatin1String("C"); }

// Before the form is loaded this only stores the kind, and Form_Load applies it. On a loaded form
// it also drops the last voucher, so that a new entry does not inherit its id, account or button
// states.
void Conv_BV::Set_Cash_Bank(const QString& kind) {
    cashBank_ = kind;
    if (!Is_Loaded()) return;
    // A new entry into an open form starts from nothing of the last voucher.
    mTrxId = 0;
    mBankGLCode.clear();
    ctlPeriod->Init_Connection(0);
    Clear_Click();
    Lbl_Status->clear();
    Cmd_GST->setEnabled(false);
    cmd_reverse->setEnabled(false);
    Cmd_Empwise_Print->setEnabled(false);
    Cmd_Create_BV->setEnabled(true);
    Frame_BV->setEnabled(true);
    // Comes last so that captions, document code and the cheque frame follow the new kind once the
    // old entry is gone.
    Apply_Kind();
}

// The buttons that need a saved voucher start disabled; Create_Click or Populate_Trans enables
// them. View and Print wait for a report to be written.
void Conv_BV::Form_Load() {
    Clear_Click();
    Load_Conv_GL_Code();
    mReportFile = g_AppDataPath + QStringLiteral("\\ConvDtl.txt");
    Cmd_GST->setEnabled(false);
    cmd_reverse->setEnabled(false);
    Cmd_Empwise_Print->setEnabled(false);
    cmdView->setEnabled(false);
    cmdPrint->setEnabled(false);
    Apply_Kind();
}

// Brings everything that differs between cash and bank into line with cashBank_. It can be called
// repeatedly, since each setting is assigned for both cases.
void Conv_BV::Apply_Kind() {
    kind_ = Is_Cash() ? orv::expenses::kConvCashVoucher : orv::expenses::kConvBankVoucher;
    Act_For_Kind();
    head_.cash = Is_Cash();
    // The header works with document code 12 for a cash voucher and 10 for a bank voucher.
    head_.docCode = Is_Cash() ? 12 : 10;
    lbl_cash_bank->setText(Is_Cash() ? QStringLiteral("Cash") : QStringLiteral("Bank"));
    if (lbl_create) lbl_create->setText(Is_Cash() ? QStringLiteral("Create Cash Voucher") : QStringLiteral("Create Bank Voucher"));
    setWindowTitle(Is_Cash() ? QStringLiteral("Conveyance - Cash Voucher") : QStringLiteral("Conveyance - Bank Voucher"));
    // A cash voucher has no cheque, so its frame is hidden; Prepare_Save likewise skips the cheque
    // number check.
    Frame_Cheque->setVisible(!Is_Cash());
}

// Empties the claims grid down to its heading row and sets the columns up again. Employee code and
// claim id are hidden, but stay in the grid as data.
void Conv_BV::Set_Claims_Grid() {
    VSFlexGrid& g = *VSF_Conv_BV;
    g.Clear();
    g.SetCols(cCols);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    // Heading, width and hidden flag for each column, in the order of the Col enum.
    static const std::tuple<const char*, int, bool> cols[cCols] = {
        {"", 300, false},          {"Emp Code", 800, true},  {"Employee Name", 2500, false}, {"Team", 600, false},
        {"Location", 750, false},  {"From Date", 1000, false}, {"To Date", 1000, false},      {"Amount", 1100, false},
        {"Adj.Amount", 1100, false}, {"Remarks", 2000, false}, {"CC ID", 500, true}};
    for (int c = 0; c < cCols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(std::get<0>(cols[c])));
        g.SetColWidth(c, std::get<1>(cols[c]));
        g.SetColHidden(c, std::get<2>(cols[c]));
    }
    for (int c : {cAmount, cAdj}) {
        g.SetColFormat(c, QStringLiteral("0.00"));
        g.SetColAlignment(c, 7);
    }
    // What is paid of a claim: the voucher line's amount, 0 or more, at most
    // the claim's amount; the save refuses by the same kind.
    g.SetColKind(cAdj, orv::expenses::Claim_Paid_Kind());
}

// Reads the account that Collect_Doc later hands to the save. If the parameter row is missing the
// user is told, mConvGLCode keeps its value and the form still opens.
void Conv_BV::Load_Conv_GL_Code() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SP_CONV_GLCODE FROM ZB_FIN_SYSTEM_PARA"));
    if (rs.Eof()) {
        MsgBox(QStringLiteral("Conveyance GL Code Not Defined"), vbInformation);
        return;
    }
    mConvGLCode = rs["SP_CONV_GLCODE"].Str();
}

// Puts the form back to an empty entry: no claims listed, both side panels hidden, and the
// company, team and location filters unlocked again after Load_Conv_Claims locked them.
void Conv_BV::Reset_Document() {
    Clear_Text_Boxes(*this);
    Set_Tag(this, QString());
    Frame_Para->setEnabled(true);
    Frame4->setVisible(false);
    Frame_EmpWise_BreakUp->setVisible(false);
    Set_Claims_Grid();
    // Both dates start from the server's day, so a wrong workstation clock does not date a
    // voucher.
    const QDate today = Get_Server_Date().date();
    dtpVoucherDate->Set_Value(today);
    dtpChequeDate->Set_Value(today);
    optHigh->setChecked(true);
    mAutoGenerate = QStringLiteral("N");
    mDocNo = {};
}

// The parameter is ignored: the line grid gets the same columns in every case.
void Conv_BV::Layout_Grid(bool) {
    lines_->Init_Entry_Grid();
    lines_->Set_Grid_Columns({true, true, true, true, true, true, true, true, true, true, true, true, true, true});
}

void Conv_BV::Claims_Company_Click() {
    Pick_Company(Txt_Company);
    // The tag holds the company's id. While it is empty there is no company to open periods for,
    // so the period control is left alone.
    if (!Tag(Txt_Company).isEmpty()) ctlPeriod->Init_Connection(Company());
}

void Conv_BV::Team_Click() {
    // Record type 10 of the shared code table holds the teams and type 6, used in Loc_Click, the
    // locations. Both lists leave out code 00 and inactive entries.
    Pick_Into(Txt_Team, QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Team FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 "
                                       "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
              {}, QStringLiteral("Select Team"));
}

void Conv_BV::Loc_Click() {
    Pick_Into(Txt_Loc, QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Team FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 "
                                      "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
              {}, QStringLiteral("Select Location"));
}

// Lists one row per claim with what is still payable on it. All rows start unticked with no
// adjusted amount, so nothing is paid until the user ticks it.
void Conv_BV::Load_Conv_Claims() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    // An empty filter matches every code (an empty text binds as NULL); a
    // chosen code only itself, its "%" or "_" included.
    const QString team = Tag(Txt_Team).isEmpty() ? QStringLiteral("%") : Like_Literal(Tag(Txt_Team));
    const QString loc = Tag(Txt_Loc).isEmpty() ? QStringLiteral("%") : Like_Literal(Tag(Txt_Loc));
    orv::db::Recordset rs(App_Conn());
    // Only approved details (status A) without a voucher id are summed, so an amount already on a
    // voucher is not offered again. With details of 300.00 and 200.00, the first already on a
    // voucher, the claim shows 200.00. The LEFT JOIN keeps a claim whose employee is not in the
    // master table, with a blank name.
    rs.Open(QStringLiteral(
                "SELECT c.CC_ID, c.CC_EMPCODE, e.EM_NAME, c.CC_DATE_FROM, c.CC_DATE_TO, c.CC_TEAM, c.CC_LOC, "
                "COALESCE(%1, 0) AS AMT FROM ZB_FIN_CONV_CLAIMS c "
                "JOIN ZB_FIN_CONV_CLAIMS_DETAILS d ON d.CD_ID = c.CC_ID "
                "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = c.CC_EMPCODE "
                "WHERE d.CD_STATUS = 'A' AND d.CD_TRXMAIN_ID IS NULL AND c.CC_COMPANY = ? AND c.CC_TEAM LIKE ? ESCAPE '!' "
                "AND c.CC_LOC LIKE ? ESCAPE '!' AND c.CC_STOP_ENTRY_FLG_YN = 'Y' "
                "GROUP BY c.CC_ID, c.CC_EMPCODE, e.EM_NAME, c.CC_DATE_FROM, c.CC_DATE_TO, c.CC_TEAM, c.CC_LOC "
                "ORDER BY c.CC_EMPCODE, c.CC_DATE_FROM")
                .arg(orv::money::Sum_Paise_Sql(App_Conn(), QStringLiteral("d.CD_AMOUNT"))),
            {Company(), team, loc});
    // With nothing found the filters stay enabled, so another team or location can be tried at
    // once.
    if (rs.Eof()) return;
    VSFlexGrid& g = *VSF_Conv_BV;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        // In this grid 1 is ticked and 2 is unticked; 0 would mean no check box at all.
        g.SetCell(Grid_Cell::Checked, r, cTick, 2);
        g.SetTextMatrix(r, cEmp, rs["CC_EMPCODE"].Str());
        g.SetTextMatrix(r, cName, rs["EM_NAME"].Str());
        g.SetTextMatrix(r, cTeam, rs["CC_TEAM"].Str());
        g.SetTextMatrix(r, cLoc, rs["CC_LOC"].Str());
        g.SetTextMatrix(r, cFrom, Date_Cell_Text(rs["CC_DATE_FROM"].Date()));
        g.SetTextMatrix(r, cTo, Date_Cell_Text(rs["CC_DATE_TO"].Date()));
        // The sum arrives as whole paise, so 12550 is shown as 125.50 and no floating-point
        // rounding enters.
        g.SetTextMatrix(r, cAmount, orv::money::PaiseText(rs["AMT"].Lng()));
        // The hidden claim id is what Collect_Doc reads back to tell the save which claim a row
        // pays.
        g.SetTextMatrix(r, cCcId, rs["CC_ID"].Str());
    }
    // The filters are locked while claims are listed; otherwise the company could be changed under
    // claims that belong to another.
    Frame_Para->setEnabled(false);
}

void Conv_BV::Claims_Validate(int row, int col, bool& cancel) {
    VSFlexGrid& g = *VSF_Conv_BV;
    if (col != cAdj || g.Cell(Grid_Cell::Checked, row, cTick).toInt() != 1) return;
    // The column's kind has refused what is no amount; a ticked claim takes no empty one.
    if (g.EditText().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Enter Numeric Value"), vbInformation);
        cancel = true;
    } else if (Typed_Edit_Paise(g, cAdj) > Shown_Cell_Paise(g, row, cAmount)) {
        MsgBox(QStringLiteral("Adjusted Amount Should Be Less Than Or Equal To Amount"), vbInformation);
        cancel = true;
    }
}

// Ticking a claim proposes its full amount and unticking empties the adjusted amount: a claim of
// 500.00 gets 500.00, which the user may then lower.
void Conv_BV::Claims_After_Edit(int row, int col) {
    VSFlexGrid& g = *VSF_Conv_BV;
    Txt_Net_DrCr->setText(QStringLiteral("C"));
    if (col == cTick)
        g.SetTextMatrix(row, cAdj, g.Cell(Grid_Cell::Checked, row, cTick).toInt() == 1 ? g.TextMatrix(row, cAmount) : QString());
    // The total is summed afresh over the ticked rows after each edit, so it cannot drift from the
    // grid as a running difference could.
    qint64 total = 0;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.Cell(Grid_Cell::Checked, r, cTick).toInt() == 1) total += Typed_Paise(g, r, cAdj);
    Txt_Net_Amount->setText(orv::money::PaiseText(total));
}

void Conv_BV::Account_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    head_.Pick_Account(true);
}

// Each failed check throws, so the user sees the first problem only, and the control to correct is
// passed along for the focus. The order follows the form from company to claims.
void Conv_BV::Validate_Conv_Voucher() {
    const auto refuse = [](const char* msg, QWidget* focus) {
        throw orv::db::Refusal(QString::fromLatin1(msg), vbInformation).Focus(focus);
    };
    if (Txt_Company->text().isEmpty()) refuse("Select Company", Cmd_Company);
    if (txtBankCode->text().isEmpty()) refuse("Select Cash Code", cmdBank);
    head_.Refuse_Date_Outside_Period(dtpVoucherDate->Value());
    if (txtTrxType->text().isEmpty()) refuse("Select Transaction Type", cmdTrxType);
    if (txtParticulars->text().isEmpty()) refuse("Enter Paid To", txtParticulars);
    head_.Refuse_Missing_Cheque();
    // The sum is taken from the grid and not from the total box, which is only display. A ticked
    // row may hold 0 as long as the ticked rows together come to more: 0.00 and 200.00 pass, two
    // zeros do not.
    qint64 total = 0;
    for (int r = 1; r < VSF_Conv_BV->Rows(); ++r)
        if (VSF_Conv_BV->Cell(Grid_Cell::Checked, r, cTick).toInt() == 1) total += Typed_Paise(*VSF_Conv_BV, r, cAdj);
    if (total == 0) refuse("Nothing To Save", nullptr);
}

// A save that does not go through returns early and leaves the entry open for correction. Once
// saved, the header is locked and the actions that work on a stored voucher become available.
void Conv_BV::Create_Click() {
    if (!Save_Click()) return;
    Frame_BV->setEnabled(false);
    Cmd_Empwise_Print->setEnabled(true);
    cmd_reverse->setEnabled(true);
    Cmd_GST->setEnabled(true);
}

// Validation throws on a refusal, while a cheque number that fails its check returns false; either
// way g_JvTrx is not touched.
bool Conv_BV::Prepare_Save() {
    Validate_Conv_Voucher();
    // The cheque is checked again at save: the check on leaving the box is
    // passed by when the box never lost the focus.
    if (!Is_Cash() && !Check_Cheque_No(txtChequeNo, head_.Bank_Code())) return false;
    // g_JvTrx is shared and Reverse_Ok_Click sets it to another value, so it has to be set again
    // for every save.
    g_JvTrx = orv::expenses::kConvJvTrx;
    return true;
}

// Builds the document to be saved from the header boxes and the ticked claims, without changing
// the form. The claims travel in the document's panel.
orv::vouchers::Bank_Doc Conv_BV::Collect_Doc() const {
    // The conveyance payment writes its cheque now, whatever the account.
    orv::vouchers::Bank_Doc d = Head_Doc();
    // Set after Head_Doc has filled the document, so this value replaces whatever the header gave.
    d.batchCheque = false;
    d.payee = txtParticulars->text();
    auto claims = std::make_shared<orv::expenses::Conv_Claims>();
    claims->convGl = mConvGLCode;
    const VSFlexGrid& g = *VSF_Conv_BV;
    // Each entry keeps its own grid row number: ticking rows 1 and 3 gives two entries numbered 1
    // and 3. Both the claim's amount and the amount paid go along, so a part payment can be told
    // from a full one.
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.Cell(Grid_Cell::Checked, r, cTick).toInt() != 1) continue;
        claims->claims.push_back({r, orv::typed::Shown_Whole(g.TextMatrix(r, cCcId)), Shown_Cell_Paise(g, r, cAmount),
                                  Typed_Paise(g, r, cAdj), g.TextMatrix(r, cName), g.TextMatrix(r, cRemarks)});
    }
    // The pointer is moved away here, so nothing may be added to claims after this line.
    d.panel = std::move(claims);
    return d;
}

// Shows a stored voucher. The first line by serial number fills the header, and the lines after it
// go to the line grid. Nothing on the form changes until the voucher is found and the user has
// agreed to replace any unsaved entry.
void Conv_BV::Populate_Trans(qint64 trxId, const QString& docCode) {
    // Form_Load clears the boxes, so the form has to be loaded before they are filled.
    Ensure_Loaded();
    orv::db::Recordset rs(App_Conn());
    // The document code is bound first because its placeholder stands in the JOIN, ahead of the
    // voucher id in the WHERE.
    rs.Open(QStringLiteral(
                "SELECT t.*, c.CP_NAME, b.BM_BANKNAME, a.BA_ACCOUNT_NAME FROM ZB_FIN_TRXMAIN t "
                "JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = t.TM_SRC_COMPANY "
                "JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = t.TM_BANK_CODE AND a.BA_COMPANY = t.TM_SRC_COMPANY "
                "JOIN ZB_FIN_BANKMST b ON b.BM_BANKID = a.BA_BANKID "
                "JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE AND x.TRX_DOCCODE = ? "
                "WHERE t.TM_TRXID = ? AND t.TM_PARTYCODE IS NULL ORDER BY t.TM_SRNO"),
            {docCode, trxId});
    if (rs.Eof()) {
        MsgBox(QStringLiteral("No Transaction Found"), vbExclamation, QStringLiteral("Warning"));
        return;
    }
    // A voucher typed and not saved is not thrown away unasked.
    if (!May_Replace_Document()) return;
    // The form shows this voucher alone from here on.
    Clear_Click();
    // Set only after the clear, when the form is certain to show this voucher. The GST details,
    // reversal and statement all use this id.
    mTrxId = trxId;
    Set_Tag(Txt_Company, rs["TM_SRC_COMPANY"].Str());
    Txt_Company->setText(rs["CP_NAME"].Str());
    TxtPeriod->setText(Month_Text(rs["TM_PERIOD"].Date()));
    // Year and period are assigned directly from the voucher instead of being chosen from a
    // company's periods.
    ctlPeriod->year = rs["TM_YEAR"].Str();
    ctlPeriod->Period = rs["TM_PERIOD"].Date();
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    txtVoucherNo->setText(rs["TM_DOCNO"].Str());
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    txtBankCode->setText(rs["TM_BANK_CODE"].Str());
    txtBankName->setText(rs["BM_BANKNAME"].Str());
    txtAccount->setText(rs["BA_ACCOUNT_NAME"].Str());
    txtChequeNo->setText(rs["TM_CHEQUE_NO"].Str());
    // A voucher without a cheque date leaves the date picker as the clear left it.
    if (rs["TM_CHEQUE_DATE"].Date().isValid()) dtpChequeDate->Set_Value(rs["TM_CHEQUE_DATE"].Date());
    const QString type = rs["TM_CHEQUE_TYPE"].Str();
    // Qt does not let the checked button of an exclusive group be unchecked by itself.
    // Exclusiveness is lifted for a moment so that a type other than H or O can leave both buttons
    // off.
    optHigh->setAutoExclusive(false);
    optOrdinary->setAutoExclusive(false);
    optHigh->setChecked(type == QLatin1String("H"));
    optOrdinary->setChecked(type == QLatin1String("O"));
    optHigh->setAutoExclusive(true);
    optOrdinary->setAutoExclusive(true);
    txtParticulars->setText(rs["TM_PARTICULARS"].Str());
    Txt_Net_Amount->setText(orv::money::PlainPaiseText(rs["TM_AMOUNT_ENTERED"].Paise()));
    Txt_Net_DrCr->setText(rs["TM_DRCR_FLG"].Str());
    const bool reversed = rs["TM_STATUS"].Str() == QLatin1String("R");
    Lbl_Status->setText(reversed ? QStringLiteral("Reversed") : QString());
    // A voucher already reversed cannot be reversed again from here, and its GST details are
    // closed too.
    cmd_reverse->setEnabled(!reversed);
    Cmd_GST->setEnabled(!reversed);
    // Steps past the line used for the header, so the grid gets only the remaining ones. A voucher
    // with a single line leaves the grid alone.
    rs.MoveNext();
    if (!rs.Eof()) {
        // A posted document's references may be looked at.
        const bool posted = lines_->Load_Doc_Into_Grid(rs);
        if (posted) cmdReferences->setEnabled(true);
    }
    // Comes after the last box is filled, so that the loaded values do not count as unsaved
    // typing.
    Forget_Typing();
}

// Only prepares the reversal panel; the reversal itself happens in Reverse_Ok_Click. Company and
// period are read from the stored voucher and not from the boxes.
void Conv_BV::Reverse_Click() {
    if (MsgBox(QStringLiteral("This Will Cancel All Conveyance Vouchers. Do You Want To Proceed?"), vbYesNo) != vbYes) return;
    // The voucher's own company and period, as stored on its bank line.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TM_SRC_COMPANY, TM_PERIOD FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {mTrxId});
    if (rs.Eof()) return;
    const QString period = Month_Text(rs["TM_PERIOD"].Date());
    rev_period->Init_Connection(rs["TM_SRC_COMPANY"].Int());
    rev_period->Set_Text(period);
    rev_suplno->setText(rev_period->supl_no);
    // The voucher's own date is offered as the reversal date.
    DTP_RevDate->Set_Value(dtpVoucherDate->Value());
    // The period is set and then read back: if the control does not show the same month, that
    // period is not open. The refusal comes before the panel is shown, so there is no Ok to press.
    if (rev_period->Text() != period)
        throw orv::db::Refusal(QStringLiteral("Period ") + period + QStringLiteral(" not open"), vbInformation);
    Frame4->setVisible(true);
}

void Conv_BV::Reverse_Ok_Click() {
    g_JvTrx = 11;  // Bank Reversal: the journal this Ok writes
    const Bank_Reversal_Result res = Reverse_Bank_Document(Reversal_Request(mTrxId, *rev_period, *DTP_RevDate, *Txt_Reason));
    // Refused input keeps the panel open with its entries, so the user can correct them. Any other
    // outcome closes it, but only a completed reversal marks the voucher as reversed.
    if (res.outcome == Bank_Reversal_Outcome::Input_Refused) return;
    Frame4->setVisible(false);
    if (res.outcome == Bank_Reversal_Outcome::Reversed) {
        Lbl_Status->setText(QStringLiteral("Reversed"));
        Cmd_GST->setEnabled(false);
    }
}

// Writes the employee statement of the voucher in mTrxId to mReportFile, as a summary or in
// detail. It reports failure by throwing, so the closing message appears only when the file has
// content.
void Conv_BV::Run_Statement() {
    // The folder is checked first, so a missing one gives a clear instruction instead of a bare
    // write error.
    if (!QFileInfo(orv::shell::Report_Path(mReportFile)).absoluteDir().exists())
        throw orv::db::Refusal(g_AppDataPath + QStringLiteral(" does not exist.\nCreate the folder."), vbCritical);
    Wait_Cursor hourglass;
    bool any = false;
    try {
        any = orv::expenses::Write_Conv_Statement(App_Conn(), mTrxId, Opt_Summary->isChecked(), mReportFile);
    } catch (const std::exception& e) {
        // Turns a failure while writing into the form's usual refusal and keeps the original text
        // for the user.
        throw orv::db::Refusal(QStringLiteral("ERROR : ") + QString::fromLocal8Bit(e.what()));
    }
    if (!any) {
        // Without records there is nothing to look at, so View and Print are switched off even if
        // an earlier run had enabled them.
        cmdView->setEnabled(false);
        cmdPrint->setEnabled(false);
        throw orv::db::Refusal(QStringLiteral("There Are No Records Matching This Query Criteria."), vbInformation);
    }
    cmdView->setEnabled(true);
    MsgBox(QStringLiteral("Report Created"), vbInformation);
}
