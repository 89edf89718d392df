// The capability record's own rules: extension word matching, a detection
// that starts from a clean record, and the start-up completion.
#include "Runtime/Graphics/Device/GfxCaps.h"

#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

namespace GfxCapsTestsDetail
{
TEST(GfxCaps, ExtensionsMatchOnlyAsWholeWords)
{
    // The longer name comes first, so a search for GL_OES_texture_float must go on after that
    // partial match to find the whole word at the end.
    const char* list = "GL_OES_texture_float_linear GL_EXT_a GL_OES_texture_float";
    // A name holding a space is refused although the list contains that very text, and null on
    // either side counts as not found.
    const struct { const char* extensions; const char* name; bool found; } cases[] = {
        {"GL_OES_texture_float_linear GL_EXT_a", "GL_OES_texture_float", false},
        {list, "GL_OES_texture_float", true},
        {list, "GL_EXT_a", true},
        {list, "GL_EXT", false},
        {list, "GL_EXT_a GL_OES_texture_float", false},
        {list, "", false},
        {list, nullptr, false},
        {nullptr, "GL_EXT_a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindGLExtension(c.extensions, c.name), c.found) << (c.name ? c.name : "(null)");
}

TEST(GfxCaps, ALevelTwoDetectionKeepsNothingALevelThreeOneSet)
{
    GLTest::ContextScope context(3);
    ASSERT_TRUE(context.ok());
    // The record is shared by the whole process, so it is copied here and put back at the end.
    const GfxCaps saved = GetGraphicsCaps();
    GfxCaps& caps = GetGraphicsCaps();
    InitGLES30Caps(caps);
    // These checks make sure level 3 really set the values; otherwise finding them cleared below
    // would prove nothing.
    ASSERT_TRUE(caps.supportsTextureFormat[45]);
    ASSERT_GT(caps.gles.maxUniformBlockSize, 0);
    ASSERT_TRUE(caps.gles.hasTransformFeedbackSkinning);
    InitGLES20Caps(caps);
    EXPECT_FALSE(caps.supportsTextureFormat[45]);
    EXPECT_EQ(caps.gles.maxUniformBlockSize, 0);
    EXPECT_FALSE(caps.gles.hasTransformFeedbackSkinning);
    EXPECT_FALSE(caps.gles.useVertexArrayObjects);
    EXPECT_GT(caps.gles.maxAttributes, 0) << "and fills its own";
    GetGraphicsCaps() = saved;
}

TEST(GfxCaps, PostInitNeedsTheFeaturesAndEnoughMemory)
{
    GfxCaps caps;
    caps.shaderLevel = 30;
    caps.hasDepthTexture = caps.supportsRenderToCubemap = caps.supports3DTextures = caps.hasMultisample = true;
    // With every feature present, memory decides: 449 falls short, 450 is enough, and 0 is let
    // through. One record serves all three, so PostInit must be able to clear the flag and set it
    // again.
    const struct { int memory; bool full; } cases[] = {{0, true}, {449, false}, {450, true}};
    for (const auto& c : cases)
    {
        caps.PostInit(c.memory);
        EXPECT_EQ(caps.hasFullFeatureSet, c.full) << c.memory;
    }
    caps.shaderLevel = 20;
    // A memory of 0 passed above, so only the lower shader level can turn the flag off here.
    caps.PostInit(0);
    EXPECT_FALSE(caps.hasFullFeatureSet);
    EXPECT_TRUE(CheckGraphicsDeviceSupport().empty());
}

TEST(GfxCaps, StartUpCompletesTheRecordAfterDetection)
{
    GLTest::ContextScope context(3);
    ASSERT_TRUE(context.ok());
    const GfxCaps saved = GetGraphicsCaps();
    ASSERT_TRUE(InitializeGfxDevice(3));
    // PostInit runs again on a copy with the same memory figure. If start-up had left that step
    // out, the two flags could differ.
    GfxCaps expected = GetGraphicsCaps();
    expected.PostInit(GetPhysicalMemoryMB());
    EXPECT_EQ(GetGraphicsCaps().hasFullFeatureSet, expected.hasFullFeatureSet);
    EXPECT_EQ(GetGraphicsCaps().shaderLevel, 30);
    // The device is taken down while its own record is still in place; the saved one comes back
    // afterwards.
    CleanupGfxDevice();
    GetGraphicsCaps() = saved;
}
}
