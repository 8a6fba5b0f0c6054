#include "app/security/usermst.h"

#include "app/Form_Utilities.h"
#include "app/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/security/Credentials.h"
#include "app/security/Password_Hash.h"
#include "app/security/Rep_User_Listing.h"
#include "schema/Suite_Modules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orv::ui;

namespace {
orv::db::Connection& Conn() { return g_SessionServer->Get_Connection(); }

// Columns of the list of users. The stored password is not among them: it
// never leaves the database.
enum Col { kUser, kName, kActive, kCompany, kType, kEmail, kTeam, kLoc, kEmpCode, kSalGL, kCols };

const char* const kListColumns =
    "US_USERID, US_NAME, US_ACTIVE_FLG, US_COMPANY, US_USERTYPE, US_EMAIL, US_TEAM, US_LOC, US_EMP_CODE, "
    "EM_SHOW_SALGL_YN";

QPushButton* Ellipsis(QWidget* parent, const char* name) {
    auto* b = Named(new QPushButton(QStringLiteral("..."), parent), name);
    b->setMaximumWidth(30);
    return b;
}
} // namespace

usermst::usermst() {
    setWindowTitle(QStringLiteral("Define User"));
    auto* outer = new QVBoxLayout(this);
    auto* g = new QGridLayout();
    outer->addLayout(g);
    int row = 0;
    auto line = [&](const QString& caption, QWidget* box, QWidget* button = nullptr) {
        g->addWidget(new QLabel(caption, this), row, 0);
        g->addWidget(box, row, 1);
        if (button) g->addWidget(button, row, 2);
        ++row;
    };
    txt_userid = Named(new QLineEdit(this), "txt_userid");
    txt_userid->setMaxLength(6);
    cmd_user = Ellipsis(this, "cmd_user");
    line(QStringLiteral("User ID"), txt_userid, cmd_user);
    txt_name = Named(new QLineEdit(this), "txt_name");
    txt_name->setMaxLength(50);
    line(QStringLiteral("Name"), txt_name);
    txt_pwd = Named(new QLineEdit(this), "txt_pwd");
    txt_pwd->setMaxLength(10);
    txt_pwd->setEchoMode(QLineEdit::Password);
    line(QStringLiteral("Password"), txt_pwd);
    Txt_Comp = Named(new QLineEdit(this), "Txt_Comp");
    Txt_Comp->setReadOnly(true);
    Cmd_comp = Ellipsis(this, "Cmd_comp");
    line(QStringLiteral("Company"), Txt_Comp, Cmd_comp);
    txt_email = Named(new QLineEdit(this), "txt_email");
    txt_email->setMaxLength(40);
    line(QStringLiteral("E-mail"), txt_email);
    Txt_Team = Named(new QLineEdit(this), "Txt_Team");
    Txt_Team->setReadOnly(true);
    Cmd_Team = Ellipsis(this, "Cmd_Team");
    line(QStringLiteral("Team"), Txt_Team, Cmd_Team);
    Txt_Branch = Named(new QLineEdit(this), "Txt_Branch");
    Txt_Branch->setReadOnly(true);
    Txt_Branch->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    Command1 = Ellipsis(this, "Command1");
    line(QStringLiteral("Branch"), Txt_Branch, Command1);
    Txt_Emp_Code = Named(new QLineEdit(this), "Txt_Emp_Code");
    Txt_Emp_Code->setMaxLength(6);
    Cmd_Emp_Code = Named(new QPushButton(this), "Cmd_Emp_Code");
    Set_Button_Picture(Cmd_Emp_Code, QStringLiteral("FIND"));
    line(QStringLiteral("Employee Code"), Txt_Emp_Code, Cmd_Emp_Code);
    auto* types = new QHBoxLayout();
    Opt_Admin = Named(new QRadioButton(QStringLiteral("Admin"), this), "Opt_Admin");
    Opt_User = Named(new QRadioButton(QStringLiteral("User"), this), "Opt_User");
    Opt_User->setChecked(true);
    types->addWidget(Opt_Admin);
    types->addWidget(Opt_User);
    g->addWidget(new QLabel(QStringLiteral("User Type"), this), row, 0);
    g->addLayout(types, row++, 1);
    Chk_Show_SalGL = Named(new QCheckBox(QStringLiteral("  Show salary GLcodes"), this), "Chk_Show_SalGL");
    g->addWidget(Chk_Show_SalGL, row++, 1);
    chk_active = Named(new QCheckBox(QStringLiteral("  Active"), this), "chk_active");
    g->addWidget(chk_active, row++, 1);

    auto* frame = new QGroupBox(this);
    auto* buttons = new QGridLayout(frame);
    int col = 0;
    auto button = [&](const char* name, const QString& caption) {
        auto* b = Named(new QPushButton(frame), name);
        buttons->addWidget(b, 0, col);
        buttons->addWidget(new QLabel(caption, frame), 1, col++, Qt::AlignHCenter);
        return b;
    };
    cmd_Save = button("cmd_Save", QStringLiteral("Save"));
    cmd_delete = button("cmd_delete", QStringLiteral("Delete"));
    Cmd_List = button("Cmd_List", QStringLiteral("List"));
    Cmd_Close = button("Cmd_Close", QStringLiteral("Close"));
    outer->addWidget(frame);

    // The list of users lies over the upper part of the form while shown.
    vsf = Named(new VSFlexGrid(this), "vsf");
    vsf->setVisible(false);

    txt_userid->installEventFilter(this);
    On(cmd_user, &QPushButton::clicked, this, [this] { Show_User_List(); });
    On(vsf, &VSFlexGrid::Click, this, [this] { Take_Row(vsf->Row()); });
    On(vsf, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { vsf_KeyDown(key, shift); });
    On(Cmd_comp, &QPushButton::clicked, this, [this] { Cmd_comp_Click(); });
    On(Cmd_Team, &QPushButton::clicked, this, [this] { Cmd_Team_Click(); });
    On(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    On(Cmd_Emp_Code, &QPushButton::clicked, this, [this] { Cmd_Emp_Code_Click(); });
    On(cmd_Save, &QPushButton::clicked, this, [this] { cmd_Save_Click(); });
    On(cmd_delete, &QPushButton::clicked, this, [this] { cmd_delete_Click(); });
    On(Cmd_List, &QPushButton::clicked, this, [this] { Cmd_List_Click(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
}

void usermst::Form_Load() {
    Center_Form(*this);
    Populate_Grid();
    chk_active->setChecked(true);
    Set_Button_Picture(cmd_Save, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_Close, QStringLiteral("CLOSE"));
    Set_Button_Picture(cmd_delete, QStringLiteral("DELETE"));
    Set_Button_Picture(Cmd_List, QStringLiteral("LISTING"));
}

bool usermst::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the User ID box looks the id up; a message box taking the
    // focus away does not count as leaving.
    if (watched == txt_userid && event->type() == QEvent::FocusOut && Modal_Depth() == 0)
        Guard([this] { Lookup_User(); });
    return Form::eventFilter(watched, event);
}

void usermst::Populate_Grid() {
    vsf->Clear();
    vsf->SetFixedCols(0);
    vsf->SetRows(7);
    vsf->SetFormatString(QStringLiteral(
        "  User       |           Name                 |activeflg|company|User Type|Email|team|loc|EMP CODE |salgl"));
    for (int c = kActive; c < kCols; ++c) vsf->SetColHidden(c, true);
    vsf->SetEditable(0);
    vsf->SetSelectionMode(1);

    orv::db::Recordset rs(Conn());
    rs.Open(QStringLiteral("SELECT %1 FROM APPL_USERS WHERE US_MODULE_CODE = ? ORDER BY US_USERID")
                .arg(QLatin1String(kListColumns)),
            {orv::security::kThisModule});
    if (rs.RecordCount() == 0) return;
    if (vsf->Rows() < rs.RecordCount() + 1) vsf->SetRows(rs.RecordCount() + 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r)
        for (int c = 0; c < kCols; ++c) vsf->SetTextMatrix(r, c, rs[c].Str());
    vsf->SetRow(1);
}

void usermst::Show_User_List() {
    vsf->setGeometry(0, 0, width(), std::max(120, height() / 2));
    vsf->setVisible(true);
    vsf->raise();
    vsf->SetFocus();
}

void usermst::Take_Row(int row) {
    // The rows below the users are empty: nothing to take there.
    if (row < 1 || row >= vsf->Rows() || vsf->TextMatrix(row, kUser).isEmpty()) return;
    txt_userid->setText(vsf->TextMatrix(row, kUser));
    txt_name->setText(vsf->TextMatrix(row, kName));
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
    mode_ = Record_Mode::Existing_User;
    vsf->setVisible(false);
}

void usermst::vsf_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Enter takes the whole row, as a click does: a user saved next must not
    // be given the particulars of the user shown before.
    if (keyCode == vbKeyReturn) Take_Row(vsf->Row());
}

void usermst::Show_Company(const QString& companyId) {
    Set_Tag(Txt_Comp, companyId);
    Txt_Comp->setText(companyId.isEmpty() ? QString() : Get_Company_Name(companyId.toInt()));
}

void usermst::Show_Sundry(QLineEdit* box, int recType, const QString& code) {
    Set_Tag(box, code);
    box->setText(Get_Sundry_Desc(recType, code));
}

void usermst::Lookup_User() {
    if (txt_userid->text().isEmpty()) return;
    txt_userid->setText(txt_userid->text().toUpper());
    orv::db::Recordset rs(Conn());
    rs.Open(QStringLiteral("SELECT %1 FROM APPL_USERS WHERE US_MODULE_CODE = ? AND US_USERID = ?")
                .arg(QLatin1String(kListColumns)),
            {orv::security::kThisModule, txt_userid->text().trimmed()});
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

void usermst::Cmd_comp_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CP_NAME, CP_COMPANYID FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"), Conn(), 1,
                  QStringLiteral("Select Company"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        Txt_Comp->clear();
        Set_Tag(Txt_Comp, QString());
        return;
    }
    Txt_Comp->setText(pick.Get_Column_1());
    Set_Tag(Txt_Comp, pick.Get_Column_2());
}

void usermst::Pick_Sundry(QLineEdit* box, int recType, const QString& title) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                 "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {recType}, Conn(), 1, title, 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        box->clear();
        Set_Tag(box, QString());
        return;
    }
    box->setText(pick.Get_Column_1());
    Set_Tag(box, pick.Get_Column_2());
}

