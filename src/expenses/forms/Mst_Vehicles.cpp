/*
 * Builds the vehicle entry screen, which reads and writes one ZB_FIN_VEHICLES row at a time, found
 * by its code in any letter case. Leaving the code box with a changed code, or picking one from
 * the list, runs Load_Vehicle, which fills the controls through fields_; the same field set later
 * fills the row that Write stores. Saving goes through save_, which is given Check to refuse
 * incomplete input and Write to insert or update. Company, employee and location boxes show a name
 * while their Tag holds the code, so the Tag is what gets stored.
 */
#include "expenses/forms/Mst_Vehicles.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The SM_RECTYPE value under which ZB_SUNDRYMST keeps locations. The name lookup and the location
// list both bind it, so they read the same set.
constexpr int Location_Type = 6;
}

Mst_Vehicles::Mst_Vehicles() {
    setWindowTitle(QStringLiteral("Vehicle Information"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);

    Form_Rows rows(this);
    const Pick_Row code = rows.Pick("Txt_Code", "Cmd_Code", QStringLiteral("Vehicle Code"), {.max = 10});
    Txt_Code = code.box;
    Cmd_Code = code.button;
    Txt_Desc = Named(new QPlainTextEdit(this), "Txt_Desc");
    Txt_Desc->setMaximumHeight(60);
    // Tab moves on to the next control instead of being typed into the description.
    Txt_Desc->setTabChangesFocus(true);
    rows.Add(Txt_Desc, QStringLiteral("Description"));
    // The description holds no more than its column.
    connect(Txt_Desc, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = Txt_Desc->toPlainText();
        // A width of exactly 60 is left alone; 61 is cut back to 60. The check and the cut must
        // use the same limit.
        if (orv::db::Text_Width(text) <= 60) return;
        // Replacing the text would emit textChanged again and re-enter this handler, so the box's
        // signals are held until the lambda ends.
        QSignalBlocker block(Txt_Desc);
        Txt_Desc->setPlainText(orv::db::Text_Head(text, 60));
        // setPlainText puts the cursor at the start; moving it to the end lets typing go on where
        // it was cut.
        Txt_Desc->moveCursor(QTextCursor::End);
    });
    txt_colour = rows.Text("txt_colour", QStringLiteral("Colour"), {.max = 50});
    dtp_mfg_date = rows.Date("dtp_mfg_date", QStringLiteral("Date of Manufacturing"), true);
    const Pick_Row emp = rows.Pick("txt_emp", "cmd_emp", QStringLiteral("Employee"));
    txt_emp = emp.box;
    cmd_emp = emp.button;
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    const Pick_Row loc = rows.Pick("txt_location", "cmd_location", QStringLiteral("Location"), {.readOnly = true});
    txt_location = loc.box;
    cmd_location = loc.button;
    Chk_active = rows.Check("Chk_active", QStringLiteral("Active"));
    outer->addLayout(rows.Layout());

    // The boxes that pick keep their code in the Tag and show its name.
    const auto tagCode = [](QLineEdit* box) {
        // An empty Tag becomes a null value, not an empty string. The box pointer is captured by
        // value because the returned function outlives this constructor.
        return [box] { const QString t = Tag(box); return t.isEmpty() ? QVariant() : QVariant(t); };
    };
    // In each Add, the first function shows a column's value and the second gives the value to
    // store. VH_LOCATION sets only the Tag and loc only the text, so both are needed to show a
    // location. The loc entry has no second function because it is the joined description, not a
    // column of the vehicle table.
    fields_.Text(Txt_Desc, QStringLiteral("VH_DESC"))
        .Text(txt_colour, QStringLiteral("VH_COLOUR"))
        .Add({QStringLiteral("VH_MFG_DATE"),
              [this](const orv::db::Field& f) {
                  const QDate d = f.Date();
                  if (d.isValid()) dtp_mfg_date->Set_Value(d);
                  else dtp_mfg_date->Set_Value(QDate());
              },
              [this] { return dtp_mfg_date->Has_Value() ? QVariant(dtp_mfg_date->Value()) : QVariant(); },
              {}})
        .Add({QStringLiteral("VH_EMP_CODE"),
              [this](const orv::db::Field& f) {
                  Set_Tag(txt_emp, f.Str());
                  txt_emp->setText(f.Str().isEmpty() ? QString() : Get_Employee_Name(f.Str()));
              },
              tagCode(txt_emp), {}})
        .Add({QStringLiteral("VH_COMPANY"),
              [this](const orv::db::Field& f) {
                  // The company code is text in the Tag but an integer in the row. An empty Tag is
                  // stored as null, since converting it would give company 0.
                  Set_Tag(Txt_Comp, f.Str());
                  Txt_Comp->setText(f.Str().isEmpty() ? QString() : Get_Company_Name(f.Int()));
              },
              [this] { return Tag(Txt_Comp).isEmpty() ? QVariant() : QVariant(Tag(Txt_Comp).toInt()); }, {}})
        .Add({QStringLiteral("VH_LOCATION"),
              [this](const orv::db::Field& f) { Set_Tag(txt_location, f.Str()); },
              tagCode(txt_location), {}})
        .Add({QStringLiteral("loc"), [this](const orv::db::Field& f) { txt_location->setText(f.Str()); }, {}, {}})
        .Check(Chk_active, QStringLiteral("VH_ACTIVE_YN"), true);

    buttons_ = Add_Master_Buttons(
        this, *outer, [this] { Cmd_Clear_Click(); }, [this] { save_.Run(); }, [this] { Unload(); });
    buttons_.Cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    save_.button = buttons_.Cmd_Save;
    save_.check = [this] { Check(); };
    // The result is kept in updated_ because the saved step below runs apart from the write and
    // needs to know which kind it was.
    save_.write = [this](orv::db::Connection& c) { updated_ = Write(c); };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        if (updated_) stamps_->Show_Updated();
    };
    // Pairs with save_.Allow(true) in Cmd_Clear_Click, which makes saving available for the next
    // vehicle.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Vehicle Information Saved.");
    On(Cmd_Code, &QPushButton::clicked, this, [this] { Cmd_Code_Click(); });
    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(cmd_emp, &QPushButton::clicked, this, [this] { cmd_emp_Click(); });
    On(cmd_location, &QPushButton::clicked, this, [this] { cmd_location_Click(); });
    On_Validate(Txt_Code, [this](bool&) {
        // An unchanged code must not reload, as that would overwrite details edited since the last
        // lookup. With lastCode_ at "AB1", leaving the box on "AB1" does nothing, while "AB2" is
        // looked up.
        if (Txt_Code->text() != lastCode_ && !Txt_Code->text().isEmpty()) Load_Vehicle();
    });
}

