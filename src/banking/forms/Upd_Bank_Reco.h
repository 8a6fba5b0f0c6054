#pragma once
// Saved clearances of a bank account listed by clear date: their clear
// date, cheque number and cheque date corrected, or a clearance undone.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; }

class Upd_Bank_Reco : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_Bank_Reco();

    QLineEdit* txtBankCode = nullptr;  // its tag: the account's bank GL code
    QPushButton* cmdBank = nullptr;
    QLineEdit* txtBankName = nullptr;
    QLineEdit* txt_Acc_Handle = nullptr;
    orv::ui::DTPicker* dtpFrom = nullptr;
    orv::ui::DTPicker* dtpTo = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void Pick_Bank();
    void View();
    void Before_Edit(int row, int col, bool& cancel);
    void Validate_Edit(int row, int col, bool& cancel);
    QString Row_Problem(int row, const QDate& clear, const QDate& cheque) const;
    void Key_Down(int& key);
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Clear();
    int Last_Row() const;

    orv::ui::Save_Flow save_;
    orv::ui::Save_Flow undo_;   // a clearance undone
    int undoRow_ = 0;           // the line Delete was pressed on
};
