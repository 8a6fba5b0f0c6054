/*
 * Records who signed an account's cheques and on which day. View lists the cheque lines of the
 * chosen company and bank, and gives a tick box only to those without a signatory. Update opens a
 * panel for the signatory and date, and its Save writes them to the ticked lines through save_.
 * The check state of the first column links these steps: View sets it, the BeforeEdit handler
 * guards it, and the save reads it and then takes the ticks off. The grid's hidden columns carry
 * the keys needed for saving and for opening a voucher.
 */
#include "banking/forms/Update_Chq_Signed_By.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Cheque_Batches.h"
#include "banking/forms/Batch_Form_Kit.h"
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

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;

namespace {

// The columns of the cheque grid; the table in Init_Grid_Det follows them.
enum Col { cSelect, cTrx, cSr, cType, cDocNo, cDocDate, cDocCode, cParty, cPartyType, cChqNo, cChqDate, cAmount, cDrCr,
           cSignedBy, cSignedDate, cCols };

// A cell's check state is 1 for ticked, 2 for an unticked box and 0 for no box at all, so testing
// for non-zero would also take the unticked lines.
bool Ticked(const VSFlexGrid& g, int r) { return g.Cell(Grid_Cell::Checked, r, cSelect).toInt() == 1; }

} // namespace

