// The company master: the company's own boxes, the pick lists, Clear and
// Save. The demat-account and signing grids are in Mst_Company_Grids.cpp.
#include "masters/Mst_Company.h"

#include "app/Form_Utilities.h"
#include "app/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// Looks the connection up through the global at each call and keeps no copy. g_SessionServer must
// point to a server before the form touches the database; main sets it before the window session
// is opened.
orv::db::Connection& Conn() { return g_SessionServer->Get_Connection(); }

// The form's tag holds this once a stored company is loaded, and is empty for a new one.
// Write_Company_Row chooses between UPDATE and INSERT by it.
const QString Update_Mode = QStringLiteral("U");

} // namespace

// Builds the controls and ties their events to the handlers. No company is read and no mode is set
// here: the starting state comes from Form_Load.
Mst_Company::Mst_Company() {
    setWindowTitle(QStringLiteral("Enter Company  Details"));
    auto* outer = new QVBoxLayout(this);

    // Entry and update stamps, top right.
    const Stamp_Labels stampLabels = Add_Stamp_Box(*this, *outer, QStringLiteral("Update : "));
    Lbl_Enterby = stampLabels.Lbl_Enterby;
    Lbl_EnterDate = stampLabels.Lbl_EnterDate;
    Lbl_UpdBy = stampLabels.Lbl_UpdBy;
    Lbl_UpdDate = stampLabels.Lbl_UpdDate;

    // The company's boxes.
    auto* g = new QGridLayout;
    int row = 0;
    // Adds one captioned row and moves row on. row is captured by reference, so the order of the
    // calls is the order on the screen: seven calls use rows 0 to 6, and the method group and the
    // check box below take 7 and 8.
    auto box = [&](const QString& caption, QLineEdit* edit, QPushButton* button = nullptr) {
        g->addWidget(new QLabel(caption, this), row, 0);
        g->addWidget(edit, row, 1);
        if (button) {
            button->setText(QStringLiteral("..."));
            button->setFixedWidth(28);
            g->addWidget(button, row, 2);
        }
        ++row;
    };
    Txt_Id = Named(new QLineEdit(this), "Txt_Id");
    Txt_Id->setMaxLength(4);
    // The id cannot be typed: it comes from Load_Company or Get_Next_Company_Id. Write_Company_Row
    // reads it back from this box to find the row to update, so it must stay closed to the user.
    Txt_Id->setReadOnly(true);
    Txt_Id->setFocusPolicy(Qt::NoFocus);
    box(QStringLiteral("Company Id"), Txt_Id);
    Txt_Name = Named(new QLineEdit(this), "Txt_Name");
    Txt_Name->setMaxLength(40);
    Cmd_Name = Named(new QPushButton(this), "Cmd_Name");
    box(QStringLiteral("Company Name"), Txt_Name, Cmd_Name);
    // The text is the client's name and also the search text for the client list. What is saved is
    // the client number in the box's tag.
    Txt_Client = Named(new QLineEdit(this), "Txt_Client");
    Cmd_Client = Named(new QPushButton(this), "Cmd_Client");
    box(QStringLiteral("Client Name"), Txt_Client, Cmd_Client);
    Txt_Shortname = Named(new QLineEdit(this), "Txt_Shortname");
    Txt_Shortname->setMaxLength(4);
    Upper_Case_Typing(Txt_Shortname);
    box(QStringLiteral("Short Name"), Txt_Shortname);
    Txt_Service_TaxNo = Named(new QLineEdit(this), "Txt_Service_TaxNo");
    Txt_Service_TaxNo->setMaxLength(25);
    box(QStringLiteral("Service Tax No."), Txt_Service_TaxNo);
    Txt_PF_No = Named(new QLineEdit(this), "Txt_PF_No");
    Txt_PF_No->setMaxLength(50);
    box(QStringLiteral("PF. Number"), Txt_PF_No);
    txt_Pan = Named(new QLineEdit(this), "txt_Pan");
    txt_Pan->setMaxLength(10);
    box(QStringLiteral("PAN"), txt_Pan);

    auto* method = new QGroupBox(QStringLiteral("Equity PL Method"), this);
    auto* mh = new QHBoxLayout(method);
    Opt_F = Named(new QRadioButton(QStringLiteral("FIFO"), method), "Opt_F");
    Opt_W = Named(new QRadioButton(QStringLiteral("Weighted Avg"), method), "Opt_W");
    mh->addWidget(Opt_F);
    mh->addWidget(Opt_W);
    g->addWidget(method, row++, 1);
    Chk_Inv_Valuation_Req = Named(new QCheckBox(QStringLiteral("Inventory Valuation Required"), this), "Chk_Inv_Valuation_Req");
    g->addWidget(Chk_Inv_Valuation_Req, row++, 1);
    outer->addLayout(g);

    // The two grids on the tabbed control.
    SSTab1 = Named(new SSTab(this), "SSTab1");
    // Each grid is created on its tab's page, and the layout set on that page then sizes it. Page
    // numbers follow the order of the Add_Tab calls, 0 for demat accounts and 1 for signing
    // authorities; Set_Tab(0) in the handlers relies on that order.
    vsfDemat = Named(new VSFlexGrid(SSTab1->Add_Tab(QStringLiteral("Demat  Accounts"))), "vsfDemat");
    (new QVBoxLayout(SSTab1->Page(0)))->addWidget(vsfDemat);
    vsf_Sign = Named(new VSFlexGrid(SSTab1->Add_Tab(QStringLiteral("&Signing Authorities"))), "vsf_Sign");
    (new QVBoxLayout(SSTab1->Page(1)))->addWidget(vsf_Sign);
    SSTab1->setMinimumHeight(220);
    outer->addWidget(SSTab1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Cmd_Clear = Named(new QPushButton(this), "Cmd_Clear");
    Cmd_Save = Named(new QPushButton(this), "Cmd_Save");
    Cmd_Close = Named(new QPushButton(this), "Cmd_Close");
    buttons->addWidget(Picture_Button_Panel(Cmd_Clear, QStringLiteral("CLEAR"), QStringLiteral("Clear")));
    buttons->addWidget(Picture_Button_Panel(Cmd_Save, QStringLiteral("SAVE"), QStringLiteral("Save")));
    buttons->addWidget(Picture_Button_Panel(Cmd_Close, QStringLiteral("CLOSE"), QStringLiteral("Close")));
    buttons->addStretch(1);
    outer->addLayout(buttons);
    resize(760, 600);

    On(Cmd_Name, &QPushButton::clicked, this, [this] { Cmd_Name_Click(); });
    On(Cmd_Client, &QPushButton::clicked, this, [this] { Cmd_Client_Click(); });
    On(Cmd_Clear, &QPushButton::clicked, this, [this] { Cmd_Clear_Click(); });
    On(Cmd_Save, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });

    On(vsfDemat, &VSFlexGrid::EnterCell, this, [this] { vsfDemat_EnterCell(); });
    // Key code 46 deletes the current demat line straight away. The keys of the signing grid go
    // through a handler of their own.
    On(vsfDemat, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == 46) Delete_Current_Line(*vsfDemat);
    });
    On(vsf_Sign, &VSFlexGrid::EnterCell, this, [this] { vsf_Sign_EnterCell(); });
    // Click runs the same handler as EnterCell, so a click is handled even when it lands on the
    // cell that is already current.
    On(vsf_Sign, &VSFlexGrid::Click, this, [this] { vsf_Sign_EnterCell(); });
    On(vsf_Sign, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { vsf_Sign_KeyDown(keyCode, shift); });
    // cancel is passed by reference, so the handler can refuse the edit through it.
    On(vsf_Sign, &VSFlexGrid::ValidateEdit, this,
       [this](int r, int c, bool& cancel) { vsf_Sign_ValidateEdit(r, c, cancel); });
}

