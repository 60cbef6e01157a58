/*
 * Each call returns at once and ignores its handle, null included.
 */
#include "platform/os/RetiredServices.h"

namespace platform::os {

void SocketsCleanup() {}

void DeleteGdiObject(GdiObjectHandle) {}

void DeleteEnhancedMetafile(EnhancedMetafileHandle) {}

}  // namespace platform::os
