#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

namespace orv::ui {
class DTPicker;
class PrintGrid;
} // namespace orv::ui

// "Insurance Policy Renewal": a company's assets in use whose cover ends
// within a range, by location and ownership at a date; printed under the
// criteria it was listed by ("insu_ren.txt") or exported.
class Rep_Insu_Policy_Renewal : public orv::ui::Form {
    Q_OBJECT
public:
    Rep_Insu_Policy_Renewal();

protected:
    void Form_Load() override;

private:
    void Init_Renewal_Grid();
    void cmdView_Click();
    void cmdprint_Click();

    QLineEdit* TxtCompany = nullptr;
    QLineEdit* Txt_Location = nullptr;
    orv::ui::DTPicker* DTP_CapFrom = nullptr;
    orv::ui::DTPicker* DTP_CapTo = nullptr;
    orv::ui::DTPicker* DTP_Status_As_On = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* Opt_All = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
    // The criteria of the listing shown, for the print's headings.
    struct Listed {
        QString company;
        QString location;
        QDate from;
        QDate to;
    } listed_;
};
