#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

#include <QDateTime>

class Stamp_Box;

namespace orv::ui {
class SSTab;
} // namespace orv::ui

// The columns of the supplier's three lists.
namespace supl_lists {
// Vsf_PayTo: the pay-to name.
namespace payto {
enum : int { Name, Count };
}
// VSF_Supporting: the tick, the paper's name, and its number (hidden), which
// documents refer to and which therefore stays with the paper.
namespace paper {
enum : int { Active, Name, Id, Count };
}
// VSF_Sister: the sister company's code and name.
namespace sister {
enum : int { Code, Name, Count };
}
} // namespace supl_lists

// "Define Supplier": the supplier master with its two steps. "Define
// Supplier" enters and changes unapproved suppliers (new ones inactive);
// "Approve Supplier" approves them, which makes them active, and alone may
// change an approved supplier; "View Supplier" saves and approves nothing.
// Beside the supplier row the form keeps three lists of the supplier, each
// in a grid: pay-to names, supporting papers (with their own numbers, which
// documents refer to) and, for brokers (category 1), sister companies. Save
// writes the row and the three lists in one transaction.
class Mst_Supl : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Supl();

    // Loads the supplier whose code stands in the code box.
    void Declare_Fields();
    void Populate();
    // Replace the supplier's rows of each list with the grid's rows, inside
    // the supplier save's transaction.
    void Save_Sister_Company();
    void Save_PayTO();
    void Save_Supporting();
    void Populate_Sister_Company();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The supplier.
    void Get_New_Supplier_Code();
    void Validate_Supplier();   // throws orv::db::Refusal
    void Check_Code(bool& cancel);
    void cmd_sup_Click();
    void Cmd_Cat_Click();
    void cmdCompType_Click();
    void Declare_Save();
    void Write_Supplier_Row(orv::db::Connection& c, const QDateTime& now);
    void Cmd_Approve_Click();
    void Cmd_Clear_Click();
    void Cmd_Listing_Click();
    void Show_Slabs(int set);
    void Show_Sister_Frame(const QString& categoryCode);
    void Set_Code_Locked(bool locked);
    void Show_Active_Access();
    void Show_New_Supplier_Stamps();
    void Show_Approved_Stamp(const QString& by, const QDateTime& when);

    // The three lists.
    void Init_Sister_Grid();
    void Init_PayTo_Grid();
    void Init_Supporting_Grid();
    void Populate_PayTo();
    void Populate_Supporting();
    void Add_Blank_Row_If_Last_Filled(orv::ui::VSFlexGrid& grid, int row, int keyCol);
    void Delete_Row(orv::ui::VSFlexGrid& grid, int keyCol);
    void Sister_EnterCell();
    void Pick_Sister_Company();

    // The sheet.
    void cmd_print_Click();

    orv::ui::Save_Flow save_;     // view-only fixed when the form opens
    orv::ui::Save_Flow approve_;  // the approval, a statement of its own
    bool approveMode_ = false;    // likewise fixed: the program that opened it
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;
    QDateTime approvedAt_;        // the server's time of the last approval
    QString approval_ = QStringLiteral("N");
    QString codeOnEntry_;

    QLineEdit* txt_sup_code = nullptr;
    QPushButton* cmd_sup = nullptr;
    QCheckBox* chk_active = nullptr;
    QLabel* Lbl_Approved = nullptr;
    QLineEdit* txt_sup_name = nullptr;
    QLineEdit* Txt_Add[5] = {};
    QLineEdit* Txt_State = nullptr;
    QPushButton* Cmd_State = nullptr;
    QLineEdit* Txt_Pin = nullptr;
    QRadioButton* OptCompany = nullptr;
    QRadioButton* optOther = nullptr;
    QLineEdit* txt_team = nullptr;
    QPushButton* cmd_team = nullptr;
    QLineEdit* txt_loc = nullptr;
    QPushButton* cmd_loc = nullptr;
    Stamp_Box* stamps_ = nullptr;
    orv::ui::Field_Set fields_;
    QLabel* Lbl_Approved_By = nullptr;
    QLabel* Lbl_Approved_Date = nullptr;
    orv::ui::SSTab* SSTab1 = nullptr;
    QLineEdit* Txt_Cat = nullptr;
    QPushButton* Cmd_Cat = nullptr;
    QLineEdit* txtCompType = nullptr;
    QPushButton* cmdCompType = nullptr;
    QLineEdit* txt_cst = nullptr;
    QLineEdit* txt_Local = nullptr;
    QLineEdit* Txt_Phone = nullptr;
    QLineEdit* txt_Email = nullptr;
    QLineEdit* Txt_Contact_Person = nullptr;
    QLineEdit* txt_related_party = nullptr;
    QLineEdit* txt_related_pname = nullptr;
    QPushButton* cmd_related_party = nullptr;
    QPushButton* Cmd_Pay_To = nullptr;
    QGroupBox* Fra_Sister = nullptr;
    orv::ui::VSFlexGrid* VSF_Sister = nullptr;
    QLineEdit* txt_pan_girno = nullptr;
    QCheckBox* Chk_tds_Reqd = nullptr;
    QLineEdit* txt_TaxCode = nullptr;
    QLineEdit* txt_TaxDesc = nullptr;
    QPushButton* cmdTaxCode = nullptr;
    QCheckBox* Chk_Service_Tax_Mand = nullptr;
    QLineEdit* Txt_Serv_Tax_No = nullptr;
    QLineEdit* Txt_GstStatecode = nullptr;
    QLineEdit* Txt_GstStateName = nullptr;
    QPushButton* Cmd_GstStatecode = nullptr;
    QLineEdit* Txt_GSTIN = nullptr;
    QCheckBox* Chk_Comp = nullptr;
    QCheckBox* Chk_ForceRCM = nullptr;
    orv::ui::VSFlexGrid* VSF_Supporting = nullptr;
    QGroupBox* Fra_PayTO = nullptr;
    orv::ui::VSFlexGrid* Vsf_PayTo = nullptr;
    QPushButton* Cmd_Ok = nullptr;
    QPushButton* cmd_save = nullptr;
    QPushButton* cmd_print = nullptr;
    QPushButton* cmdSlabA = nullptr;
    QPushButton* cmdSlabB = nullptr;
    QPushButton* Cmd_Approve = nullptr;
    QPushButton* Cmd_Listing = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
