/*
 * Lets the user pick a company and a group, tick accounts in a grid, and write the result back as
 * a group row plus one member row per ticked account. The text boxes show names while their tags
 * carry the ids, and queries and saving work from the tags. Picking a company or a group leads to
 * Populate, which fills the grid that Save_Group later reads. A blank tag on the group box means a
 * new group, so that tag decides between insert and update. After a save the id travels through
 * savedGroup_ back into the tag.
 */
#include "banking/forms/Mst_Bank_Group.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the account grid.
enum Group_Col { G_Tick = 0, G_Account = 1, G_Bank = 2, G_Cols = 3 };
// Check states of a tick cell. The third state, 0, is a cell without a box, as in the blank last
// row.
constexpr int Ticked = 1;
constexpr int Unticked = 2;

// Reads the id from the box's tag, not from its text. A blank or non-numeric tag gives an empty
// QVariant instead of 0, so a missing id is not mistaken for a number.
QVariant Id_Of(const QLineEdit* box) {
    bool ok = false;
    const int id = Tag(box).toInt(&ok);
    return ok ? QVariant(id) : QVariant();
}

} // namespace

Mst_Bank_Group::Mst_Bank_Group() {
    setWindowTitle(QStringLiteral("Define Bank Group"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    Form_Rows rows(frame, true);
    const Pick_Row company =
        rows.Pick("txtCompanyName", "cmdCompanyName", QStringLiteral("Company Name"), {.readOnly = true});
    txtCompanyName = company.box;
    company.button->setText(QStringLiteral("...."));
    const Pick_Row group = rows.Pick("txtGroupName", "cmdGroupName", QStringLiteral("Group Name"), {.max = 100});
    txtGroupName = group.box;
    group.button->setText(QStringLiteral("...."));
    outer->addWidget(frame);

    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);

    // The Save lambda reaches save_ at click time, so the callbacks set further down are in place
    // by then.
    const Master_Buttons buttons = Add_Master_Buttons(
        this, *outer, [this] { Cmd_Clear_Click(); }, [this] { save_.Run(); }, [this] { Unload(); });
    // The program names this form's Save "cmd_Save".
    cmd_Save = buttons.Cmd_Save;
    cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    resize(420, 460);

    save_.button = cmd_Save;
    save_.check = [this] {
        if (txtGroupName->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Group Name"), vbCritical);
        // A group belongs to one company: none is saved without it.
        if (Tag(txtCompanyName).trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Please Select the company from the List.")).Focus(txtCompanyName);
    };
    // The id waits in savedGroup_ until the saved callback runs; the group box's tag is not
    // touched while writing.
    save_.write = [this](orv::db::Connection& c) { savedGroup_ = Save_Group(c); };
    // Rolled back; a new group stays new, since its id was never kept.
    save_.failurePrefix.clear();
    save_.failureStyle = vbInformation;
    // From here the form edits the group it just made: with tag "8", a second Save updates group 8
    // instead of inserting another.
    save_.saved = [this] { Set_Tag(txtGroupName, QString::number(savedGroup_)); };
    save_.message = QStringLiteral("Record Saved");

    On(company.button, &QPushButton::clicked, this, [this] { cmdCompanyName_Click(); });
    On(group.button, &QPushButton::clicked, this, [this] { cmdGroupName_Click(); });
    // Only the tick can change.
    On(VSF, &VSFlexGrid::EnterCell, this, [this] { Set_Editable_For_Cell(); });
    // The second test covers the blank last row, whose check state is 0: it sits in the tick
    // column but has no account to tick.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (col != G_Tick || VSF->Cell(Grid_Cell::Checked, row, G_Tick).toInt() == 0) cancel = true;
    });
}

void Mst_Bank_Group::Form_Load() {
    // Fixed once, when the form opens.
    view_only_ = g_ViewOnly == -1;
    Center_Form(*this);
    init_grid();
    save_.View_Only(view_only_);
}

void Mst_Bank_Group::init_grid() {
    VSFlexGrid& g = *VSF;
    g.Clear();
    g.SetFixedCols(0);
    g.SetCols(G_Cols);
    // One heading row and one blank row, the same shape Populate leaves when a company has no
    // accounts.
    g.SetRows(2);
    g.SetFixedRows(1);
    // Hidden but still needed: Save_Group reads each member's account code from this column.
    g.SetColHidden(G_Account, true);
    g.SetTextMatrix(0, G_Bank, QStringLiteral("Bank Name"));
    g.SetColWidth(G_Bank, 4000);
    Set_Editable_For_Cell();
}

// Only the tick column takes a change; the cell the grid stands on counts as
// entered.
void Mst_Bank_Group::Set_Editable_For_Cell() { VSF->SetEditable(VSF->Col() == G_Tick ? 2 : 0); }

// A group is tied to its company, so the group name and id go whenever a company is about to be
// picked. Populate(0) then lists the accounts unticked, ready for a new group.
void Mst_Bank_Group::cmdCompanyName_Click() {
    txtGroupName->clear();
    Set_Tag(txtGroupName, QString());
    Pick_Company(txtCompanyName);
    const bool chosen = !Tag(txtCompanyName).isEmpty();
    txtGroupName->clear();
    Set_Tag(txtGroupName, QString());
    if (chosen) Populate(0);
}

// Needs a company first, because the list offers only that company's groups. The picked id lands
// in the group box's tag, from which Populate takes it.
void Mst_Bank_Group::cmdGroupName_Click() {
    if (txtCompanyName->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Please Select the company from the List.")).Focus(txtCompanyName);
    }
    const bool chosen = Pick_Into(txtGroupName,
                                  QStringLiteral("SELECT CF_GROUPID AS GroupID, CF_DESC AS GroupName "
                                                 "FROM ZB_FIN_BANK_GROUP_MST WHERE CF_COMPANY = ? ORDER BY CF_GROUPID"),
                                  {Id_Of(txtCompanyName)}, QStringLiteral("Select Group"), 1, 2, 2)
                            .Chosen();
    if (chosen) Populate(Tag(txtGroupName).toInt());
}

void Mst_Bank_Group::Populate(int groupId) {
    Ensure_Loaded();
    VSFlexGrid& g = *VSF;
    // Old accounts go before the query runs, so a failing query cannot leave another company's
    // rows on screen.
    g.SetRows(1);
    orv::db::Recordset rs(App_Conn());
    // The subquery counts memberships per account instead of joining them, so an account stays on
    // one row however many member rows it has. Its marker comes first in the text, hence groupId
    // before the company in the value list.
    rs.Open(QStringLiteral("SELECT BA_BANKCODE, BM_BANKNAME, "
                           "(SELECT COUNT(*) FROM ZB_FIN_BANK_GROUP WHERE CG_GROUPID = ? "
                           "AND CG_BANKCASH_CODE = BA_BANKCODE) AS MEMBER "
                           "FROM ZB_FIN_BANK_ACCOUNTS JOIN ZB_FIN_BANKMST ON BM_BANKID = BA_BANKID "
                           "WHERE BA_COMPANY = ? ORDER BY BM_BANKNAME, BA_BANKCODE"),
            {groupId, Id_Of(txtCompanyName)});
    // Heading, accounts, blank row: 3 accounts give 5 rows, with the accounts in 1 to 3 and the
    // loop ending on 4, the blank one.
    g.SetRows(1 + rs.RecordCount() + 1);
    int row = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, G_Account, rs["BA_BANKCODE"].Str());
        g.SetTextMatrix(row, G_Bank, rs["BM_BANKNAME"].Str());
        g.SetCell(Grid_Cell::Checked, row, G_Tick, rs["MEMBER"].Int() > 0 ? Ticked : Unticked);
    }
    // The empty last row, with no tick box.
    g.SetCell(Grid_Cell::Checked, row, G_Tick, 0);
    Set_Editable_For_Cell();
}

