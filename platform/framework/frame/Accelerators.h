// Turns an accelerator resource into the frame's wx accelerator table.
#pragma once

#include <wx/accel.h>

#include "platform/framework/app/Resources.h"

wxAcceleratorTable BuildAcceleratorTable(const resources::AcceleratorResource& table);
