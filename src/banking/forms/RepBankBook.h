#pragma once
// The bank book (RepBankBook) and the cash book (RepCashBook) of one account
// over a range of months: the detail book and its summary, or the summary
// alone, written to a text file that is then viewed or printed.
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orv::ui { class DTPicker; }

class Book_Form : public orv::ui::Form {
    Q_OBJECT
public:
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txt_BnkCode = nullptr;
    QPushButton* cmdBankCode = nullptr;
    QLineEdit* txt_BnkName = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QRadioButton* Posted = nullptr;
    QRadioButton* All = nullptr;
    QRadioButton* Opt_BR = nullptr;
    QRadioButton* Opt_BV = nullptr;
    QRadioButton* Opt_BT = nullptr;
    QRadioButton* Opt_All = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    QCheckBox* Chk_Summ = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    explicit Book_Form(bool cash);
    void Form_Load() override;

private:
    void Pick_Bank();
    void Empty_Bank();
    void Run();

    const bool cash_;
    QString reportPath_;
    QString bankGl_;
};

class RepBankBook : public Book_Form {
    Q_OBJECT
public:
    RepBankBook() : Book_Form(false) {}
};

class RepCashBook : public Book_Form {
    Q_OBJECT
public:
    RepCashBook() : Book_Form(true) {}
};
