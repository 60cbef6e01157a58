/*
 * Defines the shared find-and-replace state and the registered "commdlg_FindReplace" message
 * number, each built at the init_priority the start-up order header fixes, so code that runs
 * during static initialisation can rely on their construction order.
 */
#include "Editor/views/FindReplaceState.h"

#include "Editor/app/StartupOrder.h"
#include "platform/framework/core/RegisteredMessages.h"

namespace editor::views {

FindReplaceStateRecord FindReplaceState __attribute__((init_priority(QUILLABY_INIT_FIND_REPLACE_STATE)));

RegisteredMessage::RegisteredMessage(const char* name) : m_number(RegisterWindowMessageA(name)) {}

const RegisteredMessage FindReplaceMessage
    __attribute__((init_priority(QUILLABY_INIT_FIND_REPLACE_MESSAGE))) ("commdlg_FindReplace");

}  // namespace editor::views
