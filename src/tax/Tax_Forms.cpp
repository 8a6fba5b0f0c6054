// The tax forms: tax codes and the tax details of a voucher line. Reachable by their class
// names, one line a form.
#include "tax/forms/Mst_Tax.h"
#include "tax/forms/ShowTax.h"
#include "platform/ui/Form.h"

void Register_Tax_Forms() {
    orv::ui::Register_Form_Class<Mst_Tax>();
    orv::ui::Register_Form_Class<ShowTax>();
}