// Brings the form to the state for a new company: empty mode, fresh grids, FIFO chosen and the
// first tab in front.
void Mst_Company::Form_Load() {
    Show_Entry_Stamp();
    Show_Update_Stamp(QString(), QString());
    // The mode is the one the form was opened in, for as long as it is open.
    viewOnly_ = g_ViewOnly == -1;
    Cmd_Save->setEnabled(!viewOnly_);
    // One of the two methods is chosen from the start, which matches Write_Company_Row: it stores
    // F unless Opt_W is checked.
    Opt_F->setChecked(true);
    SSTab1->Set_Tab(0);
    Init_Company_Grids();
    Set_Mode(QString());
    Center_Form(*this);
}

// Shows who would enter a new company and the time on this computer. The date that is stored comes
// from the server's clock in Write_Company_Row, so the two can differ. For a loaded company
// Load_Company replaces both labels with the stored stamp.
void Mst_Company::Show_Entry_Stamp() {
    Lbl_Enterby->setText(g_UserShortName);
    Lbl_EnterDate->setText(Stamp_Text(QDateTime::currentDateTime()));
}

// Takes finished texts; two empty strings blank the stamp, as for a company that is not stored
// yet.
void Mst_Company::Show_Update_Stamp(const QString& user, const QString& when) {
    Lbl_UpdBy->setText(user);
    Lbl_UpdDate->setText(when);
}

