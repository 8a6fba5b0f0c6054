#pragma once
// Opening items of employees.
#include "parties/forms/OPB_Party_Form.h"

class OPB_Employees : public OPB_Party_Form {
    Q_OBJECT
public:
    OPB_Employees();
};
