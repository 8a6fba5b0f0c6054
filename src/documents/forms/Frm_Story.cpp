/*
 * Shows the story text of each line of one saved document in a grid inside a modal window.
 * Show_Story is the way in: it reads the lines, sets the grid up afresh, fills it and waits until
 * the window is closed.
 */
#include "documents/forms/Frm_Story.h"

#include "app/kit/Form_Utilities.h"
#include "app/Mod_Common_Db.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the stories' grid.
namespace cols { enum : int { SrNo, GlCode, Story, Count }; }
} // namespace

Frm_Story::Frm_Story() {
    setWindowTitle(QStringLiteral("Story"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* fl = new QVBoxLayout(frame);
    VSF = Named(new VSFlexGrid(frame), "VSF");
    fl->addWidget(VSF);
    layout->addWidget(frame);
    cmd_Ok = Named(new QPushButton(QStringLiteral("OK"), this), "cmd_Ok");
    layout->addWidget(cmd_Ok, 0, Qt::AlignRight);
    resize(440, 300);
    On(cmd_Ok, &QPushButton::clicked, this, [this] { Unload(); });
}

void Frm_Story::Form_Load() { Init_Grid(); }

void Frm_Story::Init_Grid() {
    VSF->Clear();
    VSF->SetCols(cols::Count);
    // One heading row and one blank row, which is what a document without lines shows.
    VSF->SetRows(2);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    // In the order of the keys.
    const char* headings[cols::Count] = {"SrNo.", "GL Code", "Story"};
    const int widths[cols::Count] = {500, 800, 4500};
    for (int c = 0; c < cols::Count; ++c) {
        VSF->SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        VSF->SetColWidth(c, widths[c]);
    }
    VSF->SetBackColorSel(QColor(0, 255, 255));
    VSF->SetForeColorSel(QColor(255, 0, 0));
    VSF->SetBackColorBkg(palette().color(QPalette::Window));
    VSF->SetEditable(2);  // editing on screen changes nothing stored
}

void Frm_Story::Show_Story(qint64 trx_id) {
    orv::db::Recordset rs;
    Init_Recordset(rs);
    rs.Open(QStringLiteral("SELECT TM_SRNO, TM_GLCODE, TM_STORY FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {static_cast<qlonglong>(trx_id)});
    Ensure_Loaded();
    // Clears what an earlier document left in the grid; fewer lines this time could otherwise
    // leave old rows below the new ones.
    Init_Grid();
    if (rs.RecordCount() > 0) {
        Grow_Grid_Rows(*VSF, rs.RecordCount(), 0);
        // Grid row 0 holds the headings, so the first line goes to row 1; the recordset and the
        // row counter advance together.
        for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
            VSF->SetTextMatrix(row, cols::SrNo, rs["TM_SRNO"].Str());
            VSF->SetTextMatrix(row, cols::GlCode, rs["TM_GLCODE"].Str());
            VSF->SetTextMatrix(row, cols::Story, rs["TM_STORY"].Str());
        }
    }
    // Comes last: the modal window holds the caller here until it is closed.
    Show_Modal();
}
