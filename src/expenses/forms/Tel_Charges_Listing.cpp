/*
 * Writes a text listing of telephone charges, for a picked authority or for all, and offers it for
 * viewing and printing. Cmd_Run_Click queries, writes the file and stores its path in reportFile_,
 * which the View and Print buttons were given by address. Those two buttons are off until a run
 * has finished.
 */
#include "expenses/forms/Tel_Charges_Listing.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/forms/Tel_Report_Picks.h"
#include "expenses/reports/Tel_Charge_Listing.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Tel_Charges_Listing::Tel_Charges_Listing() {
    setWindowTitle(QStringLiteral("Authoritywise Telephone Charges Listing"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"), {.max = 60});
    Txt_Authority = auth.box;
    rows.Add(Named(new QLabel(QStringLiteral("[ Blank For All ]"), this), "Label2"), QString());
    outer->addLayout(rows.Layout());
    const char* names[4] = {"Cmd_Run", "Cmd_View", "Cmd_Print", "Cmd_Close"};
    // The address of reportFile_ is passed because the path is still empty here and is filled by a
    // later run.
    const Report_Buttons b = Add_Report_Buttons(this, *outer, names, [this] { Cmd_Run_Click(); }, &reportFile_,
                                                [this] { Unload(); });
    Cmd_Run = b.run;
    Cmd_View = b.view;
    Cmd_Print = b.print;
    Cmd_Close = b.close;
    On(auth.button, &QPushButton::clicked, this, [this] { Pick_Tel_Authority(Txt_Authority); });
}

void Tel_Charges_Listing::Form_Load() {
    Center_Form(*this);
    Init_Printer_Codes();
    Cmd_View->setEnabled(false);
    Cmd_Print->setEnabled(false);
}

void Tel_Charges_Listing::Cmd_Run_Click() {
    Wait_Cursor wait;
    // The selection goes by the code of the last pick, the heading by the text shown.
    const auto rows = orv::expenses::Query_Tel_Charge_Listing(App_Conn(), Tag(Txt_Authority));
    // The name is fixed, so a new run writes to the same file as the one before.
    const QString path = g_AppDataPath + QStringLiteral("\\TChgList.txt");
    orv::expenses::Write_Tel_Charge_Listing(path, rows, Txt_Authority->text(), orv::session::Business_Now());
    // Set after the writing, so a run that throws leaves the path as it was.
    reportFile_ = path;
    // A listing without rows has been written too, and it can be viewed and printed like any
    // other.
    MsgBox(rows.empty() ? QStringLiteral("No Records Found") : QStringLiteral("Report Created."), vbInformation);
    Cmd_View->setEnabled(true);
    Cmd_Print->setEnabled(true);
}