void usermst::Cmd_Team_Click() { Pick_Sundry(Txt_Team, 10, QStringLiteral("Select Team")); }

void usermst::Command1_Click() { Pick_Sundry(Txt_Branch, 6, QStringLiteral("Select Branch")); }

void usermst::Cmd_Emp_Code_Click() {
    if (Tag(Txt_Comp).isEmpty()) {
        MsgBox(QStringLiteral("Select Company"), vbCritical);
        return;
    }
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_EMP_CODE, EM_NAME FROM ZB_EMPMST WHERE EM_COMPANY = ? ORDER BY EM_EMP_CODE"),
                  {Tag(Txt_Comp).toInt()}, Conn(), 2, QStringLiteral("Select Employee"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    Txt_Emp_Code->setText(pick.Get_Column_1());
}

void usermst::Store_Password(const QString& userId, const QString& empCode) {
    auto& c = Conn();
    const QString typed = txt_pwd->text().trimmed();
    const QDate today = c.ServerNow().date();
    const QString setOwn = QStringLiteral(
        "UPDATE APPL_USERS SET US_PASSWORD = ?, EM_PWDCHNG_DATE = ? WHERE US_MODULE_CODE = ? AND US_USERID = ?");
    if (!typed.isEmpty()) {
        // A user who is an employee shares the employee's one password.
        if (!empCode.isEmpty() && orv::security::Set_Person_Password(c, empCode, typed, today) > 0) return;
        c.Execute(setOwn, {orv::security::Hash_Password(typed), today, orv::security::kThisModule, userId});
        return;
    }
    if (empCode.isEmpty()) return;
    // Nothing typed: a user who is an employee takes the employee's password.
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EM_PASSWORD, EM_PWDCHNG_DATE FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {empCode});
    if (rs.RecordCount() == 0 || rs[0].Str().isEmpty()) return;
    c.Execute(setOwn, {rs[0].Str(), rs[1].Value, orv::security::kThisModule, userId});
}

