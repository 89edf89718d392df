// Golden frames of the channel screens, in Tests/Sdk/Golden/. They were
// drawn in the system font of the package and version that fonts.txt there
// names; a frame drawn with another version is not compared.
#pragma once

#include "PlatformKit/Views/Compositor.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <fstream>
#include <string>

inline ::testing::AssertionResult MatchesChannelGolden(const plat::FrameImage& image, const std::string& name)
{
    std::ifstream in(std::string(NUVRA_GRAPHICS_GOLDEN_DIR) + "/fonts.txt");
    std::string recorded;
    std::getline(in, recorded);
    const std::string used = "fonts-wqy-microhei " + plat::SystemFontVersion();
    if (recorded != used)
        return ::testing::AssertionFailure() << "the goldens were drawn with " << recorded << ", this frame with " << used;
    return GLTest::MatchesGolden(image, name, 2);
}
