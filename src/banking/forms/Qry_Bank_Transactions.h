#pragma once
// The bank lines of a company by bank, party, cheque, amount and cheque
// dates, totalled by bank, printed or exported.
#include "app/kit/Query_Grid_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QHash>
#include <QString>

class Qry_Bank_Transactions : public orv::ui::Query_Grid_Form {
    Q_OBJECT
public:
    Qry_Bank_Transactions();

    QLineEdit* Txt_Company_Code = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_Company_Desc = nullptr;
    QLineEdit* Txt_Bank_Code = nullptr;
    QPushButton* Cmd_Bank = nullptr;
    QLineEdit* Txt_Bank_Name = nullptr;
    QComboBox* Cmb_Party = nullptr;
    QLineEdit* Txt_Party = nullptr;
    QPushButton* Cmd_Party = nullptr;
    QCheckBox* Chk_Reversal = nullptr;
    QLineEdit* Txt_Amount = nullptr;
    QLineEdit* Txt_ChqNo = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;

protected:
    void Form_Load() override;
    void View() override;
    void Print() override;

private:
    void Clear_Query_Fields();
    void Init_Query_Grid();
    void Pick_Party();
    void Totals();

    // The bank names of the lines shown, by bank code: each bank's run of
    // lines shows its name on its first line only, wherever a sort puts it.
    QHash<QString, QString> bankNames_;
};
