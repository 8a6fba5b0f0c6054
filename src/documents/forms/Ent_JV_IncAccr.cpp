/*
 * Builds the shared accrual entry form with its flag off.
 */
#include "documents/forms/Ent_JV_IncAccr.h"

Ent_JV_IncAccr::Ent_JV_IncAccr() : Accrual_Entry_Form(false) {}
