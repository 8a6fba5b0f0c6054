/*
 * Collects a broker, bill number, date range and page-break choice, has Write_Bill_File put the
 * matching bills into a text file, and then shows or prints that file. Create comes first: it
 * leaves the path in mPrintFile, which View and Print read when clicked. Failures while writing or
 * opening the file reach the user as critical refusals carrying the error's own description.
 */
#include "equity/forms/Print_Bill.h"

#include "platform/session/Session_Globals.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "equity/reports/Bill_Print.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Print_Bill::Print_Bill() {
    setWindowTitle(QStringLiteral("Print Bill"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row broker = rows.Pick("TxtSupplier", "CmdSupplier", QStringLiteral("Broker"), {.readOnly = true});
    TxtSupplier = broker.box;
    Txt_BillNo = rows.Text("Txt_BillNo", QStringLiteral("Bill No"), {.width = 140});
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Doc Date"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
    Check1 = rows.Check("Check1", QStringLiteral("Page break after every bill"));
    outer->addLayout(rows.Layout());
    outer->addWidget(new QLabel(QStringLiteral("Blank for all"), this));
    Button_Strip strip(this, *outer);
    strip.Add("cmd_Create", "NEW", QStringLiteral("Create"), [this] { cmd_Create_Click(); });
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] {
        try {
            // mPrintFile is read at the click, not when the button is built, so this opens the
            // latest created file. It is empty until a Create has succeeded in this form.
            Open_In_Write(mPrintFile);
        } catch (const std::exception& e) {
            throw orv::db::Refusal(Error_Description(e), vbCritical);
        }
    });
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_File(mPrintFile); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(broker.button, &QPushButton::clicked, this, [this] { CmdSupplier_Click(); });
}

void Print_Bill::Form_Load() {
    Center_Form(*this);
    Init_Printer_Codes();
}

void Print_Bill::CmdSupplier_Click() {
    // Only active brokers are offered, and the box is read-only, so an inactive one cannot be
    // chosen here.
    Pick_Into(TxtSupplier,
              QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Broker FROM ZB_SUPLMST"
                             " WHERE SM_ACTIVE_YN = 'Y' ORDER BY SM_NAME"),
              {}, QStringLiteral("Select Broker"));
}

void Print_Bill::cmd_Create_Click() {
    // The broker is judged by the box's tag, not its visible text, and the same tag goes into the
    // run. The check stands outside the try below, so its message is not rewrapped as a critical
    // error.
    if (Tag(TxtSupplier).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Broker"));
    orv::equity::Bill_Print_Run run;
    run.broker = Tag(TxtSupplier);
    run.billNo = Txt_BillNo->text();
    run.from = DTP_FromDt->Value();
    run.to = DTP_ToDt->Value();
    run.pageBreak = Check1->isChecked();
    // The name is fixed, so each Create writes to the same path in the application data folder.
    const QString path = g_AppDataPath + QStringLiteral("\\EqtyBill.txt");
    try {
        if (!orv::equity::Write_Bill_File(run, path)) {
            MsgBox(QStringLiteral("No bill to print"), vbInformation);
            return;
        }
    } catch (const std::exception& e) {
        throw orv::db::Refusal(Error_Description(e), vbCritical);
    }
    // Set only after the file has been written. When no bill matches or writing fails, the member
    // keeps its former value.
    mPrintFile = path;
    MsgBox(QStringLiteral("Print File created"));
}
