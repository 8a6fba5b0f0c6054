/*
 * Finds, shows and saves the parties of the other-party master, with mode_ choosing between update
 * and insert. The code travels in the hidden Txt_Code: Cmd_Code_Click puts it there, Populate
 * reads the row by it, and Write takes it as the key of the update. After a write the saved step
 * copies savedCode_ back into the box. The type box shows a description while the code to be
 * stored sits in its tag.
 */
#include "parties/forms/Mst_Other_Parties.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "parties/core/Party_Rules.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Mst_Other_Parties::Mst_Other_Parties() {
    setWindowTitle(QStringLiteral("Enter Other Parties"));
    auto* outer = new QVBoxLayout(this);
    auto* stampsBox = new QVBoxLayout;
    stamps_ = new Stamp_Box(*this, *stampsBox);

    Form_Rows rows(this);
    const Pick_Row name = rows.Pick("Txt_Name", "Cmd_Code", QStringLiteral(" Name"), {.max = 60});
    Txt_Name = name.box;
    Txt_Code = Named(new QLineEdit(this), "Txt_Code");
    Txt_Code->hide();
    const Pick_Row type = rows.Pick("txt_type", "Cmd_type", QStringLiteral("Party Type"), {.readOnly = true, .noFocus = true});
    txt_type = type.box;
    txt_pan_gir_no = rows.Text("txt_pan_gir_no", QStringLiteral("PAN GIR No"), {.max = 40});
    party_.Add_Rows(this, rows, QStringLiteral("Select IT State"));
    // The stamps beside the first rows rather than above them: the window
    // then fits a laptop's screen.
    rows.Layout()->addLayout(stampsBox, 0, 3, 3, 1, Qt::AlignTop | Qt::AlignRight);
    outer->addLayout(rows.Layout());
    party_.Add_Tax_Frame(this, *outer);

    // The pictures come from load_graphics, when the form loads.
    Button_Strip strip(this, *outer);
    cmd_save = strip.Add("cmd_save", "", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "", QStringLiteral("Close"), [this] { Unload(); });

    On(name.button, &QPushButton::clicked, this, [this] { Cmd_Code_Click(); });
    // Needs cmd_save, whose pointer it copies into save_, so it comes after the button strip.
    Declare_Save();
    On(type.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_type,
                  QStringLiteral("SELECT SM_CODE Code, SM_DESC Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 34 "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y'"),
                  {}, QStringLiteral("Select Party Type"));
    });
}

void Mst_Other_Parties::load_graphics() {
    Set_Button_Picture(cmd_save, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_Clear, QStringLiteral("CLEAR"));
    Set_Button_Picture(Cmd_Close, QStringLiteral("CLOSE"));
}

void Mst_Other_Parties::Form_Load() {
    Center_Form(*this);
    load_graphics();
    // Set before Cmd_Clear_Click, which reads it to choose the first mode.
    save_.View_Only(g_ViewOnly == -1);
    Cmd_Clear_Click();
}

void Mst_Other_Parties::Cmd_Code_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT OP_PARTY_CODE Code, OP_NAME Name FROM ZB_OTHER_PARTIES"), {}, App_Conn(), 2,
                  QStringLiteral("Select Other Party"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    Txt_Code->setText(pick.Get_Column_1());
    Txt_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    // Populate sets mode and stamps itself, for a found row and a missing one, so the lines after
    // this block serve a search given up. They take mode_ out of Edit, so that a later save cannot
    // update the party loaded before.
    if (pick.Chosen()) {
        Populate();
        return;
    }
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
    stamps_->Show_New();
}

