// The ES 2.0 device on a real headless context: creation defaults, the state
// cache sending each state to GL once, clearing, frames and presenting.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Core/Support/QuietShellServices.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace GfxDeviceGLES20TestsDetail
{
using GLTest::GLCallRecorder;

// Gives each test a device drawing into its own 16 by 16 target. The setup object is built before
// SetUp runs and hands out the device, so the pointer here is borrowed and must not be used after
// it.
class GfxDeviceGLES20Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
    }

    GfxDeviceGLES20& Device() { return *m_Device; }
    StateCacheGLES20& Cache() { return m_Device->GetStateCache(); }

    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
    GfxDeviceGLES20* m_Device = nullptr;
};

GLint GetInt(GLenum name)
{
    // GL leaves the value alone when it rejects a query, so -1 marks a failed one. Only states
    // with a single value may be asked for, since there is room for one.
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

TEST_F(GfxDeviceGLES20Test, StartsWithDepthOffClockwiseFrontAndItsRendererFlags)
{
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    // The back buffer's first binding clears it where the GPU wants frames
    // cleared at their start, which leaves depth writes on.
    const GLboolean writes = GetGraphicsCaps().clearOnFrameStart ? GL_TRUE : GL_FALSE;
    EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), writes);
    EXPECT_EQ(GetInt(GL_FRONT_FACE), GL_CW);
    ASSERT_NE(Cache().GetDepthState(), nullptr);
    EXPECT_EQ(Cache().GetDepthState()->desc.write, writes == GL_TRUE);
    // Function 0 stands for the depth test being off, not for a comparison.
    EXPECT_EQ(Cache().GetDepthState()->desc.func, 0);
    // A null state means the cache knows nothing, so the first state set afterwards is sent to GL
    // in full.
    EXPECT_EQ(Cache().GetBlendState(), nullptr);
    EXPECT_EQ(Cache().GetStencilState(), nullptr);
    EXPECT_EQ(Cache().GetRasterState(), nullptr);
    EXPECT_EQ(Device().GetRenderer(), kGfxRendererOpenGLES20);
    EXPECT_TRUE(Device().IsThreadable());
    EXPECT_TRUE(Device().GetRenderTargetOriginFlag());
    EXPECT_TRUE(Device().IsValidState());
    EXPECT_TRUE(Device().PresentsAtLoopEnd());
    EXPECT_EQ(GetStateCacheGLES20(), &Cache());
    EXPECT_EQ(Device().GetFogMode(), -1);
}

TEST_F(GfxDeviceGLES20Test, FlipWindingTurnsTheFrontFaceAndInvalidateKeepsTheUserFlip)
{
    Device().SetFlipWinding(true);
    EXPECT_EQ(GetInt(GL_FRONT_FACE), GL_CCW);
    // The two flags combine as an exclusive or: one of them set gives counter-clockwise, both set
    // give clockwise again.
    Device().SetWorldTransformType(0, true);
    EXPECT_EQ(GetInt(GL_FRONT_FACE), GL_CW) << "odd negative scale and the user flip cancel out";
    Device().InvalidateState();
    EXPECT_EQ(GetInt(GL_FRONT_FACE), GL_CCW) << "reset clears the odd-scale flag only";
}

// One state setter: what it does to the device and the GL call it must make.
struct SetterCase
{
    const char* name;
    // Run three times per case, so it has to ask for the same state each time.
    std::function<void(GfxDeviceGLES20&)> set;
    const char* glFunction;
};

