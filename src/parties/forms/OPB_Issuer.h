#pragma once
// Opening items of issuers: the issuer is itself the security the items name.
#include "parties/forms/OPB_Party_Form.h"

class OPB_Issuer : public OPB_Party_Form {
    Q_OBJECT
public:
    OPB_Issuer();
};
