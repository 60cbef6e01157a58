/*
 * Keeps a process-wide list of class factories under one mutex, and looks them up for
 * CoCreateInstance with the newest registration first. The installed engines are registered once,
 * lazily, on the first registration or creation call, so they lie beneath anything registered
 * later.
 */
#include "platform/speech/com/ClassRegistry.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform::speech {

namespace {

struct Registration {
    long cookie;
    CLSID clsid;
    ClassFactory factory;
};

std::mutex g_mutex;
std::vector<Registration> g_registrations;  // later entries win
long g_nextCookie = 1;
std::atomic<bool> g_refused{false};
std::once_flag g_enginesOnce;
// This is set while RegisterInstalledEngines runs on this thread, so its own RegisterClassFactory
// calls skip EnsureEngines instead of re-entering call_once on the same flag.
thread_local bool t_registeringEngines = false;

// The installed engines go in first, so that whatever else is registered (a test's
// fake) lies on top of them.
void EnsureEngines()
{
    if (t_registeringEngines)
        return;
    std::call_once(g_enginesOnce, [] {
        t_registeringEngines = true;
        RegisterInstalledEngines();
        t_registeringEngines = false;
    });
}

bool RefusedByEnvironment()
{
    const char* value = std::getenv("QUILLABY_SPEECH_COM");
    return value != nullptr && std::strcmp(value, "refuse") == 0;
}

}  // namespace

long RegisterClassFactory(const CLSID& clsid, ClassFactory factory)
{
    EnsureEngines();
    std::lock_guard lock(g_mutex);
    // Cookies start at 1 and are never reused, so revoking one removes only that registration.
    const long cookie = g_nextCookie++;
    g_registrations.push_back({cookie, clsid, std::move(factory)});
    return cookie;
}

void RevokeClassFactory(long cookie)
{
    std::lock_guard lock(g_mutex);
    // An unknown or already revoked cookie removes nothing.
    std::erase_if(g_registrations, [cookie](const Registration& r) { return r.cookie == cookie; });
}

void SetComInitialisationRefused(bool refused)
{
    g_refused = refused;
}

bool ComInitialisationRefused()
{
    // The environment is read on every call, so a change made at run time takes effect.
    return g_refused || RefusedByEnvironment();
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid, void** out)
{
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (ComInitialisationRefused())
        return CO_E_NOTINITIALIZED;
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    // Any one of the three context bits is enough; the context is not used after this check.
    if ((context & CLSCTX_ALL) == 0)
        return E_INVALIDARG;
    EnsureEngines();

    ClassFactory factory;
    {
        std::lock_guard lock(g_mutex);
        // The search runs backwards, so the most recent registration for the class wins, for
        // example a test's fake over the installed engine.
        for (auto it = g_registrations.rbegin(); it != g_registrations.rend(); ++it) {
            if (it->clsid == clsid) {
                // The factory is copied, so it stays usable even if its registration is revoked
                // before it runs.
                factory = it->factory;
                break;
            }
        }
    }
    // The factory runs outside the lock: it may create further objects.
    if (!factory)
        return REGDB_E_CLASSNOTREG;
    return factory(iid, out);
}

}  // namespace platform::speech