// The type is read where there is one: a party saved without a type (or
// with a type since removed) still loads, so that saving it updates it.
void Mst_Other_Parties::Populate() {
    // The hidden code box holds the code the pick or the save wrote.
    const qint64 code = orv::ui::Shown_Whole(Txt_Code);
    orv::db::Recordset rs(App_Conn());
    // The conditions on type and tax stand in the joins; in the WHERE clause they would drop a
    // party without a match. A code of 0 is sent as null, and as nothing equals null in SQL, the
    // query finds no row and the message appears.
    rs.Open(QStringLiteral("SELECT P.*, T.SM_DESC TYPE_DESC, X.XM_TAXDESC FROM ZB_OTHER_PARTIES P "
                           "LEFT JOIN ZB_SUNDRYMST T ON T.SM_RECTYPE = 34 AND T.SM_CODE = P.OP_TYPE AND T.SM_CODE <> '00' "
                           "LEFT JOIN ZB_TAXMST X ON X.XM_TAXCODE = P.OP_TAXCODE AND X.XM_TAXTYPE = 'D' "
                           "WHERE P.OP_PARTY_CODE = ?"),
            {code != 0 ? QVariant(code) : QVariant()});
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("No Record Found"), vbInformation);
        mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
        stamps_->Show_New();
        return;
    }
    Txt_Name->setText(rs[QStringLiteral("OP_NAME")].Str());
    // The stored type code goes into the tag even when its description is missing, so a save
    // writes the same type back.
    Set_Tag(txt_type, rs[QStringLiteral("OP_TYPE")].Str());
    txt_type->setText(rs[QStringLiteral("TYPE_DESC")].Str());
    txt_pan_gir_no->setText(rs[QStringLiteral("OP_IT_PAN")].Str());
    party_.Show_Row(rs, QStringLiteral("OP_"), QStringLiteral("ADDR"));
    stamps_->Show_Row(rs, QStringLiteral("OP_"));
    if (!save_.Is_View_Only()) mode_ = Record_Mode::Edit;
}

int Mst_Other_Parties::get_new_party_code() { return orv::parties::Next_Other_Party_Code(App_Conn()); }

void Mst_Other_Parties::Declare_Save() {
    save_.button = cmd_save;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failed = [this] { stamps_->Clear_Update(); };
    // A failure is shown as its description alone.
    save_.failureText = [](const std::exception& e) { return Error_Description(e); };
    save_.failureStyle = vbInformation;
    save_.saved = [this] {
        Txt_Code->setText(QString::number(savedCode_));
        if (mode_ == Record_Mode::Edit) stamps_->Show_Updated();
    };
    // After an insert mode_ stays New and the box holds the new code, so a second run would try to
    // insert that code again; hence the save closes after a success.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Record Saved");
}

void Mst_Other_Parties::Write(orv::db::Connection& c) {
    // The stamp time comes from the database server, so entries made on different machines follow
    // one clock.
    const QDateTime now = c.ServerNow();
    const bool existing = mode_ == Record_Mode::Edit;
    int code = static_cast<int>(orv::ui::Shown_Whole(Txt_Code));
    // A number is drawn only for a new party with an empty code box: with 41 as the largest code
    // on file it gets 42. A code already in the box is kept for the insert.
    if (!existing && Txt_Code->text().trimmed().isEmpty()) {
        // Taken while no one else can add a party.
        c.LockTableForWrite(QStringLiteral("ZB_OTHER_PARTIES"));
        code = get_new_party_code();
    }
    orv::db::Row r(QStringLiteral("ZB_OTHER_PARTIES"));
    r.Set({{"OP_NAME", Txt_Name->text().trimmed()}, {"OP_TYPE", Tag(txt_type)}, {"OP_IT_PAN", txt_pan_gir_no->text().trimmed()}});
    // OP_ and ADDR must match what Populate gives Show_Row. The depositor form uses ADD instead,
    // so the pair cannot be copied from there.
    party_.Fill(r, QStringLiteral("OP_"), QStringLiteral("ADDR"));
    if (existing) {
        r.Set({{"OP_UPDATED_BY", g_UserShortName}, {"OP_UPDATED_DATE", now}});
        // The update writes neither the code nor the entry stamps. If the row has been removed
        // meanwhile, the message names the party's code.
        r.Update(c, QStringLiteral("OP_PARTY_CODE = ?"), {code}, QStringLiteral("Party %1 is no longer on file").arg(code));
    } else {
        r.Set({{"OP_ENTERED_BY", g_UserShortName}, {"OP_ENTERED_DATE", now}, {"OP_PARTY_CODE", code}}).Insert(c);
    }
    savedCode_ = code;
}

// Serves the button and the loading of the form. Allow(true) gives back the save that
// disableAfterSave took away, and mode_ leaves Edit, so the next save adds a party and does not
// overwrite the last one.
void Mst_Other_Parties::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    party_.Clear();
    save_.Allow(true);
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
    stamps_->Show_New();
}
