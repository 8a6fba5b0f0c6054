#pragma once
// The bank book (RepBankBook) and the cash book (RepCashBook) of one account
// over a range of months: the detail book and its summary, or the summary
// alone, written to a text file that is then viewed or printed.
#include "banking/forms/Book_Choices_Form.h"

class Book_Form : public Book_Choices_Form {
    Q_OBJECT
public:
    QCheckBox*& Chk_Summ = summary_;
    QPushButton*& CmdPrint = print_;

protected:
    explicit Book_Form(bool cash);
    void Form_Load() override;

private:
    void Run() override;

    const bool cash_;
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
