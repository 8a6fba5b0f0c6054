/*
 * Defines, changes and deletes the users of the module kThisModule. A user enters the form either
 * from the list (Take_Row) or by leaving the User ID box (Lookup_User), and both set mode_, which
 * decides whether saving inserts or updates. Company, team and branch are shown by name while
 * their codes travel in the tags of the boxes, and saving reads the tags. The password takes its
 * own path: it is never loaded, and it is written only when one was typed. Saving and deleting
 * check the administrator's right inside the same transaction as their writes.
 */
#include "app/security/usermst.h"

#include "app/Action_Rights.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/security/Credentials.h"
#include "app/security/Password_Hash.h"
#include "app/security/Rep_User_Listing.h"
#include "schema/Suite_Modules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// Columns of the list of users, as its format string and kListColumns give
// them. The stored password is not among them: it never leaves the database.
enum Col { kUser, kName, kActive, kCompany, kType, kEmail, kTeam, kLoc, kEmpCode, kSalGL, kCols };

// Both the list and the lookup read results by position with the Col values, so the order here
// must be that of the enum: kEmail is 5 and US_EMAIL is the sixth name. A new column has to go
// into the enum, this text and the grid's format string at the same place.
const char* const kListColumns =
    "US_USERID, US_NAME, US_ACTIVE_FLG, US_COMPANY, US_USERTYPE, US_EMAIL, US_TEAM, US_LOC, US_EMP_CODE, "
    "EM_SHOW_SALGL_YN";

} // namespace

