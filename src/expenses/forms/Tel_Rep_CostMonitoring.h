#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <vector>

// "Telephone Cost Monitoring": a financial year's confirmed bills per
// telephone month by month against last year's average, with the year's
// total and the average per billed month; printed as "TelBill.txt" or
// exported; a month cell shows its bill.
class Tel_Rep_CostMonitoring : public orv::ui::Form {
    Q_OBJECT
public:
    Tel_Rep_CostMonitoring();

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Empty_Grid();
    void Get_prev_year_Date();
    void Populate();
    void Print_Click();
    void Bill_Details(int row, int col);
    void Amount_Option();

    QLineEdit *Txt_Comp, *Txt_Loc, *Txt_Authority, *txt_telno, *txtYear, *txt_frequency;
    QRadioButton *Opt_Active, *Opt_Inactive, *Opt_Status_All, *opt_bill_amt, *opt_dep_amt, *opt_with, *opt_without;
    std::vector<QRadioButton*> types_;
    QWidget* Fra_Comparison;
    QFrame* Fra_Bill_Details;
    QLineEdit *Txt_BillNo, *Txt_BillAmt, *Txt_TelExp, *Txt_Recovery;
    orv::ui::PrintGrid* PG;
    QDate yearFirst_, yearLast_;
    QDate lastYearFirst_, lastYearLast_;   // no date when the calendar has no year before
};
