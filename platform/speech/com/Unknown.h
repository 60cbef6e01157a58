// The root interface of every speech object, and a reference-counting base that
// keeps a process-wide count of live objects so tests can see that nothing leaks.
#pragma once
#include <atomic>

#include "platform/speech/com/Guid.h"
#include "platform/speech/com/HResult.h"

namespace speech {

class IUnknown {
 public:
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

extern const IID IID_IUnknown;

// Number of RefCounted objects alive in the process.
long LiveComObjects();

namespace detail {
void CountObject(int delta);
}

// Implements AddRef/Release for an interface; starts with one reference held by the creator.
template <class Interface>
class RefCounted : public Interface {
 public:
  RefCounted() { detail::CountObject(+1); }
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  ~RefCounted() override { detail::CountObject(-1); }

  // QueryInterface for objects that answer one interface id besides IUnknown's.
  HRESULT AnswerInterface(const IID& asked, const IID& own, void** out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (asked == IID_IUnknown || asked == own) {
      *out = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }

 private:
  std::atomic<ULONG> refs_{1};
};

// Releases the pointer (if any) and sets it to null.
template <class T>
void SafeRelease(T*& object) {
  if (object != nullptr) {
    object->Release();
    object = nullptr;
  }
}

}  // namespace speech