usermst::usermst() {
    setWindowTitle(QStringLiteral("Define User"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row user = rows.Pick("txt_userid", "cmd_user", QStringLiteral("User ID"), {.max = 6});
    txt_userid = user.box;
    cmd_user = user.button;
    txt_name = rows.Text("txt_name", QStringLiteral("Name"), {.max = 50});
    txt_pwd = rows.Text("txt_pwd", QStringLiteral("Password"), {.max = 10});
    txt_pwd->setEchoMode(QLineEdit::Password);
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_comp = company.button;
    txt_email = rows.Text("txt_email", QStringLiteral("E-mail"), {.max = 40});
    const Pick_Row team = rows.Pick("Txt_Team", "Cmd_Team", QStringLiteral("Team"), {.readOnly = true});
    Txt_Team = team.box;
    Cmd_Team = team.button;
    const Pick_Row branch = rows.Pick("Txt_Branch", "Command1", QStringLiteral("Branch"), {.readOnly = true});
    Txt_Branch = branch.box;
    Txt_Branch->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    Command1 = branch.button;
    const Pick_Row employee = rows.Pick("Txt_Emp_Code", "Cmd_Emp_Code", QStringLiteral("Employee Code"), {.max = 6});
    Txt_Emp_Code = employee.box;
    Cmd_Emp_Code = employee.button;
    Cmd_Emp_Code->setText(QString());
    Set_Button_Picture(Cmd_Emp_Code, QStringLiteral("FIND"));
    // The buttons come back in the order given here, Admin first, and the next two lines rely on
    // it.
    const auto types = rows.Options(QStringLiteral("User Type"), {{"Opt_Admin", QStringLiteral("Admin")},
                                                                  {"Opt_User", QStringLiteral("User")}});
    Opt_Admin = types[0];
    Opt_User = types[1];
    Opt_User->setChecked(true);
    Chk_Show_SalGL = rows.Check("Chk_Show_SalGL", QStringLiteral("  Show salary GLcodes"));
    chk_active = rows.Check("chk_active", QStringLiteral("  Active"));
    outer->addLayout(rows.Layout());

    Button_Strip strip(this, *outer);
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { cmd_Save_Click(); });
    cmd_delete = strip.Add("cmd_delete", "DELETE", QStringLiteral("Delete"), [this] { cmd_delete_Click(); });
    Cmd_List = strip.Add("Cmd_List", "LISTING", QStringLiteral("List"), [] { Instance<Rep_User_Listing>().Show(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The list of users lies over the upper part of the form while shown.
    vsf = Named(new VSFlexGrid(this), "vsf");
    // Stays hidden until Show_User_List, as it would otherwise cover the boxes beneath it.
    vsf->setVisible(false);

    txt_userid->installEventFilter(this);
    On(cmd_user, &QPushButton::clicked, this, [this] { Show_User_List(); });
    On(vsf, &VSFlexGrid::Click, this, [this] { Take_Row(vsf->Row()); });
    On(vsf, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { vsf_KeyDown(key, shift); });
    On(Cmd_comp, &QPushButton::clicked, this, [this] { Cmd_comp_Click(); });
    On(Cmd_Team, &QPushButton::clicked, this, [this] { Pick_Sundry(Txt_Team, 10, QStringLiteral("Select Team")); });
    On(Command1, &QPushButton::clicked, this, [this] { Pick_Sundry(Txt_Branch, 6, QStringLiteral("Select Branch")); });
    On(Cmd_Emp_Code, &QPushButton::clicked, this, [this] { Cmd_Emp_Code_Click(); });
}

void usermst::Form_Load() {
    Center_Form(*this);
    Populate_Grid();
    chk_active->setChecked(true);
}

// The lookup runs inside Guard because an exception must not travel through Qt's event dispatch.
// The event is then passed on, so the box still handles its loss of focus.
bool usermst::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the User ID box looks the id up; a message box taking the
    // focus away does not count as leaving.
    if (watched == txt_userid && event->type() == QEvent::FocusOut && Modal_Depth() == 0)
        Guard([this] { Lookup_User(); }, vbOKOnly, this);
    return Form::eventFilter(watched, event);
}

// Reads the module's users into the grid, including the columns that stay hidden. Take_Row works
// from this copy and not from the database, so the grid has to be filled again after a save.
void usermst::Populate_Grid() {
    vsf->Clear();
    vsf->SetFixedCols(0);
    // Seven rows are the least shown, and the grid grows only for more than six users. With three
    // users, rows 1 to 3 are filled and 4 to 6 stay blank; with ten, there are eleven rows
    // including the headings.
    vsf->SetRows(7);
    vsf->SetFormatString(QStringLiteral(
        "  User       |           Name                 |activeflg|company|User Type|Email|team|loc|EMP CODE |salgl"));
    // Only the id and the name are shown; the other columns carry the values that Take_Row puts
    // into the boxes.
    for (int c = kActive; c < kCols; ++c) vsf->SetColHidden(c, true);
    vsf->SetEditable(0);
    vsf->SetSelectionMode(1);

    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT %1 FROM APPL_USERS WHERE US_MODULE_CODE = ? ORDER BY US_USERID")
                .arg(QLatin1String(kListColumns)),
            {orv::security::kThisModule});
    if (rs.RecordCount() == 0) return;
    if (vsf->Rows() < rs.RecordCount() + 1) vsf->SetRows(rs.RecordCount() + 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r)
        for (int c = kUser; c < kCols; ++c) vsf->SetTextMatrix(r, c, rs[c].Str());
    vsf->SetRow(1);
}

void usermst::Show_User_List() {
    // Covers the upper half of the form, but never less than 120 pixels: a height of 300 gives
    // 150, a height of 200 gives 120.
    vsf->setGeometry(0, 0, width(), std::max(120, height() / 2));
    vsf->setVisible(true);
    vsf->raise();
    // With the focus in the grid, Enter reaches vsf_KeyDown.
    vsf->SetFocus();
}

void usermst::Take_Row(int row) {
    // The rows below the users are empty: nothing to take there.
    if (row < 1 || row >= vsf->Rows() || vsf->TextMatrix(row, kUser).isEmpty()) return;
    txt_userid->setText(vsf->TextMatrix(row, kUser));
    txt_name->setText(vsf->TextMatrix(row, kName));
    // A password typed for the user shown before must not be stored for this one.
    txt_pwd->clear();
    chk_active->setChecked(vsf->TextMatrix(row, kActive) == QLatin1String("Y"));
    Show_Company(vsf->TextMatrix(row, kCompany));
    if (vsf->TextMatrix(row, kType) == QLatin1String("A")) Opt_Admin->setChecked(true);
    else if (vsf->TextMatrix(row, kType) == QLatin1String("U")) Opt_User->setChecked(true);
    txt_email->setText(vsf->TextMatrix(row, kEmail));
    Show_Sundry(Txt_Team, 10, vsf->TextMatrix(row, kTeam));
    Show_Sundry(Txt_Branch, 6, vsf->TextMatrix(row, kLoc));
    Txt_Emp_Code->setText(vsf->TextMatrix(row, kEmpCode));
    Chk_Show_SalGL->setChecked(vsf->TextMatrix(row, kSalGL) == QLatin1String("Y"));
    // The row came from the table, so the next save must update and not insert.
    mode_ = Record_Mode::Existing_User;
    vsf->setVisible(false);
}

void usermst::vsf_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Enter takes the whole row, as a click does: a user saved next must not
    // be given the particulars of the user shown before.
    if (keyCode == vbKeyReturn) Take_Row(vsf->Row());
}

// The tag gets the id that saving writes, the box gets the name. An empty id empties both without
// looking up a name, and saving then refuses until a company is chosen.
void usermst::Show_Company(const QString& companyId) {
    Set_Tag(Txt_Comp, companyId);
    Txt_Comp->setText(companyId.isEmpty() ? QString() : Get_Company_Name(static_cast<int>(orv::typed::Shown_Whole(companyId))));
}

void usermst::Show_Sundry(QLineEdit* box, int recType, const QString& code) {
    Set_Tag(box, code);
    box->setText(Get_Sundry_Desc(recType, code));
}

// Runs whenever the User ID box loses the focus with text in it. For an id that exists, the stored
// values replace what the boxes hold, unsaved changes included. An id that is not found switches
// the form to a new user.
void usermst::Lookup_User() {
    if (txt_userid->text().isEmpty()) return;
    // Ids are saved in upper case, so the search has to use the same form: "ab1" is looked up as
    // "AB1".
    txt_userid->setText(txt_userid->text().toUpper());
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT %1 FROM APPL_USERS WHERE US_MODULE_CODE = ? AND US_USERID = ?")
                .arg(QLatin1String(kListColumns)),
            {orv::security::kThisModule, txt_userid->text().trimmed()});
    // Cleared before the result is examined, so that neither a known nor a new user gets a
    // password typed for someone else.
    txt_pwd->clear();
    if (rs.RecordCount() > 0) {
        // Every particular of the user comes in, so that saving it again
        // writes nothing of another user.
        txt_name->setText(rs[kName].Str());
        chk_active->setChecked(rs[kActive].Str() == QLatin1String("Y"));
        Show_Company(rs[kCompany].Str());
        if (rs[kType].Str() == QLatin1String("A")) Opt_Admin->setChecked(true);
        else if (rs[kType].Str() == QLatin1String("U")) Opt_User->setChecked(true);
        txt_email->setText(rs[kEmail].Str());
        Show_Sundry(Txt_Team, 10, rs[kTeam].Str());
        Show_Sundry(Txt_Branch, 6, rs[kLoc].Str());
        Txt_Emp_Code->setText(rs[kEmpCode].Str());
        Chk_Show_SalGL->setChecked(rs[kSalGL].Str() == QLatin1String("Y"));
        mode_ = Record_Mode::Existing_User;
        return;
    }
    // A new user. The employee code of the user shown before must not stay:
    // it would tie the new user to that person's password.
    txt_name->clear();
    Txt_Emp_Code->clear();
    Chk_Show_SalGL->setChecked(false);
    chk_active->setChecked(true);
    Try_Set_Focus(txt_name);
    mode_ = Record_Mode::New_User;
}

