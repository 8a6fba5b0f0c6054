#pragma once
#include "platform/db/Typed_Figure.h"
#include "platform/ui/Form.h"

#include "payroll/core/Fbt.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// The FBT valuation of one GL code for a company, year and quarter: its
// posted lines from the year's first month to the quarter's, the fringe
// benefits among them ticked, valued and taxed, against the quarter before.
class Rep_FBT_Valuation : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_FBT_Valuation();

    Q_INVOKABLE void Populate(int company, const QString& companyName, const QString& year, int quarter,
                              const QDate& from, const QDate& to, const QString& glCode, const QString& percent);

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* Txt_Quarter = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QCheckBox* chk_Select_All = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QLabel* lbl_Period = nullptr;
    QLabel* lbl_Val_Percent = nullptr;
    QLabel* lbl_Tax_Rate = nullptr;
    QLineEdit *txt_Net_Amt = nullptr, *txt_Valuation = nullptr, *txt_Tax_Amt = nullptr;
    QLineEdit *txt_E_Net_Amt = nullptr, *txt_E_Valuation = nullptr, *txt_E_Tax_Amt = nullptr;
    QLineEdit *txt_D_Net_Amt = nullptr, *txt_D_Valuation = nullptr, *txt_D_Tax_Amt = nullptr;
    QLineEdit *txt_Dr_Amt = nullptr, *txt_Cr_Amt = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* CmdPrint = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Line_Grid();
    void Recalc_Valuation();
    void Write_Valuation_Report(const QString& path);
    void Select_All();
    void Save();
    void Print();
    int Last_Line_Row() const;
    bool Ticked(int row) const;
    void Clear_Figures();

    int company_ = 0;
    QString glCode_;
    orv::money::Figure percent_;  // the GL code's valuation percent, as kept
    std::vector<orv::payroll::Fbt_Line> lines_;  // grid rows 1.. in order
    std::optional<orv::payroll::Fbt_Saved> earlier_;
};