TEST_F(GfxDeviceGLES20Test, EachStateReachesGLOnceUntilInvalidated)
{
    // The names are captured by reference in the table below, so they must exist before the loop
    // and be deleted after it.
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    GLuint texture = 0;
    glGenTextures(1, &texture);

    BlendStateDescription alphaBlend;
    alphaBlend.srcColor = alphaBlend.srcAlpha = 5;
    alphaBlend.dstColor = alphaBlend.dstAlpha = 10;
    DepthStateDescription lessEqual;
    lessEqual.func = 4;
    lessEqual.write = true;
    RasterStateDescription biased;
    biased.cullMode = 1;
    biased.depthBias = 2;
    StencilStateDescription stencil;
    stencil.enabled = true;

    // Only the named function is counted; a setter may make other calls besides. The last case
    // maps ID 9001 to the GL texture before setting it, because SetTexture takes the ID and not
    // the GL name.
    const SetterCase cases[] = {
        {"program", [&](GfxDeviceGLES20& d) { d.GetStateCache().UseProgram(0); }, "glUseProgram"},
        {"array buffer", [&](GfxDeviceGLES20& d) { d.GetStateCache().BindArrayBuffer(buffers[0]); }, "glBindBuffer"},
        {"element buffer", [&](GfxDeviceGLES20& d) { d.GetStateCache().BindElementBuffer(buffers[1]); }, "glBindBuffer"},
        {"active unit", [&](GfxDeviceGLES20& d) { d.GetStateCache().ActiveTexture(3); }, "glActiveTexture"},
        {"texture", [&](GfxDeviceGLES20& d) { d.GetStateCache().BindTexture(1, GL_TEXTURE_2D, texture); }, "glBindTexture"},
        {"vertex array", [&](GfxDeviceGLES20& d) { d.GetStateCache().EnableVertexAttrib(2); }, "glEnableVertexAttribArray"},
        // Viewport and scissor belong to the render target and are applied
        // again by the invalidation itself (GfxDeviceGLES20DrawTests).
        {"colour mask", [&](GfxDeviceGLES20& d) { d.GetStateCache().SetColorMask(8); }, "glColorMask"},
        {"blend", [&](GfxDeviceGLES20& d) { d.SetBlendState(d.CreateBlendState(alphaBlend), 0.5f); }, "glBlendFuncSeparate"},
        {"depth", [&](GfxDeviceGLES20& d) { d.SetDepthState(d.CreateDepthState(lessEqual)); }, "glDepthFunc"},
        {"raster", [&](GfxDeviceGLES20& d) { d.SetRasterState(d.CreateRasterState(biased)); }, "glCullFace"},
        {"stencil", [&](GfxDeviceGLES20& d) { d.SetStencilState(d.CreateStencilState(stencil), 3); }, "glStencilMask"},
        {"texture by ID", [&](GfxDeviceGLES20& d) { SetGLTexture(9001, texture); d.SetTexture(kShaderFragment, 4, 0, 9001, 2, 0.0f); }, "glBindTexture"},
    };
    for (const SetterCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        GLCallRecorder recorder;
        c.set(Device());
        c.set(Device());
        // Two would mean that the repeat was not filtered. Zero would mean that the cache believed
        // the state was set before the first call, which is why every case ends up invalidated
        // before the next begins.
        EXPECT_EQ(recorder.Count(c.glFunction), 1u) << recorder.Dump();
        Device().InvalidateState();
        // Invalidation makes GL calls of its own. They are dropped here so that the count covers
        // the third set alone.
        recorder.Clear();
        c.set(Device());
        EXPECT_EQ(recorder.Count(c.glFunction), 1u) << "after invalidation\n" << recorder.Dump();
        EXPECT_TRUE(CheckGLESErrors(c.name));
    }
    // The mapping goes before the texture it names.
    RemoveGLTexture(9001);
    glDeleteTextures(1, &texture);
    glDeleteBuffers(2, buffers);
}

