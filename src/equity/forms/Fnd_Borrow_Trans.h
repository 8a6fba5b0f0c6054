#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The way into borrowing deals: find deals by company, lender and equity,
// open one, or start a new one.
class Fnd_Borrow_Trans : public orv::ui::Form {
    Q_OBJECT
public:
    Fnd_Borrow_Trans();

    QGroupBox* Frame_Find_Main = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_Lendor_Name = nullptr;
    QPushButton* Cmd_Lendor = nullptr;
    QLineEdit* Txt_Eqt_Desc = nullptr;
    QPushButton* Cmd_Eqt = nullptr;
    QPushButton* CmdFind = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* CmdClear = nullptr;
    QGroupBox* Frame_Grid = nullptr;
    orv::ui::VSFlexGrid* Vsf1 = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* CmdClose1 = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Find_Grid();
    void Find();
    void Show_Details();
    void Show_Criteria(bool criteria);
};
