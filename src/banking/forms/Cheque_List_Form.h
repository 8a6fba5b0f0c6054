#pragma once
// What the cheque lists (approval, signatory, signing authorities) share:
// the company row (Txt_Comp, its button Cmd_Comp) with any bank account of
// it below (txt_BnkCode, txt_BnkName), the account pick refused without a
// company, and for the cheque lists the cheque and document date ranges,
// each end completing the other, over the cheque grid VSF_det.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

class QDate;

namespace orv::banking {

// How one list's picks go.
struct Cheque_List_Picks {
    int noCompanyStyle = 0;          // the "Select Company" refusal of the account pick
    bool accountName = false;        // the account pick lists the account's name too
    bool companyEmptiesAccount = false;   // a company pick empties the account
};

class Cheque_List_Form : public orv::ui::Form {
    Q_OBJECT
public:
    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* txt_BnkCode = nullptr;
    QLineEdit* txt_BnkName = nullptr;
    orv::ui::DTPicker* DTP_Chq_From = nullptr;
    orv::ui::DTPicker* DTP_Chq_To = nullptr;
    orv::ui::DTPicker* DTP_Doc_From = nullptr;   // named by the form
    orv::ui::DTPicker* DTP_Doc_To = nullptr;
    orv::ui::VSFlexGrid* VSF_det = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

protected:
    explicit Cheque_List_Form(Cheque_List_Picks picks) : picks_(picks) {}
    // The company and account rows, their buttons picking.
    void Add_Company_And_Account(orv::ui::Form_Rows& rows);
    // The cheque dates ("Chq Date" DTP_Chq_From, "To" DTP_Chq_To) and the
    // document dates (`docCaption`, the names the form gives them).
    void Add_Cheque_Dates(orv::ui::Form_Rows& rows, const char* docFromName, const char* docToName,
                          const QString& docCaption);
    // The four dates blank, their calendars opening on `today`.
    void Blank_Dates(const QDate& today);
    // The list emptied before a pick changes what it lists; nothing by default.
    virtual void Init_Grid_Det() {}

private:
    void Company_Click();
    void Bank_Click();

    Cheque_List_Picks picks_;
};

} // namespace orv::banking
