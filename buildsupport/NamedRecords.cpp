/*
 * Destructors that release what each record owns: the handles, the drawing object's buffer and the
 * named object.
 */
#include "buildsupport/NamedRecords.h"

GdiObjectRecord::~GdiObjectRecord()
{
    if (m_handle != nullptr)
        platform::os::DeleteGdiObject(m_handle);
    delete[] m_buffer;
}

MetafileRecord::~MetafileRecord()
{
    platform::os::DeleteEnhancedMetafile(m_handle);
}

NamedObjectRecord::~NamedObjectRecord()
{
    delete m_object;
}
