#pragma once
// The opening parcels: those still open at the cut-off of 31-Mar-2004.
#include "equity/forms/Upd_Org_ConDate_Form.h"

class Upd_Org_ConDate_OPB : public Upd_Org_ConDate_Form {
    Q_OBJECT
public:
    Upd_Org_ConDate_OPB();

protected:
    QString Parcel_Query(QVariantList& values) const override;
};
