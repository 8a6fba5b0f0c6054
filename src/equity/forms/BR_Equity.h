#pragma once
#include "equity/forms/Equity_Bank_Form.h"

// "Bank Receipt - Equity": a bank receipt from a broker (document code 11).
class BR_Equity : public orv::equity::Equity_Bank_Form {
    Q_OBJECT
public:
    BR_Equity() : Equity_Bank_Form(true) {}
};
