// An array of owned objects stored under names and addressed by the position
// of their name in a list.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "buildsupport/TPArrayException.h"

template <class T>
class TPArray {
public:
    TPArray(std::int32_t first, std::int32_t second) : m_first(first), m_second(second) {}
    ~TPArray();
    TPArray(const TPArray&) = delete;
    TPArray& operator=(const TPArray&) = delete;

    // The element pointer stored under the name at position index of the names
    // list; a name the map lacks is entered with a null pointer. Throws
    // TPArrayException("Out of range") when index is outside the map's size or
    // the names list.
    T*& operator[](std::int32_t index);

    // Two settings the instances are defined with; no operation uses them.
    std::int32_t m_first;
    std::int32_t m_second;

protected:
    std::map<std::string, T*> m_map;
    std::vector<std::string*> m_names;
};

template <class T>
T*& TPArray<T>::operator[](std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_map.size()) {
        throw TPArrayException("Out of range");
    }
    if (static_cast<std::size_t>(index) >= m_names.size() || m_names[index] == nullptr) {
        throw TPArrayException("Out of range");
    }
    return m_map[*m_names[index]];
}

template <class T>
TPArray<T>::~TPArray()
{
    // One element that cannot be reached or destroyed does not keep the others
    // from being destroyed.
    for (std::size_t i = 0; i < m_map.size(); ++i) {
        try {
            T*& slot = (*this)[static_cast<std::int32_t>(i)];
            // Cleared first: a name listed twice must not delete its element twice.
            T* element = slot;
            slot = nullptr;
            delete element;
        } catch (...) {
        }
    }
    for (std::string* name : m_names)
        delete name;
    m_names.clear();
}
