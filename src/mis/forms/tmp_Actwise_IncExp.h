#pragma once
#include "mis/forms/Actwise_Report.h"

// The older variant of the activity-wise report: a chosen range of periods
// and the fixed list of activities. No program opens it.
class tmp_Actwise_IncExp : public Actwise_Report {
    Q_OBJECT
public:
    tmp_Actwise_IncExp() : Actwise_Report(true) {}
};
