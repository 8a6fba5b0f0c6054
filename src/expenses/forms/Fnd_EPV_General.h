#pragma once
#include "documents/forms/Jv_Criteria.h"
#include "expenses/forms/Ent_EPV_General.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The way in to the general expense purchase vouchers: finds them by
// company, type, party, number, date, status and who entered them, opens
// the chosen one in the entry form in the menu's mode, or a new one.
class Fnd_EPV_General : public orv::ui::Form, private Doc_Status_Filter {
    Q_OBJECT
public:
    Fnd_EPV_General();

protected:
    // The finder of refunds against expense vouchers (TM_JVTRX 27), which
    // opens them in Ent_EPV_Refund, and that of reverse-charge invoices
    // (document code 27), which opens them in Ent_RCM_Invoice.
    explicit Fnd_EPV_General(Ent_EPV_General::Kind kind);
    void Form_Load() override;

private:
    Ent_EPV_General& Entry_Form() const;

    void Init_Find_Grid();
    void Show_Filters(bool filters);
    void Party_Click();
    void Trx_Type_Click();
    void Find_Click();
    void Clear_Click();
    void Show_Click();

    const Ent_EPV_General::Kind kind_ = Ent_EPV_General::Kind::General;
    const bool refund_ = false;
    QString Doc_Code_Text() const { return kind_ == Ent_EPV_General::Kind::Rcm ? QStringLiteral("27") : QStringLiteral("20"); }
    Ent_EPV_General::Mode mode_ = Ent_EPV_General::Mode::View;  // the menu's, read once at load

    QWidget* Frame_Header = nullptr;
    QWidget* Frame_Grid = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtTrxtype = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* TxtSupplier = nullptr;
    QLineEdit* txtDocNoFrom = nullptr;
    QLineEdit* txtDocNoTo = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
    QPushButton* CmdNew = nullptr;
    orv::ui::VSFlexGrid* VSF_EPV = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
