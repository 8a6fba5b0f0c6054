// What the asset window changes: the allocation and the delete of the
// latest one, the computer set-up, the basic details and the warranty.
#include "assets/forms/Qry_Asset_History.h"

#include "app/Action_Rights.h"
#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "assets/core/Asset_Allocation.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orv::ui;

namespace {
// Passed by the three writers of the asset's header row, each of which finds that row by AH_ID
// alone.
const QString kGone = QStringLiteral("Asset no longer on file");

// Clears the Tag together with the text. The Tag holds the code that the checks and the allocation
// save read, so a box cleared of its text alone would look empty and still pass its old code on.
void Empty(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) {
        box->clear();
        Set_Tag(box, QString());
    }
}

// A picker without a valid date gives an empty QVariant, so the column is set to null and not to
// an invalid date.
QVariant Date_Or_Null(const DTPicker* d) { return d->Value().isValid() ? QVariant(d->Value()) : QVariant(); }
} // namespace

// Must run after the pages are built: the button pointers start as null and are copied here, not
// looked up later. The lambdas read the controls and assetId_ only when they run, so one
// declaration serves whichever asset is shown.
void Qry_Asset_History::Declare_Saves() {
    saveAllocation_.button = Cmd_Save_Allocation;
    saveAllocation_.check = [this] { Check_New_Allocation(); };
    saveAllocation_.write = [this](orv::db::Connection& c) {
        // Filled by position: employee, team, location, then the two sub-locations. All five are
        // codes taken from the Tags, so two swapped entries would still compile and store the
        // wrong code.
        const orv::assets::Allocation to{Tag(Txt_Emp_New), Tag(txtTeam_New), Tag(txtLocation_New), Tag(Txt_Subloc1_New),
                                         Tag(Txt_Subloc2_New)};
        orv::assets::Change_Allocation(c, static_cast<qint32>(assetId_), to, Dtp_wef->Value(), g_UserShortName);
    };
    // The date check reads the grid's Tag and the delete reads its first data row, so the grid is
    // loaded again after each change to keep both current.
    saveAllocation_.saved = [this] { Populate_Allocation(); };
    saveAllocation_.message = QStringLiteral("Allocation Saved");
    saveAllocation_.messageStyle = vbOKOnly;

    // Has no button; VSF_Allocation_KeyDown runs it. The first row below the fixed ones is taken
    // as the latest allocation, so the grid has to list the newest first. With one fixed row, only
    // row 1 passes, and a grid of 1 row holds no allocation and is refused.
    deleteAllocation_.check = [this] {
        const VSFlexGrid& g = *VSF_Allocation;
        if (g.Rows() <= g.FixedRows() || g.Row() != g.FixedRows())
            throw orv::db::Refusal(QStringLiteral("Only last allocation entered Can be deleted"));
    };
    deleteAllocation_.question = QStringLiteral("Are You Sure you want to delete the allocation?");
    deleteAllocation_.questionStyle = vbYesNo + vbQuestion;
    deleteAllocation_.write = [this](orv::db::Connection& c) {
        // An administrator's, as his rows say now.
        Require_Administrator(c, *this);
        // The start date is read back from the grid's text and tells the delete which allocation
        // was meant, so the From column must stay in a form that Shown_Date can read.
        const QDate from = orv::typed::Shown_Date(VSF_Allocation->TextMatrix(VSF_Allocation->FixedRows(), history_alloc::From));
        orv::assets::Delete_Latest_Allocation(c, static_cast<qint32>(assetId_), from, g_UserShortName);
    };
    deleteAllocation_.saved = [this] { Populate_Allocation(); };

    saveComp_.button = Cmd_Save_Comp;
    saveComp_.write = [this](orv::db::Connection& c) { Write_Computer(c); };
    saveComp_.message = QStringLiteral("Record saved");
    saveComp_.messageStyle = vbOKOnly;

    saveAsset_.button = cmdSave;
    saveAsset_.write = [this](orv::db::Connection& c) { Write_Basic_Details(c); };
    saveAsset_.message = QStringLiteral("Asset saved");
    saveAsset_.messageStyle = vbOKOnly;

    saveWarranty_.button = cmd_Warranty_Save;
    saveWarranty_.write = [this](orv::db::Connection& c) { Write_Warranty(c); };
    saveWarranty_.message = QStringLiteral("Warranty Details Updated");

    // Taken by pointer so that the members themselves are changed, not copies. A new flow has to
    // be added to this list too.
    for (Save_Flow* flow : {&saveAllocation_, &deleteAllocation_, &saveComp_, &saveAsset_, &saveWarranty_})
        Word_Asset_Failures(*flow);
}