// The mode is kept in the form's own tag, not in a field. Is_Update_Mode reads the same tag, so
// both must go on using it together.
void Mst_Company::Set_Mode(const QString& mode) { Set_Tag(this, mode); }

bool Mst_Company::Is_Update_Mode() const { return Tag(this) == Update_Mode; }

void Mst_Company::Cmd_Name_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("select CP_COMPANYID Code,CP_NAME Description from ZB_COMPANYMST  order by cp_companyid"),
                  Conn(), 2, QStringLiteral("Select Company Name"), 500, 500);
    // The choice is read from Get_Lov_Object, not from the lov that showed the list. An empty
    // first column counts as nothing chosen.
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Get_Column_1().isEmpty()) {
        Txt_Name->setText(pick.Get_Column_2());
        // The id has to be in the tag before Load_Company runs, which takes the company from there
        // and does nothing when the tag is empty.
        Set_Tag(Txt_Name, pick.Get_Column_1());
        Init_Company_Grids();
        Load_Company();
    } else {
        Txt_Name->clear();
        Set_Tag(Txt_Name, QString());
    }
    SSTab1->Set_Tab(0);
}

// The company is read by the id the list handed back, not by its name: two
// companies may share a name, and the one chosen is the one to change.
void Mst_Company::Load_Company() {
    const QString id = Tag(Txt_Name).trimmed();
    if (id.isEmpty()) return;
    orv::db::Recordset rs(Conn());
    // The outer join keeps a company whose client number matches no client row; an inner join
    // would make such a company look as if it did not exist.
    rs.Open(QStringLiteral("SELECT CP_COMPANYID, CP_NAME, CP_CLIENT_NO, CM_NAME, CP_SERVICE_TAX_NO, CP_PF_NO, CP_PAN, "
                           "CP_SHORTNAME, CP_EQUITY_PL_METHOD, CP_INV_VALUATION_REQD_YN, CP_ENTERED_BY, CP_ENTERED_DATE, "
                           "CP_UPDATED_BY, CP_UPDATED_DATE "
                           "FROM ZB_COMPANYMST LEFT OUTER JOIN ZB_CLIENTMST ON CP_CLIENT_NO = CM_CLIENT_NO "
                           "WHERE CP_COMPANYID = ?"),
            {id.toInt()});
    // The row is fetched before the boxes are emptied, so a query that throws leaves them as they
    // were. The id is kept aside because the not-found case below puts it back.
    const QString keptId = Txt_Id->text();
    Clear_Text_Boxes(*this);
    // The company can have gone between the list and this read. The form then returns to the mode
    // for a new company, with an empty update stamp and the current user in the entry stamp.
    if (rs.RecordCount() == 0) {
        Txt_Id->setText(keptId);
        Set_Mode(QString());
        Show_Update_Stamp(QString(), QString());
        Show_Entry_Stamp();
        Chk_Inv_Valuation_Req->setChecked(false);
        return;
    }
    Txt_Id->setText(rs[QStringLiteral("CP_COMPANYID")].Str());
    Txt_Name->setText(rs[QStringLiteral("CP_NAME")].Str());
    Set_Tag(Txt_Name, rs[QStringLiteral("CP_COMPANYID")].Str());
    Txt_Client->setText(rs[QStringLiteral("CM_NAME")].Str());
    // The number goes into the tag beside the name, so saving an unchanged company writes the same
    // client back.
    Set_Tag(Txt_Client, rs[QStringLiteral("CP_CLIENT_NO")].Str());
    Txt_Service_TaxNo->setText(rs[QStringLiteral("CP_SERVICE_TAX_NO")].Str());
    Txt_PF_No->setText(rs[QStringLiteral("CP_PF_NO")].Str());
    txt_Pan->setText(rs[QStringLiteral("CP_PAN")].Str());
    Txt_Shortname->setText(rs[QStringLiteral("CP_SHORTNAME")].Str());
    const QString method = rs[QStringLiteral("CP_EQUITY_PL_METHOD")].Str();
    if (method == QLatin1String("F")) Opt_F->setChecked(true);
    else if (method == QLatin1String("W")) Opt_W->setChecked(true);
    Lbl_Enterby->setText(rs[QStringLiteral("CP_ENTERED_BY")].Str());
    Lbl_EnterDate->setText(Stamp_Text(rs[QStringLiteral("CP_ENTERED_DATE")].DateTime()));
    Show_Update_Stamp(rs[QStringLiteral("CP_UPDATED_BY")].Str(), Stamp_Text(rs[QStringLiteral("CP_UPDATED_DATE")].DateTime()));
    Chk_Inv_Valuation_Req->setChecked(rs[QStringLiteral("CP_INV_VALUATION_REQD_YN")].Str() == QLatin1String("Y"));
    Load_Demat_Accounts();
    Load_Signing_Authorities();
    // Set last, after both grids are loaded: if one of the loads throws, the form keeps the mode
    // it had before.
    Set_Mode(Update_Mode);
}

