#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Excel as on 31-Mar-2014": one company's rows of the register's snapshot
// of 31 March 2014, shown and exported as a comma-separated file.
class Ast_Excel_Ason_31Mar2014 : public orv::ui::Form {
    Q_OBJECT
public:
    Ast_Excel_Ason_31Mar2014();

protected:
    void Form_Load() override;

private:
    void Load_Assets_Grid();
    void Cmd_Comp_Click();
    void Cmd_Excel_Click();

    QLineEdit* Txt_Comp = nullptr;
    orv::ui::VSFlexGrid* VSFlexGrid1 = nullptr;
};
