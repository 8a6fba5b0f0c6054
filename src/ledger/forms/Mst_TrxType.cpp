/*
 * Edits one ZB_TRXTYPE row, identified by company and transaction type, and calls the grid methods
 * for the rows that belong to it. The constructor turns each line of Gl_Rows into a box and button
 * in gls_, and loading, picking, checking and writing the GL codes go through that list.
 * Load_Trx_Type looks the key up and sets loaded_, which later decides whether save_ updates or
 * inserts. The company and document boxes show text while their codes sit in the tags, so the code
 * reads the tags. A company must be chosen before a type can be loaded.
 */
#include "ledger/forms/Mst_TrxType.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Reckon.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The income-accrual journal: the only document code whose types carry the
// income, tax and GST GL codes.
const QString Income_Accrual_Doc = QStringLiteral("25");

// One GL code on the form. The button and box names become the controls' object names, and
// Validate_Trx_Type finds some of the buttons by them, so a rename has to be made in both places.
// The client flag narrows the pick list in Pick_GL, and dbColumn serves both the load and the
// save.
struct Gl_Layout {
    int frame;   // 0 the header, 1 income and tax, 2 GST
    int column;  // the column of its frame: payable left, receivable right (or middle)
    const char* label;
    const char* button;
    const char* box;
    const char* dbColumn;
    bool client;
};

// The order counts. The net GL code must stay first, because Header_Row writes it separately and
// loops from the second entry on. Within a frame, the order of the lines sets the row each box
// gets in its column.
const Gl_Layout Gl_Rows[] = {
    {0, 0, "Net GLCode", "Cmd_GLCode", "Txt_GLCode", "TRX_NET_GLCODE", false},
    {1, 0, "Income GL", "cmd_IncomeGl", "txt_IncomeGl", "TRX_INCOME_GL", false},
    {1, 1, "Income Receivable GL", "cmd_IncRecGl", "txt_IncRecGl", "TRX_INCOME_RECV_GL", true},
    {1, 0, "Excess Income Adj GL", "cmd_ExcIncAdjGl", "txt_ExcIncAdj", "TRX_EXCESS_INCOME_ADJ_GL", false},
    {1, 0, "STax Payable GL", "cmd_SaleTaxPay", "txt_SaleTaxPay", "TRX_STAX_PAYABLE_GL", false},
    {1, 1, "STax Receivable GL", "cmd_SaleTaxRecGl", "txt_SaleTaxRecGl", "TRX_STAX_RECV_GL", true},
    {1, 0, "Cess Payable GL", "cmd_CessPayGl", "txt_CessPay", "TRX_CESS_PAYABLE_GL", false},
    {1, 1, "Cess Receivable GL", "cmd_CessRecvGl", "txt_CessRecGl", "TRX_CESS_RECV_GL", true},
    {1, 0, "Secondary CessPayable GL", "cmd_CessPay_Secondary", "txt_CessPay_Secondary", "TRX_CESS_SEC_PAYABLE_GL", false},
    {1, 1, "Secondary CessReceivable GL", "Cmd_CessRecv_Secondary_GL", "Txt_CessRecv_Sec", "TRX_CESS_RECV_SEC_GL", true},
    {1, 0, "Swachh Bharat CessPayable GL", "Cmd_SB_Cess_Payable_GL", "Txt_SB_Cess_Payable_GL", "TRX_CESS_SB_PAYABLE_GL", false},
    {1, 1, "Swachh Bharat CessReceivable GL", "Cmd_SB_Cess_Recv_GL", "Txt_SB_Cess_Recv_GL", "TRX_CESS_SB_RECV_GL", true},
    {1, 0, " Krishi Kalyan Cess Payable GL", "Cmd_KK_Cess_Payable_GL", "Txt_KK_Cess_Payable_GL", "TRX_CESS_KK_PAYABLE_GL", false},
    {1, 1, " Krishi Kalyan Cess Recievable GL", "Cmd_KK_Cess_Recv_GL", "Txt_KK_Cess_Recv_GL", "TRX_CESS_KK_RECV_GL", true},
    {2, 0, "CGST Payable GL", "cmd_GL_CGST_P", "txt_GL_CGST_P", "TRX_CGST_PAYABLE_GL", false},
    {2, 1, "CGST Receivable GL", "cmd_GL_CGST_R", "txt_GL_CGST_R", "TRX_CGST_RECV_GL", true},
    {2, 0, "SGST Payable GL", "cmd_GL_SGST_P", "txt_GL_SGST_P", "TRX_SGST_PAYABLE_GL", false},
    {2, 1, "SGST Receivable GL", "cmd_GL_SGST_R", "txt_GL_SGST_R", "TRX_SGST_RECV_GL", true},
    {2, 0, "IGST Payable GL", "cmd_GL_IGST_P", "txt_GL_IGST_P", "TRX_IGST_PAYABLE_GL", false},
    {2, 1, "IGST Receivable GL", "cmd_GL_IGST_R", "txt_GL_IGST_R", "TRX_IGST_RECV_GL", true},
};

