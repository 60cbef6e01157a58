#pragma once

#include "platform/resources/Resources.h"

// This library's own resources (the phoneme samples), generated at build time.
extern const platform::ResourceModule ParloWaveResources;
