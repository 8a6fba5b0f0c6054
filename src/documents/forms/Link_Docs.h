#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

class UserControl1;
namespace orv::jv { enum class Doc_Stage; }

// Settles a party's open debit items against its open credit items: the
// items are listed, ticked and given the amounts to adjust, and Link writes
// and posts one generated journal whose lines settle them.
class Link_Docs : public orv::ui::Form {
    Q_OBJECT
public:
    Link_Docs();

    // The latest period among the ticked items of both grids; an invalid
    // date when nothing is ticked.
    QDate Get_Max_Period() const;

protected:
    void Form_Load() override;

private:
    // One grid of open items with the boxes beside it.
    struct Side {
        orv::ui::VSFlexGrid* grid = nullptr;
        QLineEdit* total = nullptr;
        QPlainTextEdit* particulars = nullptr;
    };

    void Init_Link_Grids();
    void Init_Grid(Side& side);
    void Wire_Grid(Side& side);
    void Show_Total(Side& side);
    void Freeze_Header(bool frozen);
    // Link, from what the form has done: the one place it changes.
    void Show_Stage(orv::jv::Doc_Stage stage);
    void Cmd_Company_Click();
    void Cmd_Party_Click();
    void Cmd_View_Click();
    void Cmd_Link_Click();
    void Cmd_Clear_Click();
    void After_Tick(Side& side, int row);
    void Validate_Adjusted(Side& side, int row, bool& cancel);
    QString Party_Type_Code() const;
    static int Item_Rows(const orv::ui::VSFlexGrid& grid);

    Side dr_, cr_;
    // The header as the listing read it: the journal is written for the
    // company and party whose items are shown, whatever the boxes say now.
    int listed_company_ = 0;
    QString listed_party_type_, listed_party_;

    QLineEdit* Txt_Company = nullptr;
    QLineEdit* Txt_Company_Code = nullptr;
    QComboBox* Cmb_Party_Appl = nullptr;
    QLineEdit* Txt_Party_Name = nullptr;
    QLineEdit* Txt_Party_Code = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QPushButton* Cmd_Party = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QPushButton* Cmd_Link = nullptr;
};
