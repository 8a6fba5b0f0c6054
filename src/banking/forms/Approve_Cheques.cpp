/*
 * Lists the cheque lines of one company's vouchers and lets an authorised user tick or untick
 * their approval. View turns the boxes into one filtered query and fills the main grid; editing a
 * tick marks its row in a hidden column, and the save sends just the marked rows to
 * Save_Approvals, then clears the marks. The main grid is the shared state: the save, the
 * supporting panel, the voucher opener, Print and Excel all work from its rows, hidden columns
 * included, and not from a new search.
 */
#include "banking/forms/Approve_Cheques.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Cheque_Batches.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;

namespace {

// The columns of the cheque grid; the table in Init_Grid_Det follows them.
enum Col { cApprove, cTrx, cSr, cType, cPartyCode, cDocNo, cDocDate, cDocCode, cBank, cParty, cPartyType, cPayTo, cChqNo,
           // The order is the grid's physical column order. Hidden columns carry what the other
           // methods need: cTrx and cSr key the approval, cDocCode and cPartyType go to the
           // voucher opener, and cMark holds "U" on a row whose tick was edited.
           cChqDate, cAmount, cDrCr, cMark, cCols };

// The columns of the supporting grid; the table in Init_Grid_vsfg follows them.
namespace sup {
// Only Received and Name are visible; the three between them are hidden keys.
enum : int { Received, TrxId, SuplCode, SupportingId, Name, Count };
}

} // namespace

// Builds the controls and wires them, but leaves the main grid without columns until Form_Load
// runs Init_Grid_Det.
Approve_Cheques::Approve_Cheques() : Cheque_List_Form({}) {
    setWindowTitle(QStringLiteral("Approve Cheques"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company_And_Account(rows);
    Add_Cheque_Dates(rows, "Dtp_Doc_From", "Dtp_Doc_To", QStringLiteral("Doc. Date"));
    rows.Add(new QLabel(QStringLiteral("Blank For All"), this));
    const Pick_Row sign = rows.Pick("Txt_Chq_Sign", "Cmd_Chq_Signed_By", QStringLiteral("Chq. Signed By"), {.readOnly = true});
    Txt_Chq_Sign = sign.box;
    const auto opts = rows.Options(QString(), {{"Opt_All", QStringLiteral("All")},
                                               {"Opt_Approved", QStringLiteral("Approved")},
                                               {"Opt_Not_Approved", QStringLiteral("Not Approved")}});
    // The indexes follow the order of the option table just above, so reordering that table would
    // swap the meaning of the filters in View.
    Opt_All = opts[0];
    Opt_Approved = opts[1];
    Opt_Not_Approved = opts[2];
    outer->addLayout(rows.Layout());
    VSF_det = Named(new VSFlexGrid(this), "VSF_det");
    outer->addWidget(VSF_det, 1);
    fra_To = Named(new QGroupBox(this), "fra_To");
    auto* fra = new QVBoxLayout(fra_To);
    fra->addWidget(new QLabel(QStringLiteral("Supportings"), fra_To));
    VSFg = Named(new VSFlexGrid(fra_To), "VSFg");
    fra->addWidget(VSFg);
    auto* close1 = Named(new QPushButton(QStringLiteral("Close"), fra_To), "Cmd_Close1");
    Set_Button_Picture(close1, "CLOSE");
    fra->addWidget(close1);
    // Stays hidden until Show_Supporting has found rows to put in it.
    fra_To->setVisible(false);
    outer->addWidget(fra_To);
    // Never shown: Print and Excel copy the main grid into its inner grid and produce their output
    // from there.
    pg = Named(new PrintGrid(this), "pg");
    pg->setVisible(false);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    Cmd_Update = strip.Add("Cmd_Update", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to come after Cmd_Update is assigned, since the declaration hands that pointer to the
    // save. The button's own handler runs only on a click, by which time the save is declared.
    Declare_Save();
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { Excel(); });
    strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    auto* supporting = Named(new QPushButton(QStringLiteral("Supporting"), this), "Cmd_Supporting");
    outer->addWidget(supporting);

    On(sign.button, &QPushButton::clicked, this, [this] { Signed_By_Click(); });
    // Choosing an option only lays the grid out again; the query runs when View is pressed.
    for (QRadioButton* o : opts) On(o, &QRadioButton::clicked, this, [this] { Init_Grid_Det(); });
    On(supporting, &QPushButton::clicked, this, [this] { Show_Supporting(); });
    On(close1, &QPushButton::clicked, this, [this] { fra_To->setVisible(false); });
    // Only the tick of a row holding a document can be edited. The answer goes back through the
    // reference, so the slot has to run directly within the signal; a queued connection could not
    // return it.
    connect(VSF_det, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col != cApprove || row < 1 || VSF_det->TextMatrix(row, cTrx).isEmpty();
    });
    // Any finished edit marks the row, with no comparison to the stored value: a tick set and then
    // taken back still leaves "U", and the row is written with the value it had.
    connect(VSF_det, &VSFlexGrid::AfterEdit, this, [this](int row, int) { VSF_det->SetTextMatrix(row, cMark, QStringLiteral("U")); });
    // Connected directly to the grid's signal, so Guard is placed round the call here: Qt does not
    // support an exception leaving a slot.
    connect(VSF_det, &VSFlexGrid::DblClick, this, [this] { Guard([this] { Open_Voucher(); }, vbOKOnly, this); });
    connect(VSF_det, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn) Guard([this] { Open_Voucher(); }, vbOKOnly, this);
    });
}