Update_Chq_Signed_By::Update_Chq_Signed_By()
    : Cheque_List_Form({.noCompanyStyle = vbCritical, .companyEmptiesAccount = true}) {
    setWindowTitle(QStringLiteral("Update Cheques"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company_And_Account(rows);
    Add_Cheque_Dates(rows, "DTP_Doc_From", "DTP_Doc_To", QStringLiteral("Doc Date"));
    const auto opts = rows.Options(QString(), {{"Opt_Not_Updated", QStringLiteral("Not Updated")},
                                               {"Opt_Updated", QStringLiteral("Already Updated")},
                                               {"Opt_All", QStringLiteral("All")}});
    Opt_Not_Updated = opts[0];
    Opt_Updated = opts[1];
    Opt_All = opts[2];
    outer->addLayout(rows.Layout());
    VSF_det = Named(new VSFlexGrid(this), "VSF_det");
    outer->addWidget(VSF_det, 1);

    // The panel stays hidden until Update_Click shows it, so the signatory is asked for only once
    // there are lines to sign.
    Fra_Update = Named(new QGroupBox(this), "Fra_Update");
    auto* fra = new QVBoxLayout(Fra_Update);
    Form_Rows upd(Fra_Update);
    const Pick_Row sign = upd.Pick("Txt_Chq_Sign", "Cmd_Chq_Signed_By", QStringLiteral("Chq.Signed By"), {.readOnly = true});
    Txt_Chq_Sign = sign.box;
    DTP_Signed_Date = upd.Date("DTP_Signed_Date", QStringLiteral("Chq.Signed Date"));
    fra->addLayout(upd.Layout());
    Button_Strip updStrip(Fra_Update, *fra);
    save_.button = updStrip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Declare_Save();
    // The signatory is emptied on closing, so that a later Save needs a new choice and cannot pass
    // with the one left from before.
    updStrip.Add("Cmd_Close1", "CLOSE", QStringLiteral("Close"), [this] {
        Fra_Update->setVisible(false);
        Txt_Chq_Sign->clear();
    });
    Fra_Update->setVisible(false);
    outer->addWidget(Fra_Update);
    pg = Named(new PrintGrid(this), "pg");
    // Never shown to the user: Excel copies the visible grid into it because the export belongs to
    // PrintGrid.
    pg->setVisible(false);

    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    strip.Add("Cmd_Update", "SAVE", QStringLiteral("Update"), [this] { Update_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { Excel(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(sign.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Chq_Sign,
                  QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y' "
                                 "ORDER BY EM_EMP_CODE"),
                  {}, QStringLiteral("Select Signing Person"));
    });
    // Only a line without a signatory has a box to tick.
    connect(VSF_det, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // Everything but the tick column is read-only, as is the heading row. State 0 is what View
        // gives a signed line, so clicking there cannot create a box.
        cancel = col != cSelect || row < 1 || VSF_det->Cell(Grid_Cell::Checked, row, cSelect).toInt() == 0;
    });
    // Shared by double-click and Enter. The heading row is ignored, and the voucher is found
    // through the hidden id, document code and party type of the current row.
    auto open = [this] {
        const int r = VSF_det->Row();
        if (r >= 1)
            Open_Bank_Voucher_View(VSF_det->TextMatrix(r, cTrx), VSF_det->TextMatrix(r, cDocCode),
                                   VSF_det->TextMatrix(r, cPartyType));
    };
    // Wrapped in Guard because the voucher view may throw, and an exception must not leave through
    // Qt's signal delivery.
    connect(VSF_det, &VSFlexGrid::DblClick, this, [this, open] { Guard(open, vbOKOnly, this); });
    connect(VSF_det, &VSFlexGrid::KeyPress, this, [this, open](int& key) {
        if (key == vbKeyReturn) Guard(open, vbOKOnly, this);
    });
}

void Update_Chq_Signed_By::Form_Load() {
    Init_Grid_Det();
    const QDate today = Get_Server_Date().date();
    Blank_Dates(today);
    DTP_Signed_Date->Set_Value(today);
    // The form starts with the cheques still to be signed, whereas Clear switches to All.
    Opt_Not_Updated->setChecked(true);
    Center_Form(*this);
}

// The entries are positional and must keep the order of Col. The four without a heading are the
// hidden id, serial number, document code and party type; they are needed by the save and the
// voucher view and cannot be dropped.
void Update_Chq_Signed_By::Init_Grid_Det() {
    Init_Batch_Columns(*VSF_det, {{"Select", 700, false, Cell_Kind::Check},
                                  {"", 0, true},
                                  {"", 0, true},
                                  {"Trx Type", 800},
                                  {"Doc No", 800},
                                  {"Doc Date", 1100},
                                  {"", 0, true},
                                  {"Party", 2000},
                                  {"", 0, true},
                                  {"Chq. No", 1000},
                                  {"Chq. Date", 1100},
                                  {"Amount", 1200},
                                  {"Dr/Cr", 600},
                                  {"Signed By", 1500},
                                  {"Signed Date", 1200}});
    Use_Cheque_List_Look(*VSF_det);
    VSF_det->SetEditable(2);
}

void Update_Chq_Signed_By::View() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Please select Company"), vbCritical);
    if (txt_BnkCode->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Please select Bank"), vbCritical);
    Wait_Cursor hourglass;
    // Emptied before the query, so a search that finds nothing leaves no lines of the former one
    // to be ticked.
    Init_Grid_Det();
    orv::db::Sql_Filter f;
    // A range counts only when both of its ends are set; with just a From date the cheque date is
    // not filtered at all. The document dates below follow the same rule.
    if (DTP_Chq_From->Has_Value() && DTP_Chq_To->Has_Value())
        f.And(orv::db::Days_Between(QStringLiteral("t.TM_CHEQUE_DATE"), DTP_Chq_From->Value(), DTP_Chq_To->Value()));
    if (DTP_Doc_From->Has_Value() && DTP_Doc_To->Has_Value())
        f.And(orv::db::Days_Between(QStringLiteral("t.TM_DOCDATE"), DTP_Doc_From->Value(), DTP_Doc_To->Value()));
    // With All chosen neither condition is added, so signed and unsigned cheques are listed
    // together.
    if (Opt_Updated->isChecked()) f.And(orv::db::Sql_Filter::Literal("t.TM_CHEQUE_SIGNED_BY IS NOT NULL"));
    else if (Opt_Not_Updated->isChecked()) f.And(orv::db::Sql_Filter::Literal("t.TM_CHEQUE_SIGNED_BY IS NULL"));
    // The join to the account on both bank code and GL code keeps the lines posted to the bank's
    // own ledger account and leaves out the other side of each voucher. The CASE in the ORDER BY
    // puts cheques without a date last. Values are bound in the order of the placeholders: bank,
    // company, then the filter's.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_SRNO, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTYTYPE, t.TM_PARTYCODE, "
                           "t.TM_PARTICULARS, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, "
                           "t.TM_CHEQUE_SIGNED_BY, t.TM_CHEQUE_SIGNED_DT, y.TRX_DOCCODE FROM ZB_FIN_TRXMAIN t "
                           "JOIN ZB_TRXTYPE y ON y.TRX_COMPANY = t.TM_SRC_COMPANY AND y.TRX_TYPE = t.TM_TRXTYPE "
                           "JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = t.TM_BANK_CODE AND a.BA_GLCODE_BNK = t.TM_GLCODE "
                           "WHERE t.TM_BANK_CODE = ? AND t.TM_SRC_COMPANY = ? AND y.TRX_DOCCODE = '10'") +
                f.Sql() + QStringLiteral(" ORDER BY CASE WHEN t.TM_CHEQUE_DATE IS NULL THEN 1 ELSE 0 END, t.TM_CHEQUE_DATE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_TRXID"),
            QVariantList{orv::ui::Shown_Whole(txt_BnkCode), Tag_Number(Txt_Comp)} + f.Values());
    if (rs.RecordCount() == 0) {
        // A message and not a refusal, so the method goes on and still empties the signatory
        // below.
        MsgBox(QStringLiteral("No Records Found"), vbInformation);
    } else {
        VSFlexGrid& g = *VSF_det;
        Grow_Grid_Rows(g, rs.RecordCount(), 0);
        for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
            const QString signedBy = rs["TM_CHEQUE_SIGNED_BY"].Str();
            // An unsigned line gets an unticked box (2) and a signed one gets none (0). This is
            // what keeps an existing signatory from being overwritten by a later save.
            g.SetCell(Grid_Cell::Checked, r, cSelect, signedBy.isEmpty() ? 2 : 0);
            g.SetTextMatrix(r, cTrx, rs["TM_TRXID"].Str());
            g.SetTextMatrix(r, cSr, rs["TM_SRNO"].Str());
            g.SetTextMatrix(r, cType, rs["TM_TRXTYPE"].Str());
            g.SetTextMatrix(r, cDocNo, rs["TM_DOCNO"].Str());
            g.SetTextMatrix(r, cDocDate, Date_Cell_Text(rs["TM_DOCDATE"].Date()));
            g.SetTextMatrix(r, cDocCode, rs["TRX_DOCCODE"].Str());
            // A line without a party code has no name to look up, so its particulars stand in the
            // Party column.
            g.SetTextMatrix(r, cParty, rs["TM_PARTYCODE"].Str().isEmpty()
                                           ? rs["TM_PARTICULARS"].Str()
                                           : Get_Party_Name(rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str()));
            g.SetTextMatrix(r, cPartyType, rs["TM_PARTYTYPE"].Str());
            g.SetTextMatrix(r, cChqNo, rs["TM_CHEQUE_NO"].Str());
            g.SetTextMatrix(r, cChqDate, Date_Cell_Text(rs["TM_CHEQUE_DATE"].Date()));
            g.SetTextMatrix(r, cAmount, orv::money::PlainPaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
            g.SetTextMatrix(r, cDrCr, rs["TM_DRCR_FLG"].Str());
            // The table holds the employee's code; the grid shows the name.
            g.SetTextMatrix(r, cSignedBy, Get_Employee_Name(signedBy));
            g.SetTextMatrix(r, cSignedDate, Date_Cell_Text(rs["TM_CHEQUE_SIGNED_DT"].Date()));
        }
    }
    Txt_Chq_Sign->clear();
}

