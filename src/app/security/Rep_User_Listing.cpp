/*
 * Lists the active users of one module, or of all modules, in a grid that can be printed or
 * exported. Form_Load fills the module box so that an entry's position equals its module code, and
 * cmd_View_Click uses that position directly in its query. The two must therefore change together.
 * A search that finds nobody ends in a refusal thrown to the caller.
 */
#include "app/security/Rep_User_Listing.h"

#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/Session_State.h"
#include "schema/Suite_Modules.h"
#include "platform/db/Recordset.h"
#include "app/App_Conn.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the listing; the table in Init_User_Listing_Grid follows them.
namespace usr { enum : int { Module, UserId, UserName, Count }; }
} // namespace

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
    Listing_Button_Names names;
    names.viewLabel = "Label2";
    names.printLabel = "Label3";
    names.excelLabel = "Label4";
    names.closeLabel = "Label5";
    const Listing_Buttons b = Add_Listing_Buttons(
        this, *outer, names, [this] { cmd_View_Click(); },
        [this] { Print_Listing(*PG, QStringLiteral("user_listing.txt"), QStringLiteral("User Listing")); },
        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    cmd_View = b.view;
}

void Rep_User_Listing::Form_Load() {
    Center_Form(*this);
    Init_User_Listing_Grid();
    // Emptied first, so that loading again does not add the names twice.
    cmb_Module->clear();
    // The blank entry takes position 0 and means all modules, which moves the names to 1 and up.
    // The third name, at position 3, is thus queried as module 3, so the names must come in the
    // order of their codes, from 1 without gaps.
    cmb_Module->addItem(QString());
    cmb_Module->addItems(orv::security::Suite_Module_Names());
}

void Rep_User_Listing::Init_User_Listing_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {{"Module", 1500, 12}, {"User ID", 1500, 8}, {"User Name", 3500, 50}});
    g.SetFontSize(10);
    g.SetBackColorBkg(palette().color(QPalette::Button));
    g.SetExplorerBar(5);
}

void Rep_User_Listing::cmd_View_Click() {
    Init_User_Listing_Grid();
    // Position 0 (blank) and -1 (nothing selected) both become 0, which leaves the module
    // condition out.
    const int module = cmb_Module->currentIndex() > 0 ? cmb_Module->currentIndex() : 0;
    QString sql = QStringLiteral("SELECT US_MODULE_CODE, US_USERID, US_NAME FROM APPL_USERS WHERE US_ACTIVE_FLG = 'Y'");
    QVariantList values;
    if (module > 0) {
        sql += QStringLiteral(" AND US_MODULE_CODE = ?");
        values << module;
    }
    // Sorted by user first, so that someone defined in several modules has those rows together.
    sql += QStringLiteral(" ORDER BY US_USERID, US_MODULE_CODE");
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral(" No Record Found."));
    VSFlexGrid& g = *PG->Inner_Grid;
    // The rows must exist before the loop writes to them; filling starts at row 1, below the
    // headings.
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, usr::Module, orv::security::Suite_Module_Name(rs[QStringLiteral("US_MODULE_CODE")].Int()));
        g.SetTextMatrix(row, usr::UserId, rs[QStringLiteral("US_USERID")].Str());
        g.SetTextMatrix(row, usr::UserName, rs[QStringLiteral("US_NAME")].Str());
    }
}
