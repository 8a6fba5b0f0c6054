/*
 * Runs the window that takes back some or all of an income accrual's open balance. A party is
 * picked, then one of its accruals, whose open lines fill the grid with their full balance as the
 * amount to take back; the save then turns boxes and grid into a Reduction_Doc for Save_Reduction.
 * Company and party come before the accrual, because its query filters on both. The chosen
 * accrual's transaction id travels in the tag of Txt_Org_Jv, and the numbering state in journal_.
 * The calculator panel only shows its figures: Doc reads nothing from it.
 */
#include "documents/forms/Ent_JV_Income_Reduction.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "documents/core/Income_Reduction.h"
#include "documents/forms/Doc_Actions.h"
#include "documents/reports/Rep_JV_Print.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::reduction;
using orv::db::Refusal;
using orv::typed::Kind;
using orv::jv::Doc_Stage;

namespace {

// The open-line grid's columns.
namespace dc {
// Tick to DrCr follow the headings string in Init_Lines_Grid by position, so a column inserted
// among them needs a heading at the same place. From TrxId on, the columns mostly carry keys and
// codes that travel with the row until the save. Count gives the grid its 22 columns, 0 to 21, and
// has to stay last.
enum : int {
    Tick = 0, Trx = 1, DocNo = 2, DocDate = 3, Particulars = 4, Amount = 5, Balance = 6, Adjusted = 7, DrCr = 8,
    TrxId = 9, SrNo = 10, DueDate = 11, DealType = 12, DealTrxId = 13, Security = 14, Loc = 15, Team = 16,
    Spare = 17, GlCode = 18, GlDesc = 19, GlCodeAcc = 20, IssueSeries = 21, Count = 22
};
}
// States of a tick cell. Doc takes a row as ticked only when the cell holds exactly 1, so an empty
// cell, which reads as 0, counts as not ticked.
const int Checked = 1, Unchecked = 2;

// The party types in the list's order, with their letters.
const char* const kPartyLetters[] = {"C", "I", "S", "E", "D", "O"};

} // namespace

