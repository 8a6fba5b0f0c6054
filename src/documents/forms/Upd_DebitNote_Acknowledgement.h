#pragma once
#include "documents/core/Debit_Notes.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// The follow-up of the debit notes of income accruals: for each accrual of
// a date range (all, or those still waiting for despatch or
// acknowledgement), when its note was sent and how, when its acknowledgement
// came back, the dealer responsible and a remark; saved back, printed and
// exported.
class Upd_DebitNote_Acknowledgement : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_DebitNote_Acknowledgement();
    // The dealer's name; empty for an empty or unknown code.
    Q_INVOKABLE QString GET_DEALER_NAME(const QString& code);

protected:
    void Form_Load() override;

private:
    void Init_Ack_Grid();
    void View_Click();
    void Save_Click();
    void Print_Click();
    void Dealer_Pick();
    orv::debit_notes::Follow_Up Row_Follow_Up(int row) const;

    struct Loaded_Row {
        QDate docDate;
        orv::debit_notes::Follow_Up values;
    };
    std::vector<Loaded_Row> loaded_;  // by data row, from row 1

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QRadioButton* Opt_Pending = nullptr;
    QRadioButton* Opt_All = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::PrintGrid* pg = nullptr;
};
