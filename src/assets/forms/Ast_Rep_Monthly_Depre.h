#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "Monthwise Depreciation": each asset's depreciation of every month of an
// open asset year, by adjustment type, with a tick when journalised.
class Ast_Rep_Monthly_Depre : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Rep_Monthly_Depre();

protected:
    void Form_Load() override;

private:
    void Cmd_Company_Click();
    void cmdYear_Click();
    void cmdView_Click();
    void CmdPrint_Click();
    // The asset columns; with `columns`, the month pairs and the Total.
    void Layout_Month_Grid(const std::vector<std::pair<QDate, QString>>& columns = {});

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Year = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* optOpening = nullptr;
    QRadioButton* optAddition = nullptr;
    QRadioButton* optBoth = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QDate mYearStart, mYearEnd;
};