// This query gives the name first and the id second, the reverse of the listing form's queries,
// hence 2, 1 here. The id must end up in the tag, since saving and the employee pick read the
// company from there.
void usermst::Cmd_comp_Click() {
    Pick_Into(Txt_Comp, QStringLiteral("SELECT CP_NAME, CP_COMPANYID FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"), {},
              QStringLiteral("Select Company"), 2, 1, 1);
}

// Serves both teams (type 10) and branches (type 6). Only active entries are offered for a new
// choice.
void usermst::Pick_Sundry(QLineEdit* box, int recType, const QString& title) {
    Pick_Into(box,
              QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                             "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {recType}, title, 2, 1, 1);
}

// Employees are offered within one company, so the company has to be chosen first. This box can
// also be typed in, and saving therefore reads its text and not its tag.
void usermst::Cmd_Emp_Code_Click() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Pick_Into(Txt_Emp_Code,
              QStringLiteral("SELECT EM_EMP_CODE, EM_NAME FROM ZB_EMPMST WHERE EM_COMPANY = ? ORDER BY EM_EMP_CODE"),
              {Tag(Txt_Comp).toInt()}, QStringLiteral("Select Employee"), 1, 1, 2);
}

// Must run after the user's row has been written and inside the caller's transaction: the UPDATE
// below would find no row for a new user, and a failure here has to undo the row as well.
void usermst::Store_Password(const QString& userId, const QString& empCode) {
    // Nothing typed: the row keeps what it holds, and a new user none until
    // one is typed here (he takes no password someone else set, his
    // employee's neither).
    const QString typed = txt_pwd->text().trimmed();
    // The text is trimmed first, so a password of spaces alone counts as nothing typed.
    if (typed.isEmpty()) return;
    auto& c = App_Conn();
    // The date of the change comes from the database server, so the clock of the workstation has
    // no influence on it.
    const QDate today = c.ServerNow().date();
    // A user who is an employee shares the employee's one password.
    if (!empCode.isEmpty() && orv::security::Set_Person_Password(c, empCode, typed, today) > 0) return;
    // Reached without an employee code, or when Set_Person_Password reports no row changed; the
    // password then goes to this user's row alone.
    c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = ?, EM_PWDCHNG_DATE = ? WHERE US_MODULE_CODE = ? AND US_USERID = ?"),
              {orv::security::Hash_Password(typed), today, orv::security::kThisModule, userId});
}