QPushButton* Pick_Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
    b->setFixedWidth(36);
    return b;
}

} // namespace

Mst_TrxType::Mst_TrxType() {
    setWindowTitle(QStringLiteral("Transaction Type"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);

    auto* head = new QGridLayout;
    auto caption = [&](const char* text, int row, int col) {
        head->addWidget(new QLabel(QString::fromLatin1(text), this), row, col);
    };
    caption("Company", 0, 0);
    Txt_Comp = Named(new QLineEdit(this), "Txt_Comp");
    Txt_Comp->setReadOnly(true);
    Cmd_Comp = Pick_Button(this, "Cmd_Comp", "...");
    head->addWidget(Txt_Comp, 0, 1, 1, 4);
    head->addWidget(Cmd_Comp, 0, 5);

    caption("Transaction Type", 1, 0);
    txtTranType = Named(new QLineEdit(this), "txtTranType");
    // Validate_Trx_Type tests the limit of 6 again, there through Text_Width.
    txtTranType->setMaxLength(6);
    Upper_Case_Typing(txtTranType);
    cmdTranType = Pick_Button(this, "cmdTranType", "....");
    head->addWidget(txtTranType, 1, 1);
    head->addWidget(cmdTranType, 1, 2);
    caption("Document Code", 1, 3);
    txtDocCode = Named(new QLineEdit(this), "txtDocCode");
    // The box shows the description and cannot be typed in; the code that gets saved is in its
    // tag, set by a pick or a load.
    txtDocCode->setReadOnly(true);
    cmdDocCode = Pick_Button(this, "cmdDocCode", "....");
    head->addWidget(txtDocCode, 1, 4);
    head->addWidget(cmdDocCode, 1, 5);

    caption("Description", 2, 0);
    txtDescription = Named(new QLineEdit(this), "txtDescription");
    txtDescription->setMaxLength(100);  // TRX_DESCRIPTION
    head->addWidget(txtDescription, 2, 1, 1, 2);
    caption("Net GLCode", 2, 3);
    // The net GL code's row is the first of the GL rows below.

    Chk_Active = Named(new QCheckBox(QStringLiteral("Active"), this), "Chk_Active");
    chkRequireTax = Named(new QCheckBox(QStringLiteral(" Require Tax"), this), "chkRequireTax");
    head->addWidget(Chk_Active, 3, 1);
    head->addWidget(chkRequireTax, 3, 2);
    outer->addLayout(head);

    fra_AllowedGl = Named(new QGroupBox(QStringLiteral("Allowed GL Codes"), this), "fra_AllowedGl");
    fra_GST = Named(new QGroupBox(QStringLiteral("GST Information"), this), "fra_GST");
    auto* incomeGrid = new QGridLayout(fra_AllowedGl);
    auto* gstGrid = new QGridLayout(fra_GST);
    // The next free row, by frame (less one) and column. Each column fills on its own: STax
    // Payable GL is the third left-hand entry and lands in row 2, while STax Receivable GL is the
    // second on the right and lands in row 1.
    int nextRow[2][2] = {{0, 0}, {0, 0}};
    for (const Gl_Layout& l : Gl_Rows) {
        Gl_Box gl;
        gl.column = QString::fromLatin1(l.dbColumn);
        gl.clientList = l.client;
        // The income, tax and cess GL codes are stored without blanks around them.
        gl.trimmed = l.frame == 1;
        // The net GL box belongs to the form itself, so it stays visible when Show_Frames hides
        // both frames.
        QWidget* parent = l.frame == 1 ? static_cast<QWidget*>(fra_AllowedGl)
                          : l.frame == 2 ? static_cast<QWidget*>(fra_GST)
                                         : static_cast<QWidget*>(this);
        gl.box = Named(new QLineEdit(parent), l.box);
        gl.button = Pick_Button(parent, l.button, l.frame == 0 ? "..." : "....");
        if (l.frame == 0) {
            // Only the net GL code can be typed. The boxes in the frames are read-only and are
            // filled by Pick_GL or a load.
            gl.box->setMaxLength(6);
            head->addWidget(gl.box, 2, 4);
            head->addWidget(gl.button, 2, 5);
            Txt_GLCode = gl.box;
        } else {
            gl.box->setReadOnly(true);
            QGridLayout* grid = l.frame == 1 ? incomeGrid : gstGrid;
            const int r = nextRow[l.frame - 1][l.column]++;
            // Each entry takes three grid columns for label, box and button: 0 to 2 on the left, 3
            // to 5 on the right. SAC and GST Rate therefore start at column 6 of the GST grid.
            const int c = l.column * 3;
            grid->addWidget(new QLabel(QString::fromLatin1(l.label), parent), r, c);
            grid->addWidget(gl.box, r, c + 1);
            grid->addWidget(gl.button, r, c + 2);
        }
        gls_.push_back(gl);
    }
    gstGrid->addWidget(new QLabel(QStringLiteral("SAC"), fra_GST), 0, 6);
    txt_SAC = Named(new QLineEdit(fra_GST), "txt_SAC");
    gstGrid->addWidget(txt_SAC, 0, 7);
    gstGrid->addWidget(new QLabel(QStringLiteral("GST Rate"), fra_GST), 1, 6);
    txt_GST_Rate = Named(new QLineEdit(fra_GST), "txt_GST_Rate");
    gstGrid->addWidget(txt_GST_Rate, 1, 7);
    gstGrid->addWidget(new QLabel(QStringLiteral("%"), fra_GST), 1, 8);
    outer->addWidget(fra_AllowedGl);
    outer->addWidget(fra_GST);

    auto* grids = new QHBoxLayout;
    auto* barrels = new QGroupBox(QStringLiteral("Document Barrels"), this);
    auto* bl = new QVBoxLayout(barrels);
    Vsf2 = Named(new VSFlexGrid(barrels), "Vsf2");
    Vsf2->setMinimumSize(520, 180);
    bl->addWidget(Vsf2);
    auto* allowed = new QGroupBox(QStringLiteral("Allowed GL Codes"), this);
    auto* al = new QVBoxLayout(allowed);
    VSF_GL = Named(new VSFlexGrid(allowed), "VSF_GL");
    VSF_GL->setMinimumSize(360, 180);
    al->addWidget(VSF_GL);
    grids->addWidget(barrels, 3);
    grids->addWidget(allowed, 2);
    outer->addLayout(grids, 1);

    Button_Strip strip(this, *outer);
    CmdSave = strip.Add("CmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Reset_Trx_Type_Form(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(cmdTranType, &QPushButton::clicked, this, [this] { cmdTranType_Click(); });
    On(cmdDocCode, &QPushButton::clicked, this, [this] { cmdDocCode_Click(); });
    // Leaving the box with a code in it loads that type; a blank box loads nothing. The capitals
    // are written back so that the box shows the same key that Trx_Type() looks up.
    On_Validate(txtTranType, [this](bool&) {
        if (txtTranType->text().trimmed().isEmpty()) return;
        txtTranType->setText(txtTranType->text().toUpper());
        Load_Trx_Type();
    });
    // Each handler keeps a reference to its element of gls_, so the list must be complete by now
    // and must not grow later: a reallocation would leave the references dangling.
    for (const Gl_Box& gl : gls_) On(gl.button, &QPushButton::clicked, this, [this, &gl] { Pick_GL(gl); });

    On(Vsf2, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Barrel_BeforeEdit(r, c, cancel); });
    On(Vsf2, &VSFlexGrid::EnterCell, this, [this] { Barrel_EnterCell(); });
    On(Vsf2, &VSFlexGrid::LeaveCell, this, [this] { Barrel_LeaveCell(); });
    On(Vsf2, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Barrel_ValidateEdit(r, c, cancel); });
    On(Vsf2, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Barrel_KeyDown(key); });
    On(VSF_GL, &VSFlexGrid::EnterCell, this, [this] { Gl_EnterCell(); });
    On(VSF_GL, &VSFlexGrid::LeaveCell, this, [] { Clear_Status_Hint(); });
    // A click on the grid's current cell enters it as well.
    On(VSF_GL, &VSFlexGrid::Click, this, [this] { Gl_EnterCell(); });
    On(VSF_GL, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
    On(VSF_GL, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Gl_KeyDown(key); });
    // This comes after the buttons are built because it hands CmdSave to save_.
    Declare_Save();
}

