#pragma once
#include "expenses/forms/Bill_Finder.h"
#include "expenses/forms/Tel_Report_Picks.h"

// "Find - Telephone Bills": finds bills by company, authority, telephone,
// bill number, bill dates, the user who entered them and status, and opens
// the bill form empty or on a listed bill.
class Fnd_Tel_Bills : public Bill_Finder, private Bill_Status_Options {
    Q_OBJECT
public:
    Fnd_Tel_Bills();

protected:
    void Clear_Own() override;
    void Filter_Own(QString& sql, QVariantList& values) const override;

private:
    QLineEdit* Txt_Comp;
};
