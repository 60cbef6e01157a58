// The element records of the program's three name-keyed arrays.
#pragma once

#include <string>

#include "platform/os/RetiredServices.h"

// A drawing object with the memory it was made from.
struct GdiObjectRecord {
    GdiObjectRecord() = default;
    ~GdiObjectRecord();
    GdiObjectRecord(const GdiObjectRecord&) = delete;
    GdiObjectRecord& operator=(const GdiObjectRecord&) = delete;

    unsigned char* m_buffer = nullptr;                 // owned, freed with delete[]; may be null
    platform::os::GdiObjectHandle m_handle = nullptr;  // may be null
};

struct MetafileRecord {
    MetafileRecord() = default;
    ~MetafileRecord();
    MetafileRecord(const MetafileRecord&) = delete;
    MetafileRecord& operator=(const MetafileRecord&) = delete;

    platform::os::EnhancedMetafileHandle m_handle = nullptr;
};

// The base of objects kept by name; destroyed through it.
class NamedObjectBase {
public:
    virtual ~NamedObjectBase() = default;
};

struct NamedObjectRecord {
    NamedObjectRecord() = default;
    ~NamedObjectRecord();
    NamedObjectRecord(const NamedObjectRecord&) = delete;
    NamedObjectRecord& operator=(const NamedObjectRecord&) = delete;

    std::string m_name;
    NamedObjectBase* m_object = nullptr;  // owned; may be null
};
