#pragma once
// The daily bank book (Book_Type "B") or daily cash book ("C") of one
// account over a range of document dates, with its summary.
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orv::ui { class DTPicker; }

class Rep_Daily_BankBook : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString Book_Type MEMBER Book_Type WRITE Set_Book_Type)
public:
    Rep_Daily_BankBook();

    QString Book_Type = QStringLiteral("B");
    // The dispatcher's setting: on a form already open for the other book,
    // its caption and label follow and the account is emptied.
    void Set_Book_Type(const QString& type);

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
    QCheckBox* chk_Summary = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void Apply_Book_Type();
    void Empty_Account();
    void Pick_Account();
    void Run();

    QString appliedType_;
    QString reportPath_;
    QString bankGl_;
};