// Builds the boxes, wires the signals and declares the save; the starting values are left to
// Form_Load.
Ent_JV_Income_Reduction::Ent_JV_Income_Reduction() {
    setWindowTitle(QStringLiteral("Income_Reduction JV"));
    auto* outer = new QVBoxLayout(this);

    auto* find = Named(new QGroupBox(QStringLiteral("Find Income Accrual JV"), this), "Frame_Find");
    Form_Rows fr(find, true);
    // The box is read-only, so the company code comes from the list behind cmdCompany and not from
    // typing.
    const Pick_Row company = fr.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                     {.max = 5, .width = 60, .readOnly = true, .noFocus = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    cmdCompany = company.button;
    cmb_Party = Named(new QComboBox(find), "cmb_Party");
    cmb_Party->addItems({QStringLiteral("Client"), QStringLiteral("Issuer"), QStringLiteral("Supplier"),
                         QStringLiteral("Employee"), QStringLiteral("Depositor"), QStringLiteral("Other Parties")});
    fr.Add(cmb_Party, QStringLiteral("Party"));
    const Pick_Row party = fr.Pick("txtClientDesc", "cmdClient", QString(), {.max = 100});
    txtClientDesc = party.box;
    cmdClient = party.button;
    // Keeps the chosen party's code out of sight. The accrual query and the save take the code
    // from here, while the visible name box doubles as search text for Party_Click.
    txtClientCode = Named(new QLineEdit(find), "txtClientCode");
    txtClientCode->setVisible(false);
    const Pick_Row accrual = fr.Pick("Txt_Org_Jv", "Cmd_Org_JV", QStringLiteral("Income Accrual JV"),
                                     {.max = 30, .readOnly = true, .noFocus = true});
    Txt_Org_Jv = accrual.box;
    Txt_Org_DN_Ref = fr.Text("Txt_Org_DN_Ref", QString(), {.max = 50, .readOnly = true, .noFocus = true});
    outer->addWidget(find);

    auto* head = Named(new QGroupBox(QStringLiteral("Income Reduction JV"), this), "Frame_Head");
    Form_Rows hr(head, true);
    const auto debitTo = hr.Options(QStringLiteral("<<Debit to >>"),
                                    {{"Opt_Income", QStringLiteral("Income (During Year)")},
                                     {"Opt_Ex_Income", QStringLiteral("Excess Income Adjustment(After Finalisation)")}});
    Opt_Income = debitTo[0];
    Opt_Ex_Income = debitTo[1];
    ctlPeriod = Named(new UserControl1(head), "ctlPeriod");
    hr.Add(ctlPeriod, QStringLiteral("Period"));
    dtpVoucherDate = hr.Date("dtpVoucherDate", QStringLiteral("Date"));
    const Pick_Row type = hr.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"),
                                  {.max = 10, .readOnly = true, .noFocus = true});
    txtTrxType = type.box;
    txtVoucherNo = hr.Typed("txtVoucherNo", QStringLiteral("JV No"),
                            Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_DOCNO")).Required());
    outer->addWidget(head);

    vsfDetails = Named(new VSFlexGrid(this), "vsfDetails");
    vsfDetails->setMinimumHeight(120);
    outer->addWidget(vsfDetails, 1);

    Frame_Calc = Named(new QGroupBox(QStringLiteral("Calculate Service tax & Ed. Cess"), this), "Frame_Calc");
    Form_Rows cr(Frame_Calc, true);
    // The amount the calculation splits: the number typed, of either sign.
    txt_Income_accr = cr.Money("txt_Income_accr", QStringLiteral("Income tobe Reduced"), {}, Kind::Amount().Signed());
    Chk_Incl = cr.Check("Chk_Incl", QStringLiteral("Inclusive"));
    DTP = cr.Date("DTP", QStringLiteral("Calculation Date"));
    Txt_Inc_Amt = cr.Text("Txt_Inc_Amt", QStringLiteral("Income"), {.readOnly = true, .noFocus = true});
    Txt_Stax_Perc = cr.Text("Txt_Stax_Perc", QStringLiteral("STax %"), {.readOnly = true, .noFocus = true});
    Txt_STax = cr.Text("Txt_STax", QStringLiteral("STax"), {.readOnly = true, .noFocus = true});
    Txt_Cess_Perc = cr.Text("Txt_Cess_Perc", QStringLiteral("Ed. Cess %"), {.readOnly = true, .noFocus = true});
    Txt_Cess = cr.Text("Txt_Cess", QStringLiteral("Ed. Cess"), {.readOnly = true, .noFocus = true});
    auto* calculate = Named(new QPushButton(QStringLiteral("Calculate"), Frame_Calc), "Command1");
    auto* closeCalc = Named(new QPushButton(QStringLiteral("Close"), Frame_Calc), "Cmd_close_calc");
    cr.Add(calculate);
    cr.Add(closeCalc);
    Frame_Calc->setVisible(false);
    outer->addWidget(Frame_Calc);

    Frame_Story = Named(new QGroupBox(QStringLiteral("Story"), this), "Frame_Story");
    auto* sl = new QHBoxLayout(Frame_Story);
    Txt_Story = Named(new QLineEdit(Frame_Story), "Txt_Story");
    Txt_Story->setMaxLength(500);
    sl->addWidget(Txt_Story);
    auto* closeStory = Named(new QPushButton(QStringLiteral("Close"), Frame_Story), "Cmd_story_close");
    sl->addWidget(closeStory);
    Frame_Story->setVisible(false);
    outer->addWidget(Frame_Story);

    Button_Strip strip(this, *outer);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Create JV"), [this] { save_.Run(); });
    // Fills save_ before the window can be used. The Save button's lambda reads save_ only when
    // pressed, so adding the button first does no harm.
    Declare_Save();
    strip.Add("Cmd_Calculator", "RUN", QStringLiteral("Calculator"), [this] {
        // The calculator opens on the business day. The rates are applied directly on the next
        // line, so they are filled whether or not setting the date raises DTP's Change signal.
        DTP->Set_Value(orv::session::Business_Day());
        Apply_Rate_Set(DTP->Value());
        Frame_Calc->setVisible(true);
    });
    strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_JV(journal_.trxId); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Entry(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    strip.Add("Cmd_story", "NEW", QStringLiteral("Story"), [this] { Frame_Story->setVisible(true); });

    On(cmdCompany, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(type.button, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    On(cmdClient, &QPushButton::clicked, this, [this] { Party_Click(); });
    On(accrual.button, &QPushButton::clicked, this, [this] { Accrual_Click(); });
    // A party of another type is no party of this one.
    On(cmb_Party, &QComboBox::currentIndexChanged, this, [this] {
        txtClientDesc->clear();
        txtClientCode->clear();
        mpartytype.clear();
    });
    On(DTP, &DTPicker::Change, this, [this] { Apply_Rate_Set(DTP->Value()); });
    On(calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    On(closeCalc, &QPushButton::clicked, this, [this] { Frame_Calc->setVisible(false); });
    On(closeStory, &QPushButton::clicked, this, [this] { Frame_Story->setVisible(false); });
    // Only the tick and the amount to reduce are typed into.
    On(vsfDetails, &VSFlexGrid::EnterCell, this, [this] {
        // Editing is switched cell by cell as the cursor moves: 2 opens the tick and the adjusted
        // amount, 0 locks the rest. Init_Lines_Grid starts the grid at 0, so a fresh grid is
        // locked until a cell is entered.
        const int c = vsfDetails->Col();
        vsfDetails->SetEditable(c == dc::Adjusted || c == dc::Tick ? 2 : 0);
    });
    // The column's kind refuses what is no amount; the balance is the
    // accrual line's own, as the form wrote it.
    On(vsfDetails, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col != dc::Adjusted) return;
        // Both sides of the comparison are whole paise, so a balance shown as 1500.00 counts as
        // 150000 and no rounding enters into it.
        const qint64 typed = Typed_Edit_Paise(*vsfDetails, dc::Adjusted);
        const qint64 balance = orv::typed::Shown_Paise(vsfDetails->TextMatrix(row, dc::Balance));
        const QString refusal = Check_Adjusted(balance, typed);
        // An empty text means the amount is accepted. Otherwise the text is shown and cancel
        // rejects the edit, so the refused amount does not reach the cell.
        if (!refusal.isEmpty()) {
            MsgBox(refusal, vbOKOnly);
            cancel = true;
        }
    });
}

void Ent_JV_Income_Reduction::Form_Load() {
    Center_Form(*this);
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    // On the first load the type box is still empty, so Clear_Entry skips the numbering check and
    // leaves autoGenerate at N.
    Clear_Entry();
    Init_Lines_Grid();
    cmb_Party->setCurrentIndex(0);
}

// Rebuilds the grid from nothing. Going down to 0 rows discards the lines of an earlier accrual;
// what remains is the heading and one blank row. Load_Accrual_Lines cuts that blank row away
// before it appends, and Doc passes over it because it has no TrxId.
void Ent_JV_Income_Reduction::Init_Lines_Grid() {
    VSFlexGrid& g = *vsfDetails;
    g.SetRows(0);
    g.SetCols(dc::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRows(2);
    g.SetEditable(0);
    // The headings of the keys from Tick to DrCr.
    const QStringList headings = QStringLiteral("     |Trx |Doc.No|Doc.Date|Particulars|Amount|Balance Amount|Amount Adjusted|DrCr")
                                     .split(QLatin1Char('|'));
    // The split gives nine headings, for columns 0 to 8. Columns 9 to 21 get an empty one here,
    // and GlCode and GlDesc receive theirs just after, so those two lines have to follow the loop.
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(0, c, c < headings.size() ? headings[c] : QString());
    g.SetTextMatrix(0, dc::GlCode, QStringLiteral("GLCode"));
    g.SetTextMatrix(0, dc::GlDesc, QStringLiteral("GL Description"));
    const int widths[][2] = {{dc::Trx, 650},     {dc::DocNo, 800},    {dc::DocDate, 1020}, {dc::Particulars, 3000},
                             {dc::Amount, 1300}, {dc::Balance, 1300}, {dc::Adjusted, 1300}, {dc::DrCr, 500},
                             {dc::GlCode, 495},  {dc::GlDesc, 2415}};
    for (const auto& w : widths) g.SetColWidth(w[0], w[1]);
    // Hidden columns still hold their text. Doc reads the particulars and the line's keys out of
    // them, so removing one instead of hiding it would lose a value the save needs.
    for (int c : {int(dc::Particulars), int(dc::TrxId), int(dc::SrNo), int(dc::DueDate), int(dc::DealType),
                  int(dc::DealTrxId), int(dc::Security), int(dc::Loc), int(dc::Team), int(dc::Spare), int(dc::GlCodeAcc),
                  int(dc::IssueSeries)})
        g.SetColHidden(c, true);
    g.SetColDataType(dc::DocDate, 7);
    // The settling line's amount, above 0: a negative one is refused in the
    // words Check_Adjusted gives for 0.
    g.SetColKind(dc::Adjusted, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_AMOUNT_ENTERED"))
                                   .Message(QStringLiteral("Amount tobe reduced must be more than 0"), vbOKOnly));
    g.SetColFormat(dc::DocDate, QStringLiteral("dd-MMM-yyyy"));
}

// Empties the window for another entry but keeps the company, its name and the type: they are read
// before Clear_Text_Boxes wipes the boxes and put back after it. The party type in mpartytype is
// not touched here.
void Ent_JV_Income_Reduction::Clear_Entry() {
    const QString company = txtCompanyCode->text(), companyName = txtCompanyDesc->text(), type = txtTrxType->text();
    Clear_Text_Boxes(*this);
    txtCompanyCode->setText(company);
    txtCompanyDesc->setText(companyName);
    txtTrxType->setText(type);
    Init_Lines_Grid();
    // Numbering starts again from N with no number. If a type is still shown, Check_Doc_Barrel is
    // handed the journal's barrel limits, number and flag to work out anew for that company, type
    // and year, so the type has to be restored before this point.
    journal_.autoGenerate = QStringLiteral("N");
    journal_.docNo = {};
    if (!type.isEmpty())
        Check_Doc_Barrel(txtVoucherNo, journal_.barrelStart, journal_.barrelEnd, journal_.docNo, journal_.autoGenerate,
                         ctlPeriod->year, orv::doc::Company_In(company), type);
}

void Ent_JV_Income_Reduction::Company_Click() {
    Pick_Into(txtCompanyCode,
              QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
              {}, QStringLiteral("Select Company"), 1, 1, 2);
    const auto pick = Get_Lov_Object();
    // The name comes from the same list result as the code; a list closed without a choice blanks
    // it.
    txtCompanyDesc->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    Set_Tag(txtCompanyCode, QString());
    // The period control is pointed at the company just chosen, since Header_Doc takes the year,
    // the period and its first and last day from it.
    ctlPeriod->Init_Connection(orv::doc::Company_In(txtCompanyCode->text()).value());
}

void Ent_JV_Income_Reduction::Trx_Type_Click() {
    // Types are asked for under document code 25, the code Accrual_Click also demands of an
    // accrual's type. The company and the year go into the call, so both have to be set before a
    // type is picked.
    Pick_Journal_Type(txtTrxType, txtVoucherNo, txtCompanyCode->text(), "25", ctlPeriod->year, journal_);
}

// Shows one list per party kind, narrowed by the text already in the name box. Each query returns
// the code in column 1 and the name in column 2, and the code after the list relies on that. A new
// kind needs the same column order, an item in cmb_Party and a letter in kPartyLetters, both at
// the same index.
void Ent_JV_Income_Reduction::Party_Click() {
    // A combo box without a selection reports -1; it is raised to 0, Client, which also keeps the
    // index into kPartyLetters in range.
    const int index = std::max(0, cmb_Party->currentIndex());
    // The text is put in upper case because the queries compare it with UPPER of the name. They
    // declare '!' as the LIKE escape, so this filter and the ESCAPE clauses have to change
    // together.
    const QString filter = Like_Contains(txtClientDesc->text().toUpper());
    QString sql, title;
    QVariantList values = {filter};
    int shown = 2;
    switch (index) {
    case 0:
        sql = QStringLiteral("SELECT CM_CLIENT_NO, CM_NAME AS Client FROM ZB_CLIENTMST WHERE CM_ACTIVE_FLG = 'Y' "
                             "AND UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME");
        title = QStringLiteral("Select Client");
        break;
    case 1:
        sql = QStringLiteral("SELECT SC_SECURITY_ID AS ID, SC_SHORTNAME AS Security, SC_SERIES AS Series FROM ZB_SECURITYMST "
                             "WHERE SC_ACTIVE_YN = 'Y' AND UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME");
        title = QStringLiteral("Select Issuer");
        shown = 3;
        break;
    case 2:
        sql = QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Supplier FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                             "AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME");
        title = QStringLiteral("Select Supplier");
        break;
    case 3:
        // Employees are the one kind listed by company, so the company is demanded here and not
        // for the other kinds.
        if (txtCompanyCode->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbCritical);
        sql = QStringLiteral("SELECT E.EM_EMP_CODE AS Code, E.EM_NAME AS Employee, C.CP_NAME AS Company, "
                             "E.EM_COMPANY AS Companyid, E.EM_LOCATION_CODE, E.EM_TEAM FROM ZB_EMPMST E "
                             "JOIN ZB_COMPANYMST C ON E.EM_COMPANY = C.CP_COMPANYID WHERE E.EM_ACTIVE_FLG = 'Y' "
                             "AND UPPER(E.EM_NAME) LIKE ? ESCAPE '!' AND E.EM_COMPANY = ? ORDER BY E.EM_NAME");
        // Values are bound in the order of the question marks: the name filter first, then the
        // company.
        values << orv::doc::Company_In(txtCompanyCode->text()).value();
        title = QStringLiteral("Select Employee");
        shown = 3;
        break;
    case 4:
        sql = QStringLiteral("SELECT DE_CODE, DE_NAME FROM ZB_DEPOSITORS WHERE UPPER(DE_NAME) LIKE ? ESCAPE '!' ORDER BY DE_NAME");
        title = QStringLiteral("Select Depositor");
        break;
    // Index 5, Other Parties. Like the depositors' query, this one tests no active flag, whereas
    // the client, issuer, supplier and employee lists show active records only.
    default:
        sql = QStringLiteral("SELECT OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES WHERE UPPER(OP_NAME) LIKE ? ESCAPE '!' "
                             "ORDER BY OP_NAME");
        title = QStringLiteral("Select Other Parties");
        break;
    }
    {
        // The picker ends with this block. The choice is read from Get_Lov_Object afterwards, so
        // it does not depend on the picker still being there.
        Lov_Picker lov;
        lov.Show_List(sql, values, App_Conn(), shown, title, 500, 500);
    }
    const auto pick = Get_Lov_Object();
    // The party type goes with the party chosen, and only then.
    if (pick.Chosen()) {
        // The combo index becomes the letter that the ledger queries compare with TM_PARTYTYPE and
        // GM_PARTY_APPL: index 3, Employee, gives E.
        mpartytype = QString::fromLatin1(kPartyLetters[index]);
        txtClientCode->setText(pick.Get_Column_1());
        txtClientDesc->setText(pick.Get_Column_2());
    } else {
        mpartytype.clear();
        txtClientCode->clear();
        txtClientDesc->clear();
    }
}

// Lists the party's finalised accruals that still have something open. The link test keeps lines
// whose link points at themselves, the GL test keeps accounts meant for this kind of party, and
// the grouping turns the matching lines into one row per transaction with their count.
void Ent_JV_Income_Reduction::Accrual_Click() {
    Lov_Picker lov;
    // The values follow the question marks, with the party type bound twice: once for the
    // transaction, once for the GL code. The upper date bound is midnight after the voucher date,
    // tested with <, so an accrual made at any hour of the voucher's own day is included: for a
    // voucher on the 10th, the bound is the 11th at 00:00.
    lov.Show_List(QStringLiteral("SELECT t.TM_TRXTYPE, t.TM_DOCNO, t.TM_BILLNO, t.TM_TRXID, COUNT(*) AS LINES "
                                 "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                                 "JOIN ZB_TRXTYPE y ON y.TRX_TYPE = t.TM_TRXTYPE AND y.TRX_COMPANY = t.TM_CHARGE_COMPANY "
                                 "WHERE t.TM_PARTYTYPE = ? AND t.TM_PARTYCODE = ? AND t.TM_CHARGE_COMPANY = ? "
                                 "AND t.TM_FINALISED_FLG = 'Y' AND t.TM_LINK_TRXID = t.TM_TRXID AND t.TM_LINK_SRNO = t.TM_SRNO "
                                 "AND t.TM_BALAMT > 0 AND g.GM_PARTY_APPL = ? AND t.TM_DOCDATE < ? AND t.TM_DOCDATE >= ? "
                                 "AND y.TRX_DOCCODE = '25' GROUP BY t.TM_TRXTYPE, t.TM_DOCNO, t.TM_BILLNO, t.TM_TRXID "
                                 "ORDER BY t.TM_TRXTYPE, t.TM_DOCNO"),
                  {mpartytype, txtClientCode->text(), orv::doc::Company_In(txtCompanyCode->text()).value(), mpartytype,
                   QDateTime(dtpVoucherDate->Value().addDays(1), QTime(0, 0)), QDate(2004, 4, 1)},
                  App_Conn(), 3, QStringLiteral("Select Original Income Accrual JV"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (pick.Chosen()) {
        Txt_Org_Jv->setText(pick.Get_Column_1() + QLatin1Char('/') + pick.Get_Column_2());
        // The box shows type and number for the user, while the tag holds column 4, TM_TRXID.
        // Load_Accrual_Lines finds the lines by that id, and Doc sends lines only when the tag is
        // filled.
        Set_Tag(Txt_Org_Jv, pick.Get_Column_4());
        Txt_Org_DN_Ref->setText(pick.Get_Column_3());
    } else {
        Txt_Org_Jv->clear();
        // The tag has to be emptied along with the text; otherwise the load below would bring back
        // the accrual chosen before.
        Set_Tag(Txt_Org_Jv, QString());
        Txt_Org_DN_Ref->clear();
    }
    Load_Accrual_Lines();
}

// Fills the grid with the open lines of the accrual in the tag, then locks the choice of company
// and party.
void Ent_JV_Income_Reduction::Load_Accrual_Lines() {
    if (txtCompanyCode->text().isEmpty()) return;
    // Without an accrual the window is cleared, and the return comes before the step that disables
    // the company and party controls.
    if (Tag(Txt_Org_Jv).isEmpty()) {
        Clear_Entry();
        return;
    }
    orv::db::Recordset rs(App_Conn());
    // The link, balance and GL tests repeat those of the accrual list, so a line settled since the
    // list was shown drops out here. The serial number fixes the order of the rows.
    rs.Open(QStringLiteral("SELECT t.*, g.GM_GLDESC FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_TRXID = ? AND t.TM_LINK_TRXID = t.TM_TRXID AND t.TM_LINK_SRNO = t.TM_SRNO "
                           "AND t.TM_BALAMT > 0 AND g.GM_PARTY_APPL = ? ORDER BY t.TM_SRNO"),
            {Tag(Txt_Org_Jv).toLongLong(), mpartytype});
    Init_Lines_Grid();
    VSFlexGrid& g = *vsfDetails;
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("No transactions found!"), vbInformation, QStringLiteral("Message"));
    } else {
        // Cuts away the blank row and leaves the heading, so the first record lands in row 1 and
        // each later one below it.
        g.SetRows(1);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int r = g.Rows();
            g.SetRows(r + 1);
            auto str = [&](const char* col) { return rs[QLatin1String(col)].Str(); };
            g.SetCell(Grid_Cell::Checked, r, dc::Tick, Checked);
            g.SetTextMatrix(r, dc::Trx, str("TM_TRXTYPE"));
            g.SetTextMatrix(r, dc::DocNo, orv::doc::Doc_No_Text(rs["TM_DOCNO"].DocNo()));
            // The C locale writes English month names whatever the machine's language.
            g.SetTextMatrix(r, dc::DocDate, QLocale::c().toString(rs["TM_DOCDATE"].Date(), QStringLiteral("dd-MMM-yyyy")));
            g.SetTextMatrix(r, dc::Particulars, str("TM_PARTICULARS"));
            g.SetTextMatrix(r, dc::Amount, orv::money::PlainPaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
            g.SetTextMatrix(r, dc::Balance, orv::money::PlainPaiseText(rs["TM_BALAMT"].Paise()));
            // A line starts ticked, with its whole balance to be taken back. One of 5000.00 with
            // 1200.00 still open shows 5000.00 as the amount and 1200.00 as both the balance and
            // the amount adjusted; the user then lowers the last figure or removes the tick.
            g.SetTextMatrix(r, dc::Adjusted, orv::money::PlainPaiseText(rs["TM_BALAMT"].Paise()));
            // Whatever is not D is shown as C, an empty flag included.
            g.SetTextMatrix(r, dc::DrCr, str("TM_BALDRCR_FLG") == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("C"));
            g.SetTextMatrix(r, dc::TrxId, str("TM_TRXID"));
            g.SetTextMatrix(r, dc::SrNo, str("TM_SRNO"));
            g.SetTextMatrix(r, dc::DueDate, QLocale::c().toString(rs["TM_DUEDATE"].Date(), QStringLiteral("dd/MMM/yyyy")));
            g.SetTextMatrix(r, dc::DealType, str("TM_DEAL_TYPE"));
            g.SetTextMatrix(r, dc::DealTrxId, str("TM_DEAL_TRXID"));
            g.SetTextMatrix(r, dc::Security, str("TM_SECURITY_ID"));
            g.SetTextMatrix(r, dc::Loc, str("TM_CHARGE_LOC"));
            g.SetTextMatrix(r, dc::Team, str("TM_CHARGE_TEAM"));
            g.SetTextMatrix(r, dc::GlCode, str("TM_GLCODE"));
            g.SetTextMatrix(r, dc::GlDesc, str("GM_GLDESC"));
            g.SetTextMatrix(r, dc::GlCodeAcc, str("TM_GLCODE_ACC"));
            g.SetTextMatrix(r, dc::IssueSeries, str("TM_ISSUE_SERIES_ID"));
        }
    }
    // The accrual belongs to this company and party for the window's life.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdClient, cmdCompany, cmb_Party}) w->setEnabled(false);
}

// Puts the rates of a date into the calculator. The percentages stand as text in their boxes and
// the rate set's code in the tag of Txt_Stax_Perc; Calculate_Click reads all three back from
// there, so the tag must be set together with the texts.
void Ent_JV_Income_Reduction::Apply_Rate_Set(const QDate& date) {
    const Rate_Set set = Rate_Set_On(date);
    Txt_Stax_Perc->setText(QString::number(set.stax));
    Txt_Cess_Perc->setText(QString::number(set.cess));
    Set_Tag(Txt_Stax_Perc, set.code);
}

// Splits the typed amount by the rates now in the boxes, not by the date itself. It runs on the
// button alone: a new amount, date or Inclusive tick leaves the earlier split on show until
// Calculate is pressed again.
void Ent_JV_Income_Reduction::Calculate_Click() {
    const Tax_Split s = Calculate_Tax_Split(Typed_Paise(txt_Income_accr), Txt_Stax_Perc->text(), Txt_Cess_Perc->text(),
                                            Tag(Txt_Stax_Perc), Chk_Incl->isChecked());
    Txt_Inc_Amt->setText(s.income);
    Txt_STax->setText(s.stax);
    Txt_Cess->setText(s.cess);
}

// Shared by the header check and by Doc, so the header that is checked and the one that is written
// are gathered the same way. The typed number and the lines keep their defaults here, so a check
// that needs them cannot work from this result.
Reduction_Doc Ent_JV_Income_Reduction::Header_Doc() const {
    Reduction_Doc d;
    d.company = orv::doc::Company_In(txtCompanyCode->text()).value();
    d.trxType = txtTrxType->text();
    // The flag belongs to the type chosen: it comes from journal_, not from a box, and Doc uses
    // the same one when it reads the voucher number.
    d.autoGenerate = journal_.autoGenerate;
    d.year = ctlPeriod->year;
    d.period = ctlPeriod->Period;
    d.suplNo = ctlPeriod->supl_no;
    d.periodStart = ctlPeriod->st_date;
    d.periodEnd = ctlPeriod->End_date;
    d.docDate = dtpVoucherDate->Value();
    d.partyType = mpartytype;
    d.partyCode = txtClientCode->text();
    d.partyName = txtClientDesc->text();
    d.accrualText = Txt_Org_Jv->text();
    d.dnRef = Txt_Org_DN_Ref->text();
    d.story = Txt_Story->text();
    // Only this option is read: false stands for income of the current year.
    d.excessIncome = Opt_Ex_Income->isChecked();
    return d;
}

Reduction_Doc Ent_JV_Income_Reduction::Doc() const {
    Reduction_Doc d = Header_Doc();
    d.typedNo = Typed_Journal_No(txtVoucherNo, journal_.autoGenerate);
    const VSFlexGrid& g = *vsfDetails;
    // An empty tag means no accrual was chosen, and the document then goes out without lines.
    if (!Tag(Txt_Org_Jv).isEmpty())
        for (int r = 1; r < g.Rows(); ++r) {
            // Passes over the blank row that Init_Lines_Grid leaves.
            if (g.TextMatrix(r, dc::TrxId).isEmpty()) continue;
            Reduction_Line l;
            // Unticked rows are sent too, with ticked false; which lines take part is not decided
            // here.
            l.ticked = g.Cell(Grid_Cell::Checked, r, dc::Tick).toInt() == Checked;
            // The accrual line's keys, as the form wrote them.
            l.trxId = orv::typed::Shown_Whole(g.TextMatrix(r, dc::TrxId));
            l.srNo = static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, dc::SrNo)));
            l.glCode = g.TextMatrix(r, dc::GlCode);
            // Unlike the keys, this cell is open to the user, so it is read as typed input by its
            // column's kind, for unticked rows as well. A cell of 1200.00 gives 120000.
            l.paise = Typed_Paise(g, r, dc::Adjusted);
            // The side on which the accrual's balance stands, as loaded from TM_BALDRCR_FLG, and
            // not a side chosen for the new journal.
            l.balSide = g.TextMatrix(r, dc::DrCr);
            l.particulars = g.TextMatrix(r, dc::Particulars);
            l.dealType = g.TextMatrix(r, dc::DealType);
            l.dealTrxId = g.TextMatrix(r, dc::DealTrxId);
            l.securityId = g.TextMatrix(r, dc::Security);
            l.chargeLoc = g.TextMatrix(r, dc::Loc);
            l.chargeTeam = g.TextMatrix(r, dc::Team);
            l.glCodeAcc = g.TextMatrix(r, dc::GlCodeAcc);
            l.issueSeries = g.TextMatrix(r, dc::IssueSeries);
            d.lines.push_back(l);
        }
    return d;
}

