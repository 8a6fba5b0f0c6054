#pragma once
// Opening items of suppliers: no security or interest period is kept.
#include "parties/forms/OPB_Party_Form.h"

class OPB_Supl : public OPB_Party_Form {
    Q_OBJECT
public:
    OPB_Supl();
};
