/*
 * Supplies the controls and small helpers that the team report forms have in common. A form
 * inherits Team_Report_Parts and calls its Add methods from its constructor, in the order the rows
 * should appear; each method creates controls, stores them in the shared members and connects
 * their clicks. The methods set no default option or date, so the form does that when it loads.
 */
#include "mis/forms/Team_Report_Parts.h"

#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PrintGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void Pick_Team_Group(QLineEdit* box) {
    Pick_Into(box,
              QStringLiteral("SELECT SM_CODE AS GroupCode, SM_DESC AS GroupDesc FROM ZB_SUNDRYMST"
                             " WHERE SM_RECTYPE = 47 AND SM_CODE <> '00' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Group"));
}

// Both boxes are set to the first of a month, counted from the server's date. If the financial
// year began in April and today were 20 August, they would hold 1 April and 1 August.
void Set_Year_To_Date(orv::ui::DTPicker* from, orv::ui::DTPicker* to) {
    const QDate today = Get_Server_Date().date();
    from->Set_Value(First_Of_Month(Get_Year_Start(today)));
    to->Set_Value(First_Of_Month(today));
}

QFrame* Option_Row(QWidget* parent, const char* name, std::initializer_list<QRadioButton*> buttons) {
    auto* f = new QFrame(parent);
    if (name) f->setObjectName(QString::fromLatin1(name));
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : buttons) {
        // Qt makes radio buttons with the same parent exclusive. A frame for each row keeps the
        // choices apart, so picking Location does not uncheck Details.
        b->setParent(f);
        h->addWidget(b);
    }
    h->addStretch();
    return f;
}

// The widgets belong to the form through their Qt parents, so the caller deletes nothing. The
// layout is returned so that buttons added to it land below the grid.
Drill_Frame Add_Drill_Frame(QWidget* form, QBoxLayout& outer) {
    using orv::ui::Named;
    auto* frame = Named(new QFrame(form), "Frame_Team_Loc");
    auto* v = new QVBoxLayout(frame);
    auto* heading = Named(new QLabel(frame), "Lbl_TemLoc_Heading");
    v->addWidget(heading);
    auto* grid = Named(new orv::ui::PrintGrid(frame), "VSF_Team_Loc");
    v->addWidget(grid, 1);
    frame->setVisible(false);
    outer.addWidget(frame);
    return {frame, heading, grid, v};
}

void Team_Report_Parts::Add_Company(orv::ui::Form& form, orv::ui::Form_Rows& rows) {
    const orv::ui::Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    Cmd_Company = comp.button;
    Cmd_Company->setText(QStringLiteral("...."));
    orv::ui::On(Cmd_Company, &QPushButton::clicked, &form, [this] { Pick_Company(Txt_Company); });
}

void Team_Report_Parts::Add_Period(orv::ui::Form_Rows& rows) {
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    // The format changes only what is shown. The boxes still hold a full date, which is why the
    // forms reduce it to the first of the month when they read it.
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
}

void Team_Report_Parts::Add_Team_Groups(orv::ui::Form& form, orv::ui::Form_Rows& rows, const std::function<void()>& changed) {
    using orv::ui::Named;
    opt_grp_summary = Named(new QRadioButton(QStringLiteral("Groupwise Summary")), "opt_grp_summary");
    opt_details = Named(new QRadioButton(QStringLiteral("Details")), "opt_details");
    frame_grp_options = Option_Row(&form, "frame_grp_options", {opt_grp_summary, opt_details});
    rows.Add(frame_grp_options);
    const orv::ui::Pick_Row grp = rows.Pick("txt_sundry_grp", "cmd_sundry_grp", QStringLiteral("Group"), {.readOnly = true});
    // The caption is kept as a member so that a form can hide it along with the box and its
    // button.
    lbl_grp = Named(grp.caption, "lbl_grp");
    txt_sundry_grp = grp.box;
    cmd_sundry_grp = grp.button;
    cmd_sundry_grp->setText(QStringLiteral("...."));
    orv::ui::On(cmd_sundry_grp, &QPushButton::clicked, &form, [this] { Pick_Team_Group(txt_sundry_grp); });
    // A click sends clicked only from the button pressed, so both options need the handler.
    // Setting an option in code does not run it.
    orv::ui::On(opt_details, &QRadioButton::clicked, &form, changed);
    orv::ui::On(opt_grp_summary, &QRadioButton::clicked, &form, changed);
}

void Team_Report_Parts::Add_Buttons(orv::ui::Form& form, QBoxLayout& outer, std::function<void()> view,
                                    std::function<void()> print, std::function<void()> exportGrid,
                                    std::function<void()> clear) {
    orv::ui::Button_Strip strip(&form, outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), std::move(view));
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), std::move(print));
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), std::move(exportGrid));
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), std::move(clear));
    // The handler holds the form by reference, so the form has to outlive the button.
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [&form] { form.Unload(); });
}
