#pragma once
#include "app/kit/Save_Flow.h"
#include "payroll/core/Hr_Calendar.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QString>
#include <vector>

// The HR side's attendance calendar: a company's HR years, their dates and
// periods. A year whose rows are no longer all "not yet opened" shows
// read-only; the HR module's period states are shown, never changed.
class Set_Calendar : public orv::ui::Form {
    Q_OBJECT
public:
    Set_Calendar();

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_Year = nullptr;
    QPushButton* Cmd_Year = nullptr;
    orv::ui::DTPicker* DTP_Start = nullptr;
    orv::ui::DTPicker* DTP_End = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QPushButton* Cmd_Def = nullptr;
    QPushButton* cmd_save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

    QString Edit_Mode() const { return editMode_; }

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void Lay_Out();
    void Pick_Company();
    void Pick_Year();
    void Load_Year();
    void Check_Lock();
    void View_Defaults();
    void Declare_Save();
    orv::payroll::Hr_Year_Save Year_To_Save() const;
    void Clear();
    void VSF_EnterCell();
    void VSF_ValidateEdit(int row, int col, bool& cancel);
    void VSF_AfterEdit(int row, int col);
    void DTP_CloseUp();
    void Show_Picker(int row, int col);
    std::vector<orv::payroll::Hr_Period_Cells> Walk() const;
    bool In_Year(const QDate& d) const;
    int Company() const;
    QString Year() const;

    orv::ui::Save_Flow save_;
    int inserted_ = 0;  // by the save being written
    QString editMode_;
    int storedCount_ = 0;
    int lastPeriodNo_ = 0;
    int periodEdits_ = 0;
};
