#pragma once
#include "tax/core/STax_Payments.h"
#include "tax/forms/Worksheet_Frame.h"

#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>
#include <vector>

// "Service Tax paid to Suppliers": the service tax and cesses a company paid
// to its suppliers through the bank payments posted in a month, and their
// reconciliation with the ledger's tax lines of that month.
class Calculate_STax_Payments : public orv::ui::Form {
    Q_OBJECT
public:
    Calculate_STax_Payments();
    ~Calculate_STax_Payments() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void View();
    void cmdJV_Click();
    void Cmd_Reco_Click();
    void Set_Reco_Grid_Layout(orv::ui::VSFlexGrid& g);
    qint64 Fill_Section(orv::ui::VSFlexGrid& g, const std::vector<orv::tax::Reco_Line>& lines, bool reportRows);
    void Export_Section(orv::ui::VSFlexGrid& g);

    std::unique_ptr<orv::tax::Worksheet_Frame> frame_;
    orv::ui::DTPicker* dtp_from_prd = nullptr;
    QPushButton* Cmd_Reco = nullptr;

    // The rows of the last View, with the company and month they were read for.
    std::vector<orv::tax::STax_Paid_Row> reportRows_;
    int reportCompany_ = 0;
    QDate reportMonth_;

    QGroupBox* Frame2 = nullptr;
    orv::ui::VSFlexGrid* VSF1 = nullptr;
    orv::ui::VSFlexGrid* VSF2 = nullptr;
    orv::ui::VSFlexGrid* VSF3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    orv::ui::PrintGrid* PG_Excel = nullptr;
};