// Offers the clients whose name contains the typed text. Both sides are put in upper case, so
// "abc" also finds "Abc Ltd". The text is bound as a parameter, and the ESCAPE clause makes ! the
// character that turns a wildcard in it into a plain one.
void Mst_Company::Cmd_Client_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CM_NAME, CM_CLIENT_NO FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' "
                                 "ORDER BY CM_NAME"),
                  {Like_Contains(Txt_Client->text().toUpper())}, Conn(), 1, QStringLiteral("Select Client Name"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Get_Column_1().isEmpty()) {
        // This list has the name first and the number second, the other way round from the company
        // list, so column 1 is shown and column 2 goes into the tag.
        Txt_Client->setText(pick.Get_Column_1());
        Set_Tag(Txt_Client, pick.Get_Column_2());
    } else {
        Txt_Client->clear();
        // Name and number are emptied together, so no client number stays behind an empty box.
        Set_Tag(Txt_Client, QString());
    }
}

void Mst_Company::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    // A successful save turns the button off; Clear turns it on again for the next entry, except
    // in a form opened for viewing only.
    Cmd_Save->setEnabled(!viewOnly_);
    Opt_F->setChecked(true);
    Chk_Inv_Valuation_Req->setChecked(false);
    Show_Entry_Stamp();
    Show_Update_Stamp(QString(), QString());
    SSTab1->Set_Tab(0);
    Cut_To_One_Empty_Line(*vsfDemat);
    Cut_To_One_Empty_Line(*vsf_Sign);
    // With the mode empty the next save inserts a new company instead of changing the one that was
    // on the screen.
    Set_Mode(QString());
}

// Writes the company's own row and returns its id, which the two grid saves need; that is why it
// runs first. It must be called inside a transaction, because the row lock of an update and the
// table lock of an insert have to last until the commit. It throws when the row to update is gone.
int Mst_Company::Write_Company_Row() {
    auto& c = Conn();
    const QString methodLetter = Opt_W->isChecked() ? QStringLiteral("W") : QStringLiteral("F");
    const QString name = Txt_Name->text().trimmed();
    const QString clientNo = Tag(Txt_Client).trimmed();
    const QString shortName = Txt_Shortname->text();
    const QString pan = txt_Pan->text().toUpper();
    const QString serviceTaxNo = Txt_Service_TaxNo->text().trimmed();
    const QString pfNo = Txt_PF_No->text().trimmed();
    const QString inventory = Chk_Inv_Valuation_Req->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // One reading of the server's clock serves as the stamp, so stored dates do not depend on the
    // clock of the user's computer.
    const QDateTime now = c.ServerNow();

    if (Is_Update_Mode()) {
        const int id = Txt_Id->text().trimmed().toInt();
        // The row is locked for the whole save, so two saves of one company
        // follow each other and the later one replaces the accounts whole.
        orv::db::Recordset lock(c);
        lock.Open(QStringLiteral("SELECT CP_COMPANYID FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?") + c.ForUpdate(), {id});
        // When the lock found no row the UPDATE is not sent and touched is 0, the same result as
        // an UPDATE that matched nothing. The UPDATE leaves the entry stamp alone; the INSERT
        // further down sets only the entry stamp.
        const long touched =
            lock.RecordCount() == 0
                ? 0
                : c.Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_NAME = ?, CP_CLIENT_NO = ?, CP_UPDATED_BY = ?, "
                                           "CP_UPDATED_DATE = ?, CP_SHORTNAME = ?, CP_PAN = ?, CP_SERVICE_TAX_NO = ?, "
                                           "CP_PF_NO = ?, CP_EQUITY_PL_METHOD = ?, CP_INV_VALUATION_REQD_YN = ? "
                                           "WHERE CP_COMPANYID = ?"),
                            {name, clientNo, g_UserShortName, now, shortName, pan, serviceTaxNo, pfNo, methodLetter,
                             inventory, id});
        // The throw stops the save before the grids are written, so no accounts are stored for a
        // missing company; Cmd_Save_Click rolls back and shows the text.
        if (touched != 1)
            throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Company %1 is not in the company master").arg(id));
        return id;
    }

    const int id = Get_Next_Company_Id();
    c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_CLIENT_NO, CP_ENTERED_BY, CP_ENTERED_DATE, "
                             "CP_SHORTNAME, CP_SERVICE_TAX_NO, CP_PF_NO, CP_PAN, CP_EQUITY_PL_METHOD, "
                             "CP_INV_VALUATION_REQD_YN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {id, name, clientNo, g_UserShortName, now, shortName, serviceTaxNo, pfNo, pan, methodLetter, inventory});
    return id;
}

