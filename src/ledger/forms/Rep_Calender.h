#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// Every company with calendar rows for a typed year, with the year's status
// and the equity-year status of group 03.
class Rep_Calender : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Calender();

    QLineEdit* Txt_Year = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    QPushButton* cmd_View = nullptr;
    QPushButton* cmd_excel = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Reset_Grid();
    void cmd_View_Click();
};