void Approve_Cheques::Form_Load() {
    // The mode is fixed as the form opens.
    save_.View_Only(g_ViewOnly == -1);
    Init_Grid_Det();
    Blank_Dates(Get_Server_Date().date());
    // setChecked does not emit clicked, so this does not run the options' handler; the grid has
    // already been laid out above.
    Opt_Not_Approved->setChecked(true);
}

// Lays out the main grid. The table needs one entry for each Col value, in the same order, as the
// cells are later addressed by those numbers.
void Approve_Cheques::Init_Grid_Det() {
    VSFlexGrid& g = *VSF_det;
    Init_Batch_Columns(g, {{"Approve", 700, false, Cell_Kind::Check},
                           {"", 0, true},
                           {"", 0, true},
                           {"Trx Type", 800},
                           {"", 0, true},
                           {"Doc No", 800},
                           {"Doc Date", 1100},
                           {"", 0, true},
                           {"Bank", 2000},
                           {"Party", 2000},
                           {"", 0, true},
                           {"Payment made in name of", 1600},
                           {"Chq. No", 1000},
                           {"Chq. Date", 1100},
                           {"Amount", 1200},
                           {"Dr/Cr", 600},
                           {"", 0, true}});
    // Character widths for the text report, kept as column data and read back by Print from the
    // copied grid. They go by Col order: cDocNo is 5 and gets 15, and hidden columns get 1. A
    // column added to Col without an entry here would get 0.
    const int widths[cCols] = {3, 1, 1, 10, 1, 15, 12, 1, 20, 20, 1, 12, 12, 13, 14, 15, 1};
    for (int c = cApprove; c < cCols; ++c) g.SetColData(c, widths[c]);
    Use_Cheque_List_Look(g);
    // Editing is switched on for the whole grid; the BeforeEdit handler narrows it to the tick
    // column.
    g.SetEditable(2);
}

void Approve_Cheques::Init_Grid_vsfg() {
    Init_Batch_Columns(*VSFg, {{"Select", 600, false, Cell_Kind::Check}, {"", 0, true}, {"", 0, true}, {"", 0, true},
                               {"Supporting", 2800}});
    VSFg->SetFixedAlignment(sup::Received, 4);
    VSFg->SetFontSize(8);
    VSFg->SetHighLight(0);
    VSFg->SetAutoSearch(2);
}

// Offers active employees only, so a former signer whose flag is no longer 'Y' cannot be picked as
// a filter.
void Approve_Cheques::Signed_By_Click() {
    Init_Grid_Det();
    Pick_Into(Txt_Chq_Sign,
              QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, EM_USER_SHORTNAME FROM ZB_EMPMST "
                             "WHERE EM_ACTIVE_FLG = 'Y' ORDER BY EM_EMP_CODE"),
              {}, QStringLiteral("Select Signing Person"), 1, 2, 2);
}

