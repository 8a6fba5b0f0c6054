#include "app/Form_Registry.h"

#include "platform/ui/Form.h"

#include <mutex>

void Register_All_Forms() {
    static std::once_flag once;
    std::call_once(once, [] {
    });
}
