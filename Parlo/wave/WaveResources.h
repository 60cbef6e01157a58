#pragma once

#include "platform/resources/Resources.h"

namespace parlo {

// This library's own resources (the phoneme samples), generated at build time.
extern const platform::resources::ResourceModule WaveResources;

}  // namespace parlo
