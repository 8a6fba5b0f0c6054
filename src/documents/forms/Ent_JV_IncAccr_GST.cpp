/*
 * Builds the shared accrual entry form with its flag on.
 */
#include "documents/forms/Ent_JV_IncAccr_GST.h"

Ent_JV_IncAccr_GST::Ent_JV_IncAccr_GST() : Accrual_Entry_Form(true) {}
