#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;
namespace orv::db { class Connection; }

// "Equity Master": an equity under the id the user gives it, with its type,
// ISIN, index and listing flags and the history of its names; a listing
// face lists every name period.
class Mst_Equity : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Equity();

protected:
    void Form_Load() override;

private:
    void Init_History_Grid();
    void Load_Name_History();
    void Init_Listing_Grid();
    void New_Equity(bool withDate);
    void Load_Equity(qint64 id);
    void txtEquity_Validate(bool& cancel);
    void cmdEquity_Click();
    void cmd_Eqt_Type_Click();
    void Declare_Fields();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void cmdClear_Click();
    void Cmd_List_Click();
    void Cmd_View_Click();
    void Cmd_Print_Click();
    void Cmd_Back_Click();
    void Hist_EnterCell();
    void Hist_BeforeEdit(int row, int col, bool& cancel);
    void Hist_ValidateEdit(int row, int col, bool& cancel);
    void Hist_AfterEdit(int row, int col);

    orv::ui::Save_Flow save_;
    orv::ui::Field_Set fields_;   // the equity's own columns
    bool stored_ = false;     // the form's mode: a stored equity is shown
    // The equity's id the box holds: a whole number from 1 to 99999999; 0
    // for an empty box; refused otherwise.
    qint64 Typed_Id() const;
    qint64 remembered_ = 0;   // the code last loaded
    QGroupBox* Fra_Main = nullptr;
    QGroupBox* Fra_List = nullptr;
    QLineEdit* txtEquity = nullptr;
    QPushButton* cmdEquity = nullptr;
    QLineEdit* TXT_NAME = nullptr;
    QLineEdit* txt_Eqt_Type = nullptr;
    QPushButton* cmd_Eqt_Type = nullptr;
    QLineEdit* Txt_ISIN = nullptr;
    QCheckBox* Chk_BSE_500_Index = nullptr;
    QRadioButton* Opt_Listed = nullptr;
    QRadioButton* Opt_Unlisted = nullptr;
    QPushButton* Cmd_Save = nullptr;
    orv::ui::VSFlexGrid* vsf_equity_hist = nullptr;
    Stamp_Box* stamps_ = nullptr;
    QCheckBox* Chk_P_BSE_500_Index = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
