#pragma once
#include "documents/forms/Ent_JV.h"
#include "platform/ui/Form_Fwd.h"

// The interest-accrual journal (document code 17): a journal voucher whose
// lines are built from one of the accrual kinds of the securities
// parameters (income, receivable and TDS GL codes), an interest amount and
// the interest dates. Saved unposted, then posted, cancelled, inverted or
// reversed like a general journal.
class Ent_JV_IAcc : public Jv_Entry_Form {
    Q_OBJECT
public:
    Ent_JV_IAcc();

    // The finder's call by name: finderMode 0 enter, 1 post or cancel,
    // 2 reverse, else view only.
    Q_INVOKABLE void Populate_JV(qint64 trxId, int finderMode);
    using Jv_Entry_Form::Populate_JV;

    // One line of an accrual: its GL code's master values in the line,
    // amount on the side its place gives it (1 income credit, 2 receivable
    // debit, 3 TDS none).
    void Fill_Accrual_Line(int n, const QString& glCode);

protected:
    void Adjust_Header(orv::jv::Jv_Header& h) override;
    void After_Clear() override;
    void After_Load() override;

private:
    void Accrual_Click();
    void Create_JV_Click();

    QGroupBox* Fra_Create_JV = nullptr;
    QLineEdit* Txt_GLInc = nullptr;
    QLineEdit* Txt_GLRec = nullptr;
    QLineEdit* Txt_GLTDS = nullptr;
    QPushButton* Cmd_GLInc = nullptr;
    QLineEdit* Txt_Int_Amt = nullptr;
    orv::ui::DTPicker* DTP_Fr = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QPushButton* Cmd_Create_JV = nullptr;
};
