/*
 * Lets an employee replace a password after giving the old one. Leaving the code box looks the
 * employee up and keeps the code in loaded_, which the old-password test and the save both work
 * from. Leaving the old-password box tests it at once, and Save runs all the rules again before
 * Change_Proved_Password writes anything. A broken rule or a failed write ends the save with a
 * thrown Refusal, and the entries are cleared only after a change that went through.
 */
#include "app/Change_Password.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/security/Credentials.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/DbError.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {


// Qt also sends a focus-out when a popup opens, such as the box's own context menu. Counting that
// as leaving would run the look-up or the password test while the user is still working in the
// box.
bool Is_Leaving(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Counts only the ASCII digits 0 to 9, so digits of other scripts do not count: "abc123" gives 3.
int Digits(const QString& s) {
    int n = 0;
    for (QChar ch : s) n += (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ? 1 : 0;
    return n;
}
} // namespace

Change_Password::Change_Password() {
    setWindowTitle(QStringLiteral("Change Password"));
    auto* g = new QGridLayout(this);
    g->addWidget(Named(new QLabel(QStringLiteral("Employee Code"), this), "Label1"), 0, 0);
    Txt_No = Named(new QLineEdit(this), "Txt_No");
    Txt_No->setMaxLength(6);
    g->addWidget(Txt_No, 0, 1);
    // Holds the caption only until the first look-up: Lookup_Employee puts the employee's name
    // here, and clearing leaves it blank.
    Label3 = Named(new QLabel(QStringLiteral("Employee Name"), this), "Label3");
    g->addWidget(Label3, 0, 2);
    g->addWidget(Named(new QLabel(QStringLiteral("Old Password"), this), "Label2"), 1, 0);
    Txt_Old_PAssword = Named(new QLineEdit(this), "Txt_Old_PAssword");
    Txt_Old_PAssword->setEchoMode(QLineEdit::Password);
    g->addWidget(Txt_Old_PAssword, 1, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("New Password"), this), "Label39"), 2, 0);
    Txt_Password = Named(new QLineEdit(this), "Txt_Password");
    Txt_Password->setEchoMode(QLineEdit::Password);
    g->addWidget(Txt_Password, 2, 1);
    Cmd_Save = Named(new QPushButton(QStringLiteral("Save"), this), "Cmd_Save");
    Cmd_Close = Named(new QPushButton(QStringLiteral("Close"), this), "Cmd_Close");
    g->addWidget(Cmd_Save, 3, 1);
    g->addWidget(Cmd_Close, 3, 2);
    const QString q = QStringLiteral("\"");
    const QStringList guide = {
        QStringLiteral("Guideline for Password:"),
        QStringLiteral("1] Password must be changed in Attendance & on net Simultaneously on 1 April , 1 July, 1 Oct , 1 Jan  "),
        QStringLiteral("2] Length of password should be minimum  6 characters and  maximum 10. Out of which 4 Alphabet       & 2  Numeric is compulsory  "),
        QStringLiteral("3] Preserve your old & new password safely & the same should be easily accessible. "),
        QStringLiteral("4] The password is not case sensitive.  "),
        QStringLiteral("5] Password reset request should be sent in prescribed requisition  format as given on Pelmora website."),
        QStringLiteral("6] Message Alert:"),
        QStringLiteral("a) If wrong password is entered then system will give alert ") + q + QStringLiteral(" Invalid password") + q,
        QStringLiteral("b) If password is expired then system will give alert ") + q +
            QStringLiteral(" Password has been expired, change the password") + q +
            QStringLiteral(" Screen shot given in above mentioned first point."),
        QStringLiteral("c) If minimum 2 characters are not numeric then system will give alert ") + q +
            QStringLiteral(" Password should contain     at least 2 Numeric characters") + q + QStringLiteral(" "),
        QStringLiteral("d) If minimum 4 characters are not alphabets then system will give alert ") + q +
            QStringLiteral(" Password should contain        at least 4  characters") + q + QStringLiteral(" "),
        QStringLiteral("e)  If some one tries to enter more than 10 chracter then system will give alert ") + q +
            QStringLiteral(" Maximum 10 characters       are allowed") + q,
    };
    // Object names run on from Label3, so the first line is Label4 and the twelfth Label15. The
    // rows start at 4 as well, just below the buttons in row 3, and each line spans the three
    // columns.
    for (int i = 0; i < guide.size(); ++i) {
        auto* l = new QLabel(guide.at(i), this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 4));
        l->setTextFormat(Qt::PlainText);
        g->addWidget(l, 4 + i, 0, 1, 3);
    }
    // Only these two boxes are watched for being left. The new password has no test of its own
    // there, so its rules are applied at Save.
    Txt_No->installEventFilter(this);
    Txt_Old_PAssword->installEventFilter(this);
    On(Cmd_Save, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Change_Password::Form_Load() { Center_Form(*this); }

bool Change_Password::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box: the look-up and the old-password test. Another window
    // taking the focus (a message box) does not count as leaving; whether
    // this form itself is modal (opened by the login) does not matter.
    if (event->type() == QEvent::FocusOut && Is_Leaving(static_cast<QFocusEvent*>(event)->reason())) {
        if (watched == Txt_No) Guard([this] { Lookup_Employee(); }, vbOKOnly, this);
        else if (watched == Txt_Old_PAssword) Guard([this] { Check_Old_Password(); }, vbOKOnly, this);
    }
    // The event is passed on rather than swallowed here, because the line edit has its own
    // focus-out work to do.
    return Form::eventFilter(watched, event);
}

