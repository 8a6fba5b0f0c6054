#pragma once
#include "documents/forms/Accrual_Form.h"

// The GST income accrual: central and state tax, or integrated tax, by the
// client's supply state against the location's home state, for the sale
// types GST, RCM and Export. Every new accrual is made here.
class Ent_JV_IncAccr_GST : public Accrual_Entry_Form {
    Q_OBJECT
public:
    Ent_JV_IncAccr_GST();
};
