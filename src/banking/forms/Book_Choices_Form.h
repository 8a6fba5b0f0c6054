#pragma once
// The window every bank and cash book shares: company, account, dates,
// status, document kind, reversals, an optional summary-only box, and the
// Run, View, Print and Close buttons.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Book_Choices_Form : public orv::ui::Form {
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
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    struct Names {
        const char* summary;   // the summary-only box; nullptr: none
        const char* print;     // the Print button
        const char* kindFrame; // the frame of the kind options; nullptr: none
    };
    Book_Choices_Form(const QString& caption, const QString& codeLabel, const Names& names);

    // The account pick of the accounts whose flag is "B" or "C".
    void Pick_Account(const QString& flag);
    void Empty_Account();
    // "Receipts" and "Payments" of a bank ("B") or cash book; "18" for
    // transfers; empty for all (and for the receipts and payments of any
    // other kind when anyOther).
    QString Doc_Code(bool cash, bool anyOther = false) const;
    // Refuses a run without its company or account; else disables View and
    // Print for the run.
    void Ready(const QString& noAccountMessage, bool accountFirst);
    void Run_Finished(bool created);
    virtual void Run() = 0;

    QCheckBox* summary_ = nullptr;
    QPushButton* print_ = nullptr;
    QString reportPath_;
    QString bankGl_;
};
