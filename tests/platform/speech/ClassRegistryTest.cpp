/*
 * Checks the class registry that CoCreateInstance resolves against. Scoped registrations stack for
 * one class id: the newest one serves creations, and the previous one serves again once the newer
 * goes out of scope. MakesThing tags each object, so CreatedTag can tell which registration
 * answered. Further cases pin the result codes for failing creations and the null they leave in
 * the out pointer. They also show that refused initialisation, whether set in code or through
 * QUILLABY_SPEECH_COM, fails every creation without leaving live objects behind.
 */
#include "platform/speech/com/ClassRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/speech/com/ClassIds.h"

namespace platform::speech::test {

namespace {

const CLSID kTestClass{0x2dc54df3, 0xe6f3, 0x4bc6, {0x8e, 0x83, 0x41, 0xa4, 0xb3, 0x39, 0x09, 0x27}};

class Thing final : public RefCounted<IUnknown> {
public:
    explicit Thing(int tag) : tag(tag) {}
    int tag;
};

ClassFactory MakesThing(int tag)
{
    // The tag is captured by value, so each registration keeps its own number after MakesThing
    // returns.
    return [tag](const IID& iid, void** out) { return HandOver(new Thing(tag), iid, out); };
}

int CreatedTag()
{
    void* out = nullptr;
    // -1 means that no registration answered; no factory here uses it as a tag.
    if (FAILED(CoCreateInstance(kTestClass, nullptr, CLSCTX_ALL, IID_IUnknown, &out)))
        return -1;
    // The cast goes through IUnknown because out holds the interface pointer that was asked for.
    // Only MakesThing factories are registered for kTestClass, so the object is a Thing.
    auto* thing = static_cast<Thing*>(static_cast<IUnknown*>(out));
    const int tag = thing->tag;
    // Gives back the reference the creation handed out, so the live object count returns to where
    // it was.
    thing->Release();
    return tag;
}

TEST(ClassRegistry, LatestRegistrationWinsUntilRevoked)
{
    EXPECT_EQ(CreatedTag(), -1);
    {
        ScopedClassRegistration first(kTestClass, MakesThing(1));
        EXPECT_EQ(CreatedTag(), 1);
        {
            ScopedClassRegistration second(kTestClass, MakesThing(2));
            EXPECT_EQ(CreatedTag(), 2);
        }
        EXPECT_EQ(CreatedTag(), 1);
    }
    EXPECT_EQ(CreatedTag(), -1);
}

TEST(ClassRegistry, CreationFailuresGiveTheirResultAndANullPointer)
{
    ScopedClassRegistration registration(kTestClass, MakesThing(1));
    // A non-null starting value proves that a failure writes null instead of leaving out
    // untouched.
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CoCreateInstance(GUID_NULL, nullptr, CLSCTX_ALL, IID_IUnknown, &out), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(out, nullptr);
    Thing outer(0);
    // Passing an outer object asks for aggregation, which is refused with its own code.
    EXPECT_EQ(CoCreateInstance(kTestClass, &outer, CLSCTX_ALL, IID_IUnknown, &out), CLASS_E_NOAGGREGATION);
    // The class is registered, but its object is asked for an interface it does not give, so
    // creation fails and out is null again.
    EXPECT_EQ(CoCreateInstance(kTestClass, nullptr, CLSCTX_ALL, IID_ISpVoice, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(CoCreateInstance(kTestClass, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr), E_POINTER);
}

TEST(ClassRegistry, RefusedInitialisationFailsEveryCreation)
{
    ScopedClassRegistration registration(kTestClass, MakesThing(1));
    // Counted before the refused creations, so the last check shows they left nothing alive.
    const long before = LiveComObjects();
    void* out = nullptr;

    SetComInitialisationRefused(true);
    EXPECT_EQ(CoCreateInstance(kTestClass, nullptr, CLSCTX_ALL, IID_IUnknown, &out), CO_E_NOTINITIALIZED);
    SetComInitialisationRefused(false);

    setenv("QUILLABY_SPEECH_COM", "refuse", 1);
    EXPECT_EQ(CoCreateInstance(kTestClass, nullptr, CLSCTX_ALL, IID_IUnknown, &out), CO_E_NOTINITIALIZED);
    unsetenv("QUILLABY_SPEECH_COM");

    EXPECT_EQ(CreatedTag(), 1);
    EXPECT_EQ(LiveComObjects(), before);
}

}  // namespace

}  // namespace platform::speech::test
