#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The location cash batches of a company that wait to become cash
// vouchers: View lists them, Print and Excel give the list.
class Fnd_NetCashVouchers : public orv::ui::Form {
    Q_OBJECT
public:
    Fnd_NetCashVouchers();

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QPushButton* cmdCompany = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void cmd_View_Click();
};
