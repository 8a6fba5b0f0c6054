#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The client-wise income of an income GL code: its posted lines of one
// company over a range of months, party by party with their totals and a
// grand total, shown, printed and exported.
class Rep_Inc_Accr : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Inc_Accr();

protected:
    void Form_Load() override;

private:
    void Party_Click();
    void View_Click();
    void Print_Click();
    QString Party_Type() const;

    QLineEdit* Txt_Company = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txt_party = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
