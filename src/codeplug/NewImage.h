#pragma once

#include "codeplug/RadioImage.h"

// The image a brand-new document starts with: all channels empty and the
// factory defaults of the feature and adjustment blocks.
RadioImage makeDefaultImage();
