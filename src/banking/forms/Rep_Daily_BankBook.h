#pragma once
// The daily bank book (Book_Type "B") or daily cash book ("C") of one
// account over a range of document dates, with its summary.
#include "banking/forms/Book_Choices_Form.h"

class Rep_Daily_BankBook : public Book_Choices_Form {
    Q_OBJECT
    Q_PROPERTY(QString Book_Type MEMBER Book_Type WRITE Set_Book_Type)
public:
    Rep_Daily_BankBook() : Rep_Daily_BankBook(false) {}

    QString Book_Type = QStringLiteral("B");
    // The dispatcher's setting: on a form already open for the other book,
    // its caption and label follow and the account is emptied.
    void Set_Book_Type(const QString& type);

    QCheckBox*& chk_Summary = summary_;
    QPushButton*& cmdPrint = print_;

protected:
    // The listing: the account's own lines, its own file, captions and
    // button names.
    explicit Rep_Daily_BankBook(bool listing);
    void Form_Load() override;

private:
    void Apply_Book_Type();
    void Run() override;

    const bool listing_ = false;
    QString appliedType_;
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
