/*
 * Keeps the master record of one depositor at a time. Cmd_Code_Click clears the form and writes
 * the picked code into the hidden Txt_Code, by which Load_Depositor fetches the row. mode_ then
 * decides what a save does: Write updates that row in Edit mode and otherwise inserts one under a
 * new number. savedCode_ carries the code from Write to the saved step, which shows a new one in
 * the form.
 */
#include "parties/forms/Mst_Depositors.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "parties/core/Party_Rules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Mst_Depositors::Mst_Depositors() {
    setWindowTitle(QStringLiteral("Loan Depositor"));
    auto* outer = new QVBoxLayout(this);
    auto* stampsBox = new QVBoxLayout;
    stamps_ = new Stamp_Box(*this, *stampsBox);

    Form_Rows rows(this);
    const Pick_Row name = rows.Pick("Txt_Name", "Cmd_Code", QStringLiteral(" Name"), {.max = 75});
    Txt_Name = name.box;
    Txt_Code = Named(new QLineEdit(this), "Txt_Code");
    Txt_Code->hide();
    Txt_Source = rows.Text("Txt_Source", QStringLiteral("Source"), {.max = 23});
    const Pick_Row parent = rows.Pick("txt_parent", "cmd_parent", QStringLiteral("Parent Depositor"),
                                      {.readOnly = true, .noFocus = true});
    txt_parent = parent.box;
    party_.Add_Rows(this, rows, QStringLiteral("Select State"));
    Txt_Pan = rows.Text("Txt_Pan", QStringLiteral("IT PAN"), {.max = 40});
    // The stamps beside the first rows rather than above them: the window
    // then fits a laptop's screen.
    rows.Layout()->addLayout(stampsBox, 0, 3, 3, 1, Qt::AlignTop | Qt::AlignRight);
    outer->addLayout(rows.Layout());
    party_.Add_Tax_Frame(this, *outer);

    Button_Strip strip(this, *outer);
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Must follow the line that creates cmd_save: Declare_Save copies that pointer, which is null
    // until then.
    Declare_Save();
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Depositor_Form(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(name.button, &QPushButton::clicked, this, [this] { Cmd_Code_Click(); });
    // Only depositors that are their own parent are offered: one with code 3 and parent 3 is
    // listed, one with code 7 and parent 3 is not.
    On(parent.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_parent,
                  QStringLiteral("SELECT DE_CODE Code, DE_SHORTNAME Name FROM ZB_DEPOSITORS WHERE DE_CODE = DE_PARENT_CODE"),
                  {}, QStringLiteral("Select Depositors"));
    });
}

void Mst_Depositors::Form_Load() {
    Center_Form(*this);
    // Set before the form is cleared, because Clear_Depositor_Form chooses View or New mode from
    // it.
    save_.View_Only(g_ViewOnly == -1);
    Clear_Depositor_Form();
}

void Mst_Depositors::Clear_Depositor_Form() {
    Clear_Text_Boxes(*this);
    party_.Clear();
    stamps_->Show_New();
    save_.Allow(true);
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
}

