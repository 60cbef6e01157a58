// Clean-up calls of services this platform does not have. They do nothing;
// the code keeps calling them where the work is done elsewhere, so the order
// of its clean-up stays visible.
#pragma once

namespace platform::os {

// Handles of drawing objects and enhanced metafiles; never owned by anything
// here, since no drawing object of that kind exists on this platform.
using GdiObjectHandle = void*;
using EnhancedMetafileHandle = void*;

// The end of the sockets library's use by this process.
void SocketsCleanup();
void DeleteGdiObject(GdiObjectHandle handle);
void DeleteEnhancedMetafile(EnhancedMetafileHandle handle);

}  // namespace platform::os
