/*
 * Lists the expense types of one picked group, or of all groups, into a text file that can then be
 * opened and printed. The buttons work in sequence: a run that finds rows enables View, and View
 * in turn enables Print. The report path is set once when the form loads and is shared by the run,
 * View and Print, so loading must come before any of them. Failures during a run leave it as
 * refusals, while an empty result ends in a plain message.
 */
#include "expenses/forms/Rep_ExpType.h"
#include "expenses/reports/ExpType_Listing.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Refusal.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace orv::ui;

Rep_ExpType::Rep_ExpType() {
    setWindowTitle(QStringLiteral("Groupwise Expense Types"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row group = rows.Pick("Txt_Exp_Group", "Cmd_Exp_Group", QStringLiteral("Expense Group"), {.readOnly = true});
    Txt_Exp_Group = group.box;
    Cmd_Exp_Group = group.button;
    Cmd_Exp_Group->setText(QStringLiteral("..."));
    rows.Layout()->addWidget(Named(new QLabel(QStringLiteral("[  Blank  For  All  ]"), this), "Label2"), rows.Row() - 1, 3);
    outer->addLayout(rows.Layout());

    Button_Strip strip(this, *outer);
    cmdRun = strip.Add("cmdRun", "RUN", QStringLiteral("Run"), [this] { cmdRun_Click(); });
    // Print is enabled after the file has been opened; if opening throws, that line is not reached
    // and Print keeps its state.
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] {
        Open_In_Write(mReportFile);
        CmdPrint->setEnabled(true);
    });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_File(mReportFile); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Exp_Group, &QPushButton::clicked, this, [this] { Cmd_Exp_Group_Click(); });
}

void Rep_ExpType::Form_Load() {
    mReportFile = g_AppDataPath + QStringLiteral("\\ExpType.txt");
    Center_Form(*this);
    cmdView->setEnabled(false);
    CmdPrint->setEnabled(false);
}

void Rep_ExpType::Cmd_Exp_Group_Click() {
    Pick_Into(Txt_Exp_Group,
              QStringLiteral("SELECT SM_CODE AS \"Code\", SM_DESC AS \"Description\" FROM ZB_SUNDRYMST "
                             "WHERE SM_RECTYPE = 29 AND SM_CODE <> '00' ORDER BY SM_CODE"),
              {}, QStringLiteral("Select Expense Group"));
}

void Rep_ExpType::cmdRun_Click() {
    Init_Printer_Codes();
    // A blank box gives a null string whatever its tag holds, which asks for all groups. Otherwise
    // the tag carries the code, not the shown text.
    const QString group = Txt_Exp_Group->text().isEmpty() ? QString() : Tag(Txt_Exp_Group);
    std::vector<orv::expenses::Exp_Type_Row> rows;
    try {
        const Wait_Cursor wait;
        // The folder is checked before the query, so a missing one is reported with its own
        // message and without reading the database.
        const QString path = orv::shell::Report_Path(mReportFile);
        if (!QFileInfo(path).absoluteDir().exists())
            throw orv::db::Refusal(g_AppDataPath + QStringLiteral(" does not exist.\nCreate the folder."), vbCritical);
        rows = orv::expenses::Read_Exp_Type_Listing(App_Conn(), group);
        orv::expenses::Write_Exp_Type_Listing(rows, mReportFile);
    } catch (const orv::db::Refusal&) {
        throw;  // a refusal reaches the guard as it stands, with its own icon
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("ERROR : ") + QString::fromUtf8(e.what()), vbOKOnly);
    }
    if (rows.empty()) {
        MsgBox(QStringLiteral("There Are No Records Matching This Query Criteria."), vbInformation);
        cmdView->setEnabled(false);
        CmdPrint->setEnabled(false);
        return;
    }
    // Print is not touched here: on a first run it stays off until View has been used.
    cmdView->setEnabled(true);
    MsgBox(QStringLiteral("Report Created"), vbInformation);
}