void Mst_TrxType::Form_Load() {
    Center_Form(*this);
    save_.View_Only(g_ViewOnly == -1);
    Init_Trx_Type_Grids();
    // Both frames stay hidden until Show_Frames finds the income-accrual document code.
    fra_AllowedGl->setVisible(false);
    fra_GST->setVisible(false);
    Chk_Active->setChecked(true);
    stamps_->Show_New();
    loaded_ = false;
}

// An empty tag reads as 0, so code that needs a real company tests the tag for emptiness first, as
// Load_Trx_Type and Validate_Trx_Type do.
int Mst_TrxType::Company() const { return Tag(Txt_Comp).toInt(); }
QString Mst_TrxType::Trx_Type() const { return txtTranType->text().trimmed().toUpper(); }
QString Mst_TrxType::Doc_Code() const { return Tag(txtDocCode); }

// Finds a box by its exact column name and returns null for a name that is not in Gl_Rows. Callers
// use the result without testing it, so they must pass names from that table.
QLineEdit* Mst_TrxType::Gl(const char* column) const {
    for (const Gl_Box& gl : gls_)
        if (gl.column == QLatin1String(column)) return gl.box;
    return nullptr;
}

// ------------------------------------------------------------ picks

void Mst_TrxType::Cmd_Comp_Click() {
    Pick_Company(Txt_Comp);
}

