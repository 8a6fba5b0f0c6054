#include "parties/forms/Mst_Related_Party.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "parties/forms/Party_Fields.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Mst_Related_Party::Mst_Related_Party() {
    setWindowTitle(QStringLiteral("Define Related Party"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);

    Form_Rows rows(this);
    const Pick_Row code = rows.Pick("txt_party_code", "Cmd_type", QStringLiteral("Party Code"), {.max = 6});
    txt_party_code = code.box;
    Cmd_type = code.button;
    txt_party_name = rows.Text("txt_party_name", QStringLiteral("Name"), {.max = 100});
    txt_party_name->setMinimumWidth(360);
    outer->addLayout(rows.Layout());

    Button_Strip strip(this, *outer);
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { cmd_save_Click(); });
    cmd_clear = strip.Add("cmd_clear", "CLEAR", QStringLiteral("Clear"), [this] { cmd_clear_Click(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmd_save->setShortcut(QKeySequence(QStringLiteral("Alt+S")));
    cmd_clear->setShortcut(QKeySequence(QStringLiteral("Alt+E")));
    cmd_close->setShortcut(QKeySequence(QStringLiteral("Alt+C")));

    setTabOrder(txt_party_code, Cmd_type);
    setTabOrder(Cmd_type, txt_party_name);
    txt_party_code->installEventFilter(this);
    On_Validate(txt_party_code, [this](bool&) {
        if (txt_party_code->text() != codeOnEntry_) Load_Related_Party();
    });
    On(Cmd_type, &QPushButton::clicked, this, [this] { Cmd_type_Click(); });
}

void Mst_Related_Party::Form_Load() {
    Center_Form(*this);
    viewOnly_ = g_ViewOnly == -1;
    existing_ = false;
    stamps_->Show_New();
    cmd_save->setEnabled(!viewOnly_);
}

bool Mst_Related_Party::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_party_code && event->type() == QEvent::FocusIn) codeOnEntry_ = txt_party_code->text();
    return Form::eventFilter(watched, event);
}

void Mst_Related_Party::Load_Related_Party() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT RP_NAME, RP_ENTERED_BY, RP_ENTERED_DATE, RP_UPDATED_BY, RP_UPDATED_DATE "
                           "FROM ZB_RELATED_PARTY WHERE RP_CODE = ?"),
            {txt_party_code->text()});
    if (rs.RecordCount() == 0) {
        existing_ = false;
        txt_party_name->clear();
        stamps_->Show_New();
        return;
    }
    existing_ = true;
    txt_party_name->setText(rs[QStringLiteral("RP_NAME")].Str());
    stamps_->Show_Row(rs, QStringLiteral("RP_"));
}

void Mst_Related_Party::Cmd_type_Click() {
    if (orv::parties::Pick_Related_Party(txt_party_code, txt_party_name)) {
        Load_Related_Party();
        codeOnEntry_ = txt_party_code->text();
    }
}

bool Mst_Related_Party::Validate_Related_Party() {
    if (txt_party_code->text().isEmpty()) {
        MsgBox(QStringLiteral("Enter Party Code"), vbCritical);
        Try_Set_Focus(txt_party_code);
        return false;
    }
    if (txt_party_name->text().isEmpty()) {
        MsgBox(QStringLiteral("Enter Party Name"), vbCritical);
        Try_Set_Focus(txt_party_name);
        return false;
    }
    return true;
}

void Mst_Related_Party::cmd_save_Click() {
    if (viewOnly_ || !Validate_Related_Party()) return;
    const QString code = txt_party_code->text();
    const QString name = txt_party_name->text().trimmed();
    const auto failure = orv::parties::Save_In_Transaction([&](orv::db::Connection& c, const QDateTime& now) {
        if (!existing_) {
            c.Execute(QStringLiteral("INSERT INTO ZB_RELATED_PARTY (RP_CODE, RP_NAME, RP_ENTERED_BY, RP_ENTERED_DATE) "
                                     "VALUES (?, ?, ?, ?)"),
                      {code, name, g_UserShortName, now});
        } else if (c.Execute(QStringLiteral("UPDATE ZB_RELATED_PARTY SET RP_NAME = ?, RP_UPDATED_BY = ?, "
                                            "RP_UPDATED_DATE = ? WHERE RP_CODE = ?"),
                             {name, g_UserShortName, now, code}) != 1) {
            throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Related party %1 is no longer on file").arg(code));
        }
    });
    if (failure) {
        stamps_->Clear_Update();
        MsgBox(QStringLiteral("Error : ") + *failure);
        return;
    }
    if (existing_) stamps_->Show_Updated();
    MsgBox(QStringLiteral("Record Saved"), vbInformation);
    cmd_save->setEnabled(false);
}

void Mst_Related_Party::cmd_clear_Click() {
    Clear_Text_Boxes(*this);
    existing_ = false;
    codeOnEntry_.clear();
    cmd_save->setEnabled(!viewOnly_);
    stamps_->Show_New();
}