TEST_F(GfxDeviceGLES20Test, VertexArraysChangeOnlyWhereTheMaskDiffers)
{
    GLCallRecorder recorder;
    // Bits 0, 1 and 3 are set and no array was on before, hence three enables.
    Cache().SetEnabledVertexAttribs(0b1011);
    EXPECT_EQ(recorder.Count("glEnableVertexAttribArray"), 3u);
    recorder.Clear();
    // 1011 and 0110 differ in bits 0, 2 and 3. Array 2 is switched on, 0 and 3 are switched off,
    // and 1 is on in both masks and must cause no call, so the total is three.
    Cache().SetEnabledVertexAttribs(0b0110);
    // The second argument of Count narrows the match to calls whose first GL argument has that
    // value, here the attribute index.
    EXPECT_EQ(recorder.Count("glEnableVertexAttribArray", 2), 1u);
    EXPECT_EQ(recorder.Count("glDisableVertexAttribArray", 0), 1u);
    EXPECT_EQ(recorder.Count("glDisableVertexAttribArray", 3), 1u);
    EXPECT_EQ(recorder.Total(), 3u) << recorder.Dump();
    GLint enabled = 0;
    glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, GL_TRUE);

    recorder.Clear();
    Device().InvalidateState();
    EXPECT_EQ(Cache().GetEnabledVertexAttribs(), 0u);
    // A reset cannot rely on the mask, since GL may have been changed behind the cache. It goes
    // through all attributes the GPU has, not just the two that were on.
    EXPECT_EQ(recorder.Count("glDisableVertexAttribArray"), size_t(GetGraphicsCaps().gles.maxAttributes))
        << "every array is disabled on reset";
}

TEST_F(GfxDeviceGLES20Test, DeletedBuffersAreForgottenSoTheNextBindReachesGL)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    Cache().BindArrayBuffer(buffer);
    // GL may hand out the name of a deleted buffer again. A cache still holding it would then skip
    // the bind of the new buffer.
    Cache().ForgetBuffer(buffer);
    glDeleteBuffers(1, &buffer);
    // Deleting a bound buffer makes GL fall back to binding 0. The cache therefore records a known
    // 0 and not the negative value that means unknown.
    EXPECT_EQ(Cache().GetBoundArrayBuffer(), 0);
    GLCallRecorder recorder;
    Cache().BindArrayBuffer(0);
    EXPECT_EQ(recorder.Count("glBindBuffer"), 0u) << "GL unbound the deleted buffer already";
}

TEST_F(GfxDeviceGLES20Test, ClearsTheBackBufferToTheColour)
{
    Device().BeginFrame();
    const float color[4] = {1.0f, 0.5f, 0.25f, 1.0f};
    Device().Clear(kGfxClearAll, color, 1.0f, 0);
    Device().EndFrame();
    const plat::FrameImage image = m_Setup.target().Read();
    // Clear values are rounded to the nearest step: 0.5 * 255 = 127.5 gives 80 and 0.25 * 255 =
    // 63.75 gives 40.
    EXPECT_EQ(GLTest::PixelAt(image, 0, 0), 0xFF8040FFu);
    EXPECT_TRUE(GLTest::MatchesGolden(image, "clear"));
}

