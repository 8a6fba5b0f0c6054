#pragma once
// The journal print is declared with the shared procedures.
#include "app/Journal_Print.h"
