/*
 * Builds the login window and decides whether the program goes on. Connect, or Enter in either
 * box, passes the typed name and password to Check_Login, and the status that comes back selects a
 * refusal, a password change or the login itself. Logged_In carries the outcome to Form_Unload,
 * which ends the program when the window closes without it. It therefore has to be settled before
 * Unload is called.
 */
#include "app/Splash.h"

#include "app/App_Conn.h"
#include "app/Login.h"
#include "app/Program_End.h"
#include "app/Session_State.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Refusal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {

// Forms other modules provide: the password change, reached by name so the
// login does not depend on its class.
Form* Password_Change_Form() { return Form_By_Name(QStringLiteral("Change_Password")); }
} // namespace

Splash::Splash() {
    setWindowTitle(QStringLiteral("Orvelle"));
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a small window of its natural size
    Label4 = Named(new QLabel(QStringLiteral("Norvik"), this), "Label4");
    Lbl_Mod_Name = Named(new QLabel(QStringLiteral("Orvelle"), this), "Lbl_Mod_Name");
    Lbl_Version = Named(new QLabel(QStringLiteral("Version"), this), "Lbl_Version");
    Label3 = Named(new QLabel(QStringLiteral("Velmont & Co. Pvt.Ltd."), this), "Label3");
    QFont big = Lbl_Mod_Name->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    Lbl_Mod_Name->setFont(big);
    layout->addWidget(Label4, 0, 0, 1, 2);
    layout->addWidget(Lbl_Mod_Name, 1, 0, 1, 2);
    layout->addWidget(Lbl_Version, 2, 0, 1, 2);
    layout->addWidget(Label3, 3, 0, 1, 2);

    auto* frame = new QGroupBox(this);
    auto* fl = new QGridLayout(frame);
    fl->addWidget(Named(new QLabel(QStringLiteral("User Name"), frame), "Label1"), 0, 0);
    txt_userid = Named(new QLineEdit(frame), "txt_userid");
    // The line edit itself enforces the limit, so a longer text, typed or pasted, never reaches
    // Check_Login.
    txt_userid->setMaxLength(6);
    fl->addWidget(txt_userid, 0, 1);
    fl->addWidget(Named(new QLabel(QStringLiteral("Password"), frame), "Label2"), 1, 0);
    txt_pwd = Named(new QLineEdit(frame), "txt_pwd");
    txt_pwd->setMaxLength(10);
    txt_pwd->setEchoMode(QLineEdit::Password);
    fl->addWidget(txt_pwd, 1, 1);
    cmd_conn = Named(new QPushButton(QStringLiteral("Connect"), frame), "cmd_conn");
    cmd_conn->setDefault(true);
    cmd_cancel = Named(new QPushButton(QStringLiteral("Cancel"), frame), "cmd_cancel");
    fl->addWidget(cmd_conn, 2, 0);
    fl->addWidget(cmd_cancel, 2, 1);
    layout->addWidget(frame, 4, 0, 1, 2);
    setTabOrder(txt_userid, txt_pwd);
    setTabOrder(txt_pwd, cmd_conn);

    On(cmd_conn, &QPushButton::clicked, this, [this] { cmd_conn_Click(); });
    // Enter in either box presses Connect.
    On(txt_userid, &QLineEdit::returnPressed, this, [this] { cmd_conn_Click(); });
    On(txt_pwd, &QLineEdit::returnPressed, this, [this] { cmd_conn_Click(); });
    On(cmd_cancel, &QPushButton::clicked, this, [] { End_Program(); });
}

// Logged_In starts false on each load, so closing the window before a login ends the program.
void Splash::Form_Load() {
    setWindowTitle(QStringLiteral("Orvelle"));
    Lbl_Mod_Name->setText(QStringLiteral("Orvelle"));
    Logged_In = false;
    // At 15 twips to a pixel, 1800 / 15 = 120 and 1500 / 15 = 100.
    if (QWidget* frame = Frame_Window()) frame->move(120, 100);  // 1800 and 1500 twips
    txt_userid->setFocus();
}

void Splash::Form_Unload(bool& cancel) {
    (void)cancel;
    // After a successful login the window closes and the program continues; Cancel does not come
    // through here but calls End_Program directly.
    if (!Logged_In) End_Program();
}

void Splash::cmd_conn_Click() {
    auto& c = App_Conn();
    const Login_Check login = Check_Login(c, txt_userid->text(), txt_pwd->text());
    if (login.status == Login_Check::Invalid) {
        // The exception leaves before Logged_In is touched, so the window stays open for another
        // try, with the user name box given as the place to go back to.
        throw orv::db::Refusal(QStringLiteral("Invalid User name or Password"), vbOKOnly).Focus(txt_userid);
    }
    Logged_In = true;
    if (login.status == Login_Check::Expired) {
        MsgBox(QStringLiteral("Password has been Expired,Change Password."), vbCritical);
        Logged_In = false;
        // Without an employee code or a password form there is nothing to offer, so the window
        // unloads with Logged_In false and the program ends. Otherwise it stays open for a login
        // with the new password.
        if (!login.emp_code.isEmpty() && Password_Change_Form()) {
            Offer_Password_Change(login.emp_code);
            return;
        }
        Unload();
        return;
    }
    // The session values are filled first, because the main window's caption is built from
    // g_UserShortName.
    Apply_Login(login);
    if (QWidget* main = Main_Window()) main->setWindowTitle(Main_Caption(QStringLiteral("Orvelle"), g_UserShortName));
    Unload();
}

void Splash::Offer_Password_Change(const QString& emp_code) {
    Form* change = Password_Change_Form();
    change->Ensure_Loaded();
    // The user's own employee, looked up as if typed; the code cannot be changed.
    if (auto* no = change->Control<QLineEdit>(QStringLiteral("Txt_No"))) {
        no->setText(emp_code);
        no->setReadOnly(true);
    }
    // Called by name through Qt's meta-object system, since only the base class Form is known
    // here. Renaming the method in that form would not show up when this is compiled.
    QMetaObject::invokeMethod(change, "Lookup_Employee");
    change->Show_Modal();
    // The box still holds the expired password, so it is emptied for the new one; the user name
    // stays.
    txt_pwd->clear();
    txt_pwd->setFocus();
}