// Company is required, the other filters are optional. Each condition adds its text and its values
// to the same filter, which keeps the placeholders and the values in step.
void Approve_Cheques::View() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Please select Company"), vbCritical);
    Wait_Cursor hourglass;
    Init_Grid_Det();
    orv::db::Sql_Filter f;
    // A blank bank code adds no condition, so the cheques of all the company's bank accounts are
    // listed.
    if (!txt_BnkCode->text().trimmed().isEmpty()) f.And(orv::db::Sql_Filter::Literal("t.TM_BANK_CODE = ?", {orv::ui::Shown_Whole(txt_BnkCode)}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {Tag_Number(Txt_Comp)}));
    // Compares with the box's tag and not with the text the user sees in it.
    f.And_Equal(QStringLiteral("t.TM_CHEQUE_SIGNED_BY"), Tag(Txt_Chq_Sign).trimmed());
    // A range counts only when both ends are filled; with just one date given, the cheque date is
    // not filtered at all. The document dates below work the same way.
    if (DTP_Chq_From->Has_Value() && DTP_Chq_To->Has_Value())
        f.And(orv::db::Days_Between(QStringLiteral("t.TM_CHEQUE_DATE"), DTP_Chq_From->Value(), DTP_Chq_To->Value()));
    if (DTP_Doc_From->Has_Value() && DTP_Doc_To->Has_Value())
        f.And(orv::db::Days_Between(QStringLiteral("t.TM_DOCDATE"), DTP_Doc_From->Value(), DTP_Doc_To->Value()));
    // A NULL flag counts as not approved, here and in the APPROVED column. With All chosen neither
    // branch applies and no condition is added.
    if (Opt_Approved->isChecked()) f.And(orv::db::Sql_Filter::Literal("COALESCE(t.TM_CHEQUE_APPROVED_YN, 'N') = 'Y'"));
    else if (Opt_Not_Approved->isChecked()) f.And(orv::db::Sql_Filter::Literal("COALESCE(t.TM_CHEQUE_APPROVED_YN, 'N') = 'N'"));
    orv::db::Recordset rs(App_Conn());
    // The join to the bank accounts on both bank code and GL code keeps the lines posted to the
    // bank's own account, so a voucher's lines on other accounts stay out. The filter's text
    // follows the WHERE condition directly and so has to bring its own leading AND. Cheques
    // without a date sort last, through the CASE giving them 1 and the rest 0.
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_SRNO, t.TM_SRC_COMPANY, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTYTYPE, "
                           "t.TM_PARTYCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_PAYTO, t.TM_BANK_CODE, t.TM_CHEQUE_TYPE, "
                           "t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, COALESCE(t.TM_CHEQUE_APPROVED_YN, 'N') AS APPROVED, "
                           "y.TRX_DOCCODE, t.TM_PARTICULARS FROM ZB_FIN_TRXMAIN t "
                           "JOIN ZB_TRXTYPE y ON y.TRX_COMPANY = t.TM_SRC_COMPANY AND y.TRX_TYPE = t.TM_TRXTYPE "
                           "JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = t.TM_BANK_CODE AND a.BA_GLCODE_BNK = t.TM_GLCODE "
                           "WHERE y.TRX_DOCCODE = '10'") +
                f.Sql() +
                QStringLiteral(" ORDER BY CASE WHEN t.TM_CHEQUE_DATE IS NULL THEN 1 ELSE 0 END, t.TM_CHEQUE_DATE, t.TM_DOCNO, t.TM_PARTYTYPE, t.TM_PARTYCODE, t.TM_TRXID"),
            f.Values());
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
    VSFlexGrid& g = *VSF_det;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    // Grid row 0 is the header, so the first record goes into row 1.
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const QString approved = rs["APPROVED"].Str();
        // In a check cell 1 is ticked and 2 is unticked; the save tests for 1 when it reads the
        // cell back. A flag other than Y or N leaves the cell as it was.
        if (approved == QLatin1String("Y")) g.SetCell(Grid_Cell::Checked, r, cApprove, 1);
        else if (approved == QLatin1String("N")) g.SetCell(Grid_Cell::Checked, r, cApprove, 2);
        g.SetTextMatrix(r, cTrx, rs["TM_TRXID"].Str());
        g.SetTextMatrix(r, cSr, rs["TM_SRNO"].Str());
        g.SetTextMatrix(r, cType, rs["TM_TRXTYPE"].Str());
        g.SetTextMatrix(r, cPartyCode, rs["TM_PARTYCODE"].Str());
        g.SetTextMatrix(r, cDocNo, rs["TM_DOCNO"].Str());
        g.SetTextMatrix(r, cDocDate, Date_Cell_Text(rs["TM_DOCDATE"].Date()));
        g.SetTextMatrix(r, cDocCode, rs["TRX_DOCCODE"].Str());
        g.SetTextMatrix(r, cBank, Get_Bank_Name(rs["TM_BANK_CODE"].Int()));
        // A line without a party code shows its particulars in place of a party name.
        g.SetTextMatrix(r, cParty, rs["TM_PARTYCODE"].Str().isEmpty()
                                       ? rs["TM_PARTICULARS"].Str()
                                       : Get_Party_Name(rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str()));
        g.SetTextMatrix(r, cPartyType, rs["TM_PARTYTYPE"].Str());
        g.SetTextMatrix(r, cPayTo, rs["TM_PAYTO"].Str());
        g.SetTextMatrix(r, cChqNo, rs["TM_CHEQUE_NO"].Str());
        g.SetTextMatrix(r, cChqDate, Date_Cell_Text(rs["TM_CHEQUE_DATE"].Date()));
        g.SetTextMatrix(r, cAmount, orv::money::PlainPaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
        g.SetTextMatrix(r, cDrCr, rs["TM_DRCR_FLG"].Str());
    }
}

