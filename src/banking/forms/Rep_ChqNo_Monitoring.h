#pragma once
// Cheque numbers written for more than one party, or an even number of
// times, on the bank lines of a range of periods.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Rep_ChqNo_Monitoring : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_ChqNo_Monitoring();

    // Colours the rows, alternately by cheque number.
    Q_INVOKABLE void Get_Color();

    orv::ui::DTPicker* dtpFrom = nullptr;
    orv::ui::DTPicker* dtpTo = nullptr;
    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_Even = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void View();
    void Print();
    void Excel();
    void Clear();
};
