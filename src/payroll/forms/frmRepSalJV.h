#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// A month's salary journal of a company as GL codes against locations:
// listed, written as "SalaryJV.txt", printed or exported, and posted while
// it waits for transfer into the ledger.
class frmRepSalJV : public orv::ui::Form {
    Q_OBJECT
public:
    frmRepSalJV();

    QLineEdit* txt_company = nullptr;
    QPushButton* cmd_company = nullptr;
    QLineEdit* txtLocation = nullptr;
    QPushButton* cmdLocation = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLabel* Lbl_User = nullptr;
    orv::ui::PrintGrid* pg = nullptr;
    QPushButton* CmdPost = nullptr;
    QPushButton* cmd_View = nullptr;

protected:
    void Form_Load() override;

private:
    void Pick_Location();
    void View();
    void Clear();
    void Post();
    void Init_Grid();

    // The company and month of the last View, which Post posts.
    int viewedCompany_ = 0;
    QDate viewedMonth_;
};