void Mst_Vehicles::Form_Load() {
    Center_Form(*this);
    // Fixed once: a later menu choice does not change an open form's mode.
    viewOnly_ = g_ViewOnly == -1;
    dtp_mfg_date->Set_Value(orv::session::Business_Day());
    // This leaves the picker without a value, so a date has to be entered before Check lets a save
    // through.
    dtp_mfg_date->Set_Value(QDate());
    Show_New_Stamps();
    Chk_active->setChecked(true);
    save_.View_Only(viewOnly_);
}

void Mst_Vehicles::Show_New_Stamps() {
    stamps_->Show_New();
}

// Fills the form from the stored row, or prepares it for a new vehicle when there is none. The
// LEFT JOIN keeps a vehicle whose location has no ZB_SUNDRYMST row; an inner join would make it
// look new.
void Mst_Vehicles::Load_Vehicle() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT v.*, s.SM_DESC AS loc FROM ZB_FIN_VEHICLES v "
                           "LEFT JOIN ZB_SUNDRYMST s ON s.SM_RECTYPE = ? AND s.SM_CODE = v.VH_LOCATION "
                           "WHERE UPPER(v.VH_CODE) = UPPER(?)"),
            {Location_Type, Txt_Code->text().trimmed()});
    // Set before the result is examined, so a code with no row also counts as looked up and is not
    // queried again when the box is left.
    lastCode_ = Txt_Code->text();
    if (rs.RecordCount() == 0) {
        // A new vehicle: the details on the form may start it.
        Show_New_Stamps();
        Chk_active->setChecked(true);
        return;
    }
    fields_.Load(rs);
    stamps_->Show_Row(rs, QStringLiteral("VH_"));
}