// Checks the input, writes the row and the password in one transaction, and reports only after
// that block has ended. The refusals are exceptions and leave the method at once.
void usermst::cmd_Save_Click() {
    if (MsgBox(QStringLiteral("Are you sure?"), vbYesNo + vbQuestion) != vbYes) return;
    // The same trimming and upper case as in Lookup_User, so that the row written is the one that
    // was looked up.
    const QString userId = txt_userid->text().trimmed().toUpper();
    if (userId.isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter User ID"));
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Company"));
    // No user has been looked up or taken from the list, so it is not known whether to insert or
    // to update.
    if (mode_ == Record_Mode::None) return;
    const QString active = chk_active->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // A user unless "Admin" is chosen: a row never holds a type that is neither.
    const QString type = Opt_Admin->isChecked() ? QStringLiteral("A") : QStringLiteral("U");
    const QString empCode = Txt_Emp_Code->text().trimmed();
    // Holds the fields that inserting and updating have in common. The module and user id are
    // added for an insert only; an update uses them to find the row and does not change them.
    orv::db::Row user(QStringLiteral("APPL_USERS"));
    user.Set({{"US_NAME", txt_name->text().trimmed()},
              {"US_ACTIVE_FLG", active},
              {"US_COMPANY", static_cast<int>(orv::typed::Shown_Whole(Tag(Txt_Comp)))},
              {"US_USERTYPE", type},
              {"US_CCCODE", QString()},  // no cost centre is kept
              {"US_EMAIL", txt_email->text().trimmed()},
              {"US_TEAM", Tag(Txt_Team)},
              {"US_LOC", Tag(Txt_Branch)},
              {"US_EMP_CODE", empCode},
              {"EM_SHOW_SALGL_YN", Chk_Show_SalGL->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")}});
    auto& c = App_Conn();
    // Carries the result out of the block, so that the transaction and the wait cursor have ended
    // before the refusal is thrown.
    bool missing = false;
    {
        Wait_Cursor wait;
        orv::db::Transaction trx(c);
        // Users are an administrator's to define, as his rows say now: one
        // made a user while the form was open saves nothing here.
        Require_Administrator(c, *this);
        if (mode_ == Record_Mode::New_User) {
            user.Set({{"US_MODULE_CODE", orv::security::kThisModule}, {"US_USERID", userId}}).Insert(c);
        } else {
            // No row changed means that the user was deleted after being loaded. The password is
            // then not stored and nothing is committed.
            missing = user.Update_Any(c, QStringLiteral("US_MODULE_CODE = ? AND US_USERID = ?"),
                                      {orv::security::kThisModule, userId}) == 0;
        }
        if (!missing) {
            Store_Password(userId, empCode);
            trx.Commit();
        }
    }  // a failure has rolled back before the guard reports it; the form keeps what was typed
    if (missing) {
        throw orv::db::Refusal(QStringLiteral("User ") + userId + QStringLiteral(" does not exist. Nothing was saved."), vbCritical);
    }
    // Shows the id as it was stored, trimmed and in upper case.
    txt_userid->setText(userId);
    txt_pwd->clear();
    if (mode_ == Record_Mode::New_User) {
        MsgBox(QStringLiteral("User Saved"));
        // The row exists from here on; a second save must update it and not try to insert it
        // again.
        mode_ = Record_Mode::Existing_User;
    } else {
        MsgBox(QStringLiteral("User Updated"));
    }
    // Brings the saved values into the list, since picking this user there would otherwise put the
    // old ones back into the form.
    Populate_Grid();
}

// Removes the user and the menu rights held in this module; the same id in another module is not
// touched. The id is taken from the box as it stands, whether or not it was looked up.
void usermst::cmd_delete_Click() {
    const QString userId = txt_userid->text().trimmed().toUpper();
    if (userId.isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter User ID"), vbCritical);
    if (MsgBox(QStringLiteral("Are you Sure?"), vbYesNo + vbQuestion) != vbYes) return;
    {
        auto& c = App_Conn();
        orv::db::Transaction trx(c);
        Require_Administrator(c, *this);
        // Rights are kept by module and user id, so any left behind would pass to a later user
        // given the same id. One transaction covers both deletes, and neither takes effect without
        // the other.
        c.Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = ? AND MA_USER_ID = ?"),
                  {orv::security::kThisModule, userId});
        c.Execute(QStringLiteral("DELETE FROM APPL_USERS WHERE US_MODULE_CODE = ? AND US_USERID = ?"),
                  {orv::security::kThisModule, userId});
        trx.Commit();
    }
    MsgBox(QStringLiteral("Deleted"), vbInformation);
    cmd_delete->setEnabled(false);
    Clear_Text_Boxes(*this);
}
