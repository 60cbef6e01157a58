// Turns an accelerator resource into the frame's wx accelerator table.
#pragma once

#include <wx/accel.h>

#include "platform/framework/app/Resources.h"

namespace platform::frame {

wxAcceleratorTable BuildAcceleratorTable(const platform::app::AcceleratorResource& table);

}  // namespace platform::frame
