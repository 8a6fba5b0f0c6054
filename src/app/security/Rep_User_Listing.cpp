#include "app/security/Rep_User_Listing.h"

#include "app/Form_Utilities.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/security/Suite_Modules.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_User_Listing::Rep_User_Listing() {
    setWindowTitle(QStringLiteral("User Listing"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addWidget(Named(new QLabel(QStringLiteral("Module"), this), "Label1"));
    cmb_Module = Named(new QComboBox(this), "cmb_Module");
    cmb_Module->setToolTip(QStringLiteral("Blank For All"));
    top->addWidget(cmb_Module);
    top->addStretch();
    outer->addLayout(top);
    PG = new PrintGrid(this);  // named "PG" by the control itself
    outer->addWidget(PG, 1);
    auto* buttons = new QHBoxLayout();
    auto button = [&](const char* name, const char* label, const QString& caption) {
        auto* b = Named(new QPushButton(this), name);
        buttons->addWidget(Picture_Button_Panel(b, caption.toUpper(), caption, label));
        return b;
    };
    cmd_View = button("cmd_View", "Label2", QStringLiteral("View"));
    cmd_Print = button("cmd_Print", "Label3", QStringLiteral("Print"));
    cmd_Excel = button("cmd_Excel", "Label4", QStringLiteral("Excel"));
    Cmd_Close = button("Cmd_Close", "Label5", QStringLiteral("Close"));
    outer->addLayout(buttons);

    On(cmd_View, &QPushButton::clicked, this, [this] { cmd_View_Click(); });
    On(cmd_Print, &QPushButton::clicked, this, [this] { cmd_Print_Click(); });
    On(cmd_Excel, &QPushButton::clicked, this, [this] { cmd_Excel_Click(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Rep_User_Listing::Form_Load() {
    Center_Form(*this);
    Init_User_Listing_Grid();
    cmb_Module->clear();
    cmb_Module->addItem(QString());
    cmb_Module->addItems(orv::security::Suite_Module_Names());
}

void Rep_User_Listing::Init_User_Listing_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetRows(1);
    g.SetCols(3);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetFontSize(10);
    g.SetBackColorBkg(palette().color(QPalette::Button));
    g.SetAllowUserResizing(1);
    g.SetSelectionMode(1);
    g.SetAutoSearch(2);
    g.SetExplorerBar(5);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetFocusRect(1);
    g.SetHighLight(1);
    g.SetTabBehavior(1);
    const struct { const char* heading; int width; int print; } cols[] = {
        {"Module", 1500, 12}, {"User ID", 1500, 8}, {"User Name", 3500, 50}};
    for (int c = 0; c < 3; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
        g.SetColData(c, cols[c].print);
    }
}

void Rep_User_Listing::cmd_View_Click() {
    Init_User_Listing_Grid();
    const int module = cmb_Module->currentIndex() > 0 ? cmb_Module->currentIndex() : 0;
    QString sql = QStringLiteral("SELECT US_MODULE_CODE, US_USERID, US_NAME FROM APPL_USERS WHERE US_ACTIVE_FLG = 'Y'");
    QVariantList values;
    if (module > 0) {
        sql += QStringLiteral(" AND US_MODULE_CODE = ?");
        values << module;
    }
    sql += QStringLiteral(" ORDER BY US_USERID, US_MODULE_CODE");
    orv::db::Recordset rs(g_SessionServer->Get_Connection());
    rs.Open(sql, values);
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral(" No Record Found."));
        return;
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, 0, orv::security::Suite_Module_Name(rs[0].Int()));
        g.SetTextMatrix(row, 1, rs[1].Str());
        g.SetTextMatrix(row, 2, rs[2].Str());
    }
}

void Rep_User_Listing::cmd_Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\user_listing.txt"));
    PG->SetReport_Title(QStringLiteral("User Listing"));
    PG->SetPrint_Option(3);
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}

void Rep_User_Listing::cmd_Excel_Click() { PG->Export_To_Excel(); }
