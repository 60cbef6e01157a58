/*
 * Tests TPArray's indexing, destruction and exception text through a subclass that writes its
 * protected map and names list directly. Indexing goes by position in the names list, is bounded
 * by that list's size, and looks the name up in the map. Element records its destruction in a
 * global list and can throw from its destructor. This lets the tests check the order of
 * destruction and that one throw does not stop the rest.
 */
#include "buildsupport/TPArray.h"

#include <cstring>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "buildsupport/NamedRecords.h"

namespace buildsupport::test {

namespace {

// Fills the protected map and names list, which the template itself offers
// no operation for.
template <class T>
class FilledArray : public TPArray<T> {
public:
    FilledArray() : TPArray<T>(0, 100) {}
    // Each name goes into the names list as a heap string, which the array is left to delete.
    void Add(const std::string& name, T* element)
    {
        this->m_map[name] = element;
        this->m_names.push_back(new std::string(name));
    }
    void AddNameOnly(const std::string& name) { this->m_names.push_back(new std::string(name)); }
    // A null entry in the names list makes index access at that position throw.
    void AddNullName() { this->m_names.push_back(nullptr); }
    void AddElementOnly(const std::string& name, T* element) { this->m_map[name] = element; }
    std::size_t MapSize() const { return this->m_map.size(); }
};

std::vector<std::string> g_destroyed;

struct Element {
    Element(std::string name, bool throws) : name(std::move(name)), throws(throws) {}
    // noexcept(false) lets this destructor throw instead of ending the program.
    ~Element() noexcept(false)
    {
        g_destroyed.push_back(name);
        if (throws)
            throw std::runtime_error("cannot destroy " + name);
    }
    std::string name;
    bool throws;
};

// Returns the message of a TPArrayException thrown by action; any other exception passes on to the
// test.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TPArrayException& e) {
        return e.GetMessage();
    }
    return "no exception";
}

TEST(TPArray, NewArrayHasNothingToIndex)
{
    TPArray<Element> array(0, 100);
    for (int index : {0, 1, -1}) {
        // Index 0 fails just like -1 because the names list is empty.
        EXPECT_EQ(MessageOf([&] { array[index]; }), "Out of range") << index;
    }
}

TEST(TPArray, IndexesTheNamesListAndChecksBothBounds)
{
    FilledArray<int> array;
    int a = 1, b = 2;
    array.Add("b", &b);
    array.Add("a", &a);
    EXPECT_EQ(array[0], &b) << "the names list gives the order, not the map";
    EXPECT_EQ(array[1], &a);
    EXPECT_EQ(MessageOf([&] { array[2]; }), "Out of range");
    EXPECT_EQ(MessageOf([&] { array[-1]; }), "Out of range");

    array.AddElementOnly("c", nullptr);  // map larger than the names list
    // The bound is the names list size of 2, not the map size of 3.
    EXPECT_EQ(MessageOf([&] { array[2]; }), "Out of range");
    // Index access gives a reference into the map, so nulling it keeps the destructor from
    // deleting these stack ints.
    array[0] = nullptr;  // the elements are not ours to delete here
    array[1] = nullptr;
}

TEST(TPArray, EntersAListedNameThatTheMapLacksWithANullElement)
{
    FilledArray<int> array;
    int a = 1;
    array.AddElementOnly("a", &a);
    array.AddNameOnly("z");
    // Looking "z" up in the map adds a null entry for it, so MapSize grows to 2.
    EXPECT_EQ(array[0], nullptr);
    EXPECT_EQ(array.MapSize(), 2u);
    array.AddElementOnly("a", nullptr);  // unreachable by index, so not deleted
}

TEST(TPArray, DestructionGoesOnPastAThrowingElement)
{
    g_destroyed.clear();
    {
        FilledArray<Element> array;
        array.Add("first", new Element("first", false));
        array.AddNullName();  // index access throws here
        array.Add("second", new Element("second", true));
        array.Add("third", new Element("third", false));
        array.Add("twice", new Element("twice", false));
        array.AddNameOnly("twice");
        array.AddElementOnly("unlisted", nullptr);  // the loop runs over the map's size
        array.AddElementOnly("spare", nullptr);
    }
    // There are six map entries and six names: index 1 throws, "second" throws in its destructor
    // after recording itself, and the repeated "twice" adds no second record.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"first", "second", "third", "twice"}))
        << "in index order, past a failed index and a throwing element, a name listed twice "
           "destroyed once";
    // The leak sanitizer would name the names and map entries if they remained.
}

TEST(TPArrayException, KeepsAtMost255Characters)
{
    std::string longText(300, 'x');
    // A 300-character text is cut to 255 characters.
    TPArrayException e(longText.c_str());
    EXPECT_EQ(std::strlen(e.GetMessage()), 255u);
}

// Records whose owned objects report their destruction.
struct Owned : NamedObjectBase {
    explicit Owned(bool& destroyed) : destroyed(destroyed) {}
    ~Owned() override { destroyed = true; }
    bool& destroyed;
};

// Each record type is destroyed with its array; the named record's owned object is deleted and
// sets the flag, while the empty records and the GDI buffer are left for the leak sanitizer to
// check.
TEST(NamedRecords, ReleaseWhatTheyOwn)
{
    bool destroyed = false;
    {
        FilledArray<NamedObjectRecord> named;
        auto* record = new NamedObjectRecord;
        record->m_name = "style";
        record->m_object = new Owned(destroyed);
        named.Add("style", record);
        named.Add("empty", new NamedObjectRecord);

        FilledArray<GdiObjectRecord> gdi;
        auto* brush = new GdiObjectRecord;
        brush->m_buffer = new unsigned char[16];
        gdi.Add("brush", brush);
        gdi.Add("bare", new GdiObjectRecord);

        FilledArray<MetafileRecord> metafiles;
        metafiles.Add("logo", new MetafileRecord);
    }
    EXPECT_TRUE(destroyed);
}

}  // namespace

}  // namespace buildsupport::test