// The form is cleared before the list opens, so a search given up leaves an empty form for a new
// depositor and not the earlier record.
void Mst_Depositors::Cmd_Code_Click() {
    Clear_Depositor_Form();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DE_CODE Code, DE_SHORTNAME Name, DE_SOURCE Source FROM ZB_DEPOSITORS"), {},
                  App_Conn(), 3, QStringLiteral("Select Depositors"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    Txt_Code->setText(pick.Get_Column_1());
    Txt_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    if (pick.Chosen()) Load_Depositor();
}

// The left join keeps a depositor whose tax code is empty or no longer on file; only the tax
// description is then missing. The row itself may be gone by the time it is fetched: mode_ is then
// New, or View in a view-only form.
void Mst_Depositors::Load_Depositor() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT D.*, X.XM_TAXDESC FROM ZB_DEPOSITORS D LEFT JOIN ZB_TAXMST X "
                           "ON X.XM_TAXCODE = D.DE_TAXCODE AND X.XM_TAXTYPE = 'D' WHERE D.DE_CODE = ?"),
            {Txt_Code->text()});
    if (rs.RecordCount() == 0) {
        stamps_->Show_New();
        mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
        return;
    }
    Txt_Name->setText(rs[QStringLiteral("DE_SHORTNAME")].Str());
    Txt_Source->setText(rs[QStringLiteral("DE_SOURCE")].Str());
    party_.Show_Row(rs, QStringLiteral("DE_"), QStringLiteral("ADD"));
    Txt_Pan->setText(rs[QStringLiteral("DE_IT_PAN")].Str());
    // The parent's full name (a pick shows its short name).
    const QString parent = rs[QStringLiteral("DE_PARENT_CODE")].Str();
    // The box shows a name while its tag holds the code. Write saves the tag, so the two must be
    // set together.
    Set_Tag(txt_parent, parent);
    txt_parent->setText(Get_Party_Name(QStringLiteral("D"), parent));
    stamps_->Show_Row(rs, QStringLiteral("DE_"));
    if (!save_.Is_View_Only()) mode_ = Record_Mode::Edit;
}

int Mst_Depositors::get_new_party_code() { return orv::parties::Next_Depositor_Code(App_Conn()); }

void Mst_Depositors::Declare_Save() {
    save_.button = cmd_save;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.saved = [this] {
        if (mode_ == Record_Mode::Edit) {
            stamps_->Show_Updated();
            save_.message = QStringLiteral("Depositor updated.");
        } else {
            Txt_Code->setText(savedCode_);
            save_.message = QStringLiteral("Depositor Saved.");
        }
    };
    // After an insert mode_ is still New, so a second run would add the same depositor again under
    // another number; hence the save closes after a success.
    save_.disableAfterSave = true;
}

void Mst_Depositors::Write(orv::db::Connection& c) {
    const QDateTime now = c.ServerNow();
    QString code;
    if (mode_ == Record_Mode::Edit) {
        code = Txt_Code->text();
    } else {
        // Taken while no one else can add a depositor.
        c.LockTableForWrite(QStringLiteral("ZB_DEPOSITORS"));
        code = QString::number(get_new_party_code());
    }
    const QString shortName = Txt_Name->text().trimmed();
    const QString source = Txt_Source->text().trimmed();
    orv::db::Row r(QStringLiteral("ZB_DEPOSITORS"));
    // Alpha with source Agency gives the full name Alpha(Agency). With no parent picked the
    // depositor becomes its own parent, which puts it in the parent list; this needs its code, so
    // the number is settled above.
    r.Set({{"DE_SHORTNAME", shortName}, {"DE_SOURCE", source},
           {"DE_NAME", shortName + QLatin1Char('(') + source + QLatin1Char(')')}, {"DE_IT_PAN", Txt_Pan->text().trimmed()},
           {"DE_PARENT_CODE", Tag(txt_parent).isEmpty() ? code : Tag(txt_parent)}});
    // The prefixes must be those Load_Depositor gives Show_Row, or fields would be saved to other
    // columns than they are read from.
    party_.Fill(r, QStringLiteral("DE_"), QStringLiteral("ADD"));
    if (mode_ == Record_Mode::Edit) {
        // An update leaves out the entry stamps, so they still tell who first entered the
        // depositor and when.
        r.Set({{"DE_UPDATED_BY", g_UserShortName}, {"DE_UPDATED_DATE", now}});
        r.Update(c, QStringLiteral("DE_CODE = ?"), {code}, QStringLiteral("Depositor %1 is no longer on file").arg(code));
    } else {
        r.Set({{"DE_ENTERED_BY", g_UserShortName}, {"DE_ENTERED_DATE", now}, {"DE_CODE", code}}).Insert(c);
    }
    savedCode_ = code;
}