TEST_F(GfxDeviceGLES20Test, ClearRestoresAFullColourMaskAndForgetsTheBlendState)
{
    BlendStateDescription redOnly;
    // Bit 8 is red. glClear obeys the colour mask, so with this mask left in place the green clear
    // below would not write its green.
    redOnly.writeMask = 8;
    const DeviceBlendState* blend = Device().CreateBlendState(redOnly);
    Device().SetBlendState(blend, 0.0f);
    const float color[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    Device().Clear(kGfxClearColor, color, 1.0f, 0);
    EXPECT_EQ(GLTest::PixelAt(m_Setup.target().Read(), 3, 3), 0x00FF00FFu) << "the whole colour was cleared";
    // Clearing opened the mask, so GL no longer matches the blend state. Forgetting it keeps the
    // next SetBlendState with the same pointer from being skipped.
    EXPECT_EQ(Cache().GetBlendState(), nullptr);
    GLCallRecorder recorder;
    Device().SetBlendState(blend, 0.0f);
    EXPECT_EQ(recorder.Count("glColorMask"), 1u) << "the blend state's mask is applied again";
}

TEST_F(GfxDeviceGLES20Test, ColourClearOfADepthOnlyTargetClearsNothing)
{
    // Only the framebuffer is filled in, so the surface has nothing to clear as colour even though
    // it shares the framebuffer of the real target.
    EngineRenderSurface noColor;
    noColor.framebuffer = m_Setup.target().framebuffer();
    RenderSurfaceHandle colors[1] = {RenderSurfaceHandle{&noColor}};
    Device().SetRenderTargets(1, colors, RenderSurfaceHandle{m_Setup.target().depth()}, 0, 0);
    GLCallRecorder recorder;
    const float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    Device().Clear(kGfxClearColor, color, 1.0f, 0);
    // The call is still made, but with an empty mask: the colour bit has been taken out and no
    // other was asked for.
    EXPECT_EQ(recorder.Count("glClear", 0), 1u) << recorder.Dump();
    EXPECT_EQ(recorder.Count("glClearColor"), 0u);
}

TEST_F(GfxDeviceGLES20Test, DepthClearLeavesWritesOnAndTheNextComparisonEnablesTheTest)
{
    const float color[4] = {0, 0, 0, 0};
    // glClear obeys the depth and stencil write masks but needs neither test enabled, so the clear
    // opens both masks and leaves the tests off.
    Device().Clear(kGfxClearDepth | kGfxClearStencil, color, 1.0f, 0);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), GL_TRUE);
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    // Only the low eight bits are compared, as many as a usual stencil buffer has.
    EXPECT_EQ(GetInt(GL_STENCIL_WRITEMASK) & 0xFF, 0xFF);
    EXPECT_EQ(Cache().GetStencilState(), nullptr);

    DepthStateDescription less;
    less.func = 2;
    less.write = true;
    GLCallRecorder recorder;
    Device().SetDepthState(Device().CreateDepthState(less));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(GetInt(GL_DEPTH_FUNC), GL_LESS);
    // Unlike the stencil state, the depth state stays known after a clear, with writes on. A state
    // that also writes therefore changes only the test and its function.
    EXPECT_EQ(recorder.Count("glDepthMask"), 0u) << "writes were already on";
}