void Mst_Vehicles::Cmd_Code_Click() {
    const auto pick = Pick_Into(Txt_Code,
                                QStringLiteral("SELECT VH_CODE, VH_DESC FROM ZB_FIN_VEHICLES ORDER BY VH_DESC"), {},
                                QStringLiteral("Select Vehicle"), 1, 1, 2);
    // A cancelled pick also forgets the last lookup, so typing the same code again loads it
    // afresh.
    if (!pick.Chosen()) {
        Txt_Code->clear();
        Txt_Desc->clear();
        lastCode_.clear();
        return;
    }
    Txt_Desc->setPlainText(pick.Get_Column(2));
    Load_Vehicle();
}

void Mst_Vehicles::Cmd_Comp_Click() {
    Pick_Company(Txt_Comp);
}

void Mst_Vehicles::cmd_emp_Click() {
    // The list is limited to one company, so the company must be known first. Text already in the
    // employee box narrows the list to names containing it.
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    Pick_Into(txt_emp,
              QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, CP_NAME AS Company, "
                             "EM_COMPANY AS Companyid, EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST, ZB_COMPANYMST "
                             "WHERE EM_COMPANY = CP_COMPANYID AND EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? "
                             "AND UPPER(EM_NAME) LIKE ? ESCAPE '!' ORDER BY EM_EMP_CODE"),
              {Tag(Txt_Comp).toInt(), Like_Contains(txt_emp->text().toUpper())},
              QStringLiteral("Select Employee"), 1, 2, 3);
}

void Mst_Vehicles::cmd_location_Click() {
    Pick_Into(txt_location,
              QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                             "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {Location_Type}, QStringLiteral("Select Location"));
}

// Each rule throws, so the user is told of the first failure only. The company is tested by its
// Tag, the value that is stored. Employee and location are not checked and may be saved as null.
void Mst_Vehicles::Check() {
    using orv::db::Refusal;
    if (Txt_Code->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Vehicle Code cannot be blank")).Focus(Txt_Code);
    if (Txt_Desc->toPlainText().trimmed().isEmpty())
        throw Refusal(QStringLiteral("Description cannot be blank")).Focus(Txt_Desc);
    if (txt_colour->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Colour of Vehicle"));
    if (!dtp_mfg_date->Has_Value()) throw Refusal(QStringLiteral("Enter Date of Mfg."));
    if (Tag(Txt_Comp).isEmpty()) throw Refusal(QStringLiteral("Select Company"));
}

// The code is trimmed and upper-cased for the lookup, the update and the insert, so " ab1" and
// "AB1" reach the same row.
bool Mst_Vehicles::Write(orv::db::Connection& c) {
    const QString code = Txt_Code->text().trimmed();
    // Insert or update is decided here, from what is stored now: a vehicle
    // another user added meanwhile under this code is updated, never added
    // twice.
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT VH_CODE FROM ZB_FIN_VEHICLES WHERE UPPER(VH_CODE) = ?") + c.ForUpdate(),
            {code.toUpper()});
    orv::db::Row r(QStringLiteral("ZB_FIN_VEHICLES"));
    fields_.Fill(r);
    if (rs.RecordCount() > 0) {
        // An update sets neither the code nor the entered-by stamps, so those keep their first
        // values.
        r.Set({{"VH_UPDATED_BY", g_UserShortName}, {"VH_UPDATED_DATE", c.ServerNow()}});
        r.Update(c, QStringLiteral("UPPER(VH_CODE) = ?"), {code.toUpper()},
                 QStringLiteral("Vehicle %1 is no longer there").arg(code));
        return true;
    }
    r.Set({{"VH_CODE", code.toUpper()}, {"VH_ENTERED_BY", g_UserShortName}, {"VH_ENTERED_DATE", c.ServerNow()}});
    r.Insert(c);
    return false;
}

void Mst_Vehicles::Cmd_Clear_Click() {
    // The date of manufacture stays: the next vehicle often shares it.
    const QDate keep = dtp_mfg_date->Value();
    Clear_Text_Boxes(*this);
    dtp_mfg_date->Set_Value(keep);
    // Without this, typing the code just cleared would count as unchanged and its details would
    // not load.
    lastCode_.clear();
    save_.Allow(true);
    Show_New_Stamps();
    Chk_active->setChecked(true);
}
