/*
 * Keeps one charge type at a time on screen, with its number, name and GL code. The type picker
 * fills the boxes and sets mode_ to Edit, while Clear_Form empties them and sets New; mode_ then
 * decides whether a save adds or updates. The save_ steps share savedNew_ and savedType_, which
 * write sets and saved reads, so write has to run first. After a save the form stays on the record
 * it saved.
 */
#include "expenses/forms/Tel_Charge_Types.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "expenses/core/Tel_Masters.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Tel_Charge_Types::Tel_Charge_Types() {
    setWindowTitle(QStringLiteral("Telephone Charges Types"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row type = rows.Pick("Txt_Type", "Cmd_Type", QStringLiteral("Type"), {.readOnly = true});
    Txt_Type = type.box;
    Txt_Name = rows.Text("Txt_Name", QStringLiteral("Name"), {.max = 40});
    const Pick_Row gl = rows.Pick("Txt_GL_Code", "Cmd_GL", QStringLiteral("GL Code"), {.readOnly = true}, "Txt_GL_Desc");
    Txt_GL_Code = gl.box;
    Txt_GL_Desc = gl.desc;
    Txt_GL_Desc->setReadOnly(true);
    outer->addLayout(rows.Layout());
    buttons_ = Add_Master_Buttons(
        this, *outer, [this] { Clear_Form(); }, [this] { save_.Run(); }, [this] { Unload(); });
    buttons_.Cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    save_.button = buttons_.Cmd_Save;
    save_.check = [this] {
        if (Txt_Name->text().trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Enter Name"), vbInformation).Focus(Txt_Name);
    };
    save_.write = [this](orv::db::Connection& c) {
        // Taken before saved turns mode_ to Edit, or the message after adding a type would say
        // Updated.
        savedNew_ = mode_ != Record_Mode::Edit;
        // A new type goes in with number 0 and the call returns the number to show; an existing
        // type passes the number held in Txt_Type.
        savedType_ = orv::expenses::Save_Tel_Charge_Type(c, savedNew_ ? 0 : static_cast<int>(orv::ui::Shown_Whole(Txt_Type)), Txt_Name->text(),
                                                         Txt_GL_Code->text());
    };
    save_.saved = [this] {
        // Showing the number and turning to Edit makes a second click on Save update this type
        // instead of adding another.
        Txt_Type->setText(QString::number(savedType_));
        mode_ = Record_Mode::Edit;
        save_.message = savedNew_ ? QStringLiteral("Telephone Charges Type Saved")
                                  : QStringLiteral("Telephone Charges Type Updated");
    };

    On(type.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT CT_TYPE, CT_NAME, CT_GLCODE FROM ZB_TEL_CHARGE_TYPES ORDER BY CT_TYPE"), {},
                       App_Conn(), 2, QStringLiteral("Select Type"), 500, 500);
        // Leaving the list without a choice empties the form as the Clear button does, so the next
        // save adds a type.
        if (pick.Get_Column_1().isEmpty()) {
            Clear_Form();
            return;
        }
        Txt_Type->setText(pick.Get_Column_1());
        Txt_Name->setText(pick.Get_Column_2());
        Txt_GL_Code->setText(pick.Get_Column(3));
        // The list carries the GL code but not its description, which is looked up here.
        Txt_GL_Desc->setText(Get_GL_Desc(Txt_GL_Code->text()));
        mode_ = Record_Mode::Edit;
    });
    On(gl.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACC_TYPE = 'E' "
                                      "AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
                       {}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
        Txt_GL_Code->setText(pick.Get_Column_1());
        Txt_GL_Desc->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
    });
}

void Tel_Charge_Types::Form_Load() {
    Center_Form(*this);
    save_.View_Only(g_ViewOnly == -1);   // fixed once, at opening
    Clear_Form();
}

void Tel_Charge_Types::Clear_Form() {
    Clear_Text_Boxes(*this);
    mode_ = Record_Mode::New;
    save_.Allow(true);
}