TEST_F(GfxDeviceGLES20Test, BlendStatesFollowTheirDescriptions)
{
    // Null forgets the state and touches nothing.
    GLCallRecorder recorder;
    Device().SetBlendState(nullptr, 0.3f);
    EXPECT_EQ(recorder.Total(), 0u);

    // One/zero factors are opaque whatever the operations say.
    BlendStateDescription opaqueSubtract;
    opaqueSubtract.colorOp = opaqueSubtract.alphaOp = 1;
    // Turned on directly in GL, so that finding it off below shows the device switched it off and
    // not that it was never on.
    glEnable(GL_BLEND);
    Device().InvalidateState();
    Device().SetBlendState(Device().CreateBlendState(opaqueSubtract), 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // Without min/max blending the equation stays as it was.
    const bool hadMinMax = GetGraphicsCaps().hasBlendMinMax;
    // The capabilities are shared and can be written, so the flag is faked here and put back
    // below. The checks in between are EXPECTs, which do not return early and skip that.
    GetGraphicsCaps().hasBlendMinMax = false;
    BlendStateDescription additive;
    additive.srcColor = additive.dstColor = additive.srcAlpha = additive.dstAlpha = 1;
    Device().SetBlendState(Device().CreateBlendState(additive), 0.0f);
    BlendStateDescription maxBlend = additive;
    // Only the colour operation changes. Operation 4 needs min/max blending, so with the flag off
    // the add equation of the previous state has to stay, with blending still on.
    maxBlend.colorOp = 4;
    recorder.Clear();
    Device().SetBlendState(Device().CreateBlendState(maxBlend), 0.0f);
    EXPECT_EQ(recorder.Count("glBlendEquationSeparate"), 0u);
    EXPECT_EQ(GetInt(GL_BLEND_EQUATION_RGB), GL_FUNC_ADD);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GetGraphicsCaps().hasBlendMinMax = hadMinMax;

    // Equal descriptions share one object; any differing field makes another.
    EXPECT_EQ(Device().CreateBlendState(additive), Device().CreateBlendState(additive));
    BlendStateDescription other = additive;
    // Even this field is part of the comparison.
    other.reserved = 1;
    EXPECT_NE(Device().CreateBlendState(additive), Device().CreateBlendState(other));
}

TEST_F(GfxDeviceGLES20Test, StencilWithANewReferenceIsSetUpAgainWhole)
{
    StencilStateDescription desc;
    desc.enabled = true;
    desc.frontFunc = 3;
    desc.frontPass = 2;
    const DeviceStencilState* state = Device().CreateStencilState(desc);
    Device().SetStencilState(state, 1);
    GLCallRecorder recorder;
    Device().SetStencilState(state, 1);
    EXPECT_EQ(recorder.Total(), 0u);
    // The reference value is an argument of the stencil function call, so the same state object
    // with another reference is not a repeat.
    Device().SetStencilState(state, 2);
    EXPECT_EQ(recorder.Count("glEnable", GL_STENCIL_TEST), 1u);
    EXPECT_EQ(recorder.Count("glStencilMask"), 1u);
    // With two-sided stencil the front and back faces each get their own call, otherwise one call
    // serves both.
    EXPECT_EQ(recorder.Count("glStencilFuncSeparate") + recorder.Count("glStencilFunc"), GetGraphicsCaps().hasTwoSidedStencil ? 2u : 1u);
    EXPECT_EQ(GetInt(GL_STENCIL_REF), 2);
    // Function 3 and operation 2 of the description come out as GL_EQUAL and GL_REPLACE.
    EXPECT_EQ(GetInt(GL_STENCIL_FUNC), GL_EQUAL);
    EXPECT_EQ(GetInt(GL_STENCIL_PASS_DEPTH_PASS), GL_REPLACE);
}

TEST_F(GfxDeviceGLES20Test, RasterStateWithoutBiasTurnsPolygonOffsetOff)
{
    RasterStateDescription biased;
    biased.depthBias = 4;
    biased.slopeDepthBias = 1.5f;
    Device().SetRasterState(Device().CreateRasterState(biased));
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    // The description did not set a cull mode, so culling is on by default.
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    RasterStateDescription plain;
    plain.cullMode = 0;
    GLCallRecorder recorder;
    Device().SetRasterState(Device().CreateRasterState(plain));
    // Going back to no bias sends the new offset once as well as switching the offset off.
    EXPECT_EQ(recorder.Count("glPolygonOffset"), 1u);
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
}

TEST_F(GfxDeviceGLES20Test, OutOfTableDescriptionsAreRefusedWithoutReadingPastTheTables)
{
    DepthStateDescription bad;
    // One value lies past the end of its table and the other below its start, so both bounds are
    // tested. Creation still returns a usable object, with GL_ALWAYS or GL_KEEP in place of the
    // bad value.
    bad.func = 42;
    const DeviceDepthState* state = Device().CreateDepthState(bad);
    EXPECT_EQ(state->glFunc, GLenum(GL_ALWAYS));
    StencilStateDescription badStencil;
    badStencil.frontPass = -3;
    EXPECT_EQ(Device().CreateStencilState(badStencil)->frontPass, GLenum(GL_KEEP));
}

// Counts the presents it is told about and leaves all else to the quiet base class.
class CountingShell : public QuietShellServices
{
public:
    void NotifyPresent(const PlayerFrameStats&) override { ++presents; }
    int presents = 0;
};

TEST_F(GfxDeviceGLES20Test, FramesSetTheInsideFlagAndPresentTellsTheShell)
{
    CountingShell shell;
    ShellServices* previous = GetShellServices();
    // The shell is a local object installed globally, so the previous one has to be back before
    // this test returns.
    SetShellServices(&shell);
    EXPECT_FALSE(Device().IsInsideFrame());
    Device().BeginFrame();
    EXPECT_TRUE(Device().IsInsideFrame());
    Device().EndFrame();
    EXPECT_FALSE(Device().IsInsideFrame());
    // Presenting comes after EndFrame, and each present is to be reported exactly once.
    Device().PresentFrameWrapper(0);
    EXPECT_EQ(shell.presents, 1);
    SetShellServices(previous);

    GLCallRecorder recorder;
    Device().FinishRendering();
    EXPECT_EQ(recorder.Count("glFinish"), 1u);
}

TEST_F(GfxDeviceGLES20Test, BeginFrameRebindsTheBackBufferAfterAnotherTarget)
{
    GLTest::OffscreenTarget other(8, 8);
    RenderSurfaceHandle colors[1] = {RenderSurfaceHandle{other.color()}};
    Device().SetRenderTargets(1, colors, RenderSurfaceHandle{other.depth()}, 0, 0);
    // Binds the chosen target at once, so that GL really has the other framebuffer bound before
    // BeginFrame has to switch back.
    Device().BindPendingRenderTarget();
    EXPECT_EQ(GLuint(GetInt(GL_FRAMEBUFFER_BINDING)), other.framebuffer());
    Device().BeginFrame();
    const float color[4] = {0, 0, 1, 1};
    Device().Clear(kGfxClearColor, color, 1.0f, 0);
    // Checked after the clear, which needs the right target bound; the blue pixel then shows that
    // the clear landed there too.
    EXPECT_EQ(GLuint(GetInt(GL_FRAMEBUFFER_BINDING)), m_Setup.target().framebuffer());
    EXPECT_EQ(GLTest::PixelAt(m_Setup.target().Read(), 0, 0), 0x0000FFFFu);
}
}

