#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Find Assets": finds assets of the register by eight criteria, lists,
// prints and exports them, and hands the chosen asset to the history window
// (Call_Form 0) or to the full (1) or partial (2) retirement window. Tasks 1
// and 2 list only assets in use. Writes nothing.
class Fnd_Assets : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(int Call_Form MEMBER Call_Form)
public:
    Fnd_Assets();

    int Call_Form = 0;

    // The windows "Show Details" hands an asset to, by task; the retirement
    // windows are reached by name, their load method invoked by name.
    struct Receiver {
        const char* form;
        const char* method;
    };
    static Receiver Receiver_Of(int callForm);

protected:
    void Form_Load() override;

private:
    void Init_Find_Grid();
    void CmdFind_Click();
    void cmdShow_Click();
    void Cmd_Print_Click();
    void Cmd_Excel_Click();
    void cmdBack_Click();
    void CmdClear_Click();
    void Cmd_Emp_Click();
    void Show_View(bool result);

    QFrame* Frame_Header = nullptr;
    QFrame* Frame_Grid = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Asset_Code = nullptr;
    QLineEdit* Txt_Asset_Desc = nullptr;
    QLineEdit* Txt_Category_ID = nullptr;
    QLineEdit* Txt_Category_Desc = nullptr;
    QLineEdit* Txt_Asset_Grp = nullptr;
    QLineEdit* Txt_Year_Of_Add = nullptr;
    QLineEdit* Txt_Emp = nullptr;
    QLineEdit* Txt_Team = nullptr;
    QLineEdit* Txt_Location = nullptr;
    orv::ui::VSFlexGrid* VSF_Asset = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