void Mst_TrxType::cmdTranType_Click() {
    // The list is filtered by company, so without one there is nothing to choose from.
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Company"));
    {
        // The inner block ends this picker's life before Get_Lov_Object is asked for the choice.
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_DOCCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                     "ORDER BY TRX_TYPE"),
                      {Company()}, App_Conn(), 3, QStringLiteral("Select Transaction Type"), 500, 500);
    }
    const Lov_Picker pick = Get_Lov_Object();
    txtTranType->setText(pick.Get_Column_1());
    txtDescription->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    // The load reads its key from the type box, so the box has to be set before this call.
    Load_Trx_Type();
}

void Mst_TrxType::cmdDocCode_Click() {
    // The frames are looked at again only after a choice; a cancelled pick leaves them as they
    // are. Record type 12 is also the one Load_Trx_Type uses to turn a stored document code into
    // its description.
    if (Pick_Into(txtDocCode,
                  QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                 "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {12}, QStringLiteral("Select Document Codes"), 2, 1, 2)
            .Chosen())
        Show_Frames(false);
}

// The frames of the income-accrual journal. Picked in existing mode, the
// income and tax frame is shown read-only; shown by a load, it stays open
// until the type has its cess GL codes.
void Mst_TrxType::Show_Frames(bool fromLoad) {
    // Every other document code hides both frames and returns before the enabled state is touched.
    const bool accrual = Doc_Code() == Income_Accrual_Doc;
    fra_AllowedGl->setVisible(accrual);
    fra_GST->setVisible(accrual);
    if (!accrual) return;
    // A new type can always be edited. With a stored type, a pick of the document code leaves this
    // false, and only a load can turn it back on.
    bool enabled = !loaded_;
    if (fromLoad && loaded_) {
        enabled = true;
        // One filled box among these three is enough to close the frame: with only
        // TRX_CESS_PAYABLE_GL present it is read-only, with all three blank it stays open.
        for (const char* c : {"TRX_CESS_PAYABLE_GL", "TRX_CESS_SEC_PAYABLE_GL", "TRX_CESS_KK_PAYABLE_GL"})
            if (!Gl(c)->text().trimmed().isEmpty()) enabled = false;
    }
    // Only the income and tax frame is switched; the GST frame keeps its state.
    fra_AllowedGl->setEnabled(enabled);
}

// Offers the GL accounts not flagged as dummies, a null flag counting as not flagged. The SQL and
// its values grow together: a client code adds one placeholder and one value, the others add
// neither. The ORDER BY has to be appended last, after the optional condition.
void Mst_TrxType::Pick_GL(const Gl_Box& gl) {
    QString sql = QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_PARTY_APPL, GM_TAXTYPE FROM ZB_GLMST "
                                 "WHERE (GM_DUMMY_FLG IS NULL OR GM_DUMMY_FLG = 'N')");
    QVariantList values;
    if (gl.clientList) {
        sql += QStringLiteral(" AND GM_PARTY_APPL = ?");
        values << QStringLiteral("C");
    }
    sql += QStringLiteral(" ORDER BY GM_GLCODE");
    {
        Lov_Picker lov;
        lov.Show_List(sql, values, App_Conn(), 2, QStringLiteral("Select GL Code"), 0, 0);
    }
    gl.box->setText(Get_Lov_Object().Get_Column_1());
}

