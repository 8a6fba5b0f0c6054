#pragma once
#include "equity/core/Equity_Import.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

namespace orv::ui {
class DirListBox;
class ProgressBar;
} // namespace orv::ui

// "Import Equity Data": the broker's trade file of one settlement of one
// exchange, shown raw, split into bill lines that the user completes with
// F9, and imported as posted broker bills.
class Import_equity_data : public orv::ui::Form {
    Q_OBJECT
public:
    Import_equity_data();
    QString Trade_File_Path;
    int Error_Count = 0;

protected:
    void Form_Load() override;

private:
    void Build_Trade_File_Name();
    void Init_Trade_Grid();
    void Init_Bill_Line_Grid();
    void Forget_Load();
    void Cmd_Import_Click();
    void Cmd_Save_Click();
    void Show_Line(int row, const orv::equity::Import_Line& l);
    void Grid_Key_Down(int& keyCode);
    // The line of a grid row, or nullptr on a fixed or subtotal row.
    orv::equity::Import_Line* Line_At(int row);
    void Paint_Red(int row);

    std::vector<orv::equity::Import_Line> lines_;
    std::vector<int> lineRows_;  // grid row of each line
    QString loadedSetl_;
    bool loadedBse_ = true;

    QRadioButton* Opt_BSE = nullptr;
    QRadioButton* opt_nse = nullptr;
    QLineEdit* Txt_Setl_no = nullptr;
    QComboBox* Drv_File = nullptr;
    orv::ui::DirListBox* Dir_File = nullptr;
    QLineEdit* Txt_File = nullptr;
    orv::ui::DTPicker* DTP_As_On = nullptr;
    QPushButton* Cmd_Import = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::VSFlexGrid* VSF_IMP = nullptr;
    orv::ui::ProgressBar* PB_Import = nullptr;
};
