#pragma once
// The numbers of an account's cheque books that no ledger line uses.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_Missing_Chq : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Missing_Chq();

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_Bank = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Missing_Grid();
    QString Get_Company_Bank_Sql(int company);
    void Company_Click();
    void Bank_Click();
    void View();
};
