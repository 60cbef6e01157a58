// The hourglass for the length of a scope.
#pragma once

#include <memory>

class wxBusyCursor;

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Ends the wait cursor before the scope ends.
    void Restore();

private:
    std::unique_ptr<wxBusyCursor> m_busy;
};
