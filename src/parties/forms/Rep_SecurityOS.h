#pragma once
#include "parties/forms/Outstanding_Report_Form.h"

// "Security wise OutStanding Report": the open bills that carry a security
// (the one chosen, or any), of one party type and party or of all, written
// as AR.txt.
class Rep_SecurityOS : public Outstanding_Report_Form {
    Q_OBJECT
public:
    Rep_SecurityOS();
};