// Refuses by throwing, at the first rule broken, so the user sees one message at a time.
void Qry_Asset_History::Check_New_Allocation() {
    using orv::db::Refusal;
    // An asset shown without an open allocation gets its first one.
    const QString open = VSF_Allocation->Tag();
    // The same day is refused too: with an open allocation from 1 April, 1 April fails and 2 April
    // passes.
    if (!open.isEmpty() && Dtp_wef->Value() <= orv::typed::Shown_Date(open))
        throw Refusal(QStringLiteral("With effect date of <New allocation> must be later than existing allocation "));
    // Tests the codes in the Tags, not the names shown. After an employee with a team and location
    // is picked, both sub-locations are empty, so the first message is "Select Sub-Location-1".
    const std::pair<QLineEdit*, const char*> required[] = {{Txt_Emp_New, "Select Employee"},
                                                           {txtTeam_New, "Select Team"},
                                                           {txtLocation_New, "Select Main Location"},
                                                           {Txt_Subloc1_New, "Select Sub-Location-1"},
                                                           {Txt_Subloc2_New, "Select Sub-Location-2"}};
    for (const auto& [box, message] : required)
        if (Tag(box).isEmpty()) throw Refusal(QString::fromLatin1(message));
}

// The key and found_ are tested first, so the administrator's rows are read only for a Delete
// pressed on an asset that was found.
void Qry_Asset_History::VSF_Allocation_KeyDown(int& keyCode, int) {
    // Offered to an administrator as his rows say now; asked again in the delete's transaction.
    if (keyCode != vbKeyDelete || !found_ || !Administrator_Now(App_Conn())) return;
    deleteAllocation_.Run();
}

// The page's columns come from the field set computer_, so a field added there is saved without a
// change here. The update time is asked of the connection, not of this PC's clock.
void Qry_Asset_History::Write_Computer(orv::db::Connection& c) {
    orv::db::Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    computer_.Fill(r);
    r.Set({{"AH_UPDATE_BY", g_UserShortName}, {"AH_UPDATE_DATE", c.ServerNow()}});
    r.Update(c, QStringLiteral("AH_ID = ?"), {assetId_}, kGone);
}

void Qry_Asset_History::Write_Basic_Details(orv::db::Connection& c) {
    orv::db::Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    // The parent's code is in the Tag, while the box shows its description. A blank Tag stores
    // null, meaning no parent; "1204" is stored as the number 1204.
    const QString parent = Tag(Txt_Parent_Asset).trimmed();
    r.Set({{"AH_SHORT_DESC", Txt_Asset_Desc->text().trimmed()},
           {"AH_PARENT_CODE", parent.isEmpty() ? QVariant() : QVariant(orv::typed::Shown_Whole(parent))},
           {"AH_TANGIBLE_FLG", Opt_Tangible->isChecked() ? QStringLiteral("T") : QStringLiteral("I")},
           {"AH_LA_ID", Txt_Identification_No->text().trimmed()},
           {"AH_UPDATE_BY", g_UserShortName},
           {"AH_UPDATE_DATE", c.ServerNow()}});
    r.Update(c, QStringLiteral("AH_ID = ?"), {assetId_}, kGone);
}

// Only fills the box; the number is stored when Write_Basic_Details runs. It uses the current
// location boxes, not the ones for a new allocation. Asset 1204 at Plant, Block A, Floor 2, year
// 2023, type code PC and last box V7 gives "1204/Plant/Block A/Floor 2 / 2023 / PC / V7". An empty
// part still leaves its separators.
void Qry_Asset_History::Cmd_Build_ID_Click() {
    if (!Txt_Identification_No->text().isEmpty() &&
        MsgBox(QStringLiteral("This will overwrite the existing Identification No, Are you sure you want to rebuild ? "),
               vbYesNo + vbQuestion) != vbYes)
        return;
    Txt_Identification_No->setText(QString::number(assetId_) + QLatin1Char('/') + txtLocation->text() + QLatin1Char('/') +
                                   Txt_Subloc1->text() + QLatin1Char('/') + Txt_Subloc2->text() + QStringLiteral(" / ") +
                                   Txt_Year->text() + QStringLiteral(" / ") + Tag(Txt_AssetType) + QStringLiteral(" / ") +
                                   Txt_VavorID->text());
}

