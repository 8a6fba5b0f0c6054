#pragma once
#include "expenses/forms/Bill_Finder.h"

// "Find - Electricity Bills": lists bills by number, dates, meter, authority
// and the user who entered them, and opens the bill form empty or on a
// listed bill.
class Fnd_Elec_Bills : public Bill_Finder {
    Q_OBJECT
public:
    Fnd_Elec_Bills();
};
