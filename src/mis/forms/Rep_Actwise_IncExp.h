#pragma once
#include "mis/forms/Actwise_Report.h"

// "Activitywise Inc/Exp": activity-wise income and expense of a company for
// its year up to a chosen period, beside the year before.
class Rep_Actwise_IncExp : public Actwise_Report {
    Q_OBJECT
public:
    Rep_Actwise_IncExp() : Actwise_Report(false) {}
};
