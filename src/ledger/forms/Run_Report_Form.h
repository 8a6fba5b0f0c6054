#pragma once
// What the general ledger and trial balance reports share: Run, View, Print
// and Close below the form's parameters (cmd_Run, cmd_View, cmd_Print,
// Cmd_Close), View and Print on the report file Run writes.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

class Run_Report_Form : public orv::ui::Form {
public:
    QPushButton* cmd_Run = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    // The buttons, below what the layout holds; Run runs cmd_Run_Click.
    void Add_Run_Buttons(QVBoxLayout& outer);
    virtual void cmd_Run_Click() = 0;

    QString mReportFile;
};
