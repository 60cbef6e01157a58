// The library's global state: made once at start-up, before any window.
#pragma once

#include "platform/os/ModulePath.h"

class CUtilityState {
public:
    // Creates the temporary work folder (its last level only) when it is
    // missing. A failure is silent and never retried during the run.
    CUtilityState();
    // Ends the use of the sockets library.
    ~CUtilityState();
    CUtilityState(const CUtilityState&) = delete;
    CUtilityState& operator=(const CUtilityState&) = delete;

    // The module whose folder GetProgramFolder reports; null for the program.
    platform::os::ModuleHandle m_module;
};