// ------------------------------------------------------------ load

void Mst_TrxType::Load_Trx_Type() {
    // Leaving the type box before a company is chosen ends here quietly, whereas the pick button
    // refuses with a message.
    if (Tag(Txt_Comp).isEmpty()) return;
    try {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT * FROM ZB_TRXTYPE WHERE TRX_TYPE = ? AND TRX_COMPANY = ?"),
                {Trx_Type(), Company()});
        // An unknown key is not an error: the typed code stays in its box and becomes the key of a
        // new type, which Save will insert.
        if (rs.RecordCount() == 0) {
            txtDocCode->clear();
            Set_Tag(txtDocCode, QString());
            txtDescription->clear();
            Txt_GLCode->clear();
            Empty_Barrel_Grid();
            stamps_->Show_New();
            loaded_ = false;
            return;
        }
        const QString docCode = rs[QStringLiteral("TRX_DOCCODE")].Str();
        // The tag takes the code and the text its description. Show_Frames, called further down,
        // reads the tag through Doc_Code().
        Set_Tag(txtDocCode, docCode);
        txtDocCode->setText(Get_Sundry_Desc(12, docCode));
        txtDescription->setText(rs[QStringLiteral("TRX_DESCRIPTION")].Str());
        // This fills the net GL box too, since Txt_GLCode is the first entry of the list.
        for (const Gl_Box& gl : gls_) gl.box->setText(rs[gl.column].Str());
        txt_SAC->setText(rs[QStringLiteral("TRX_SAC")].Str());
        const auto rate = rs[QStringLiteral("TRX_GST_RATE")];
        // A null rate shows as blank rather than 0, so the check for a missing GST rate can tell
        // the two apart.
        txt_GST_Rate->setText(rate.IsNull() ? QString() : orv::money::Plain_Text(rate.Figure()));
        chkRequireTax->setChecked(rs[QStringLiteral("TRX_VALIDATETAX")].Str() == QLatin1String("Y"));
        Chk_Active->setChecked(rs[QStringLiteral("TRX_ACTIVE_YN")].Str() == QLatin1String("Y"));
        stamps_->Show_Row(rs, QStringLiteral("TRX_"));
        Fill_Grids();
        // The key is locked while a stored type is shown, because Update_Trx_Type reads company
        // and type from these controls to find its row. Reset_Trx_Type_Form unlocks them.
        txtTranType->setEnabled(false);
        Cmd_Comp->setEnabled(false);
        cmdTranType->setEnabled(false);
        // This must be set before Show_Frames, which treats a loaded type differently from a new
        // one.
        loaded_ = true;
        Show_Frames(true);
    } catch (const std::exception& e) {
        // A failure part way through the load must not leave the form marked as showing a stored
        // type, so the flag is dropped before the error is passed on as a refusal.
        loaded_ = false;
        throw orv::db::Refusal(QStringLiteral("Error : ") + Error_Description(e));
    }
}

