#pragma once
#include "platform/db/Doc_Types.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The selection forms of the bulk voucher prints: a company, a transaction
// type, a document number range and/or a date range; Create writes the file
// of every selected document, View shows it, Print sends it to the printer.
// The three forms differ only in the document code of their type list and
// the print they call.
class Bulk_Print_Form : public orv::ui::Form {
    Q_OBJECT
public:
    QLineEdit *txt_company, *txt_TrxType, *txt_From_DocNo, *txt_To_DocNo;
    QPushButton *cmd_company, *cmd_TrxType, *cmd_Create, *cmd_View, *cmd_Print, *Cmd_Close;
    orv::ui::DTPicker *dtpFrom, *dtpTo;

protected:
    Bulk_Print_Form();
    void Form_Load() override;

    virtual QString Caption_Text() const = 0;
    virtual int Doc_Code() const = 0;
    // The transfer form offers no type list before a company is chosen.
    virtual bool Type_List_Needs_Company() const { return false; }
    virtual QString Create_File(int company, const QString& trxType, orv::doc::Doc_No from, orv::doc::Doc_No to,
                                const QDate& dateFrom, const QDate& dateTo) = 0;

private:
    void cmd_TrxType_Click();
    void cmd_Create_Click();

    QString mFilePath;
};

class Print_BV : public Bulk_Print_Form {
    Q_OBJECT
    Q_PROPERTY(int DOCCODE MEMBER DOCCODE)
public:
    int DOCCODE = 10;

protected:
    QString Caption_Text() const override;
    int Doc_Code() const override { return DOCCODE; }
    QString Create_File(int company, const QString& trxType, orv::doc::Doc_No from, orv::doc::Doc_No to,
                        const QDate& dateFrom, const QDate& dateTo) override;
};

class Print_CV : public Bulk_Print_Form {
    Q_OBJECT
    Q_PROPERTY(int DOCCODE MEMBER DOCCODE)
public:
    int DOCCODE = 12;

protected:
    QString Caption_Text() const override;
    int Doc_Code() const override { return DOCCODE; }
    QString Create_File(int company, const QString& trxType, orv::doc::Doc_No from, orv::doc::Doc_No to,
                        const QDate& dateFrom, const QDate& dateTo) override;
};

class Print_BT : public Bulk_Print_Form {
    Q_OBJECT
public:
    Print_BT();

protected:
    QString Caption_Text() const override { return QStringLiteral("Print Bank Transfer"); }
    int Doc_Code() const override { return 18; }
    bool Type_List_Needs_Company() const override { return true; }
    QString Create_File(int company, const QString& trxType, orv::doc::Doc_No from, orv::doc::Doc_No to,
                        const QDate& dateFrom, const QDate& dateTo) override;
};
