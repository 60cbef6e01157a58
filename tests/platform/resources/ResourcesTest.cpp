/*
 * Tests resource lookup in TestResources: by type and name, ignoring case, with exact bytes
 * including zeros, an empty entry of size zero, and null for anything absent.
 */
#include "platform/resources/Resources.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace platform::resources::test {

extern const ResourceModule TestResources;

namespace {

// Goes from handle to load to lock for the data pointer and takes the length from SizeofResource,
// so zero bytes inside the data are kept.
std::string Bytes(ResourceHandle resource)
{
    const auto* data = static_cast<const char*>(LockResource(LoadResource(&TestResources, resource)));
    return std::string(data, SizeofResource(&TestResources, resource));
}

TEST(Resources, AreFoundByTypeAndNameWithTheirExactBytes)
{
    const ResourceHandle greeting = FindResource(&TestResources, "GREETING", "DATA");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(Bytes(greeting), "hello, resources");
    // Binary content, quotes and backslashes included, arrives unchanged.
    EXPECT_EQ(Bytes(FindResource(&TestResources, "BINARY", "DATA")), std::string("\x00\x01\xff\"\\", 5));
}

// Lower-case names find the very same handle as upper-case ones.
TEST(Resources, NamesAndTypesIgnoreCase)
{
    EXPECT_EQ(FindResource(&TestResources, "greeting", "data"), FindResource(&TestResources, "GREETING", "DATA"));
}

TEST(Resources, AnEmptyFileIsAResourceOfSizeZero)
{
    const ResourceHandle empty = FindResource(&TestResources, "EMPTY", "DATA");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SizeofResource(&TestResources, empty), 0u);
}

TEST(Resources, WhatIsNotThereIsNull)
{
    // A known name under the wrong type, a longer name and a prefix all miss, so names must match
    // whole; a null module, name or handle gives null or zero.
    EXPECT_EQ(FindResource(&TestResources, "GREETING", "WAVE"), nullptr);
    EXPECT_EQ(FindResource(&TestResources, "GREETINGS", "DATA"), nullptr);
    EXPECT_EQ(FindResource(&TestResources, "GREET", "DATA"), nullptr);
    EXPECT_EQ(FindResource(nullptr, "GREETING", "DATA"), nullptr);
    EXPECT_EQ(FindResource(&TestResources, nullptr, "DATA"), nullptr);
    EXPECT_EQ(SizeofResource(&TestResources, nullptr), 0u);
    EXPECT_EQ(LockResource(LoadResource(&TestResources, nullptr)), nullptr);
}

}  // namespace
}  // namespace platform::resources::test
