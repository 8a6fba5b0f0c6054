#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

namespace orv::ui {
class SSTab;
} // namespace orv::ui

// "Define Company": one group company at a time, its row of ZB_COMPANYMST
// in the boxes and its demat accounts and signing authorities in the two
// grids of the tabbed control. Save writes all three in one transaction.
//
// Save updates the company read from the table, inserts a new one otherwise;
// a form opened view-only never saves.
class Mst_Company : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Company();

    // The highest numeric DA_ACC_ID of the company's demat accounts plus
    // one, 1 when it has none (the company in Txt_Id).
    int Get_Next_Demat_Acc_Id();
    // DA_ACC_NO of that account of that company; empty when there is none.
    QString Get_Demat_Acc_No(const QString& accId, const QString& companyId);

protected:
    void Form_Load() override;

private:
    // The company boxes.
    void Cmd_Name_Click();
    void Cmd_Client_Click();
    void Cmd_Clear_Click();
    void Declare_Save();
    void Declare_Fields();
    void Load_Company();
    // Writes the company row inside the save's transaction; the new id for a
    // new company.
    int Write_Company_Row(orv::db::Connection& c);
    // The id of a new company, shown in Txt_Id (inside the save's transaction).
    int Get_Next_Company_Id(orv::db::Connection& c);

    // The two grids.
    void Init_Company_Grids();
    void Init_Demat_Grid();
    void Init_Sign_Grid();
    void Cut_To_One_Empty_Line(orv::ui::VSFlexGrid& grid);
    void Load_Demat_Accounts();
    void Load_Signing_Authorities();
    // The lines' checks: the first line refused throws its refusal.
    void Check_Demat_Lines();
    void Check_Signing_Lines();
    // Rewrite the company's rows of the two tables, inside the save's
    // transaction, from lines that passed their checks.
    void Save_Demat_Accounts(orv::db::Connection& c, int companyId);
    void Save_Signing_Authorities(orv::db::Connection& c, int companyId);
    void Add_Line_If_Last_Filled(orv::ui::VSFlexGrid& grid, int keyCol);
    void Delete_Current_Line(orv::ui::VSFlexGrid& grid);
    void vsfDemat_EnterCell();
    void vsf_Sign_EnterCell();
    void vsf_Sign_KeyDown(int& keyCode, int shift);
    void Pick_Demat_Account(int row);
    void Pick_Employee(int row, int codeCol, int nameCol);

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    orv::ui::Field_Set fields_; // the company's own columns
    bool loaded_ = false;       // a company read from the table is shown: Save updates it
    QString idBeforeSave_;      // what Txt_Id showed before a new company's id was taken
    Stamp_Box* stamps_ = nullptr;

    QLineEdit* Txt_Id = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QPushButton* Cmd_Name = nullptr;
    QLineEdit* Txt_Client = nullptr;
    QPushButton* Cmd_Client = nullptr;
    QLineEdit* Txt_Shortname = nullptr;
    QLineEdit* Txt_Service_TaxNo = nullptr;
    QLineEdit* Txt_PF_No = nullptr;
    QLineEdit* txt_Pan = nullptr;
    QRadioButton* Opt_F = nullptr;
    QRadioButton* Opt_W = nullptr;
    QCheckBox* Chk_Inv_Valuation_Req = nullptr;
    orv::ui::SSTab* SSTab1 = nullptr;
    orv::ui::VSFlexGrid* vsfDemat = nullptr;
    orv::ui::VSFlexGrid* vsf_Sign = nullptr;
    QPushButton* Cmd_Save = nullptr;
};