// A new id is the largest plus one, taken while no one else can add a
// company (inside the save's transaction): counting rows would collide for
// good after a gap.
int Mst_Company::Get_Next_Company_Id() {
    auto& c = Conn();
    // The lock comes before the read: taken after it, two saves could both see 7 as the largest id
    // and both try to insert 8.
    c.LockTableForWrite(QStringLiteral("ZB_COMPANYMST"));
    orv::db::Recordset next(c);
    // An empty table gives 0 + 1, so the first company gets id 1. With ids 1, 2 and 7 the next is
    // 8; gaps are not filled.
    next.Open(QStringLiteral("SELECT COALESCE(MAX(CP_COMPANYID), 0) + 1 FROM ZB_COMPANYMST"));
    const int id = next[0].Int();
    // The box shows the id before the transaction is committed, which is why Cmd_Save_Click has to
    // put the old text back when the save fails.
    Txt_Id->setText(QString::number(id));
    return id;
}

void Mst_Company::Cmd_Save_Click() {
    if (MsgBox(QStringLiteral("Are you sure ? "), vbYesNo) != vbYes) return;
    // The lines are checked before the transaction opens, so no transaction
    // waits on a message box; a refused line stores nothing at all.
    if (!Check_Demat_Lines() || !Check_Signing_Lines()) return;

    auto& c = Conn();
    // Both are taken before anything is written: Get_Next_Company_Id changes the box, and the mode
    // decides afterwards whether the id is put back and which stamp is shown.
    const QString idBefore = Txt_Id->text();
    const bool update = Is_Update_Mode();
    try {
        // Lives only inside the try block, so it is destroyed before the catch block shows its
        // message.
        Wait_Cursor wait;
        // The company row and both grids are stored in one transaction, so a failure in the
        // signing authorities also undoes the row and the demat accounts.
        c.BeginTrans();
        const int companyId = Write_Company_Row();
        Save_Demat_Accounts(companyId);
        Save_Signing_Authorities(companyId);
        c.CommitTrans();
    } catch (const std::exception& e) {
        // BeginTrans itself may have thrown, so the rollback is made only when a transaction is
        // open. It comes before the message box, so no lock is held while the user reads.
        if (c.InTransaction()) c.RollbackTrans();
        // A new company's id was never stored: the box does not keep it.
        if (!update) Txt_Id->setText(idBefore);
        Show_Update_Stamp(QString(), QString());
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), vbCritical);
        return;
    }
    // Only a changed company has an update stamp. The time shown is this computer's, while the
    // stored one was read from the server.
    if (update) Show_Update_Stamp(g_UserShortName, Stamp_Text(QDateTime::currentDateTime()));
    // The mode is not changed by a save, so after a new company a second click would insert it
    // again under another id. The button stays off until Clear, or a new Form_Load, turns it on.
    Cmd_Save->setEnabled(false);
    MsgBox(QStringLiteral("Company Details Saved."), vbInformation);
}
