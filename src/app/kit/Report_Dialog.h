#pragma once
#include <QString>
#include <functional>
#include "platform/ui/Form_Fwd.h"

// What the dialogs of the text reports share.

// The company pick list ("Select Company", every company by its id): the
// name into the box, the id into its Tag; nothing chosen clears both.
void Pick_Company(QLineEdit* box, const QString& nameHeading = QStringLiteral("Description"));

// The " Run", "View", "Print" and "Close" strip of a text report, under the
// form's own names; View opens and Print prints the file the last run
// wrote (`reportFile`), Close unloads the form.
struct Report_Buttons {
    QPushButton* run;
    QPushButton* view;
    QPushButton* print;
    QPushButton* close;
};
Report_Buttons Add_Report_Buttons(QWidget* form, QBoxLayout& outer, const char* names[4], std::function<void()> run,
                                  const QString* reportFile, std::function<void()> close);
