#pragma once
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "Insurance Policy Renewal": a company's assets in use whose cover ends
// within a range, by location and ownership at a date; printed under the
// criteria it was listed by ("insu_ren.txt") or exported.
class Rep_Insu_Policy_Renewal : public orv::ui::Form, public Cover_Controls {
    Q_OBJECT
public:
    Rep_Insu_Policy_Renewal();

protected:
    void Form_Load() override;

private:
    void Init_Renewal_Grid();
    void cmdView_Click();
    void cmdprint_Click();

    orv::ui::PrintGrid* PG = nullptr;
    // The criteria of the listing shown, for the print's headings.
    struct Listed {
        QString company;
        QString location;
        QDate from;
        QDate to;
    } listed_;
};
