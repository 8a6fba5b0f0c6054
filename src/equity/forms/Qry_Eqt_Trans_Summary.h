#pragma once
// "Equity Transaction Summary": the ledger lines of a company's equity
// transactions over a range of document dates, totalled by broker, by
// equity type or over the whole list.
#include "app/kit/Query_Grid_Form.h"
#include "platform/ui/Form_Fwd.h"

#include <array>

class Qry_Eqt_Trans_Summary : public orv::ui::Query_Grid_Form {
    Q_OBJECT
public:
    Qry_Eqt_Trans_Summary();

protected:
    void Form_Load() override;

private:
    void Set_Query_Defaults();
    void Init_Summary_Grid();
    void Set_Positions(int totalOn);  // 0 none, 1 broker, 2 equity type
    int Lead_Field() const;           // the field totalled on, or -1
    void View() override;
    void Print() override;

    std::array<int, 17> pos_{};  // the column of each field
    int totalOn_ = 0;
    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* Txt_Eqt_Group = nullptr;
    QPushButton* Cmd_Eqt_Group = nullptr;
    QLineEdit* Txt_Eqt_Type = nullptr;
    QPushButton* Cmd_Eqt_Type = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QLineEdit* Txt_GLDesc = nullptr;
    QPushButton* Cmd_GL = nullptr;
    QLineEdit* Txt_Broker = nullptr;
    QPushButton* Cmd_Broker = nullptr;
    QRadioButton* Opt_Purchase = nullptr;
    QRadioButton* Opt_Sell = nullptr;
    QRadioButton* Opt_Both = nullptr;
    QRadioButton* Opt_Broker = nullptr;
    QRadioButton* Opt_Eqt_Trx = nullptr;
};
