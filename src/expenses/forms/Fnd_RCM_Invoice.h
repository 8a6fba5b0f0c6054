#pragma once
#include "expenses/forms/Fnd_EPV_General.h"

// The way in to the reverse-charge invoices: found by company, type, party,
// number, date, status and who entered them, opened in Ent_RCM_Invoice in the
// mode of the menu that opened the finder.
class Fnd_RCM_Invoice : public Fnd_EPV_General {
    Q_OBJECT
public:
    Fnd_RCM_Invoice() : Fnd_EPV_General(Ent_EPV_General::Kind::Rcm) {}
};
