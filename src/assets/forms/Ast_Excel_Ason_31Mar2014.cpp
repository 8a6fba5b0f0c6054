/*
 * Shows the rows of one table for the chosen company in a read-only grid and exports what the grid
 * holds as a CSV file. Choosing a company reloads the grid, and the export reads the grid's cells,
 * not the database, so the file matches the screen.
 */
#include "assets/forms/Ast_Excel_Ason_31Mar2014.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Safe_Csv.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/External_Commands.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace orv::ui;

Ast_Excel_Ason_31Mar2014::Ast_Excel_Ason_31Mar2014() {
    setWindowTitle(QStringLiteral("Excel as on 31-Mar-2014"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    outer->addLayout(rows.Layout());
    VSFlexGrid1 = Named(new VSFlexGrid(this), "VSFlexGrid1");
    VSFlexGrid1->SetEditable(0);
    outer->addWidget(VSFlexGrid1, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { Cmd_Excel_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
}

void Ast_Excel_Ason_31Mar2014::Form_Load() {
    Center_Form(*this);
    Load_Assets_Grid();
}

void Ast_Excel_Ason_31Mar2014::Load_Assets_Grid() {
    // No company chosen matches no row: the grid keeps the heading row.
    orv::db::Recordset rs(App_Conn());
    // Pick_Company leaves the company's code in the box's Tag; the visible text plays no part in
    // the query.
    const QString company = Tag(Txt_Comp).trimmed();
    // An empty code is bound as a null, and in SQL a comparison with null is true for no row. The
    // query still runs, so the grid gets its columns from the table.
    rs.Open(QStringLiteral("SELECT * FROM Assets_CA13_Excel WHERE company = ? ORDER BY ah_id"),
            {company.isEmpty() ? QVariant() : QVariant(orv::typed::Shown_Whole(company))});
    VSFlexGrid1->SetDataSource(rs);
}

void Ast_Excel_Ason_31Mar2014::Cmd_Comp_Click() {
    Pick_Company(Txt_Comp);
    Load_Assets_Grid();
}

void Ast_Excel_Ason_31Mar2014::Cmd_Excel_Click() {
    // The name is the same at each export, so a new file replaces the last one.
    const QString path = orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\Export1") + QStringLiteral(".csv"));
    std::vector<QStringList> rows;
    const VSFlexGrid& g = *VSFlexGrid1;
    rows.reserve(g.Rows());
    // Starts at row 0, so the headings become the first line of the file.
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
        rows.push_back(cells);
    }
    const QByteArray text = orv::ui::Safe_Csv(rows);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place only at commit. A failed open, a
    // short write or a failed commit therefore leaves an earlier export as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw orv::db::Refusal(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + file.errorString(), vbCritical);
    // Only after the commit does the file exist under this name.
    orv::shell::Open_With_Desktop(path);
}
