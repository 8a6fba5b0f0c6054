/*
 * Gives the text report dialogs their company pick list and their strip of buttons. The strip and
 * the form share one string, the report file's name: View and Print read it through the same check
 * at the moment of the click.
 */
#include "app/kit/Report_Dialog.h"

#include "app/kit/Lov_Access.h"
#include "app/Text_Reports.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"

void Pick_Company(QLineEdit* box, const QString& nameHeading) {
    // nameHeading ends up inside a double-quoted column alias, so it must not contain a double
    // quote itself.
    Pick_Into(box,
              QStringLiteral("SELECT CP_COMPANYID AS \"Code\", CP_NAME AS \"%1\" FROM ZB_COMPANYMST ORDER BY CP_COMPANYID")
                  .arg(nameHeading),
              {}, QStringLiteral("Select Company"));
}

// names holds the object names in the order run, view, print, close. reportFile is kept as a
// pointer, so the string must live as long as the buttons can be clicked.
Report_Buttons Add_Report_Buttons(QWidget* form, QBoxLayout& outer, const char* names[4], std::function<void()> run,
                                  const QString* reportFile, std::function<void()> close) {
    orv::ui::Button_Strip strip(form, outer);
    Report_Buttons b;
    b.run = strip.Add(names[0], "RUN", QStringLiteral(" Run"), std::move(run));
    // Before the first run there is no report to show or print: the user is
    // told to run it, not that the data folder is no file.
    const auto written = [reportFile] {
        if (reportFile->trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Run the report first"), orv::ui::vbInformation)
                .Informative(QStringLiteral("View and Print show the report its Run writes."));
        return *reportFile;
    };
    b.view = strip.Add(names[1], "VIEW", QStringLiteral("View"), [written] { Open_In_Write(written()); });
    b.print = strip.Add(names[2], "PRINT", QStringLiteral("Print"), [written] { Print_File(written()); });
    b.close = strip.Add(names[3], "CLOSE", QStringLiteral("Close"), std::move(close));
    return b;
}