void Mst_Bank_Group::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    init_grid();
    save_.Allow(true);
}

// Writes the group row first and its members after it, all on the connection passed in, so that
// they stand or fall together. Returns the id of the group, whether found or new.
int Mst_Bank_Group::Save_Group(orv::db::Connection& c) {
    const QVariant company = Id_Of(txtCompanyName);
    const QDateTime now = c.ServerNow();
    int groupId = 0;
    if (!Tag(txtGroupName).trimmed().isEmpty()) {
        groupId = Tag(txtGroupName).toInt();
        // Only a group of this company is changed, and only its members go.
        const long touched = orv::db::Row(QStringLiteral("ZB_FIN_BANK_GROUP_MST"))
                                 .Set({{"CF_DESC", txtGroupName->text()}, {"CF_UPDATED_BY", g_UserShortName},
                                       {"CF_UPDATED_DATE", now}})
                                 .Update_Any(c, QStringLiteral("CF_GROUPID = ? AND CF_COMPANY = ?"), {groupId, company});
        // Stops before the delete below, so an id that does not match the chosen company loses no
        // members.
        if (touched != 1)
            throw orv::db::Refusal(QStringLiteral("Group %1 is not a group of this company").arg(groupId), vbInformation);
        // The members are rebuilt from the grid: unticked accounts drop out, and accounts still
        // ticked are not entered twice.
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_BANK_GROUP WHERE CG_GROUPID = ?"), {groupId});
    } else {
        // The largest id plus one, read while no one else can add a group.
        c.LockTableForWrite(QStringLiteral("ZB_FIN_BANK_GROUP_MST"));
        orv::db::Recordset next(c);
        // Ids 3 and 7 give 8; an empty table gives 0 + 1 = 1. The lock has to come before this
        // read, or two users could get the same number.
        next.Open(QStringLiteral("SELECT COALESCE(MAX(CF_GROUPID), 0) + 1 AS NEXT_ID FROM ZB_FIN_BANK_GROUP_MST"));
        groupId = next["NEXT_ID"].Int();
        orv::db::Row(QStringLiteral("ZB_FIN_BANK_GROUP_MST"))
            .Set({{"CF_GROUPID", groupId},
                  {"CF_COMPANY", company},
                  {"CF_DESC", txtGroupName->text()},
                  {"CF_ENTERED_BY", g_UserShortName},
                  {"CF_ENTERED_DATE", now}})
            .Insert(c);
    }
    const VSFlexGrid& g = *VSF;
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        // Compared with Ticked, not with zero, since an unticked box holds 2. The blank last row,
        // at 0, is skipped as well.
        if (g.Cell(Grid_Cell::Checked, row, G_Tick).toInt() != Ticked) continue;
        orv::db::Row(QStringLiteral("ZB_FIN_BANK_GROUP"))
            .Set({{"CG_GROUPID", groupId}, {"CG_BANKCASH_CODE", orv::typed::Shown_Whole(g.TextMatrix(row, G_Account))}})
            .Insert(c);
    }
    return groupId;
}
