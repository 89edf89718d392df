// Float colours to bytes as the rendering bindings hand them on: negatives
// clamp to 0, values above 1 to 255, the rest round half up.
#include "Runtime/Bindings/GraphicsBindingHelpers.h"

#include <gtest/gtest.h>

TEST(GraphicsBindingHelpers, ColorRGBAToColorRGBA32ClampsAndRounds)
{
    const ColorRGBA32 c = ColorRGBAToColorRGBA32(ColorRGBA{1.5f, -0.2f, 0.5f, 1.0f});
    EXPECT_EQ(int(c.r), 255);
    EXPECT_EQ(int(c.g), 0);
    EXPECT_EQ(int(c.b), 128);
    EXPECT_EQ(int(c.a), 255);
    const ColorRGBA32 d = ColorRGBAToColorRGBA32(ColorRGBA{0.0f, 1.0f / 255.0f, 0.001f, 0.998f});
    EXPECT_EQ(int(d.r), 0);
    EXPECT_EQ(int(d.g), 1);
    EXPECT_EQ(int(d.b), 0);
    EXPECT_EQ(int(d.a), 254);
}
