/*
 * Shows one row of ZB_RELATED_PARTY in two boxes and writes it back as an insert or an update. The
 * constructor ties the controls to their handlers, and a changed code or a pick from the list
 * leads to Load_Related_Party, which sets mode_ by whether a row was found. Save_Flow then runs
 * the steps given in Declare_Save, and Write chooses its statement by mode_. So mode_ has to
 * belong to the code in the box whenever Save can run.
 */
#include "parties/forms/Mst_Related_Party.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "parties/forms/Party_Fields.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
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
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    cmd_clear = strip.Add("cmd_clear", "CLEAR", QStringLiteral("Clear"), [this] { cmd_clear_Click(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmd_save->setShortcut(QKeySequence(QStringLiteral("Alt+S")));
    cmd_clear->setShortcut(QKeySequence(QStringLiteral("Alt+E")));
    cmd_close->setShortcut(QKeySequence(QStringLiteral("Alt+C")));

    setTabOrder(txt_party_code, Cmd_type);
    setTabOrder(Cmd_type, txt_party_name);
    txt_party_code->installEventFilter(this);
    // Loading only on a changed code protects a name edited but not yet saved: stepping into the
    // code box and out again would otherwise put the stored name back over it.
    On_Validate(txt_party_code, [this](bool&) {
        if (txt_party_code->text() != codeOnEntry_) Load_Related_Party();
    });
    On(Cmd_type, &QPushButton::clicked, this, [this] { Cmd_type_Click(); });
    Declare_Save();
}

void Mst_Related_Party::Form_Load() {
    Center_Form(*this);
    // The flag goes into save_ first, because mode_ just below, and again at each load and clear,
    // is derived from Is_View_Only.
    save_.View_Only(g_ViewOnly == -1);
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
    stamps_->Show_New();
}

bool Mst_Related_Party::eventFilter(QObject* watched, QEvent* event) {
    // The text is taken as the focus arrives, before the user can type, which gives the validation
    // above something to compare with. The event still goes on to the base filter.
    if (watched == txt_party_code && event->type() == QEvent::FocusIn) codeOnEntry_ = txt_party_code->text();
    return Form::eventFilter(watched, event);
}

void Mst_Related_Party::Load_Related_Party() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT RP_NAME, RP_ENTERED_BY, RP_ENTERED_DATE, RP_UPDATED_BY, RP_UPDATED_DATE "
                           "FROM ZB_RELATED_PARTY WHERE RP_CODE = ?"),
            {txt_party_code->text()});
    // An unknown code is no error but a new party. The name is emptied so that the one of a party
    // loaded before is not inserted under the new code.
    if (rs.RecordCount() == 0) {
        mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
        txt_party_name->clear();
        stamps_->Show_New();
        return;
    }
    if (!save_.Is_View_Only()) mode_ = Record_Mode::Edit;
    txt_party_name->setText(rs[QStringLiteral("RP_NAME")].Str());
    stamps_->Show_Row(rs, QStringLiteral("RP_"));
}

void Mst_Related_Party::Cmd_type_Click() {
    if (orv::parties::Pick_Related_Party(txt_party_code, txt_party_name)) {
        Load_Related_Party();
        // The picked party is loaded already, so its code becomes the remembered one, and a
        // validation without a fresh focus-in finds no change.
        codeOnEntry_ = txt_party_code->text();
    }
}

void Mst_Related_Party::Declare_Save() {
    save_.button = cmd_save;
    save_.check = [this] {
        using orv::db::Refusal;
        if (txt_party_code->text().isEmpty()) throw Refusal(QStringLiteral("Enter Party Code"), vbCritical).Focus(txt_party_code);
        if (txt_party_name->text().isEmpty()) throw Refusal(QStringLiteral("Enter Party Name"), vbCritical).Focus(txt_party_name);
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.saved = [this] {
        if (mode_ == Record_Mode::Edit) stamps_->Show_Updated();
    };
    // Write leaves mode_ alone, so after an insert it is still New and a second run would insert
    // the same code again. Keeping Save disabled until Clear prevents that.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Record Saved");
}

void Mst_Related_Party::Write(orv::db::Connection& c) {
    const QString code = txt_party_code->text();
    const QString name = txt_party_name->text().trimmed();
    const QDateTime now = c.ServerNow();
    if (mode_ != Record_Mode::Edit) {
        orv::db::Row(QStringLiteral("ZB_RELATED_PARTY"))
            .Set({{"RP_CODE", code}, {"RP_NAME", name}, {"RP_ENTERED_BY", g_UserShortName}, {"RP_ENTERED_DATE", now}})
            .Insert(c);
    } else if (orv::db::Row(QStringLiteral("ZB_RELATED_PARTY"))
                   .Set({{"RP_NAME", name}, {"RP_UPDATED_BY", g_UserShortName}, {"RP_UPDATED_DATE", now}})
                   .Update_Any(c, QStringLiteral("RP_CODE = ?"), {code}) != 1) {
        // The update reports how many rows it changed. A party deleted since it was loaded gives
        // 0, and the throw turns that into a failed save instead of a silent one.
        throw orv::db::Refusal(QStringLiteral("Error : Related party %1 is no longer on file").arg(code));
    }
}

void Mst_Related_Party::cmd_clear_Click() {
    Clear_Text_Boxes(*this);
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
    codeOnEntry_.clear();
    save_.Allow(true);
    stamps_->Show_New();
}
