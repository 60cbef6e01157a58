/*
 * Copies the message into the fixed buffer, truncating it and always zero-terminating it.
 */
#include "buildsupport/TPArrayException.h"

#include <cstring>

TPArrayException::TPArrayException(const char* message)
{
    std::strncpy(m_message, message != nullptr ? message : "", sizeof m_message - 1);
    m_message[sizeof m_message - 1] = '\0';
}
