#pragma once
#include "platform/ui/Form.h"

namespace orv::parties { enum class Address_Table; }

// A maintenance tool: moves the addresses still stored in the old layout
// (three lines and a city) into the five lines the masters use, one table a
// button. No menu item opens it; it is reached by its name, and it is an
// administrator's: no grant gives it.
class Upd_Address : public orv::ui::Form {
    Q_OBJECT
public:
    Upd_Address();

private:
    void Resplit(orv::parties::Address_Table table);
};
