#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "Depreciation Schedule": the fixed-asset schedule of a company's year, in
// detail for owned or leased assets, or summed by asset group.
class Ast_Depre_Schedule_New : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Depre_Schedule_New();

protected:
    void Form_Load() override;

private:
    void cmdCompany_Click();
    void cmdYear_Click();
    void cmdRun_Click();
    void CmdPrint_Click();
    void Show_Mode(bool summary);
    void Layout_Detail_Grid();
    void Layout_Summary_Grid();
    void Build_Schedule();

    QLineEdit* TxtCompany = nullptr;
    QLineEdit* txtYear = nullptr;
    QRadioButton* optSummary = nullptr;
    QRadioButton* optDetail = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QWidget* ownership_ = nullptr;
    QFrame* Fra_Details = nullptr;
    QFrame* Fra_Summary = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    orv::ui::PrintGrid* PG_Sum = nullptr;
    QDate mYearStart, mYearEnd;
    QString mAssetYearStatus;
};