namespace GfxDeviceGLES20TestsDetail
{
// Uses no fixture because each level needs its own context. The context is declared inside the
// loop, so it outlives the CleanupGfxDevice call of its round and is gone before the next.
TEST(GfxDeviceGLES20Creation, LevelTwoGetsTheES2DeviceAndLevelThreeTheES3Device)
{
    for (int level : {2, 3})
    {
        SCOPED_TRACE(level);
        GLTest::ContextScope context(level);
        ASSERT_TRUE(context.ok());
        ASSERT_TRUE(InitializeGfxDevice(level));
        ASSERT_NE(GetGfxDeviceGLES20(), nullptr);
        EXPECT_EQ(GetGfxDeviceGLES20()->GetRenderer(), level == 3 ? kGfxRendererOpenGLES30 : kGfxRendererOpenGLES20);
        EXPECT_GT(GetGraphicsCaps().gles.maxAttributes, 0) << "creation detects the capabilities first";
        CleanupGfxDevice();
        // Cleanup must also clear the global pointer, or later callers would reach the cache of a
        // destroyed device.
        EXPECT_EQ(GetStateCacheGLES20(), nullptr);
    }
}

TEST(GfxDeviceGLES20Creation, FrameCountersForTheShellFollowTheStatistics)
{
    GfxDeviceStats stats;
    stats.renderTargetChanges = 1;
    // One AddDraw counts as one draw call with 7 triangles and 21 vertices.
    stats.AddDraw(7, 21, 0);
    stats.batchedVertices = 5;
    // The shell reads the counters by position, so moving an entry breaks it even when the values
    // are right. The array has to hold everything GetCounters writes.
    uint32_t counters[14];
    stats.GetCounters(counters);
    EXPECT_EQ(counters[0], 1u);
    EXPECT_EQ(counters[5], 1u) << "draw calls";
    EXPECT_EQ(counters[6], 7u) << "triangles";
    EXPECT_EQ(counters[8], 21u) << "vertices";
    EXPECT_EQ(counters[12], 5u);
}
}