// Sets loaded_, which decides whose password the later steps test and change. A blank code returns
// early and leaves an earlier look-up as it was; Validate_New_Password refuses a blank code at
// Save.
void Change_Password::Lookup_Employee() {
    const QString code = Txt_No->text();
    if (code.trimmed().isEmpty()) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EM_EMP_CODE, EM_NAME FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {code});
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("Employee code doesnot exist"), vbOKOnly);
        // Passwords typed for an earlier employee must not stay beside a code that was not found,
        // and loaded_ must not go on naming that employee.
        Txt_Old_PAssword->clear();
        Txt_Password->clear();
        Label3->clear();
        loaded_.clear();
        return;
    }
    Label3->setText(rs[QStringLiteral("EM_NAME")].Str());
    // The code is taken from the row found, not from the box, so later steps use it as the table
    // holds it.
    loaded_ = rs[QStringLiteral("EM_EMP_CODE")].Str();
}

bool Change_Password::Old_Password_Matches(const QString& typed) const {
    // With no employee loaded the stored password counts as empty.
    if (loaded_.isEmpty()) return typed.trimmed().isEmpty();
    return orv::security::Employee_Password_Matches(App_Conn(), loaded_, typed);
}

// Passing through the empty box before any employee is looked up brings no message, since a blank
// text then matches.
void Change_Password::Check_Old_Password() {
    if (Old_Password_Matches(Txt_Old_PAssword->text())) return;
    MsgBox(QStringLiteral("Invalid password"), vbOKOnly);
    Txt_Old_PAssword->clear();
}

void Change_Password::Validate_New_Password() {
    // A text blank after trimming is blank for every check. The new password
    // is kept trimmed, so its length, letters and digits are counted on the
    // trimmed text: blanks around it would pass the rules and not be kept.
    const QString code = Txt_No->text();
    const QString pw = Txt_Password->text().trimmed();
    const QString old = Txt_Old_PAssword->text();
    // Throws, so the first rule broken is the only one reported and the order below decides which.
    // An icon of 0 leaves the message box without one.
    auto fail = [](const QString& text, int icon) { throw orv::db::Refusal(text, vbOKOnly + icon); };
    if (code.trimmed().isEmpty()) fail(QStringLiteral("Enter Employee Code."), vbCritical);
    if (pw.isEmpty()) fail(QStringLiteral("Enter New Password."), vbCritical);
    if (!Old_Password_Matches(old)) fail(QStringLiteral("Invalid old password"), vbCritical);
    // With no employee loaded a blank text passes the match above and is stopped here, while any
    // other text already failed there. Past this line loaded_ is therefore set.
    if (old.trimmed().isEmpty()) fail(QStringLiteral("Old Password cannot be blank"), vbCritical);
    if (pw.size() < 6) fail(QStringLiteral("Password should be atleast 6 characters"), vbCritical);
    if (pw.size() > 10) fail(QStringLiteral("Password should be max 10 characters"), vbCritical);
    // Both are kept trimmed: " abc123" is the password "abc123" again.
    if (pw.compare(old.trimmed(), Qt::CaseInsensitive) == 0)
        fail(QStringLiteral("New password cannot be same as old password."), 0);
    if (Digits(pw) < 2) fail(QStringLiteral("Password should contain atleast 2 numeric characters"), 0);
    // Whatever is not a digit counts towards the four. "abcd12" passes with 6 - 2 = 4, while
    // "abc1234" is long enough but is refused with 7 - 4 = 3.
    if (pw.size() - Digits(pw) < 4) fail(QStringLiteral("Password should contain atleast 4 characters"), 0);
}

void Change_Password::Cmd_Save_Click() {
    Validate_New_Password();
    using orv::security::Password_Change;
    // Starting from Not_Proved means that a database error with an empty description still ends in
    // a refusal below, never in "Password changed".
    Password_Change outcome = Password_Change::Not_Proved;
    QString failure;
    try {
        // The employee whose old password was checked; the code in the box
        // is that employee unless nothing was looked up. The change proves
        // the old password again, row by row, and writes no other row.
        const QString code = loaded_.isEmpty() ? Txt_No->text() : loaded_;
        // The new password is trimmed exactly as Validate_New_Password trimmed it, so the text
        // that was checked is the text handed over.
        outcome = orv::security::Change_Proved_Password(App_Conn(), code, Txt_Old_PAssword->text(),
                                                        Txt_Password->text().trimmed());
    } catch (const orv::db::DbError& e) {
        // Only the text is kept here; the Refusal is thrown after the try block has been left.
        failure = e.Description;
    }
    // Reported once the transaction is over.
    if (!failure.isEmpty()) throw orv::db::Refusal(failure, vbCritical);
    if (outcome == Password_Change::No_Employee) throw orv::db::Refusal(QStringLiteral("Employee code doesnot exist"), vbOKOnly);
    if (outcome == Password_Change::Not_Proved) throw orv::db::Refusal(QStringLiteral("Invalid old password"), vbOKOnly + vbCritical);
    MsgBox(QStringLiteral("Password changed"), vbOKOnly);
    Clear_Entries();
}

void Change_Password::Clear_Entries() {
    Txt_Old_PAssword->clear();
    Txt_Password->clear();
    // A read-only code stays in its box, but loaded_ is emptied all the same, so another change in
    // this form needs the look-up to run again first.
    if (!Txt_No->isReadOnly()) Txt_No->clear();
    Label3->clear();
    loaded_.clear();
    // Opened by an expired login: the change is done, back to the login.
    if (Is_Modal()) Unload();
}
