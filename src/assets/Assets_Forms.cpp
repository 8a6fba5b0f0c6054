// The fixed-asset forms: categories, tax blocks, sub-locations, opening
// assets and the capitalisation worklist. Reachable by their class names, one line a form.
#include "assets/forms/Ast_Categories.h"
#include "platform/ui/Form.h"

void Register_Assets_Forms() {
    orv::ui::Register_Form_Class<Ast_Categories>();
}
