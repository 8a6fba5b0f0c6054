#pragma once
#include "expenses/forms/Ent_EPV_General.h"

// The reverse-charge invoice (document code 27): a supplier's bill, taken
// from the inward register, on which the firm pays GST itself. Entered,
// saved, posted or cancelled, printed and reversed as the general expense
// purchase voucher is; its GST items carry the service type (RCM service,
// import of services or unregistered dealer) chosen on the form.
class Ent_RCM_Invoice : public Ent_EPV_General {
    Q_OBJECT
public:
    Ent_RCM_Invoice() : Ent_EPV_General(Kind::Rcm) {}
};
