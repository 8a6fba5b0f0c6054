#pragma once
#include "documents/forms/Accrual_Form.h"

// The service-tax income accrual: service tax and its education, secondary
// education, SB and KK cesses at the rates of the calculation date. Shows
// and keeps the accruals made before GST.
class Ent_JV_IncAccr : public Accrual_Entry_Form {
    Q_OBJECT
public:
    Ent_JV_IncAccr();
};
