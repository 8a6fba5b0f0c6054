#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::employees { struct Employee; }
class Stamp_Box;

// "Enter Dealer / Employee": one employee or dealer at a time with its team
// and location history, credit cards, frequent-flyer numbers and company
// properties (the entry face), and the listing of employees with their
// cards, printed as "dealers.txt" or exported (the listing face).
//
// The form's Tag holds whether the employee shown is stored: "U" once one
// was read from the table (Save updates it), empty for a new one (Save
// inserts it). Lbl_Approved's Tag holds the shown employee's approval flag.
// Opened in define mode (codes are typed, "Active" is left alone) or in
// approve mode (employees come from the list and are approved), fixed when
// the form opens.
class Mst_Dealer : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Dealer();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The entry face (Mst_Dealer.cpp).
    void Build_Entry_Frames();
    void Build_List_Frame();
    void Clear_Entry_Controls();
    void Cmd_Clear_Click();
    void Apply_Mode();
    void Show_Approval(const QString& flag, const QString& by, const QString& when);
    void Cmd_Src_Company_Click();
    void Cmd_No_Click();
    void Pick_Lookup(QLineEdit* box, int recType, const QString& title, bool codeFirst);
    void cmd_related_party_Click();
    void Txt_No_LostFocus();
    void Load_Employee();
    void Attendance_Click();
    void Check_Time_Box(QLineEdit* box);
    QString Attendance_Letter() const;
    void Declare_Save();
    void Check_Before_Save();   // throws orv::db::Refusal
    // Refuses another person's password to a user who is no administrator.
    void Check_Password_Right(orv::db::Connection& c, bool administrator) const;
    orv::employees::Employee Employee_On_Screen() const;

    // The columns of the four grids of the entry face, by key; Count is a
    // grid's column count. The entry face's checks and save read them too.
    // Credit cards: the number as typed, the supplier picked and its code.
    struct card_col { enum : int { CardNo, Supplier, SupplierCode, Count }; };
    // Frequent-flyer numbers: the airline picked, the number as typed, the airline's code.
    struct flyer_col { enum : int { Airline, FfNo, AirlineCode, Count }; };
    // Company properties, with the employee's code.
    struct property_col { enum : int { Property, EmpCode, Count }; };
    // The dated team and location history: the names shown, their codes hidden.
    struct history_col { enum : int { FromDate, ToDate, Team, Location, TeamCode, LocCode, Count }; };

    // The four grids (Mst_Dealer_Grids.cpp).
    void Init_Card_Grids();
    void Init_Team_Loc_Grid();
    void Init_Property_Grid();
    void Wire_Grids();
    void Load_Lists(const QString& code);
    void Card_Grid_Enter(orv::ui::VSFlexGrid& grid, int pickCol);
    void Card_Grid_Key(orv::ui::VSFlexGrid& grid, int pickCol, int& keyCode);
    void Pick_Supplier();
    void Pick_Airline();
    void Property_Grid_Enter();
    void Team_Loc_Enter();
    void Team_Loc_Leave();
    void Team_Loc_Key(int& keyCode);
    void Pick_History_Lookup(int col);
    void Team_Loc_Validate(int row, int col, bool& cancel);
    void Team_Loc_After_Edit(int row, int col);

    // The listing face, approval and relation (Mst_Dealer_List.cpp).
    void Show_Entry_Face(bool entry);
    void Init_List_Grid();
    void Cmd_List_Click();
    void Pick_List_Filter(QLineEdit* box, const QString& sql, const QString& title);
    void cmd_View_Click();
    void cmd_Print_Click();
    void cmd_Excel_Click();
    void Cmd_Approve_Click();
    void Cmd_Relation_Click();

    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    // Edit once an employee on file is shown: Save updates it.
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;
    long approveMode_ = 0;
    QString codeOnEntry_;    // Txt_No's text when it last took the focus

    QGroupBox* Frame_Main = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame_Credit = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame_Buttons = nullptr;
    QGroupBox* Frame_Grid = nullptr;
    QGroupBox* frame_time = nullptr;

    QLineEdit* Txt_Src_Company = nullptr;
    QPushButton* Cmd_Src_Company = nullptr;
    QLineEdit* Txt_No = nullptr;
    QPushButton* Cmd_No = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QLineEdit* Txt_Category = nullptr;
    QPushButton* Cmd_Category = nullptr;
    QLineEdit* Txt_Grade = nullptr;
    QPushButton* Cmd_Grade = nullptr;
    QLineEdit* txt_related_party = nullptr;
    QLineEdit* txt_related_pname = nullptr;
    QPushButton* cmd_related_party = nullptr;
    orv::ui::DTPicker* DTP_DOB = nullptr;
    orv::ui::DTPicker* DTP_DOJ = nullptr;
    orv::ui::DTPicker* DTP_DOL = nullptr;
    QLineEdit* Txt_Qualification = nullptr;
    QCheckBox* Chk_Active = nullptr;
    QCheckBox* Chk_OT_YN = nullptr;
    QCheckBox* Chk_Cr = nullptr;
    QRadioButton* opt_flexi = nullptr;
    QRadioButton* opt_fixed = nullptr;
    QRadioButton* Opt_Special = nullptr;
    QRadioButton* opt_na = nullptr;
    QLineEdit* txt_time_from = nullptr;
    QLineEdit* txt_time_to = nullptr;
    QLineEdit* Txt_Password = nullptr;
    QLabel* Lbl_Approved = nullptr;

    QLineEdit* Txt_Loc = nullptr;
    QPushButton* Cmd_Location = nullptr;
    QLineEdit* txt_default_team = nullptr;
    QPushButton* cmd_team = nullptr;
    orv::ui::VSFlexGrid* vsf_team_loc = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::VSFlexGrid* VSF_FF = nullptr;
    orv::ui::VSFlexGrid* vsf_property = nullptr;

    Stamp_Box* stamps_ = nullptr;  // entry and update
    QLabel* Lbl_Approved_By = nullptr;
    QLabel* Lbl_Approved_Date = nullptr;

    QPushButton* Cmd_Approve = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_List = nullptr;
    QPushButton* Cmd_Relation = nullptr;
    QPushButton* Cmd_Close = nullptr;

    QLineEdit* Txt_List_Comp = nullptr;
    QPushButton* cmd_list_comp = nullptr;
    QLineEdit* txt_list_loc = nullptr;
    QPushButton* cmd_list_loc = nullptr;
    QLineEdit* txt_list_team = nullptr;
    QPushButton* cmd_list_team = nullptr;
    QRadioButton* Opt_Approved = nullptr;
    QRadioButton* Opt_Not_Approved = nullptr;
    QRadioButton* Opt_App_All = nullptr;
    QRadioButton* Opt_Active = nullptr;
    QRadioButton* Opt_Inactive = nullptr;
    QRadioButton* Opt_actAll = nullptr;
    QRadioButton* opt_list_flexi = nullptr;
    QRadioButton* opt_list_fixed = nullptr;
    QRadioButton* opt_list_na = nullptr;
    QRadioButton* opt_list_all = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmd_back = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_Print = nullptr;
    QPushButton* cmd_Excel = nullptr;
};
