#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "MIS Own funds": the company's borrowings set against the debt stock, the
// interest accrued on it and the money lodged with the exchanges, as on a
// date, with adjustments typed against any amount.
class Rep_Own_Fund : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Own_Fund();

    QFrame* fra_Search = nullptr;
    QLineEdit* txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* dtp_Ason = nullptr;
    QRadioButton* Opt_Dealdate = nullptr;
    QRadioButton* Opt_SetDate = nullptr;
    QRadioButton* opt_DealValue = nullptr;
    QRadioButton* opt_Stl_Value = nullptr;
    QRadioButton* Opt_Inv = nullptr;
    QRadioButton* Opt_Invst = nullptr;
    QRadioButton* Opt_Both = nullptr;
    QCheckBox* Chk_showInt = nullptr;
    QFrame* fra_Result = nullptr;
    orv::ui::VSFlexGrid* vsf_BankAc = nullptr;
    QPushButton* Cmd_View = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Export = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Own_Fund_Grid();
    int Add_Section_Row(const QString& label, qint64 amount, const QString& rowNo, const QString& glText);
    void Set_Total_Row(int row);
    void Cmd_View_Click();
    void Copy_To_Print_Grid(bool merge, int mergeRow);
    void Cmd_Print_Click();
    void Cmd_Export_Click();

    QString lastCompanyName_;
    QDate lastAsOn_;
    int netRow_ = -1;  // the Own Funds row, summed again after an adjustment; -1 before a View
};
