#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Demat Account  For Opening Stock": gives open lots that have no demat
// history their first account.
class Ent_DematAcc_ForOPStock : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_DematAcc_ForOPStock();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Format_Grid();
    void Show_Lots();
    void Grid_KeyDown(int& keyCode, int shift);
    // The accounts typed against the lots, in the save's transaction.
    void Write(orv::db::Connection& c);

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QLineEdit* Txt_Equity = nullptr;
    orv::ui::VSFlexGrid* vsf = nullptr;
    orv::ui::Save_Flow save_;
};
