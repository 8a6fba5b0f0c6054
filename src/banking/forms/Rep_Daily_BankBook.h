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
    Rep_Daily_BankBook() : Rep_Daily_BankBook(false) {}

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
    // The listing: the account's own lines, its own file, captions and
    // button names.
    explicit Rep_Daily_BankBook(bool listing);
    void Form_Load() override;

private:
    void Apply_Book_Type();
    void Empty_Account();
    void Pick_Account();
    void Run();

    const bool listing_ = false;
    QString appliedType_;
    QString reportPath_;
    QString bankGl_;
};

// The bank and cash book listing ("Summary Bank Book", "Summary Cash
// Book"): Bankcash_Flg chooses the accounts offered and the document codes
// of Receipts and Payments; captions and headings are the bank book's.
class Rep_Bank_Listing : public Rep_Daily_BankBook {
    Q_OBJECT
    Q_PROPERTY(QString Bankcash_Flg READ Bankcash_Flg WRITE Set_Bankcash_Flg)
public:
    Rep_Bank_Listing() : Rep_Daily_BankBook(true) {}
    QString Bankcash_Flg() const { return Book_Type; }
    void Set_Bankcash_Flg(const QString& flag) { Book_Type = flag; }
};