// Gives the save its steps as functions. They read the grid when they run, not now, so the ticks
// saved are those on screen at that moment.
void Approve_Cheques::Declare_Save() {
    save_.button = Cmd_Update;
    // The right to approve is tested apart from the view-only mode set in Form_Load: a user who
    // could open the form is still refused here without it.
    save_.check = [] {
        if (!User_Holds_Form({QStringLiteral("Approve_Cheques")}))
            throw orv::db::Refusal(QStringLiteral("You are not authorised to approve cheques"), vbInformation);
    };
    // The lines whose tick was changed.
    save_.write = [this](orv::db::Connection& c) {
        const VSFlexGrid& g = *VSF_det;
        std::vector<Approval> rows;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, cMark) == QLatin1String("U"))
                rows.push_back({orv::typed::Shown_Whole(g.TextMatrix(r, cTrx)), static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, cSr))),
                                g.Cell(Grid_Cell::Checked, r, cApprove).toInt() == 1});
        Save_Approvals(c, rows, g_UserShortName);
    };
    // The write step leaves the marks alone and they are dropped here, so a second save sends only
    // rows edited since. The list is not queried again: a cheque just approved stays visible under
    // Not Approved until the next View.
    save_.saved = [this] {
        for (int r = 1; r < VSF_det->Rows(); ++r)
            if (VSF_det->TextMatrix(r, cMark) == QLatin1String("U")) VSF_det->SetTextMatrix(r, cMark, QString());
    };
    save_.message = QStringLiteral("Records Updated");
    save_.messageStyle = vbOKOnly;
}

