/*
 * Creates and amends one narration at a time, and two tags decide which of the two a save does.
 * The form's own tag is "U" while an existing row is loaded and empty for a new one, and the title
 * box's tag holds that row's SN_ID. Loading by typed title or from the list sets both, Clear
 * empties the form's tag, and Write reads them to choose between update and insert. The title last
 * seen in the box is kept too, so that leaving it looks up only a title that has changed.
 */
#include "documents/forms/Mst_Std_Narration.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
constexpr int Max_Narration = 1000;
}

Mst_Std_Narration::Mst_Std_Narration() {
    setWindowTitle(QStringLiteral("Standard Narrations"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row title = rows.Pick("Txt_Title", "Cmd_Title", QStringLiteral("Title"), {.max = 40});
    Txt_Title = title.box;
    Cmd_Title = title.button;
    Txt_Narration = new QPlainTextEdit(this);
    Txt_Narration->setObjectName(QStringLiteral("Txt_Narration"));
    rows.Add(Txt_Narration, QStringLiteral("Narration"));
    outer->addLayout(rows.Layout());
    stamps_ = new Stamp_Box(*this, *outer);
    // Each column once: the loaded record, the save's row and Clear come from here.
    fields_.Text(Txt_Title, QStringLiteral("SN_TITLE")).Text(Txt_Narration, QStringLiteral("SN_NARRATION"));

    Button_Strip strip(this, *outer);
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // Needs cmd_Save to exist already, because the save flow is handed that button.
    Declare_Save();

    On(Cmd_Title, &QPushButton::clicked, this, [this] { Cmd_Title_Click(); });
    // The narration holds at most 1000 characters, over several lines.
    connect(Txt_Narration, &QPlainTextEdit::textChanged, this, [this] {
        // A paste that brings the text to 1,050 characters keeps the first 1,000. Signals are
        // blocked while the text is replaced, or the replacement would enter this handler again,
        // and the cursor goes to the end because setPlainText puts it back at the start.
        const QString text = Txt_Narration->toPlainText();
        if (text.size() > Max_Narration) {
            QSignalBlocker block(Txt_Narration);
            Txt_Narration->setPlainText(text.left(Max_Narration));
            Txt_Narration->moveCursor(QTextCursor::End);
        }
    });
    Txt_Title->installEventFilter(this);
    On_Validate(Txt_Title, [this](bool&) {
        if (Txt_Title->text() != title_on_focus_ && !Txt_Title->text().isEmpty()) Load_Narration_By_Title();
        title_on_focus_ = Txt_Title->text();
    });
}

void Mst_Std_Narration::Form_Load() {
    // Fixed here, once: the menu's later choices do not reach an open form.
    save_.View_Only(g_ViewOnly == -1);
    Center_Form(*this);
    Cmd_Clear_Click();
}

// Notes the title as the user enters the box. Coming back from another window or a popup menu does
// not count as entering: if "Rent" was changed to "Salary" before the switch, the remembered
// "Rent" must survive, or leaving the box would see no change and skip the lookup.
bool Mst_Std_Narration::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Txt_Title && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) title_on_focus_ = Txt_Title->text();
    }
    return Form::eventFilter(watched, event);
}

// Matches without regard to case or outer spaces in what was typed, so " rent " finds "Rent".
// Where several rows share a title, the lowest SN_ID is the one loaded. With no match the form's
// tag is emptied and the typed title stays, ready to be saved as a new narration.
void Mst_Std_Narration::Load_Narration_By_Title() {
    const QString typed = Txt_Title->text();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SN_ID, SN_NARRATION FROM ZB_STD_NARRATIONS WHERE UPPER(SN_TITLE) = ? ORDER BY SN_ID"),
            {typed.trimmed().toUpper()});
    Clear_Text_Boxes(*this);
    Txt_Title->setText(typed);
    if (rs.RecordCount() == 0) {
        Set_Tag(this, QString());
        return;
    }
    Set_Tag(Txt_Title, rs[QStringLiteral("SN_ID")].Str());
    Txt_Narration->setPlainText(rs[QStringLiteral("SN_NARRATION")].Str());
    Set_Tag(this, QStringLiteral("U"));
}