void usermst::cmd_Save_Click() {
    if (MsgBox(QStringLiteral("Are you sure?"), vbYesNo + vbQuestion) != vbYes) return;
    const QString userId = txt_userid->text().trimmed().toUpper();
    if (userId.isEmpty()) {
        MsgBox(QStringLiteral("Enter User ID"));
        return;
    }
    if (Tag(Txt_Comp).isEmpty()) {
        MsgBox(QStringLiteral("Enter Company"));
        return;
    }
    if (mode_ == Record_Mode::None) return;
    const QString active = chk_active->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    const QString type = Opt_Admin->isChecked() ? QStringLiteral("A") : Opt_User->isChecked() ? QStringLiteral("U") : QString();
    const QString empCode = Txt_Emp_Code->text().trimmed();
    const QVariantList values = {txt_name->text().trimmed(),
                                 active,
                                 Tag(Txt_Comp).trimmed().toInt(),
                                 type,
                                 QString(),  // no cost centre is kept
                                 txt_email->text().trimmed(),
                                 Tag(Txt_Team),
                                 Tag(Txt_Branch),
                                 empCode,
                                 Chk_Show_SalGL->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")};
    auto& c = Conn();
    Wait_Cursor wait;
    c.BeginTrans();
    try {
        if (mode_ == Record_Mode::New_User) {
            QVariantList insert = {orv::security::kThisModule, userId};
            insert += values;
            c.Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_ACTIVE_FLG, US_COMPANY, "
                                     "US_USERTYPE, US_CCCODE, US_EMAIL, US_TEAM, US_LOC, US_EMP_CODE, EM_SHOW_SALGL_YN) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      insert);
        } else {
            QVariantList update = values;
            update << orv::security::kThisModule << userId;
            const long n = c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_NAME = ?, US_ACTIVE_FLG = ?, US_COMPANY = ?, "
                                                    "US_USERTYPE = ?, US_CCCODE = ?, US_EMAIL = ?, US_TEAM = ?, US_LOC = ?, "
                                                    "US_EMP_CODE = ?, EM_SHOW_SALGL_YN = ? "
                                                    "WHERE US_MODULE_CODE = ? AND US_USERID = ?"),
                                     update);
            if (n == 0) {
                c.RollbackTrans();
                MsgBox(QStringLiteral("User ") + userId + QStringLiteral(" does not exist. Nothing was saved."), vbCritical);
                return;
            }
        }
        Store_Password(userId, empCode);
        c.CommitTrans();
    } catch (...) {
        if (c.InTransaction()) c.RollbackTrans();
        throw;  // reported by the handler's guard; the form keeps what was typed
    }
    txt_userid->setText(userId);
    txt_pwd->clear();
    if (mode_ == Record_Mode::New_User) {
        MsgBox(QStringLiteral("User Saved"));
        mode_ = Record_Mode::Existing_User;
    } else {
        MsgBox(QStringLiteral("User Updated"));
    }
    Populate_Grid();
}

void usermst::cmd_delete_Click() {
    const QString userId = txt_userid->text().trimmed().toUpper();
    if (userId.isEmpty()) {
        MsgBox(QStringLiteral("Enter User ID"), vbCritical);
        return;
    }
    if (MsgBox(QStringLiteral("Are you Sure?"), vbYesNo + vbQuestion) != vbYes) return;
    auto& c = Conn();
    c.BeginTrans();
    try {
        c.Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = ? AND MA_USER_ID = ?"),
                  {orv::security::kThisModule, userId});
        c.Execute(QStringLiteral("DELETE FROM APPL_USERS WHERE US_MODULE_CODE = ? AND US_USERID = ?"),
                  {orv::security::kThisModule, userId});
        c.CommitTrans();
    } catch (...) {
        if (c.InTransaction()) c.RollbackTrans();
        throw;
    }
    MsgBox(QStringLiteral("Deleted"), vbInformation);
    cmd_delete->setEnabled(false);
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->parentWidget() != this) continue;  // the grid's own editors
        box->clear();
        Set_Tag(box, QString());
    }
}

void usermst::Cmd_List_Click() { Instance<Rep_User_Listing>().Show(); }
