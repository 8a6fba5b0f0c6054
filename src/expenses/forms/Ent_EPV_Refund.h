#pragma once
#include "expenses/forms/Ent_EPV_General.h"

// The refund against expense vouchers: a document of code 20 whose rows
// carry TM_JVTRX 27, entered, saved, posted or cancelled, printed and
// reversed as the general expense purchase voucher is, without its GST
// items, supply type and states, and with the inward bill optional.
class Ent_EPV_Refund : public Ent_EPV_General {
    Q_OBJECT
public:
    Ent_EPV_Refund() : Ent_EPV_General(Kind::Refund) {}
};
