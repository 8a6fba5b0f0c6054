/*
 * Edits the expense types of one group in a grid and saves them together. Picking a group fills
 * the grid through Load_Group, and Grid_EnterCell keeps a blank row at the end for new types. On
 * Save, save_ runs the check, then Write, then the marking of the saved rows. The hidden mark
 * column ties these together: "U" means the row is on file and is updated, while a row without it
 * is inserted under a code from Get_MAXID.
 */
#include "expenses/forms/Mst_ExpTypes.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

enum Col { C_Code = 0, C_Desc = 1, C_Mark = 2, C_Cols = 3 };

} // namespace

Mst_ExpTypes::Mst_ExpTypes() {
    setWindowTitle(QStringLiteral("Expense Types"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Expense Group"), this));
    txtExpGroup = Named(new QLineEdit(this), "txtExpGroup");
    txtExpGroup->setReadOnly(true);
    cmdExpGroup = Named(new QPushButton(QStringLiteral("..."), this), "cmdExpGroup");
    cmdExpGroup->setFixedWidth(28);
    top->addWidget(txtExpGroup, 1);
    top->addWidget(cmdExpGroup);
    outer->addLayout(top);

    vsfg = Named(new VSFlexGrid(this), "vsfg");
    vsfg->setMinimumSize(520, 300);
    outer->addWidget(vsfg, 1);

    Button_Strip strip(this, *outer);
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // The listing is opened by name, and the button does nothing when no form class of that name
    // is known.
    Cmd_Listing = strip.Add("Cmd_Listing", "LISTING", QStringLiteral("Listing"), [] {
        if (Is_Form_Class(QStringLiteral("Rep_ExpType")))
            if (Form* f = Form_By_Name(QStringLiteral("Rep_ExpType"))) f->Show_Modal();
    });

    On(cmdExpGroup, &QPushButton::clicked, this, [this] { cmdExpGroup_Click(); });
    // The three signals may come together for one click, which does no harm: the first call adds a
    // row, after which the current row is no longer the last.
    On(vsfg, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(vsfg, &VSFlexGrid::GotFocus, this, [this] { Grid_EnterCell(); });
    On(vsfg, &VSFlexGrid::Click, this, [this] { Grid_EnterCell(); });

    save_.button = cmd_Save;
    save_.question = QStringLiteral("Are You Sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    // Write stops at the first empty description, so a coded row whose text was wiped would cut
    // off the rows below it. It is refused here, with the focus on its cell.
    save_.confirmedCheck = [this] {
        VSFlexGrid& g = *vsfg;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            if (!g.TextMatrix(r, C_Code).isEmpty() && g.TextMatrix(r, C_Desc).trimmed().isEmpty())
                throw orv::db::Refusal(QStringLiteral("Enter Expense Type Description"), vbCritical).Focus(vsfg, r, C_Desc);
        }
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failureStyle = vbCritical;
    // Rows are marked here and not in Write, so that a new row whose save failed stays unmarked
    // and is inserted at the next attempt, under a freshly drawn code.
    save_.saved = [this] {
        VSFlexGrid& g = *vsfg;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (!g.TextMatrix(r, C_Code).isEmpty()) g.SetTextMatrix(r, C_Mark, QStringLiteral("U"));
    };
    save_.message = QStringLiteral("Saved");
}

void Mst_ExpTypes::Form_Load() {
    Center_Form(*this);
    viewOnly_ = g_ViewOnly == -1;
    Init_Grid();
    save_.View_Only(viewOnly_);
}

void Mst_ExpTypes::Init_Grid() {
    VSFlexGrid& g = *vsfg;
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(C_Cols);
    // The heading and one blank row to type in.
    g.SetRows(2);
    g.SetTextMatrix(0, C_Code, QStringLiteral("Type"));
    g.SetTextMatrix(0, C_Desc, QStringLiteral("Description"));
    for (int c = 0; c < C_Cols; ++c) g.SetFixedAlignment(c, 4);
    g.SetColHidden(C_Code, true);
    g.SetColHidden(C_Mark, true);
    g.SetColWidth(C_Desc, 6000);
    g.SetEditable(2);
    g.Clear(1, 1);
}

void Mst_ExpTypes::cmdExpGroup_Click() {
    if (Pick_Into(txtExpGroup,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {29}, QStringLiteral("Select Group"))
            .Chosen())
        Load_Group();
    else
        vsfg->Clear(1, 1);  // the rows stay, empty
}

void Mst_ExpTypes::Load_Group() {
    VSFlexGrid& g = *vsfg;
    // Drops the rows of the previous group but keeps the heading, so the first type lands in row
    // 1.
    g.SetRows(1);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EP_EXPCODE, EP_DESC FROM ZB_FIN_EXPTYPES WHERE EP_GROUP = ? ORDER BY EP_DESC"),
            {Tag(txtExpGroup)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int row = g.Rows();
        g.SetRows(row + 1);
        g.SetTextMatrix(row, C_Code, rs["EP_EXPCODE"].Str());
        g.SetTextMatrix(row, C_Desc, rs["EP_DESC"].Str());
        g.SetTextMatrix(row, C_Mark, QStringLiteral("U"));
    }
    // An empty group still needs a row to type in; Grid_EnterCell would not add one, as it ignores
    // the heading row.
    if (g.Rows() == 1) g.SetRows(2);
}

void Mst_ExpTypes::Grid_EnterCell() {
    VSFlexGrid& g = *vsfg;
    // With five rows, entering row 4 adds a sixth; entering row 3 adds nothing.
    if (g.Row() >= g.FixedRows() && g.Row() == g.Rows() - 1) g.SetRows(g.Rows() + 1);
}

// Codes are compared as numbers: with 9 and 10 on file the next is 11, whereas compared as text 9
// would be the highest and 10 would be drawn again. The cast needs codes that read as whole
// numbers. On an empty table MAX still returns one row, holding NULL, which gives 1. Outside a
// transaction no lock is taken, so another client may draw the same number.
long Mst_ExpTypes::Get_MAXID() {
    auto& c = App_Conn();
    if (c.InTransaction()) c.LockTableForWrite(QStringLiteral("ZB_FIN_EXPTYPES"));
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(CAST(EP_EXPCODE AS INTEGER)) AS LAST_CODE FROM ZB_FIN_EXPTYPES"));
    return rs.RecordCount() == 0 || rs["LAST_CODE"].IsNull() ? 1 : rs["LAST_CODE"].Lng() + 1;
}

void Mst_ExpTypes::Write(orv::db::Connection& c) {
    const VSFlexGrid& g = *vsfg;
    const QString group = Tag(txtExpGroup);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString desc = g.TextMatrix(r, C_Desc).trimmed();
        // The first row without a description ends the list, which is how the blank row at the
        // bottom is passed over.
        if (desc.isEmpty()) break;
        if (g.TextMatrix(r, C_Mark) == QLatin1String("U")) {
            // The count of rows updated shows whether the type still exists. At zero the refusal
            // leaves Write, so the rows after it are not written.
            const long n = orv::db::Row(QStringLiteral("ZB_FIN_EXPTYPES"))
                               .Set({{"EP_GROUP", group}, {"EP_DESC", desc}})
                               .Update_Any(c, QStringLiteral("EP_EXPCODE = ?"), {g.TextMatrix(r, C_Code)});
            // Refused in the words and the box the save's failures are shown with.
            if (n == 0)
                throw orv::db::Refusal(QStringLiteral("Error : Expense type %1 is no longer on file").arg(g.TextMatrix(r, C_Code)),
                                       vbCritical);
        } else {
            // Each row is inserted before the next code is drawn, so the codes follow on: with 41
            // the highest, two new rows get 42 and 43. This needs Get_MAXID, which reads through
            // App_Conn(), to see what was just inserted through c.
            const QString code = QString::number(Get_MAXID());
            vsfg->SetTextMatrix(r, C_Code, code);
            orv::db::Row(QStringLiteral("ZB_FIN_EXPTYPES")).Set({{"EP_EXPCODE", code}, {"EP_DESC", desc}, {"EP_GROUP", group}}).Insert(c);
        }
    }
}
