#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"

namespace orv::db { class Row; }
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

class Stamp_Box;

// "Transaction Type": one transaction type of a company (ZB_TRXTYPE) with
// its document code, net GL code, the income, tax and GST GL codes of the
// income-accrual journals, and two grids below: the type's number barrel of
// each year (ZB_TRX_BARREL) and the GL codes the type allows
// (ZB_TRX_ALLOWED_GL). The type, its barrels and its allowed GL codes are
// saved together in one transaction.
class Mst_TrxType : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_TrxType();

protected:
    void Form_Load() override;

private:
    struct Gl_Box {
        QString column;
        bool clientList = false;  // the client GL list, else the general one
        bool trimmed = false;     // stored without blanks around it
        QPushButton* button = nullptr;
        QLineEdit* box = nullptr;
    };

    // The header (Mst_TrxType.cpp).
    void Cmd_Comp_Click();
    void cmdTranType_Click();
    void cmdDocCode_Click();
    void Pick_GL(const Gl_Box& gl);
    void Show_Frames(bool fromLoad);
    void Load_Trx_Type();
    void Validate_Trx_Type();   // throws the refusal of the first box at fault
    void Insert_Trx_Type();
    void Update_Trx_Type();
    orv::db::Row Header_Row() const;
    void Declare_Save();
    void Reset_Trx_Type_Form();
    int Company() const;
    QString Trx_Type() const;  // as stored: capitals, no blanks around
    QString Doc_Code() const;
    QLineEdit* Gl(const char* column) const;

    // The two grids (Mst_TrxType_Grids.cpp).
    void Init_Trx_Type_Grids();
    void Fill_Grids();
    void Empty_Barrel_Grid();
    void Validate_Barrel_Rows();
    void Write_Barrel_Rows(bool insertAll);
    void Save_Allowed_GLs();
    bool Barrel_Row_Used(int row) const;
    void Barrel_BeforeEdit(int row, int col, bool& cancel);
    void Barrel_EnterCell();
    void Barrel_LeaveCell();
    void Barrel_ValidateEdit(int row, int col, bool& cancel);
    void Barrel_KeyDown(int& keyCode);
    void Gl_EnterCell();
    void Gl_KeyDown(int& keyCode);
    void Pick_Allowed_GL(int row);

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    bool loaded_ = false;       // a type read from the table is shown: Save updates it
    std::vector<Gl_Box> gls_;  // the net GL code first, then the nineteen of the frames

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txtTranType = nullptr;
    QPushButton* cmdTranType = nullptr;
    QLineEdit* txtDocCode = nullptr;
    QPushButton* cmdDocCode = nullptr;
    QLineEdit* txtDescription = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QCheckBox* Chk_Active = nullptr;
    QCheckBox* chkRequireTax = nullptr;
    QGroupBox* fra_AllowedGl = nullptr;
    QGroupBox* fra_GST = nullptr;
    QLineEdit* txt_SAC = nullptr;
    QLineEdit* txt_GST_Rate = nullptr;
    orv::ui::VSFlexGrid* Vsf2 = nullptr;
    orv::ui::VSFlexGrid* VSF_GL = nullptr;
    Stamp_Box* stamps_ = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;
};