namespace GfxDeviceGLES20TestsDetail
{
// After every step of a seeded random sequence of state changes, each value
// the cache claims to know must be what GL reports.
void ExpectCacheMatchesGL(const StateCacheGLES20& cache, int step)
{
    SCOPED_TRACE(step);
    // A negative value means the cache does not know the binding. There is nothing to compare
    // then, and the same holds for the other fields with this check.
    if (cache.GetBoundArrayBuffer() >= 0)
    {
        EXPECT_EQ(GetInt(GL_ARRAY_BUFFER_BINDING), cache.GetBoundArrayBuffer());
    }
    if (cache.GetBoundElementBuffer() >= 0)
    {
        EXPECT_EQ(GetInt(GL_ELEMENT_ARRAY_BUFFER_BINDING), cache.GetBoundElementBuffer());
    }
    if (cache.GetUsedProgram() >= 0)
    {
        EXPECT_EQ(GetInt(GL_CURRENT_PROGRAM), cache.GetUsedProgram());
    }
    const int unit = cache.GetActiveTextureUnit();
    if (unit >= 0)
    {
        EXPECT_EQ(GetInt(GL_ACTIVE_TEXTURE), GL_TEXTURE0 + unit);
        // GL reports the texture binding of the active unit only, so the other units are not
        // compared here.
        const TextureUnitCacheGLES& t = cache.textureUnits[unit];
        if (t.texture != GLuint(-1) && t.dimension == 2)
        {
            EXPECT_EQ(GLuint(GetInt(GL_TEXTURE_BINDING_2D)), t.texture);
        }
    }
    // ES 2.0 guarantees at least eight attributes, and the random masks use just these eight bits.
    for (int i = 0; i < 8; ++i)
    {
        GLint enabled = 0;
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled != 0, (cache.GetEnabledVertexAttribs() >> i & 1) != 0) << "attribute " << i;
    }
    if (cache.GetScissorEnabled() >= 0)
    {
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) != 0, cache.GetScissorEnabled() == 1);
    }
    if (cache.GetColorMask() >= 0)
    {
        GLboolean mask[4];
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        const int m = cache.GetColorMask();
        // GL returns red, green, blue, alpha; the cache packs them as 8, 4, 2, 1. A red-only mask
        // is 8 and a full one is 15.
        EXPECT_EQ((mask[0] ? 8 : 0) | (mask[1] ? 4 : 0) | (mask[2] ? 2 : 0) | (mask[3] ? 1 : 0), m);
    }
    if (cache.blendEnabled >= 0)
    {
        EXPECT_EQ(glIsEnabled(GL_BLEND) != 0, cache.blendEnabled == 1);
    }
    // The factors are kept as GL values, so they compare directly. One known factor is taken to
    // mean that the others are known too.
    if (cache.blendSrcColor >= 0)
    {
        EXPECT_EQ(GetInt(GL_BLEND_SRC_RGB), cache.blendSrcColor);
        EXPECT_EQ(GetInt(GL_BLEND_DST_ALPHA), cache.blendDstAlpha);
    }
    if (const DeviceDepthState* depth = cache.GetDepthState())
    {
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) != 0, depth->desc.func != 0);
        EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK) != 0, depth->desc.write);
        // With the test off, the GL comparison function may be an older one, so it is compared
        // only when it matters.
        if (depth->desc.func != 0)
        {
            EXPECT_EQ(GLenum(GetInt(GL_DEPTH_FUNC)), depth->glFunc);
        }
    }
    if (cache.cullMode >= 0)
    {
        EXPECT_EQ(glIsEnabled(GL_CULL_FACE) != 0, cache.cullMode != 0);
        if (cache.cullMode != 0)
        {
            // Mode 2 culls back faces and mode 1 front faces.
            EXPECT_EQ(GetInt(GL_CULL_FACE_MODE), cache.cullMode == 2 ? GL_BACK : GL_FRONT);
        }
    }
}

