/*
 * Creates the depreciation journal of one company and month, and lists the companies and periods
 * whose journals are still pending. Both pages live on the same form as two frames, and Show_Page
 * swaps them. The period drives the rest: changing it, or picking a company, refreshes the
 * document date and the run number. Cmd_JV_Click then gathers its request from the boxes as they
 * stand, so what is on show is what gets posted.
 */
#include "assets/forms/Ast_DepreJV.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/core/Depreciation_Jv.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Ast_DepreJV::Ast_DepreJV() {
    setWindowTitle(QStringLiteral("Create Depreciation JV"));
    auto* outer = new QVBoxLayout(this);

    Fra_Main = Named(new QFrame(this), "Fra_Main");
    auto* main = new QVBoxLayout(Fra_Main);
    Form_Rows rows(Fra_Main);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    Cmd_Company->setText(QStringLiteral(".."));
    DTP_Period = rows.Date("DTP_Period", QStringLiteral("Period"));
    // The day is hidden by this format but stays part of the value, and the run lookup depends on
    // it.
    DTP_Period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Txt_suplno = rows.Text("Txt_suplno", QString(), {.max = 2, .width = 40, .readOnly = true});
    DTP_Docdate = rows.Date("DTP_Docdate", QStringLiteral("Doc Date"));
    DTP_Docdate->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    main->addLayout(rows.Layout());
    main->addWidget(new QLabel(
        QStringLiteral("Before creating Depreciation JV ensure that Retirement of assets is done till this month  "), Fra_Main));
    Button_Strip strip(Fra_Main, *main);
    Cmd_JV = strip.Add("Cmd_JV", "SHOWDET", QStringLiteral("Create JV"), [this] { Cmd_JV_Click(); });
    strip.Add("Cmd_Pending_JV", "VIEW", QStringLiteral("View Pending JV"), [this] { Cmd_Pending_JV_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Fra_Main);

    Fra_Comp_Period = Named(new QFrame(this), "Fra_Comp_Period");
    auto* pending = new QVBoxLayout(Fra_Comp_Period);
    pending->addWidget(new QLabel(QStringLiteral("Pending JV"), Fra_Comp_Period));
    Vsf = Named(new VSFlexGrid(Fra_Comp_Period), "Vsf");
    pending->addWidget(Vsf);
    auto* back = Named(new QPushButton(QStringLiteral("&Back"), Fra_Comp_Period), "Cmd_Back");
    pending->addWidget(back);
    outer->addWidget(Fra_Comp_Period);

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(DTP_Period, &DTPicker::Change, this, [this] { DTP_Period_Change(); });
    On(back, &QPushButton::clicked, this, [this] { Show_Page(false); });
}

void Ast_DepreJV::Form_Load() {
    Center_Form(*this);
    // The month comes from the database server's date and not from the workstation's clock. A
    // server date of 17 March gives a period of 1 March, the first day that the run lookup needs.
    const QDate today = Get_Server_Date().date();
    DTP_Period->Set_Value(QDate(today.year(), today.month(), 1));
    // Called directly so that the document date is filled at load, without relying on Set_Value to
    // raise Change.
    DTP_Period_Change();
    Init_Pending_Grid();
    Show_Page(false);
}

// The two frames take opposite values of the same flag, so exactly one page is on show after each
// call.
void Ast_DepreJV::Show_Page(bool pending) {
    Fra_Main->setVisible(!pending);
    Fra_Comp_Period->setVisible(pending);
}

namespace {
// The columns of the pending journals grid; the listing's table follows the keys.
namespace pend { enum : int { Company, Period, Count }; }
} // namespace

void Ast_DepreJV::Init_Pending_Grid() {
    // The order of these entries has to match the pend enum, because the cells are filled by its
    // numbers.
    Init_Listing_Grid(*Vsf, {{"Company", 3000, 30}, {"Period", 1200, 8}});
}

void Ast_DepreJV::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
    // The run number belongs to a company and a period together, so a new company needs a fresh
    // lookup. This also puts the document date back to the month's end, replacing one typed by
    // hand.
    if (!Tag(Txt_Company).isEmpty()) DTP_Period_Change();
}

void Ast_DepreJV::DTP_Period_Change() {
    const QDate p = DTP_Period->Value();
    // Gives the last day of the period's month by going to the first of the next month and one day
    // back: February 2024 goes to 1 March and then to 29 February, so leap years need no special
    // case.
    if (p.isValid()) DTP_Docdate->Set_Value(QDate(p.year(), p.month(), 1).addMonths(1).addDays(-1));
    // Without a company there is nothing to look up, but the document date above has already been
    // set.
    if (Tag(Txt_Company).isEmpty()) return;
    // A date that is not a period's first day finds no run.
    Txt_suplno->setText(p.isValid() ? orv::assets::Period_Highest_Run(App_Conn(), Tag(Txt_Company).toInt(), p) : QString());
}

void Ast_DepreJV::Cmd_JV_Click() {
    orv::assets::Depre_Jv_Request r;
    r.company = Tag(Txt_Company).toInt();
    r.period = DTP_Period->Value();
    r.docDate = DTP_Docdate->Value();
    r.suplNo = Txt_suplno->text();
    r.user = g_UserShortName.trimmed();
    // If this throws, the lines below are skipped: Cmd_JV stays enabled and no journal number is
    // reported.
    const orv::assets::Depre_Jv_Result done = orv::assets::Create_Depreciation_Jv(App_Conn(), r);
    // Nothing in this class enables the button again, so one form object creates one journal at
    // most.
    Cmd_JV->setEnabled(false);
    MsgBox(QStringLiteral("JV No %1/%2 Created").arg(done.trxType, orv::doc::Doc_No_Text(done.docNo)), vbOKOnly);
}

void Ast_DepreJV::Cmd_Pending_JV_Click() {
    const auto pending = orv::assets::Pending_Depreciation_Jvs(App_Conn());
    Init_Pending_Grid();
    // With nothing pending the user stays on the main page and no empty list is opened.
    if (pending.empty()) return;
    Grow_Grid_Rows(*Vsf, static_cast<long>(pending.size()), 0);
    for (size_t i = 0; i < pending.size(); ++i) {
        // Row 0 holds the headings, so entry 0 goes into row 1.
        const int row = static_cast<int>(i) + 1;
        // Company 0 means none, and its cell is left blank without a name lookup.
        Vsf->SetTextMatrix(row, pend::Company, pending[i].company ? Get_Company_Name(pending[i].company) : QString());
        Vsf->SetTextMatrix(row, pend::Period, pending[i].period.toString(QStringLiteral("MMM-yyyy")));
    }
    Show_Page(true);
}