// Sets the warranty columns alone, so the values of the other pages are not part of this save.
void Qry_Asset_History::Write_Warranty(orv::db::Connection& c) {
    orv::db::Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    r.Set({{"AH_WARRANTY_YN", chk_Warranty_YN->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")},
           {"AH_WARRANTY_SRNO", txt_Warranty_SrNo->text().trimmed()},
           {"AH_WARRANTY_SUPL", txt_Warranty_Supl->text().trimmed()},
           {"AH_WARRANTY_FROMDATE", Date_Or_Null(dtp_Warranty_From)},
           {"AH_WARRANTY_TODATE", Date_Or_Null(dtp_Warranty_To)}});
    r.Update(c, QStringLiteral("AH_ID = ?"), {assetId_}, kGone);
}

void Qry_Asset_History::Cmd_Emp_Click() {
    const auto pick = Pick_Into(Txt_Emp_New,
                                QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, EM_LOCATION_CODE, EM_TEAM"
                                               " FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y' ORDER BY EM_EMP_CODE"),
                                {}, QStringLiteral("Select Employee"), 1, 2, 3);
    // Emptied whatever the outcome of the pick, because sub-locations belong to a location and the
    // location is about to be replaced or cleared.
    Empty({Txt_Subloc1_New, Txt_Subloc2_New});
    if (!pick.Chosen()) {
        Empty({txtTeam_New, txtLocation_New});
        // With no employee to supply them, team and location can be chosen by hand again.
        cmdTeam->setEnabled(true);
        cmdLocation->setEnabled(true);
        return;
    }
    // The employee's own team and location go with him.
    Set_Tag(txtLocation_New, pick.Get_Column(3));
    txtLocation_New->setText(Get_Sundry_Desc(6, pick.Get_Column(3)));
    Set_Tag(txtTeam_New, pick.Get_Column(4));
    txtTeam_New->setText(Get_Sundry_Desc(10, pick.Get_Column(4)));
    // Locked so that team and location stay those of the chosen employee.
    cmdTeam->setEnabled(false);
    cmdLocation->setEnabled(false);
}

void Qry_Asset_History::Cmd_Subloc1_Click() {
    if (Tag(txtLocation_New).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Main Location"));
    // Lists only the active sub-locations of the chosen location's code. The description comes
    // first in this query and the code second, hence 2, 1 where the employee pick has 1, 2.
    if (!Pick_Into(Txt_Subloc1_New,
                   QStringLiteral("SELECT SL_DESC AS Description, SL_CODE AS Code FROM ZB_ASSET_SUBLOC1 WHERE SL_ACTIVE_YN = 'Y'"
                                  " AND SL_LOC_CODE = ? ORDER BY SL_DESC"),
                   {Tag(txtLocation_New)}, QStringLiteral("Select Sub Location"), 2, 1, 1)
             .Chosen())
        Empty({Txt_Subloc2_New});
}

void Qry_Asset_History::Cmd_Subloc2_Click() {
    // The list is filtered by the first sub-location's code, so without one there is nothing to
    // choose from.
    if (Tag(Txt_Subloc1_New).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Sub-Location1"));
    Pick_Into(Txt_Subloc2_New,
              QStringLiteral("SELECT SL_DESC AS Description, SL_CODE AS Code FROM ZB_ASSET_SUBLOC2 WHERE SL_ACTIVE_YN = 'Y'"
                             " AND SL_SUBLOC1_CODE = ? ORDER BY SL_DESC"),
              {Tag(Txt_Subloc1_New)}, QStringLiteral("Select Sub Location"), 2, 1, 1);
}

// Changes the box and its Tag only; the parent is stored with the basic details.
void Qry_Asset_History::cmdParentAst_Click() {
    Pick_Into(Txt_Parent_Asset,
              QStringLiteral("SELECT AH_ASSET_CODE AS Asset_Code, AH_SHORT_DESC AS Short_Description FROM ZB_FA_ASSETS_HEADER"
                             " ORDER BY AH_ASSET_CODE"),
              {}, QStringLiteral("Select Parent Asset"), 1, 2, 2);
}
