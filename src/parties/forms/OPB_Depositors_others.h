#pragma once
// Opening items of depositors and other parties, the kind chosen in the form.
#include "parties/forms/OPB_Party_Form.h"

class OPB_Depositors_others : public OPB_Party_Form {
    Q_OBJECT
public:
    OPB_Depositors_others();
};
