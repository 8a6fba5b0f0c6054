/*
 * Keeps the header row of a GL group and the list of users who may use it. A group comes in
 * through the pick list or a typed description; both put its id in the Tag of txt_group and its
 * company's id in the Tag of Txt_Comp, and turn mode_ to Edit. Saving goes through save_, and
 * mode_ decides in Write between update and insert. Delete and user access run outside save_, in
 * transactions of their own, and need that Tag, so a new group must be saved and then loaded
 * before users can be given to it.
 */
#include "ledger/forms/Mst_GLGroup.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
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
#include <QSet>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// States of a cell in the tick column. Cmd_Ok_Click compares with Ticked alone, so a cell holding
// any other value reads as no access.
constexpr int Ticked = 1;
constexpr int Unticked = 2;

// The columns of the users' access grid: the tick, then the user.
namespace usr { enum : int { Select, UserId, Name, Count }; }

// A stamp as the list's query hands it back.
QString Stamp_Of(const QString& listed) {
    // Text that does not parse as a date gives an empty string, so the label stays blank instead
    // of showing a wrong time.
    QDateTime when;
    if (!orv::typed::Parse_Date(listed, &when)) return {};
    return Stamp_Text(when);
}
} // namespace

Mst_GLGroup::Mst_GLGroup() {
    setWindowTitle(QStringLiteral("GL Group Entry"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);
    Form_Rows rows(this);
    outer->addLayout(rows.Layout());
    const Pick_Row group = rows.Pick("txt_group", "cmd_group", QStringLiteral("Group"), {.max = 40});
    txt_group = group.box;
    cmd_group = group.button;
    // Read-only because the company's id travels in the Tag beside the name; a name typed by hand
    // would leave the two apart, and Write stores the Tag.
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_Comp = company.button;
    txt_purpose = rows.Text("txt_purpose", QStringLiteral("Purpose"), {.max = 40});
    Chk_Active = rows.Check("Chk_Active", QStringLiteral("Active"));
    Cmd_User_Access = Named(new QPushButton(QStringLiteral("User Access"), this), "Cmd_User_Access");
    rows.Add(Cmd_User_Access);
    Button_Strip strip(this, *outer);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to come after the button is made: Declare_Save copies the cmdSave pointer into save_,
    // and until then that pointer is null.
    Declare_Save();
    cmd_delete = strip.Add("cmd_delete", "DELETE", QStringLiteral("Delete"), [this] { cmd_delete_Click(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Fra_User_Access = Named(new QGroupBox(this), "Fra_User_Access");
    auto* u = new QVBoxLayout(Fra_User_Access);
    Vsf = Named(new VSFlexGrid(Fra_User_Access), "Vsf");
    Vsf->setMinimumHeight(200);
    u->addWidget(Vsf);
    auto* ub = new QHBoxLayout;
    Cmd_Ok = Named(new QPushButton(QStringLiteral("&Ok"), Fra_User_Access), "Cmd_Ok");
    Cmd_Cancel = Named(new QPushButton(QStringLiteral("&Cancel"), Fra_User_Access), "Cmd_Cancel");
    ub->addWidget(Cmd_Ok);
    ub->addWidget(Cmd_Cancel);
    u->addLayout(ub);
    outer->addWidget(Fra_User_Access);
    Fra_User_Access->hide();

    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Comp);
    });
    On(cmd_group, &QPushButton::clicked, this, [this] { cmd_group_Click(); });
    On_Validate(txt_group, [this](bool& cancel) { Load_Group_By_Desc(cancel); });
    On(Cmd_User_Access, &QPushButton::clicked, this, [this] { Cmd_User_Access_Click(); });
    On(Cmd_Ok, &QPushButton::clicked, this, [this] { Cmd_Ok_Click(); });
    On(Cmd_Cancel, &QPushButton::clicked, this, [this] { Fra_User_Access->hide(); });
    // Refuses edits outside the tick column. Cmd_Ok_Click reads the user id back from the cell
    // text, so an edited id would give access to a different user.
    On(Vsf, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col != usr::Select) cancel = true;
    });
}

void Mst_GLGroup::Form_Load() {
    // The opener must set ViewOnly before the form loads; a later change has no effect on save_ or
    // on the buttons below.
    save_.View_Only(ViewOnly == -1);
    // These two write to the database without going through save_, so its view-only mode does not
    // reach them and they are switched off by hand.
    for (QPushButton* b : {cmd_delete, Cmd_Ok}) b->setEnabled(!save_.Is_View_Only());
    Show_New_Stamps();
    Chk_Active->setChecked(true);
    Fra_User_Access->hide();
    mode_ = Record_Mode::New;
    Center_Form(*this);
}

void Mst_GLGroup::Show_New_Stamps() {
    stamps_->Show_New();
}

