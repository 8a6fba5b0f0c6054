#pragma once
// Every purchase parcel of a company in a range of contract dates, of one
// equity or of all; it stamps who amended a parcel and when.
#include "equity/forms/Upd_Org_ConDate_Form.h"

class Upd_Org_ConDate : public Upd_Org_ConDate_Form {
    Q_OBJECT
public:
    Upd_Org_ConDate();

    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QLineEdit* txtEquity = nullptr;
    QLineEdit* txtEquityCode = nullptr;
    QPushButton* cmdEquity = nullptr;
    QPushButton* cmd_excel = nullptr;
    orv::ui::PrintGrid* pg = nullptr;

protected:
    void Form_Load() override;
    QString Parcel_Query(QVariantList& values) const override;
};