// ------------------------------------------------------------ save

void Mst_TrxType::Validate_Trx_Type() {
    // One rule of the form: the control to focus, whether the rule is broken, and the message to
    // show. The conditions are all worked out when an array is built, but the order of its lines
    // decides which message the user sees.
    struct Check {
        QWidget* focus;
        bool failed;
        const char* message;
        int icon;
        const char* title;
    };
    auto empty = [](const QLineEdit* box) { return box->text().trimmed().isEmpty(); };
    // Throws, so checking stops at the first broken rule: with both type and company missing, only
    // the message about the type appears.
    auto fail = [](const Check& c) {
        throw orv::db::Refusal(QString::fromLatin1(c.message), c.icon, QString::fromLatin1(c.title)).Focus(c.focus);
    };
    const QString type = txtTranType->text().trimmed();
    const Check header[] = {
        {txtTranType, type.isEmpty(), "Enter Tansaction type.", vbCritical, ""},
        {txtTranType, orv::db::Text_Width(type) > 6, "Transaction type must be less than 6 characters.", vbInformation, ""},
        {Cmd_Comp, Tag(Txt_Comp).isEmpty(), "Enter Company.", vbCritical, ""},
        {cmdDocCode, Doc_Code().isEmpty(), "Select Document Code", vbOKOnly, ""},
    };
    for (const Check& c : header)
        if (c.failed) fail(c);
    // The remaining rules apply to the income-accrual journal alone; other types may leave the GL
    // codes in the frames, the SAC and the rate blank.
    if (Doc_Code() != Income_Accrual_Doc) return;
    // For the GL codes the focus goes to the pick button, since their boxes are read-only.
    auto button = [this](const char* name) { return Control<QWidget>(QString::fromLatin1(name)); };
    // The sales tax and cess codes are not in this list, so an accrual type can be saved without
    // them.
    const Check accrual[] = {
        {button("cmd_ExcIncAdjGl"), empty(Gl("TRX_EXCESS_INCOME_ADJ_GL")), "Select the Excess Income Adj Gl",
         vbInformation, "Excess Income Adj"},
        {button("cmd_IncomeGl"), empty(Gl("TRX_INCOME_GL")), "Select the Income Gl", vbInformation, "Income Gl"},
        {button("cmd_IncRecGl"), empty(Gl("TRX_INCOME_RECV_GL")), "Select Income Receivable Gl", vbInformation,
         "Income Receivable"},
        {button("cmd_GL_CGST_P"), empty(Gl("TRX_CGST_PAYABLE_GL")), "Select CGST Payable Gl", vbInformation, ""},
        {button("cmd_GL_SGST_P"), empty(Gl("TRX_SGST_PAYABLE_GL")), "Select SGST Payable Gl", vbInformation, ""},
        {button("cmd_GL_IGST_P"), empty(Gl("TRX_IGST_PAYABLE_GL")), "Select IGST Payable Gl", vbInformation, ""},
        {button("cmd_GL_CGST_R"), empty(Gl("TRX_CGST_RECV_GL")), "Select CGST Receivable Gl", vbInformation, ""},
        {button("cmd_GL_SGST_R"), empty(Gl("TRX_SGST_RECV_GL")), "Select SGST Receivable Gl", vbInformation, ""},
        {button("cmd_GL_IGST_R"), empty(Gl("TRX_IGST_RECV_GL")), "Select IGST Receivable Gl", vbInformation, ""},
        {txt_SAC, empty(txt_SAC), "Enter SAC", vbOKOnly, ""},
        {txt_GST_Rate, empty(txt_GST_Rate), "Enter GST Rate", vbOKOnly, ""},
    };
    for (const Check& c : accrual)
        if (c.failed) fail(c);
}