// Writes nothing itself: it offers the panel with the server's day filled in, and the panel's Save
// does the work. A grid with only its heading row is ignored.
void Update_Chq_Signed_By::Update_Click() {
    if (VSF_det->Rows() <= 1) return;
    DTP_Signed_Date->Set_Value(Get_Server_Date().date());
    Fra_Update->setVisible(true);
    // Brings the panel above the form's other widgets in case they overlap.
    Fra_Update->raise();
}

void Update_Chq_Signed_By::Declare_Save() {
    // Emptying the signatory in View and on closing the panel works through this test, which
    // refuses a save until someone is picked.
    save_.check = [this] {
        if (Txt_Chq_Sign->text().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Please Select Signing Person"), vbInformation);
    };
    // The ticked lines get the signatory and the day.
    save_.write = [this](orv::db::Connection& c) {
        // Gathers the keys of the ticked lines, id and serial number, before anything is written.
        // With rows 1 and 3 ticked out of three, the list holds two pairs; rows without an id are
        // passed over, as they have no key to read.
        const VSFlexGrid& g = *VSF_det;
        std::vector<std::pair<qint64, int>> lines;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, cTrx).isEmpty() && Ticked(g, r))
                lines.emplace_back(orv::typed::Shown_Whole(g.TextMatrix(r, cTrx)), static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, cSr))));
        // The employee's code is taken from the tag, not from the text in the box, and all lines
        // go in one call on the flow's connection.
        Save_Signatory(c, lines, Tag(Txt_Chq_Sign), DTP_Signed_Date->Value(), g_UserShortName);
    };
    // Takes the ticks off but leaves the boxes (state 2), so the next save starts from an empty
    // selection and does not write the same lines again.
    save_.saved = [this] {
        VSFlexGrid& g = *VSF_det;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, cTrx).isEmpty() && Ticked(g, r)) g.SetCell(Grid_Cell::Checked, r, cSelect, 2);
    };
    save_.message = QStringLiteral("Records Updated");
    save_.messageStyle = vbOKOnly;
}

void Update_Chq_Signed_By::Clear() {
    Init_Grid_Det();
    Reset_Form(*this);
    // Set after Reset_Form so that these values are the ones that remain.
    Opt_All->setChecked(true);
    // A null date leaves a picker without a value, and View then adds no condition for its range.
    for (DTPicker* d : {DTP_Chq_From, DTP_Chq_To, DTP_Doc_From, DTP_Doc_To}) d->Set_Value(QDate());
}

// Exports a copy of the grid as it stands, without a new query. The copy and the folder have to be
// in place before Export_To_Excel runs.
void Update_Chq_Signed_By::Excel() {
    Copy_Grid(*VSF_det, *pg->Inner_Grid, false, 0);
    pg->SetExport_Folder(g_AppDataPath);
    pg->Export_To_Excel();
}
