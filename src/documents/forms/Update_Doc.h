#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QStringList>
#include <map>
#include <memory>

namespace orv::entry { class Line_Grid; struct Line_Args; }

// Shows one saved document of any kind and status and amends its
// descriptive fields: the cheque details of every row and, on each line, its
// particulars, team, location, security, issue and business segment.
// Amounts, sides, GL codes, parties and numbers are shown, never written.
class Update_Doc : public orv::ui::Form {
    Q_OBJECT
public:
    Update_Doc();
    ~Update_Doc() override;

    // Loads the document into a cleared form (shown when it was not).
    void Populate_Doc(qint64 trxId);
    // Opened for a user who may not amend documents: Save stays off.
    void View_Only() { save_.View_Only(true); }

    orv::ui::VSFlexGrid* VSFTran = nullptr;

protected:
    void Form_Load() override;

private:
    // The header fields as loaded, to write only what the user changed.
    struct Header_Values {
        QString chequeType, chequeNo, ddNo, cashLine, destination, charges;
        QDate chequeDate;
    };
    void Clear_Form();
    void Init_Line_Grid();
    void Set_Layout(bool journal, bool bankReceipt);
    Header_Values Header_Now() const;
    // The save: the cash line's entries, the question, an amount on every
    // line, then only what changed since the load, in one transaction.
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void chkCashLine_Click();
    void cmdDestination_Click();
    bool Line_Cell_Editable(int row, int col) const;
    orv::entry::Line_Args Line_Header() const;
    QStringList Line_Snapshot(int row) const;
    void Remember_Lines();

    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QString header_party_type_;

    orv::ui::Save_Flow save_;
    qint64 trx_id_ = 0;
    Header_Values loaded_;
    std::map<int, QStringList> loaded_lines_;  // by Sr No: the written cells as loaded

    QGroupBox* Frame_Bank = nullptr;
    QGroupBox* FraCashLine = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_TrxType = nullptr;
    QLineEdit* Txt_DocNo = nullptr;
    QLineEdit* Txt_DocDt = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QLineEdit* Txt_Party = nullptr;
    QLineEdit* Txt_Bank_Code = nullptr;
    QLineEdit* Txt_Bank_Name = nullptr;
    QLineEdit* Txt_ChqNo = nullptr;
    orv::ui::DTPicker* DTP_Chq_Dt = nullptr;
    QLineEdit* Txt_DD_No = nullptr;
    QRadioButton* Opt_Ordinary = nullptr;
    QRadioButton* Opt_High = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtNetDrCr = nullptr;
    QCheckBox* chkCashLine = nullptr;
    QLineEdit* txtDestination = nullptr;
    QLineEdit* txtCharges = nullptr;
    QPushButton* cmdDestination = nullptr;
    QPushButton* CmdReferences = nullptr;
    QLabel* Lbl_User = nullptr;
};
