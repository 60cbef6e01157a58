/*
 * Tests a reference-counting base that answers QueryInterface for each listed interface and for
 * any declared Base, handing out the pointer of the matching subobject. It refuses unknown IDs and
 * null out-pointers without taking a reference. It deletes the object when the count reaches zero.
 * The InterfaceId specializations below tie each test interface to its ID, and LiveComObjects lets
 * the tests see that HandOver lets go of the creating reference.
 */
#include "platform/speech/com/Unknown.h"

#include <gtest/gtest.h>

namespace platform::speech::test {
namespace {

// Interfaces of the test's own: a second base puts its pointer at another
// address than the first's, and an extended one answers for its base too.
class IGreeter : public IUnknown {
public:
    virtual int Greet() = 0;
};
class ILoudGreeter : public IGreeter {
public:
    virtual int Shout() = 0;
};
class ICounter : public IUnknown {
public:
    virtual int Count() = 0;
};

const IID IID_IGreeter{0x6a0f4f8e, 0x1b39, 0x4d5e, {0x9b, 0x1f, 0x20, 0x5c, 0x33, 0x71, 0x0a, 0x01}};
const IID IID_ILoudGreeter{0x6a0f4f8e, 0x1b39, 0x4d5e, {0x9b, 0x1f, 0x20, 0x5c, 0x33, 0x71, 0x0a, 0x02}};
const IID IID_ICounter{0x6a0f4f8e, 0x1b39, 0x4d5e, {0x9b, 0x1f, 0x20, 0x5c, 0x33, 0x71, 0x0a, 0x03}};
// IID_Unanswered has no InterfaceId specialization, so every query for it must be refused.
const IID IID_Unanswered{0x6a0f4f8e, 0x1b39, 0x4d5e, {0x9b, 0x1f, 0x20, 0x5c, 0x33, 0x71, 0x0a, 0x04}};

}  // namespace
}  // namespace platform::speech::test

namespace platform::speech {
template <>
struct InterfaceId<test::IGreeter> {
    static constexpr const IID& value = test::IID_IGreeter;
};
template <>
struct InterfaceId<test::ILoudGreeter> {
    // Base makes a query for IGreeter be answered through ILoudGreeter, which is what the "base of
    // the first" case relies on.
    static constexpr const IID& value = test::IID_ILoudGreeter;
    using Base = test::IGreeter;
};
template <>
struct InterfaceId<test::ICounter> {
    static constexpr const IID& value = test::IID_ICounter;
};
}  // namespace platform::speech

namespace platform::speech::test {
namespace {

class Both final : public RefCounted<ILoudGreeter, ICounter> {
public:
    int Greet() override { return 1; }
    int Shout() override { return 2; }
    int Count() override { return 3; }
};

TEST(RefCounted, AnswersEveryInterfaceAndItsBaseWithThatInterfacesPointer)
{
    auto* object = new Both;
    IUnknown* const second = static_cast<ICounter*>(object);  // not at the object's address
    IUnknown* const first = static_cast<ILoudGreeter*>(object);
    ASSERT_NE(static_cast<void*>(second), static_cast<void*>(first));
    const struct {
        const char* name;
        const IID& iid;
        IUnknown* expected;
    } cases[] = {
        {"IUnknown is the first interface", IID_IUnknown, first},
        {"first", IID_ILoudGreeter, first},
        {"base of the first", IID_IGreeter, static_cast<IGreeter*>(object)},
        {"second", IID_ICounter, second},
    };
    for (const auto& c : cases) {
        void* out = nullptr;
        // A new object starts with one reference and each successful query adds one, so the
        // Release below must bring the count from 2 back to 1.
        ASSERT_EQ(object->QueryInterface(c.iid, &out), S_OK) << c.name;
        EXPECT_EQ(out, static_cast<void*>(c.expected)) << c.name;
        EXPECT_EQ(c.expected->Release(), 1u) << c.name;
    }
    // Drops the creator's reference, the last one left, so the object is deleted here.
    object->Release();
}

TEST(RefCounted, RefusalsTakeNoReference)
{
    auto* object = new Both;
    // Seeded with a non-null value so the check below shows a refusal writes null to out.
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(object->QueryInterface(IID_Unanswered, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(object->QueryInterface(IID_ICounter, nullptr), E_POINTER);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    object->Release();
}

TEST(RefCounted, LastReleaseDeletesAndHandOverLetsGoOfTheMakersReference)
{
    const long before = LiveComObjects();
    void* out = nullptr;
    // On success the caller's pointer holds the only reference, because HandOver releases the one
    // taken by new.
    ASSERT_EQ(HandOver(new Both, IID_ICounter, &out), S_OK);
    EXPECT_EQ(LiveComObjects(), before + 1);
    // Release returning 0 means no reference is left, and the live count falling back confirms the
    // object was deleted.
    EXPECT_EQ(static_cast<ICounter*>(out)->Release(), 0u);
    EXPECT_EQ(LiveComObjects(), before);

    // On refusal HandOver still releases the creating reference, which deletes the object, so the
    // live count does not rise.
    EXPECT_EQ(HandOver(new Both, IID_Unanswered, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(LiveComObjects(), before);
}

}  // namespace
}  // namespace platform::speech::test
