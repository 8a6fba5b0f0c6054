/*
 * Builds the parts the year forms have in common, a company row and a strip of three buttons, and
 * keeps their widgets in the form's members. The derived form supplies Open_Click and passes
 * callbacks for whatever it has to refresh itself.
 */
#include "ledger/forms/Year_Run_Form.h"

#include "app/kit/Text_Room.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

void Year_Run_Form::Add_Company(Form_Rows& rows, std::function<void()> picked) {
    const Pick_Row company = rows.Pick("txt_CompFrom", "cmd_compFrom", QStringLiteral("Company"), {.readOnly = true});
    txt_CompFrom = company.box;
    Room_For_Text(txt_CompFrom, kCompany_Name_Chars);
    cmd_compFrom = company.button;
    On(cmd_compFrom, &QPushButton::clicked, this, [this, picked = std::move(picked)] {
        // The callback runs after a successful pick and may be empty.
        if (orv::periods::Pick_Company(txt_CompFrom) && picked) picked();
    });
}

void Year_Run_Form::Add_Run_Buttons(QVBoxLayout& outer, const QString& openCaption, std::function<void()> cleared) {
    Button_Strip strip(this, outer);
    Cmd_Open = strip.Add("Cmd_Open", "RUN", openCaption, [this] { Open_Click(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this, cleared = std::move(cleared)] {
        // Open is enabled before the callback runs, so the callback can still disable it again.
        Cmd_Open->setEnabled(true);
        if (cleared) cleared();
    });
    Cmd_Cancel = strip.Add("Cmd_Cancel", "CLOSE", QStringLiteral("Cancel"), [this] { Unload(); });
}
