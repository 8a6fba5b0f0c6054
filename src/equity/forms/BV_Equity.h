#pragma once
#include "equity/forms/Equity_Bank_Form.h"

// "Bank Voucher - Equity": a bank payment to a broker (document code 10).
class BV_Equity : public orv::equity::Equity_Bank_Form {
    Q_OBJECT
public:
    BV_Equity() : Equity_Bank_Form(false) {}
};
