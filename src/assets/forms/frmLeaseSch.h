#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Lease Schedule": a calculator of the repayment schedule of a loan or
// lease; it reads and writes nothing in the database.
class frmLeaseSch : public orv::ui::Form {
    Q_OBJECT
public:
    frmLeaseSch();

protected:
    void Form_Load() override;

private:
    void Set_Schedule_Grid();
    void Clear_Entries();
    void Validate_Schedule_Entries();
    void cmd_View_Click();

    QLineEdit* txtPrincipal = nullptr;
    QLineEdit* txtInterest = nullptr;
    QLineEdit* txtFirstIns = nullptr;
    QLineEdit* txtRegIns = nullptr;
    QLineEdit* txtDueDay = nullptr;
    orv::ui::DTPicker* dtpStart = nullptr;
    orv::ui::VSFlexGrid* pg = nullptr;
};
