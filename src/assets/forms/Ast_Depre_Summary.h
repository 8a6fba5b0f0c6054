#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <vector>

// "Depreciation Summary": each asset's depreciation over a range of periods
// of open asset years, by asset group, as "DEPRNREP.TXT" and in a grid.
class Ast_Depre_Summary : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Depre_Summary();

protected:
    void Form_Load() override;

private:
    void CmdCompany_Click();
    void cmdFrmPeriod_Click();
    void cmdToPeriod_Click();
    void cmdRun_Click();
    void Layout_Asset_Grid();

    QLineEdit* TxtCompany = nullptr;
    QLineEdit* txtFrmPeriod = nullptr;
    QLineEdit* txtToPeriod = nullptr;
    QPushButton* cmdFrmPeriod = nullptr;
    QPushButton* cmdToPeriod = nullptr;
    QRadioButton* optOpening = nullptr;
    QRadioButton* optAddition = nullptr;
    QRadioButton* optBoth = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* Opt_All = nullptr;
    QPushButton* Cmd_Excel = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QDate fromStart_, fromEnd_, toEnd_;
    QString reportPath_;
};