void Mst_Std_Narration::Cmd_Title_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SN_TITLE, SN_ID FROM ZB_STD_NARRATIONS ORDER BY SN_TITLE"), {}, App_Conn(), 1,
                  QStringLiteral("Select Title"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // The row is read only if one was chosen; a cancelled list and a row that has gone both leave
    // a blank form for a new narration.
    if (!pick.Chosen() || !Load_Narration(pick.Get_Column_2().toLongLong())) {
        Clear_Text_Boxes(*this);
        fields_.Clear();
        stamps_->Show_New();
        Set_Tag(this, QString());
    }
    // Without this, leaving the title box would look the title up again and, among rows with the
    // same title, could replace the chosen one with the lowest id.
    title_on_focus_ = Txt_Title->text();
}

// The narration chosen, read by its id; false when it is not there.
bool Mst_Std_Narration::Load_Narration(qint64 id) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_STD_NARRATIONS WHERE SN_ID = ?"), {id});
    if (rs.RecordCount() == 0) return false;
    fields_.Load(rs);
    Set_Tag(Txt_Title, rs[QStringLiteral("SN_ID")].Str());
    stamps_->Show_Row(rs, QStringLiteral("SN_"));
    Set_Tag(this, QStringLiteral("U"));
    return true;
}

void Mst_Std_Narration::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    fields_.Clear();
    // Allows Save again, which a successful save has switched off.
    save_.Allow(true);
    Set_Tag(this, QString());
    stamps_->Show_New();
    title_on_focus_.clear();
}

void Mst_Std_Narration::Declare_Save() {
    save_.button = cmd_Save;
    save_.question = QStringLiteral("Are you sure ? ");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.confirmedCheck = [this] {
        using orv::db::Refusal;
        if (Txt_Title->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Title cannot be blank"), vbInformation).Focus(Txt_Title);
        if (Txt_Narration->toPlainText().trimmed().isEmpty())
            throw Refusal(QStringLiteral("Narration cannot be blank"), vbInformation).Focus(Txt_Narration);
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        // An insert leaves the form's tag empty, so the update stamp is shown only after an
        // amendment.
        if (Tag(this) == QLatin1String("U")) stamps_->Show_Updated();
    };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Narration Saved.");
}

void Mst_Std_Narration::Write(orv::db::Connection& c) {
    const QDateTime now = c.ServerNow();
    orv::db::Row r(QStringLiteral("ZB_STD_NARRATIONS"));
    fields_.Fill(r);
    if (Tag(this) == QLatin1String("U")) {
        r.Set({{"SN_UPDATED_BY", g_UserShortName}, {"SN_UPDATED_DATE", now}});
        // The key is the id in the title box's tag, not the title, so the title itself can be
        // amended.
        r.Update(c, QStringLiteral("SN_ID = ?"), {Tag(Txt_Title).toLongLong()},
                 QStringLiteral("The narration is no longer there"));
    } else {
        // The new id is the highest plus one, read under the table's write
        // lock so that two users saving at once cannot take the same one.
        c.LockTableForWrite(QStringLiteral("ZB_STD_NARRATIONS"));
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT COALESCE(MAX(SN_ID), 0) + 1 AS NEXT_ID FROM ZB_STD_NARRATIONS"));
        // An empty table gives 0 + 1 = 1, and a highest id of 41 gives 42.
        const qint64 id = rs[QStringLiteral("NEXT_ID")].Lng();
        r.Set({{"SN_ID", id}, {"SN_ENTERED_BY", g_UserShortName}, {"SN_ENTERED_DATE", now}}).Insert(c);
        Set_Tag(Txt_Title, QString::number(id));
    }
}