// The type's columns as the form shows them, for an insert or an update.
orv::db::Row Mst_TrxType::Header_Row() const {
    // Holds neither the key nor the stamp columns. Insert_Trx_Type adds the key and the entry
    // stamps, Update_Trx_Type the update stamps, so a column added here reaches both.
    orv::db::Row r(QStringLiteral("ZB_TRXTYPE"));
    r.Set({{"TRX_DOCCODE", Doc_Code()}, {"TRX_DESCRIPTION", txtDescription->text()},
           {"TRX_VALIDATETAX", chkRequireTax->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")},
           {"TRX_NET_GLCODE", Txt_GLCode->text()},
           {"TRX_ACTIVE_YN", Chk_Active->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")}});
    // Starts at 1 because the net GL code was set above. Codes of the income and tax frame lose
    // the blanks around them; the GST codes are stored as shown.
    for (size_t i = 1; i < gls_.size(); ++i)
        r.Set(gls_[i].column, gls_[i].trimmed ? gls_[i].box->text().trimmed() : gls_[i].box->text());
    r.Set({{"TRX_SAC", txt_SAC->text()}, {"TRX_GST_RATE", txt_GST_Rate->text()}});
    return r;
}

void Mst_TrxType::Insert_Trx_Type() {
    auto& c = App_Conn();
    Header_Row()
        .Set({{"TRX_TYPE", Trx_Type()}, {"TRX_COMPANY", Company()}, {"TRX_ENTERED_BY", g_UserShortName},
              {"TRX_ENTERED_DATE", c.ServerNow()}})
        .Insert(c);
    Write_Barrel_Rows(true);
    Save_Allowed_GLs();
}

void Mst_TrxType::Update_Trx_Type() {
    auto& c = App_Conn();
    // The row is found by the company and type that the load locked. The last argument is the
    // message for a type that has gone from the table since it was loaded.
    Header_Row()
        .Set({{"TRX_UPDATED_BY", g_UserShortName}, {"TRX_UPDATED_DATE", c.ServerNow()}})
        .Update(c, QStringLiteral("TRX_COMPANY = ? AND TRX_TYPE = ?"), {Company(), Trx_Type()},
                QStringLiteral("Transaction type %1 is no longer on file").arg(Trx_Type()));
    Write_Barrel_Rows(false);
    Save_Allowed_GLs();
}

// Hands save_ the steps of a save as callbacks. They read loaded_ when they run, not when they are
// declared, so this one setup serves both new and stored types.
void Mst_TrxType::Declare_Save() {
    save_.button = CmdSave;
    save_.question = QStringLiteral("Are you sure?");
    // The header is checked before the barrel rows, so a fault in the header is reported first.
    save_.confirmedCheck = [this] {
        Validate_Trx_Type();
        Validate_Barrel_Rows();
    };
    save_.write = [this](orv::db::Connection&) {
        if (loaded_) Update_Trx_Type();
        else Insert_Trx_Type();
    };
    // Only a stored type has its update stamp cleared after a failure; a new one has none to take
    // back.
    save_.failed = [this] {
        if (loaded_) stamps_->Clear_Update();
    };
    save_.failureText = [this](const std::exception& e) {
        // Only a failed insert gets the "Error : " prefix; a failed update shows the bare
        // description.
        return loaded_ ? Error_Description(e) : QStringLiteral("Error : ") + Error_Description(e);
    };
    // The message is set here rather than once in the setup because it depends on loaded_. The
    // flag itself is left alone, so a type just inserted still counts as new.
    save_.saved = [this] {
        if (loaded_) stamps_->Show_Updated();
        save_.message = loaded_ ? QStringLiteral("Record updated.") : QStringLiteral("Record saved.");
    };
    save_.messageStyle = vbExclamation;
    // With loaded_ still false after an insert, a second run would insert the same key again.
    // Reset_Trx_Type_Form turns saving back on.
    save_.disableAfterSave = true;
}

// Returns to the state Form_Load sets up and also undoes what a load or save changed: the locked
// key controls, the disabled Save and the read-only income frame.
void Mst_TrxType::Reset_Trx_Type_Form() {
    Clear_Text_Boxes(*this);
    txtTranType->setEnabled(true);
    cmdTranType->setEnabled(true);
    Cmd_Comp->setEnabled(true);
    save_.Allow(true);
    // From here on Save inserts, until a load finds a stored type.
    loaded_ = false;
    Init_Trx_Type_Grids();
    Chk_Active->setChecked(true);
    stamps_->Show_New();
    fra_AllowedGl->setVisible(false);
    fra_GST->setVisible(false);
    // Show_Frames may have closed this frame for the previous type, and a new type needs it open.
    fra_AllowedGl->setEnabled(true);
}
