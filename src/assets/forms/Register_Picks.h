#pragma once
// The choices the asset registers and listings share. The filter pick lists
// put the chosen description into the box and its code into the box's Tag;
// nothing chosen empties both, which drops that filter.
#include <QDate>
#include <QString>
#include "platform/ui/Form_Fwd.h"

void Pick_Asset_Group(QLineEdit* box);
// The categories of the group whose code `groupBox` holds in its Tag, or
// every category that has a group when it holds none.
void Pick_Asset_Category(QLineEdit* box, const QLineEdit* groupBox);
void Pick_Asset_Location(QLineEdit* box);
void Pick_Asset_Team(QLineEdit* box);

// The registers of a year: the company's year and its dates.
struct Asset_Year_Choice {
    QString year;             // empty when nothing was chosen
    QDate start, end;
    QString assetYearStatus;  // "O" open, "C" closed
};
// "Select Year": the company's years, newest first; with `closedOnly` only
// those whose asset year is closed. With no company chosen (an empty Tag of
// `companyBox`) it refuses with "Select Company" and shows no list.
Asset_Year_Choice Pick_Asset_Year(const QLineEdit* companyBox, bool closedOnly);
// Refuses with "Select Company" or "Select Year First", the focus on the
// button to choose it, while either is missing.
void Need_Company_And_Year(const QLineEdit* companyBox, QWidget* companyButton, const QLineEdit* yearBox,
                             QWidget* yearButton);

// The order and the ownership the fixed asset registers are run by, under
// the same names in each: "Groupwise" or "Locationwise"; "All", "Own" or
// "Lease".
struct Register_Options {
    QRadioButton* opt_Group = nullptr;
    QRadioButton* opt_Location = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;

protected:
    void Add_Register_Options(orv::ui::Form_Rows& rows);
    // Groupwise, all assets: how a register opens.
    void Default_Register_Options();
};
