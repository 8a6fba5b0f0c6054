/*
 * Adds the shared run, view, print and close buttons to a report form and keeps pointers to them.
 */
#include "ledger/forms/Run_Report_Form.h"

#include "app/kit/Strip_Names.h"

#include <QVBoxLayout>

void Run_Report_Form::Add_Run_Buttons(QVBoxLayout& outer) {
    const Report_Buttons b = Add_Run_Report_Buttons(this, outer, [this] { cmd_Run_Click(); }, &mReportFile, [this] { Unload(); });
    cmd_Run = b.run;
    cmd_View = b.view;
    cmd_Print = b.print;
    Cmd_Close = b.close;
}
