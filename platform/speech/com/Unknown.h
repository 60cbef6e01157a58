// The root interface of every speech object, and a reference-counting base that
// keeps a process-wide count of live objects so tests can see that nothing leaks.
#pragma once
#include <atomic>
#include <tuple>

#include "platform/speech/com/Guid.h"
#include "platform/speech/com/HResult.h"

namespace platform::speech {

class IUnknown {
public:
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

extern const IID IID_IUnknown;

// The identifier an interface is asked for by, specialised beside each interface.
// An interface that extends another one than IUnknown names it as Base, so that
// its objects answer for the base as well.
template <class Interface>
struct InterfaceId;

template <>
struct InterfaceId<IUnknown> {
    static constexpr const IID& value = IID_IUnknown;
};

// Number of RefCounted objects alive in the process.
long LiveComObjects();

namespace detail {
void CountObject(int delta);
}

// Implements IUnknown for an object of one or more interfaces: QueryInterface
// answers each of them (IUnknown with the first), and the object starts with one
// reference held by its creator.
template <class... Interfaces>
class RefCounted : public Interfaces... {
    static_assert(sizeof...(Interfaces) > 0, "an object implements at least one interface");

public:
    RefCounted() { detail::CountObject(+1); }
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (iid == IID_IUnknown)
            *out = static_cast<First*>(this);  // the other interfaces' IUnknown would be another pointer
        else
            (... || (*out = Find<Interfaces>(this, iid)));
        if (*out == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~RefCounted() override { detail::CountObject(-1); }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

    template <class Interface>
    static void* Find(Interface* self, const IID& iid)
    {
        if (iid == InterfaceId<Interface>::value)
            return self;
        if constexpr (requires { typename InterfaceId<Interface>::Base; })
            return Find<typename InterfaceId<Interface>::Base>(self, iid);
        else
            return nullptr;
    }

    std::atomic<ULONG> refs_{1};
};

// Answers *out with the asked interface of a freshly made object and lets go of
// the maker's reference, so an object asked for what it lacks is deleted again.
template <class Object>
HRESULT HandOver(Object* fresh, const IID& iid, void** out)
{
    const HRESULT hr = fresh->QueryInterface(iid, out);
    fresh->Release();
    return hr;
}

// Releases the pointer (if any) and sets it to null.
template <class T>
void SafeRelease(T*& object)
{
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

}  // namespace platform::speech