// Shows which of a supplier's supporting documents have been received for the selected cheque
// line. The panel is for display: the save reads the main grid alone.
void Approve_Cheques::Show_Supporting() {
    VSFlexGrid& g = *VSF_det;
    if (g.Rows() <= 1) return;
    const int r = g.Row();
    const QString trx = r >= 1 ? g.TextMatrix(r, cTrx) : QString();
    const QString supplier = r >= 1 ? g.TextMatrix(r, cPartyCode) : QString();
    // The order of the tests matters: with no data row selected, trx is empty and the condition
    // ends before the party type is read with an invalid row number.
    if (trx.isEmpty() || supplier.isEmpty() || g.TextMatrix(r, cPartyType) != QLatin1String("S")) {
        throw orv::db::Refusal(QStringLiteral("This record is not eligible for Supporting"), vbInformation);
    }
    Init_Grid_vsfg();
    orv::db::Recordset rs(App_Conn());
    // The document and supplier tests on the received table stand in the ON clause, so a
    // supporting not yet received still comes out, as 'N'; in the WHERE clause they would drop it.
    // The supplier is bound twice, once for the join and once for the supplier's own list.
    rs.Open(QStringLiteral("SELECT s.SP_SUPL_CODE, s.SP_SUPPORTING_ID, s.SP_SUPPORTING_NAME, "
                           "CASE WHEN x.TSP_SUPPORTING_ID IS NULL THEN 'N' ELSE 'Y' END AS RECEIVED "
                           "FROM ZB_SUPLMST_SUPPORTING s LEFT JOIN ZB_TRX_SUPPORTING x ON x.TSP_SUPPORTING_ID = s.SP_SUPPORTING_ID "
                           "AND x.TSP_TRXID = ? AND x.TSP_SUPL_CODE = ? WHERE s.SP_SUPL_CODE = ? AND s.SP_ACTIVE = 'Y' "
                           "ORDER BY s.SP_SUPPORTING_ID"),
            {orv::typed::Shown_Whole(trx), supplier, supplier});
    // Thrown before the panel is made visible, so a closed panel does not open with nothing in it.
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No supporting found for this record"), vbInformation);
    fra_To->setVisible(true);
    fra_To->raise();
    Grow_Grid_Rows(*VSFg, rs.RecordCount(), 0);
    for (int i = 1; !rs.Eof(); rs.MoveNext(), ++i) {
        VSFg->SetCell(Grid_Cell::Checked, i, sup::Received, rs["RECEIVED"].Str() == QLatin1String("Y") ? 1 : 2);
        VSFg->SetTextMatrix(i, sup::TrxId, trx);
        VSFg->SetTextMatrix(i, sup::SuplCode, rs["SP_SUPL_CODE"].Str());
        VSFg->SetTextMatrix(i, sup::SupportingId, rs["SP_SUPPORTING_ID"].Str());
        VSFg->SetTextMatrix(i, sup::Name, rs["SP_SUPPORTING_NAME"].Str());
    }
}

// Serves both the double click and the Enter key. A current row below 1 is the header or no
// selection, and is passed over silently.
void Approve_Cheques::Open_Voucher() {
    const int r = VSF_det->Row();
    if (r < 1) return;
    Open_Bank_Voucher_View(VSF_det->TextMatrix(r, cTrx), VSF_det->TextMatrix(r, cDocCode), VSF_det->TextMatrix(r, cPartyType));
}

// Prints the grid as it stands, ticks not yet saved included. The file name, headings and print
// option are set before Print_To_File, and the file it names is then opened and sent to the
// printer.
void Approve_Cheques::Print() {
    Copy_Grid(*VSF_det, *pg->Inner_Grid, false, 0);
    std::vector<int> widths;
    // Takes the widths that Init_Grid_Det stored as column data, so Copy_Grid has to carry that
    // data across along with the cells.
    for (int c = 0; c < pg->Inner_Grid->Cols(); ++c) widths.push_back(pg->Inner_Grid->ColData(c).toInt());
    pg->SetOutput_File(g_AppDataPath + QStringLiteral("\\Approve_Chq.txt"));
    pg->SetCompany_Heading(QStringLiteral("Velmont & Company "));
    pg->SetHeading_Line(3, QStringLiteral("Company : ") + Txt_Comp->text());
    pg->SetHeading_Line(2, QStringLiteral("Bank    : ") + txt_BnkName->text());
    if (DTP_Chq_From->Has_Value())
        pg->SetHeading_Line(1, QStringLiteral("Chq.Date From : ") + Date_Cell_Text(DTP_Chq_From->Value()) +
                                   QStringLiteral(" To : ") + Date_Cell_Text(DTP_Chq_To->Value()));
    pg->SetReport_Title(QStringLiteral("Approve Cheques"));
    pg->SetPrint_Option(5);
    pg->Print_To_File(widths, true);
    Open_In_Write(pg->Output_File());
    Print_File(pg->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}

void Approve_Cheques::Excel() {
    // Exports the rows on screen, copied afresh on each run because Print uses the same inner
    // grid.
    Copy_Grid(*VSF_det, *pg->Inner_Grid, false, 0);
    pg->SetExport_Folder(g_AppDataPath);
    pg->Export_To_Excel();
}

void Approve_Cheques::Clear() {
    Init_Grid_Det();
    Reset_Form(*this);
    // Set after Reset_Form so that these values are the ones that stay. The form opens on Not
    // Approved, but after Clear it stands on All with empty dates, so the next View filters by
    // neither approval nor date.
    Opt_All->setChecked(true);
    for (DTPicker* d : {DTP_Chq_From, DTP_Chq_To, DTP_Doc_From, DTP_Doc_To}) d->Set_Value(QDate());
    save_.Allow(true);
}
