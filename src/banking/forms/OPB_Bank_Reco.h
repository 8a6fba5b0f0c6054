#pragma once
// The bank items still uncleared when an account's books were opened: each
// typed line becomes a posted one-line document on the account's bank GL
// code, which the reconciliation then lists and clears like any bank line.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <utility>
#include <vector>

namespace orv::db { class Connection; }

class OPB_Bank_Reco : public orv::ui::Form {
    Q_OBJECT
public:
    OPB_Bank_Reco();

    QLineEdit* txt_company = nullptr;  // its tag: the company id
    QPushButton* cmd_company = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QPushButton* cmdTrxType = nullptr;
    QLineEdit* txt_bankcode = nullptr;
    QLineEdit* txt_bankname = nullptr;
    QLineEdit* txt_glcode = nullptr;
    QPushButton* cmd_bankcode = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    orv::ui::VSFlexGrid* vsf1 = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void Empty_Grid();
    void Pick_Company();
    void Pick_Trx_Type();
    void Pick_Bank();
    void Load_Saved_Items();
    void Declare_Save();
    void Check_Lines();
    void Write(orv::db::Connection& c);
    void Clear();
    int Last_Line() const;

    orv::ui::Save_Flow save_;
    std::vector<std::pair<int, qint64>> written_;   // the lines the last save wrote, with their ids
};
