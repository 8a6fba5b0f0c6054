#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <functional>

// "Enter Form Names": the register of this module's programs. Each row
// gives a program its id and its program name, the name the menu stores and
// the dispatcher opens. New programs are typed below the registered ones,
// each with a proposed id; Delete removes a program at once.
class All_Progs : public orv::ui::Form {
    Q_OBJECT
public:
    All_Progs();

    orv::ui::VSFlexGrid* VSF = nullptr;

    // Rows of the grid that came from the database and are still in it.
    int Loaded_Count() const { return loaded_; }
    // The id proposed last for a new row.
    int Id_Counter() const { return counter_; }

protected:
    void Form_Load() override;

private:
    void Init_Program_Grid();
    void Load_Programs();
    void Set_Next_Program_Id();
    void Set_New_Row(int row);
    void VSF_AfterEdit(int row, int col);
    void VSF_KeyDown(int& keyCode, int shift);
    void Cmd_Save_Click();
    // Inserts the typed rows from fromRow up to the first without a name;
    // returns that row.
    int Insert_New_Programs(int fromRow);
    void Update_Changed_Programs();
    // Runs the work; a failure is shown as the register shows its errors.
    static void Report_Failure(const std::function<void()>& work);

    bool emptyRegister_ = true;
    int loaded_ = 0;
    int counter_ = 0;

    QPushButton* Cmd_Save = nullptr;
};
