/*
 * Builds the window that asks for a user id, a name and a password typed twice, and passes them to
 * Create_Administrator. The constructor lays out the grid and connects the buttons, Form_Load
 * shows the session server's start notes, and Cmd_Create_Click does the write. A refusal leaves by
 * exception, so the window is not unloaded; a success puts the id in created_, which the caller
 * reads through Created() and which stays empty after Cancel.
 */
#include "app/security/Create_Admin_Form.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Login.h"
#include "app/security/Create_Admin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/session/Session_Server.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

Frm_First_Admin::Frm_First_Admin() {
    setWindowTitle(QStringLiteral("First Administrator"));
    auto* g = new QGridLayout(this);
    auto* intro = Named(new QLabel(QStringLiteral("The database has no user yet. Create the first administrator,\n"
                                                  "then log in with this user id and password."),
                                   this),
                        "Lbl_Intro");
    g->addWidget(intro, 0, 0, 1, 2);
    // The books this administrator is made for: new ones the start made
    // are named here.
    Lbl_Books = Named(new QLabel(this), "Lbl_Books");
    Lbl_Books->setWordWrap(true);
    // Grid row 6 lies below the buttons in row 5; the position given here decides the place, not
    // the order of creation.
    g->addWidget(Lbl_Books, 6, 0, 1, 2);
    // The box comes in as a reference to the member pointer, so each call below also sets the
    // member that the handlers read later. The length limit cuts pasted text as well as typed
    // text.
    auto row = [&](int at, const QString& caption, const char* label, QLineEdit*& box, const char* name, int length) {
        g->addWidget(Named(new QLabel(caption, this), label), at, 0);
        box = Named(new QLineEdit(this), name);
        box->setMaxLength(length);
        g->addWidget(box, at, 1);
    };
    row(1, QStringLiteral("User Id"), "Label1", Txt_UserId, "Txt_UserId", orv::security::kAdminIdLength);
    row(2, QStringLiteral("Name"), "Label2", Txt_Name, "Txt_Name", orv::security::kAdminNameLength);
    row(3, QStringLiteral("Password"), "Label3", Txt_Password, "Txt_Password", orv::security::kAdminPasswordLength);
    row(4, QStringLiteral("Password again"), "Label4", Txt_Password2, "Txt_Password2", orv::security::kAdminPasswordLength);
    Txt_Password->setEchoMode(QLineEdit::Password);
    Txt_Password2->setEchoMode(QLineEdit::Password);
    Upper_Case_Typing(Txt_UserId);
    Cmd_Create = Named(new QPushButton(QStringLiteral("Create"), this), "Cmd_Create");
    Cmd_Cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "Cmd_Cancel");
    Cmd_Create->setDefault(true);
    g->addWidget(Cmd_Create, 5, 0);
    g->addWidget(Cmd_Cancel, 5, 1);
    On(Cmd_Create, &QPushButton::clicked, this, [this] { Cmd_Create_Click(); });
    // The window is shown modally inside a host that leaves Return to the
    // form: in the last box it presses Create, as a dialog's default button.
    On(Txt_Password2, &QLineEdit::returnPressed, this, [this] { Cmd_Create->click(); });
    On(Cmd_Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

void Frm_First_Admin::Form_Load() {
    // Without a session server there are no notes, and the empty label is hidden below.
    const QStringList notes = g_SessionServer ? g_SessionServer->Start_Notes() : QStringList();
    Lbl_Books->setText(notes.join(QLatin1Char('\n')));
    Lbl_Books->setVisible(!notes.isEmpty());
    Center_Form(*this);
    Txt_UserId->setFocus();
}

void Frm_First_Admin::Cmd_Create_Click() {
    // The condition No_User_Yet is passed although the window is meant for an empty database: a
    // user may have been written while it stood open, and then the write refuses.
    const QString why = orv::security::Create_Administrator(App_Conn(), Txt_UserId->text(),
                                                            Txt_Password->text(), Txt_Password2->text(),
                                                            Txt_Name->text(), orv::security::First_Admin::No_User_Yet);
    if (!why.isEmpty()) throw orv::db::Refusal(why, vbExclamation);
    // Kept in the form User_Id_Key gives it, not as typed, and set before Unload so that it is
    // there once the window has closed.
    created_ = User_Id_Key(Txt_UserId->text());
    MsgBox(QStringLiteral("Administrator %1 created.").arg(created_), vbInformation);
    Unload();
}