void Ent_JV_Income_Reduction::Declare_Save() {
    save_.question = QStringLiteral("You are about to save this document.\rThis will post the document and you will not be able to\r"
                                    "make changes of whatsoever nature.\rDo you want to Proceed?");
    save_.questionStyle = vbYesNo + vbInformation;
    // A check stops the save by throwing; an empty text from Check_Reduction_Header lets it go on.
    save_.confirmedCheck = [this] {
        if (const QString refusal = Check_Reduction_Header(Header_Doc()); !refusal.isEmpty())
            throw Refusal(refusal, vbInformation);
    };
    // The save hands over its own connection, and Save_Reduction must work on that one for the
    // writing and the posting to stand or fall together.
    save_.write = [this](orv::db::Connection& c) {
        Reduction_Doc d = Doc();
        // Declared outside the try, because the handler needs what Save_Reduction had already put
        // into it when it threw.
        Reduction_Outcome out;
        try {
            Save_Reduction(c, d, out);
        } catch (const Refusal&) {
            // A refused posting still took a transaction id: Print asks for it.
            if (out.postRefused) journal_.trxId = out.trxId.value();
            // Thrown on, so the save still ends as refused; keeping the id changes only what Print
            // works on.
            throw;
        }
        // Reached only when nothing was thrown. The write runs inside the save's transaction, so
        // the result goes into the written fields and trxId is left alone here.
        journal_.writtenTrxId = out.trxId.value();
        journal_.writtenDocNo = out.docNo;
    };
    Close_Built_Save(save_, journal_, QStringLiteral("Record Saved & Posted. "), txtVoucherNo,
                     [this] { Show_Stage(Doc_Stage::Saved); });
}

// Save stands from the start (the save's own checks refuse what is missing)
// and goes once the journal is saved: a window saves one.
void Ent_JV_Income_Reduction::Show_Stage(Doc_Stage stage) { orv::jv::Show_Built_Stage(stage, cmdSave); }
