#include "ledger/forms/TB_Drill_Form.h"

#include "app/kit/Form_Utilities.h"
#include "ledger/forms/TB_Grid_Kit.h"
#include "ledger/reports/Document_Opener.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::ledger::tb;

void TB_Drill_Form::Build_Levels(QVBoxLayout& outer, const Level_Names& names,
                                 const std::function<void(QVBoxLayout&)>& prdExtras,
                                 const std::function<void(QVBoxLayout&)>& detExtras) {
    const auto strip = [this](QFrame* frame, const char* print, const char* excel, const char* close, const QString& level,
                              std::function<void()> closing) {
        Button_Strip s(frame, *static_cast<QVBoxLayout*>(frame->layout()));
        s.Add(print, "PRINT", QStringLiteral("Print"), [this, level] { Print_Level(level); });
        s.Add(excel, "EXCEL", QStringLiteral("Export To Excel"), [this, level] { Export_Level(level); });
        s.Add(close, "CANCEL", QStringLiteral("Close"), std::move(closing));
    };
    std::vector<QRadioButton*> o;

    frame_GL = Make_Level(this, "frame_GL", names.glCorner, Label4, "Label4", VSF_GL, "VSF_GL", cmd_GL);
    static_cast<QVBoxLayout*>(frame_GL->layout())
        ->addWidget(Option_Frame(frame_GL, "Frame_GLOpt", {{"Opt_Period", "Period"}, {"Opt_Team", "Team"}, {"Opt_Location", "Location"}}, o));
    Opt_Period = o[0];
    Opt_Team = o[1];
    Opt_Location = o[2];
    strip(frame_GL, "cmd_print_gl", names.glExport, "cmd_close_gl", QStringLiteral("G"), [this] { Close_GL(); });
    outer.addWidget(frame_GL, 1);

    frame_prd = Make_Level(this, "frame_prd", "cmd_prd", Lbl_GL, "Lbl_GL", VSF_Per, "VSF_Per", cmd_prd);
    o.clear();
    fr_opt = Option_Frame(frame_prd, "fr_opt", {{"opt_prd_doc", "Document"}, {"opt_prd_team", "Team"}, {"opt_prd_loc", "Location"}}, o);
    opt_prd_doc = o[0];
    opt_prd_team = o[1];
    opt_prd_loc = o[2];
    static_cast<QVBoxLayout*>(frame_prd->layout())->addWidget(fr_opt);
    if (prdExtras) prdExtras(*static_cast<QVBoxLayout*>(frame_prd->layout()));
    strip(frame_prd, "cmd_print_prd", "cmd_export_per", "cmd_close_prd", QStringLiteral("P"), [this] { Close_Period(); });
    outer.addWidget(frame_prd, 1);

    frame_team = Make_Level(this, "frame_team", "cmd_team_frame", lbl_team, "lbl_team", vsf_team, "vsf_team", cmd_team_frame);
    strip(frame_team, "cmd_team_print", "cmd_export_team", "cmd_close_team", QStringLiteral("T"), [this] { Close_Team(); });
    outer.addWidget(frame_team, 1);

    frame_det = Make_Level(this, "frame_det", "cmd_det", Lbl_DetGl, "Lbl_DetGl", VSF_Det, "VSF_Det", cmd_det);
    if (detExtras) detExtras(*static_cast<QVBoxLayout*>(frame_det->layout()));
    strip(frame_det, "cmd_print_det", "cmd_export_det", "cmd_close_det", QStringLiteral("D"), [this] { Close_Document(); });
    outer.addWidget(frame_det, 1);

    PG = Named(new PrintGrid(this), "PG");
    outer.addWidget(PG);

    On(cmd_GL, &QPushButton::clicked, this, [this] { Close_GL(); });
    On(cmd_prd, &QPushButton::clicked, this, [this] { Close_Period(); });
    On(cmd_team_frame, &QPushButton::clicked, this, [this] { Close_Team(); });
    On(cmd_det, &QPushButton::clicked, this, [this] { Close_Document(); });
    On_Drill(this, VSF_GL, [this] { VSF_GL_DblClick(); });
    On_Drill(this, VSF_Per, [this] { VSF_Per_DblClick(); });
    On_Drill(this, vsf_team, [this] { vsf_team_DblClick(); });
    On_Drill(this, VSF_Det, [this] { VSF_Det_DblClick(); });
}

void TB_Drill_Form::Form_Activate() {
    QWidget* w = Frame_Window();
    if (!w || w == this) return;
    if (frame_main->isHidden()) w->showMaximized();
    else w->showNormal();
}

void TB_Drill_Form::Show_Period_Frame() {
    VSF_GL->setEnabled(false);
    cmd_GL->setEnabled(false);
    frame_prd->show();
    frame_prd->raise();
    VSF_Per->setEnabled(true);
    Try_Set_Focus(VSF_Per);
}

void TB_Drill_Form::Show_Team_Frame() {
    frame_det->hide();
    VSF_Per->setEnabled(false);
    cmd_prd->setEnabled(false);
    VSF_GL->setEnabled(false);
    cmd_GL->setEnabled(false);
    frame_team->show();
    frame_team->raise();
    vsf_team->setEnabled(true);
    Try_Set_Focus(vsf_team);
    cmd_team_frame->setEnabled(true);
}

void TB_Drill_Form::Close_GL() {
    frame_GL->hide();
    frame_prd->hide();
    frame_team->hide();
    frame_det->hide();
    VSF_GL->setEnabled(true);
    cmd_GL->setEnabled(true);
    frame_main->show();
    Form_Activate();
}

void TB_Drill_Form::Close_Period() {
    frame_prd->hide();
    frame_team->hide();
    frame_det->hide();
    VSF_GL->setEnabled(true);
    cmd_GL->setEnabled(true);
}

void TB_Drill_Form::Close_Team() {
    frame_team->hide();
    frame_det->hide();
    VSF_Per->setEnabled(true);
    cmd_prd->setEnabled(true);
}

QString TB_Drill_Form::Gl_Code() const {
    const int r = VSF_GL->Row();
    return Is_Total_Row(*VSF_GL, r) ? QString() : VSF_GL->TextMatrix(r, gl_cols::GlCode).trimmed();
}

QString TB_Drill_Form::Gl_Desc() const {
    const int r = VSF_GL->Row();
    return Is_Total_Row(*VSF_GL, r) ? QString() : VSF_GL->TextMatrix(r, gl_cols::Desc);
}

void TB_Drill_Form::Set_Row_Period(int row, const QDate& period) {
    VSF_Per->SetRowData(row, QDate(period.year(), period.month(), 1));
}

QDate TB_Drill_Form::Row_Period(int row) const { return VSF_Per->RowData(row).toDate(); }

void TB_Drill_Form::Open_Line_Document(int row) {
    const QString code = VSF_Det->TextMatrix(row, det_cols::DocCode);
    if (code.isEmpty()) return;
    Ledger_Line_Document doc;
    doc.docCode = code.toInt();
    doc.trxId = VSF_Det->TextMatrix(row, det_cols::TrxId).toInt();
    doc.partyType = VSF_Det->TextMatrix(row, det_cols::PartyType);
    doc.jvTrx = VSF_Det->TextMatrix(row, det_cols::JvTrx);
    Open_Ledger_Document(doc);
}
