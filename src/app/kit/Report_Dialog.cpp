#include "app/kit/Report_Dialog.h"

#include "app/kit/Lov_Access.h"
#include "app/Text_Reports.h"
#include "platform/ui/Form_Kit.h"

void Pick_Company(QLineEdit* box, const QString& nameHeading) {
    Pick_Into(box,
              QStringLiteral("SELECT CP_COMPANYID AS \"Code\", CP_NAME AS \"%1\" FROM ZB_COMPANYMST ORDER BY CP_COMPANYID")
                  .arg(nameHeading),
              {}, QStringLiteral("Select Company"));
}

Report_Buttons Add_Report_Buttons(QWidget* form, QBoxLayout& outer, const char* names[4], std::function<void()> run,
                                  const QString* reportFile, std::function<void()> close) {
    orv::ui::Button_Strip strip(form, outer);
    Report_Buttons b;
    b.run = strip.Add(names[0], "RUN", QStringLiteral(" Run"), std::move(run));
    b.view = strip.Add(names[1], "VIEW", QStringLiteral("View"), [reportFile] { Open_In_Write(*reportFile); });
    b.print = strip.Add(names[2], "PRINT", QStringLiteral("Print"), [reportFile] { Print_File(*reportFile); });
    b.close = strip.Add(names[3], "CLOSE", QStringLiteral("Close"), std::move(close));
    return b;
}