// The id in the Tag decides, not the text: a new description typed into the box has text but no
// id, and counts as not loaded.
bool Mst_GLGroup::Group_Loaded() { return !Tag(txt_group).isEmpty(); }

// Text and Tag are emptied together. An id left behind would make Group_Loaded true, and Delete or
// User Access would then act on the group shown before.
void Mst_GLGroup::New_Group_State() {
    txt_group->clear();
    Set_Tag(txt_group, QString());
    Txt_Comp->clear();
    Set_Tag(Txt_Comp, QString());
    txt_purpose->clear();
    txt_group->setReadOnly(false);
    Show_New_Stamps();
    Chk_Active->setChecked(true);
    mode_ = Record_Mode::New;
}

void Mst_GLGroup::cmd_group_Click() {
    Lov_Picker lov;
    // The columns are read back by position, counted from 1: the id is column 3, the company id
    // column 4 and its name column 5. A change to the order of the SELECT has to be made in the
    // Get_Column calls too. A group whose company has no row in ZB_COMPANYMST drops out of the
    // join and is not listed.
    lov.Show_List(QStringLiteral("SELECT GR_DESC, GR_PURPOSE, GR_GROUPID, GR_COMPANY, CP_NAME, GR_ENTERED_BY, GR_ENTERED_DATE, "
                                 "GR_UPDATED_BY, GR_UPDATED_DATE, GR_ACTIVE_YN FROM ZB_FIN_GLGROUP_MST, ZB_COMPANYMST "
                                 "WHERE GR_COMPANY = CP_COMPANYID AND GR_TYPE = 'U' ORDER BY GR_DESC"),
                  App_Conn(), 1, QStringLiteral("Select Group"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        New_Group_State();
        return;
    }
    txt_group->setText(pick.Get_Column_1());
    Set_Tag(txt_group, pick.Get_Column_3());
    // An update does not write GR_DESC, so the box is locked while a stored group is shown. The
    // lock also makes Load_Group_By_Desc return at once when the box is left.
    txt_group->setReadOnly(true);
    txt_purpose->setText(pick.Get_Column_2());
    Txt_Comp->setText(pick.Get_Column_5());
    Set_Tag(Txt_Comp, pick.Get_Column_4());
    stamps_->Lbl_Enterby->setText(pick.Get_Column_6());
    stamps_->Lbl_EnterDate->setText(Stamp_Of(pick.Get_Column_7()));
    stamps_->Lbl_UpdBy->setText(pick.Get_Column_8());
    stamps_->Lbl_UpdDate->setText(Stamp_Of(pick.Get_Column_9()));
    // A value other than Y, null included, shows as inactive.
    Chk_Active->setChecked(pick.Get_Column_10() == QLatin1String("Y"));
    mode_ = Record_Mode::Edit;
}

void Mst_GLGroup::Load_Group_By_Desc(bool&) {
    // A locked box already shows a stored group; looking it up again would overwrite edits to the
    // purpose or company that are not saved yet.
    if (txt_group->isReadOnly()) return;
    Guard(
        [&] {
            // Both sides are put in upper case, so typing "sales" finds "Sales". Should several
            // groups match, the order by id makes the one with the lowest id load.
            orv::db::Recordset rs(App_Conn());
            rs.Open(QStringLiteral("SELECT GR_DESC, GR_GROUPID, GR_COMPANY, CP_NAME, GR_PURPOSE, GR_ACTIVE_YN FROM ZB_FIN_GLGROUP_MST, "
                                   "ZB_COMPANYMST WHERE GR_COMPANY = CP_COMPANYID AND UPPER(GR_DESC) = UPPER(?) ORDER BY GR_GROUPID"),
                    {txt_group->text()});
            if (rs.RecordCount() == 0) {
                // An unknown description is a new group and not an error: the text stays, and the
                // focus goes on to the company, which is the next thing needed.
                mode_ = Record_Mode::New;
                Return_Focus(Cmd_Comp);
                return;
            }
            mode_ = Record_Mode::Edit;
            // The stored spelling replaces the typed one.
            txt_group->setText(rs["GR_DESC"].Str());
            Set_Tag(txt_group, rs["GR_GROUPID"].Str());
            Txt_Comp->setText(rs["CP_NAME"].Str());
            Set_Tag(Txt_Comp, rs["GR_COMPANY"].Str());
            txt_purpose->setText(rs["GR_PURPOSE"].Str());
            Chk_Active->setChecked(rs["GR_ACTIVE_YN"].Str() == QLatin1String("Y"));
            txt_group->setReadOnly(true);
        },
        vbCritical, this);
}

void Mst_GLGroup::Declare_Save() {
    save_.button = cmdSave;
    save_.check = [this] {
        struct Check {
            QString text;
            const char* message;
            QWidget* focus;
        };
        // Checked in this order, and the first blank one ends the save: with group and purpose
        // both blank, the user is told of the group. Text of spaces counts as blank. For the
        // company the focus goes to the button, as its box takes no typing.
        const Check checks[] = {{txt_group->text(), "Enter or Select Group", txt_group},
                                {txt_purpose->text(), "Enter purpose", txt_purpose},
                                {Txt_Comp->text(), "Select Company", Cmd_Comp}};
        for (const Check& c : checks)
            if (c.text.trimmed().isEmpty()) throw orv::db::Refusal(QString::fromLatin1(c.message)).Focus(c.focus);
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // The update stamp is for a group that was already stored. A first save writes the entered
    // columns and leaves the updated ones unset.
    save_.saved = [this] {
        if (mode_ == Record_Mode::Edit) stamps_->Show_Updated();
    };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failurePrefix = QStringLiteral("Cannot proceed due to the following error : \n");
    save_.failureStyle = vbCritical;
    // An insert leaves mode_ at New and does not bring the new id back to the form, so a second
    // run would insert the same description again under the next id. CmdClear_Click allows saving
    // again.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Record Saved. ");
    save_.messageTitle = QStringLiteral("Message");
}

void Mst_GLGroup::Write(orv::db::Connection& c) {
    const QString active = Chk_Active->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // The stamp is the database server's time, so groups saved from several machines are dated by
    // one clock.
    const QDateTime now = c.ServerNow();
    orv::db::Row r(QStringLiteral("ZB_FIN_GLGROUP_MST"));
    if (mode_ == Record_Mode::Edit) {
        // The description and the entered stamp are left out, so an update keeps both as they were
        // stored.
        r.Set({{"GR_PURPOSE", txt_purpose->text()}, {"GR_COMPANY", Tag(Txt_Comp).toInt()}, {"GR_TYPE", "U"},
               {"GR_UPDATED_BY", g_UserShortName}, {"GR_UPDATED_DATE", now}, {"GR_ACTIVE_YN", active}});
        r.Update(c, QStringLiteral("GR_GROUPID = ?"), {Tag(txt_group).toInt()}, QStringLiteral("The group was not found"));
    } else {
        // The largest id plus one, with every other writer of groups kept
        // out until this save ends.
        c.LockTableForWrite(QStringLiteral("ZB_FIN_GLGROUP_MST"));
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT MAX(GR_GROUPID) AS MAX_GR_GROUPID FROM ZB_FIN_GLGROUP_MST"));
        // MAX over an empty table is null, which makes the first id 1; with 41 as the largest, the
        // new group gets 42. The lock has to be taken before this read, or two saves could both
        // arrive at 42.
        const qint64 id = rs["MAX_GR_GROUPID"].IsNull() ? 1 : rs["MAX_GR_GROUPID"].Lng() + 1;
        // The last id that can be given is 32767. With 32767 already stored the sum is 32768, and
        // the save ends here before a row is inserted.
        if (id > 32767) throw orv::db::DbError(orv::db::ErrOverflow, QStringLiteral("Overflow"));
        r.Set({{"GR_GROUPID", qlonglong(id)}, {"GR_DESC", txt_group->text()}, {"GR_PURPOSE", txt_purpose->text()},
               {"GR_COMPANY", Tag(Txt_Comp).toInt()}, {"GR_TYPE", "U"}, {"GR_ENTERED_BY", g_UserShortName},
               {"GR_ENTERED_DATE", now}, {"GR_ACTIVE_YN", active}});
        r.Insert(c);
    }
}

void Mst_GLGroup::cmd_delete_Click() {
    if (MsgBox(QStringLiteral("Are You Sure?"), vbYesNo) != vbYes) return;
    if (!Group_Loaded()) throw orv::db::Refusal(QStringLiteral("Select Group"), vbCritical).Focus(cmd_group);
    auto& c = App_Conn();
    // Taken before the transaction starts, so all three deletes work on one and the same id.
    const int id = Tag(txt_group).toInt();
    {
        orv::db::Transaction trx(c);
        // Users and tree rows go before the header they belong to, in one transaction. Ids are
        // handed out as the largest plus one, so after group 42, the largest, is deleted the next
        // new group is 42 again; rows left under that id would become its own.
        c.Execute(QStringLiteral("DELETE FROM ZB_GLGROUP_USERS WHERE GR_GROUPID = ?"), {id});
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?"), {id});
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUP_MST WHERE GR_GROUPID = ?"), {id});
        trx.Commit();
    }
    // Told once it is done, never while the rows are held.
    MsgBox(QStringLiteral("Group Deleted"), vbInformation);
    cmd_delete->setEnabled(false);
}

void Mst_GLGroup::Init_Users_Grid() {
    Vsf->Clear();
    // Row 0 holds the headings, so users start at row 1 here and in the loop of Cmd_Ok_Click.
    Vsf->SetRows(1);
    Vsf->SetCols(usr::Count);
    Vsf->SetFixedRows(1);
    Vsf->SetFixedCols(0);
    Vsf->SetEditable(2);
    Vsf->SetBackColorFixed(palette().color(QPalette::Button));
    // the headings and widths follow the keys
    const char* heads[usr::Count] = {"Select", "UserID", "Name"};
    // Both arrays are sized by usr::Count. A column added to the enum without an entry here would
    // get a blank heading and a width of 0.
    const int widths[usr::Count] = {800, 1000, 1500};
    for (int c = usr::Select; c < usr::Count; ++c) {
        Vsf->SetTextMatrix(0, c, QString::fromLatin1(heads[c]));
        Vsf->SetColWidth(c, widths[c]);
    }
}

void Mst_GLGroup::Cmd_User_Access_Click() {
    if (!Group_Loaded()) throw orv::db::Refusal(QStringLiteral("Select Group"), vbCritical);
    Init_Users_Grid();
    orv::db::Recordset rs(App_Conn());
    // The group id stands in the ON part of the join. In the WHERE part it would drop the users
    // without access, and they could never be ticked; here they come back with GR_USER null.
    rs.Open(QStringLiteral("SELECT US_USERID, US_NAME, GR_USER FROM APPL_USERS LEFT JOIN ZB_GLGROUP_USERS "
                           "ON GR_GROUPID = ? AND GR_USER = US_USERID WHERE US_ACTIVE_FLG = 'Y' ORDER BY US_NAME, US_USERID"),
            {Tag(txt_group).toInt()});
    // One row per user id, however many modules hold it.
    QSet<QString> seen;
    // A user listed twice and ticked twice would be inserted twice by Cmd_Ok_Click. The first row
    // met for an id is kept.
    for (; !rs.Eof(); rs.MoveNext()) {
        if (seen.contains(rs["US_USERID"].Str())) continue;
        seen.insert(rs["US_USERID"].Str());
        // The row count before growing is the index of the new row: with the heading alone it is
        // 1, and the first user lands in row 1.
        const int r = Vsf->Rows();
        Vsf->SetRows(r + 1);
        Vsf->SetCell(Grid_Cell::Checked, r, usr::Select, rs["GR_USER"].Str().isEmpty() ? Unticked : Ticked);
        Vsf->SetTextMatrix(r, usr::UserId, rs["US_USERID"].Str());
        Vsf->SetTextMatrix(r, usr::Name, rs["US_NAME"].Str());
    }
    Fra_User_Access->show();
    Fra_User_Access->raise();
}

void Mst_GLGroup::Cmd_Ok_Click() {
    if (!Group_Loaded()) throw orv::db::Refusal(QStringLiteral("Select Group"), vbCritical);
    // The second button, No, is the default, so a stray Enter changes nothing.
    if (MsgBox(QStringLiteral("Are You Sure?"), vbYesNo + vbInformation + vbDefaultButton2) != vbYes) return;
    auto& c = App_Conn();
    const int id = Tag(txt_group).toInt();
    try {
        Wait_Cursor wait;
        orv::db::Transaction trx(c);
        // The grid replaces the stored list as a whole: old rows go, then one row is inserted per
        // tick. With no tick at all the group ends up without users. Both steps share a
        // transaction, so a failed insert never reaches the commit.
        c.Execute(QStringLiteral("DELETE FROM ZB_GLGROUP_USERS WHERE GR_GROUPID = ?"), {id});
        for (int r = 1; r < Vsf->Rows(); ++r)
            if (Vsf->Cell(Grid_Cell::Checked, r, usr::Select).toInt() == Ticked)
                orv::db::Row(QStringLiteral("ZB_GLGROUP_USERS"))
                    .Set({{"GR_GROUPID", id}, {"GR_USER", Vsf->TextMatrix(r, usr::UserId)}})
                    .Insert(c);
        trx.Commit();
    } catch (const std::exception& e) {
        // By now the wait cursor and the transaction are out of scope, so neither is still held
        // while the user reads the message.
        throw orv::db::Refusal(Error_Description(e), vbCritical);
    }
    MsgBox(QStringLiteral("Access given to users"), vbInformation);
}

void Mst_GLGroup::CmdClear_Click() {
    Clear_Text_Boxes(*this);
    mode_ = Record_Mode::New;
    // A loaded group left the box locked and a finished save left Save off; both have to be undone
    // before a new group can be entered.
    txt_group->setReadOnly(false);
    save_.Allow(true);
    Try_Set_Focus(txt_group);
    Show_New_Stamps();
    Chk_Active->setChecked(true);
}
