#include "app/Form_Registry.h"

#include "app/Change_Password.h"
#include "platform/ui/Form.h"

#include <mutex>

void Register_All_Forms() {
    static std::once_flag once;
    std::call_once(once, [] {
        orv::ui::Register_Form_Class<Change_Password>();
    });
}
