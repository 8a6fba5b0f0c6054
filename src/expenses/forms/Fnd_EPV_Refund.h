#pragma once
#include "expenses/forms/Fnd_EPV_General.h"

// The way in to the refunds against expense vouchers: found by company,
// type, party, number, date, status and who entered them, opened in
// Ent_EPV_Refund in the mode of the menu that opened the finder.
class Fnd_EPV_Refund : public Fnd_EPV_General {
    Q_OBJECT
public:
    Fnd_EPV_Refund() : Fnd_EPV_General(Ent_EPV_General::Kind::Refund) {}
};