TEST_F(GfxDeviceGLES20Test, CacheAgreesWithGLThroughRandomStateChanges)
{
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    GLuint textures[3];
    glGenTextures(3, textures);
    // All states are made before the walk: 18 blend, 8 depth and 6 raster states. The steps then
    // only switch between existing pointers, which is where a wrong cache hit would show.
    std::vector<const DeviceBlendState*> blends;
    for (int src : {0, 1, 5})
        for (int dst : {0, 10})
            for (int mask : {15, 8, 0})
            {
                BlendStateDescription d;
                d.srcColor = d.srcAlpha = src;
                d.dstColor = d.dstAlpha = dst;
                d.writeMask = mask;
                blends.push_back(Device().CreateBlendState(d));
            }
    std::vector<const DeviceDepthState*> depths;
    for (int func : {0, 2, 4, 8})
        for (bool write : {false, true})
            depths.push_back(Device().CreateDepthState(DepthStateDescription{write, func}));
    std::vector<const DeviceRasterState*> rasters;
    for (int cull : {0, 1, 2})
        for (int bias : {0, 3})
            rasters.push_back(Device().CreateRasterState(RasterStateDescription{cull, bias, float(bias) * 0.5f}));

    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        // Unsigned overflow is the intended wrap at 2^32. The low bits of such a generator repeat
        // quickly, so the lowest eight are dropped. From 12345 the seed becomes 87628868, shifted
        // 342300, and modulo 12 that is 0, so step 0 binds an array buffer.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    const float color[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    for (int step = 0; step < 400; ++step)
    {
        switch (next(12))
        {
        // Half of the binds go to 0, so unbinding is tried as often as binding.
        case 0: Cache().BindArrayBuffer(next(2) ? buffers[next(3)] : 0); break;
        case 1: Cache().BindElementBuffer(next(2) ? buffers[next(3)] : 0); break;
        case 2: Cache().ActiveTexture(int(next(4))); break;
        case 3: Cache().BindTexture(int(next(4)), GL_TEXTURE_2D, textures[next(3)]); break;
        case 4: Cache().SetEnabledVertexAttribs(next(256)); break;
        case 5: Device().SetScissorRect(int(next(4)), 0, 8, 8); break;
        case 6: Device().DisableScissor(); break;
        case 7: Device().SetBlendState(blends[next(uint32_t(blends.size()))], 0.0f); break;
        case 8: Device().SetDepthState(depths[next(uint32_t(depths.size()))]); break;
        case 9: Device().SetRasterState(rasters[next(uint32_t(rasters.size()))]); break;
        // Clearing opens write masks behind the current blend and depth states, so it is mixed in
        // with flags from 0 to 7, including a clear of nothing.
        case 10: Device().Clear(next(8), color, 1.0f, 0); break;
        case 11:
            // A reset comes up in about one of 96 steps. More of them would leave the cache mostly
            // unknown, and the comparison skips what is unknown.
            if (next(8) == 0)
                Device().InvalidateState();
            else
                Cache().UseProgram(0);
            break;
        }
        ExpectCacheMatchesGL(Cache(), step);
        // Later mismatches would mostly follow from the first, so the walk stops there. The break
        // leaves the loop, not the test, so the GL names are still deleted.
        if (HasFailure())
            break;
    }
    glDeleteTextures(3, textures);
    glDeleteBuffers(3, buffers);
}
}

namespace GfxDeviceGLES20TestsDetail
{
// The callback takes only an event number, so what it saw is passed to the test through a global.
GLuint g_PluginSawFramebuffer = 0;
void PluginThatEnablesBlending(int)
{
    // Read while the event runs, since the device may bind something else afterwards.
    g_PluginSawFramebuffer = GLuint(GetInt(GL_FRAMEBUFFER_BINDING));
    // Both changes go straight to GL, so the cache is not told about them.
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

TEST_F(GfxDeviceGLES20Test, PluginEventsDrawIntoThePendingTargetAndLeaveNoStaleCache)
{
    const DeviceBlendState* opaque = Device().CreateBlendState(BlendStateDescription{});
    Device().SetBlendState(opaque, 0.0f);
    ASSERT_FALSE(glIsEnabled(GL_BLEND));
    // Unbinds the target behind the cache, so the plug-in can see the right framebuffer only if
    // the device binds it before the callback.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Device().BeginFrame();

    AddRenderPluginEventCallback(PluginThatEnablesBlending);
    Device().IssuePluginEvent(1);
    // Removed at once, so that the callback does not run in later tests.
    RemoveRenderPluginEventCallback(PluginThatEnablesBlending);
    EXPECT_EQ(g_PluginSawFramebuffer, m_Setup.target().framebuffer()) << "the plug-in draws into the frame's target";

    // The same pointer as before. With a stale cache this would be skipped as a repeat and the
    // blending of the plug-in would stay on.
    Device().SetBlendState(opaque, 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "the cache was reset after the plug-in";
    // The plug-in turned depth writes on and no depth state was set since, so it is the reset that
    // turned them off.
    EXPECT_EQ(GetInt(GL_DEPTH_WRITEMASK), GL_FALSE);
}
}
