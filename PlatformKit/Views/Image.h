// Images: decoded RGBA8 pictures read from PNG files, shared by the views
// that show them.
#pragma once

#include "PlatformKit/GL/GLContext.h"

#include <memory>
#include <string>

namespace plat
{
using Image = std::shared_ptr<const FrameImage>;

// Null (with a logged error) for a missing or unreadable file.
Image ImageWithContentsOfFile(const std::string& path);
} // namespace plat
