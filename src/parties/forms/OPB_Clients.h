#pragma once
// Opening items of clients.
#include "parties/forms/OPB_Party_Form.h"

class OPB_Clients : public OPB_Party_Form {
    Q_OBJECT
public:
    OPB_Clients();
};
