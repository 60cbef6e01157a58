// Class registration behind CoCreateInstance. The installed engines register
// themselves on first use; tests put fakes on top for the life of a scope.
#pragma once
#include <functional>

#include "platform/speech/com/Unknown.h"

namespace platform::speech {

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

// Creates an object of the class and answers the asked interface through *out.
using ClassFactory = std::function<HRESULT(const IID& iid, void** out)>;

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid, void** out);

// Puts a factory on top of the class's registrations; the returned cookie takes it off again.
long RegisterClassFactory(const CLSID& clsid, ClassFactory factory);
void RevokeClassFactory(long cookie);

// Test switch: while set, every thread counts as not having initialised COM,
// so object creation fails with CO_E_NOTINITIALIZED. Also set by the environment
// QUILLABY_SPEECH_COM=refuse.
void SetComInitialisationRefused(bool refused);
bool ComInitialisationRefused();

// A registration that lasts as long as the object.
class ScopedClassRegistration {
public:
    ScopedClassRegistration(const CLSID& clsid, ClassFactory factory)
        : cookie_(RegisterClassFactory(clsid, std::move(factory)))
    {
    }
    ~ScopedClassRegistration() { RevokeClassFactory(cookie_); }
    ScopedClassRegistration(const ScopedClassRegistration&) = delete;
    ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

private:
    long cookie_;
};

// Defined by the engines of the layer; called once, before the first lookup.
void RegisterInstalledEngines();

}  // namespace platform::speech
