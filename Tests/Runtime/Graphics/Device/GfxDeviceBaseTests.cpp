// The device base: start values of the built-in parameters, projection flip,
// world transform type bits, fixed-function light vectors, device projection
// adjustment, the vertex buffer registry, render-texture limits and refusals.
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/GfxCaps.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GfxDeviceBaseTestsDetail
{
using namespace BuiltinShaderParam;

// The least concrete device: records what the base forwards to it.
class TestDevice : public GfxThreadableDevice
{
public:
    bool IsValidState() override { return true; }
    bool PresentsAtLoopEnd() override { return true; }
    void BeginFrame() override { m_InsideFrame = true; }
    void EndFrame() override { m_InsideFrame = false; }
    void PresentFrame() override {}
    void FinishRendering() override {}
    void InvalidateState() override { ++invalidations; }
    // Keeps the caller's pointer, not the sixteen floats, so a test can show by address that the
    // base hands the array through. It may be compared later, but read only while the caller's
    // array lives.
    void SetWorldMatrix(const float matrix[16]) override { worldMatrix = matrix; }
    void SetViewMatrix(const float*) override {}
    void SetProjectionMatrix(const Matrix4x4f&) override {}
    void SetWorldTransformType(int type, bool oddNegative) override
    {
        transformType = type;
        oddNegativeScale = oddNegative;
    }

    void SetTexture(ShaderType stage, int unit, int samplerUnit, int textureID, int dimension, float mipBias) override
    {
        ++textures;
        // The braces fill the record by position, so the field order of the struct behind
        // lastTexture has to match this list. The int fields are interchangeable to the compiler,
        // which would not notice two of them swapped.
        lastTexture = {stage, unit, samplerUnit, textureID, dimension, mipBias};
    }
    void SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16]) override
    {
        ++transforms;
        lastTransform = {unit, dimension, texGen, identity, matrix};
    }
    void SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel, int cubeFace) override
    {
        // The colour array is kept as the pointer that came in, while the depth handle is reduced
        // to its object pointer. A test compares both by address.
        lastTargets = {colorCount, colors, depth.object, mipLevel, cubeFace};
    }

    struct { ShaderType stage; int unit, samplerUnit, textureID, dimension; float mipBias; } lastTexture{};
    // matrix points at memory of the caller, here the matrix inside the TexEnvBinding that was
    // applied.
    struct { int unit, dimension, texGen; bool identity; const float* matrix; } lastTransform{};
    struct { int count; RenderSurfaceHandle* colors; void* depth; int mip, face; } lastTargets{};
    int textures = 0;
    int transforms = 0;
    const float* worldMatrix = nullptr;
    // Starts at a value that no test case expects, so a SetWorldTransformType call that never
    // arrives shows up as a mismatch.
    int transformType = -1;
    bool oddNegativeScale = false;
    int invalidations = 0;
};

// Compares with an absolute tolerance of 1e-5, because some expected values come from cosines and
// a division. It suits numbers of the size used here, not large ones.
void ExpectVector(const Vector4f& v, float x, float y, float z, float w)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
    EXPECT_NEAR(v.w, w, 1e-5f);
}

TEST(GfxDeviceBase, StartsWithLightPositionsOnXAndEmptyTextures)
{
    TestDevice device;
    const BuiltinShaderValues& values = device.GetBuiltinParamValues();
    for (int i = 0; i < kVectorCount; ++i)
    {
        // The eight light positions sit at consecutive vector indices, so the range is half open:
        // kVectorLightPosition0 + 7 is the last one that starts as (1, 0, 0, 0).
        const bool lightPosition = i >= kVectorLightPosition0 && i < kVectorLightPosition0 + 8;
        ExpectVector(values.GetVector(i), lightPosition ? 1.0f : 0.0f, 0, 0, 0);
    }
    for (int i = 0; i < kMatrixCount; ++i)
        for (int e = 0; e < 16; ++e)
            ASSERT_EQ(values.GetMatrix(i)[e], 0.0f);
    const TexEnv& white = values.GetTexEnv(0);
    EXPECT_EQ(white.textureID, 0);
    // An unset texture environment is marked by ID 0 together with the "any" dimension, and its
    // matrix is already the identity rather than zeros like the built-in matrices above.
    EXPECT_EQ(white.dimension, TexEnv::kTexDimAny);
    EXPECT_TRUE(white.matrix.IsIdentity());
    EXPECT_FALSE(device.IsRecording());
    EXPECT_TRUE(device.IsThreadable());
    EXPECT_FALSE(device.GetProjectionFlipY());
}

TEST(GfxDeviceBase, ProjectionFlipChangesOnlyOnToggleAndRestoresExactly)
{
    TestDevice device;
    Matrix4x4f projection;
    projection.SetPerspective(60.0f, 1.5f, 0.3f, 1000.0f);
    // A symmetric perspective has zero in this place, and zero equals its own negation. A nonzero
    // value is needed to show that the flip negates more of row 1 than the scale at (1, 1).
    projection.Get(1, 3) = 0.25f;
    device.GetBuiltinParamValues().SetMatrix(kMatrixProjection, projection);

    // The flip starts out false, so this call asks for the state the device is already in. The x
    // of the projection parameters stays at its start value 0 instead of becoming 1.
    device.SetProjectionFlipY(false);
    EXPECT_EQ(device.GetBuiltinParamValues().GetVector(kVectorProjectionParams).x, 0.0f) << "no change, no write";

    device.SetProjectionFlipY(true);
    const Matrix4x4f& flipped = device.GetBuiltinParamValues().GetMatrix(kMatrixProjection);
    EXPECT_EQ(flipped.Get(1, 1), -projection.Get(1, 1));
    EXPECT_EQ(flipped.Get(1, 3), -0.25f);
    EXPECT_EQ(flipped.Get(0, 0), projection.Get(0, 0));
    EXPECT_EQ(device.GetBuiltinParamValues().GetVector(kVectorProjectionParams).x, -1.0f);
    // Asking for the same state again must not negate the row a second time, which would bring the
    // unflipped matrix back while the device still reports a flip.
    device.SetProjectionFlipY(true);
    EXPECT_EQ(device.GetBuiltinParamValues().GetMatrix(kMatrixProjection).Get(1, 1), -projection.Get(1, 1));

    // Negating a float twice gives back the same value, so the comparison below can be exact. The
    // parameter's x now becomes 1 and not the 0 it started with, because this time a write took
    // place.
    device.SetProjectionFlipY(false);
    EXPECT_EQ(device.GetBuiltinParamValues().GetVector(kVectorProjectionParams).x, 1.0f);
    for (int e = 0; e < 16; ++e)
        EXPECT_EQ(device.GetBuiltinParamValues().GetMatrix(kMatrixProjection)[e], projection[e]) << e;
}

TEST(GfxDeviceBase, WorldMatrixAndTypeSplitsTheTypeBits)
{
    // The low two bits are the transform type and bit 2 marks an odd negative scale. So 5 = 4 + 1
    // gives type 1 with the flag set, and 3 gives type 3 without it. 13 = 8 + 4 + 1 gives the same
    // result as 5, as bit 3 is ignored.
    const struct { int bits; int type; bool odd; } cases[] = {{5, 1, true}, {3, 3, false}, {4, 0, true}, {2, 2, false}, {13, 1, true}};
    for (const auto& c : cases)
    {
        // A new device for each case keeps the values recorded by the previous case from
        // satisfying this one.
        TestDevice device;
        float matrix[16] = {};
        device.SetWorldMatrixAndType(matrix, c.bits);
        EXPECT_EQ(device.worldMatrix, matrix);
        EXPECT_EQ(device.transformType, c.type) << c.bits;
        EXPECT_EQ(device.oddNegativeScale, c.odd) << c.bits;
    }
}

TEST(GfxDeviceBase, VertexLightsFillTheirBuiltinVectorsInViewSpace)
{
    TestDevice device;
    Matrix4x4f view;
    // The view moves points by -10 along z but leaves directions alone, so the checks below can
    // tell whether a vector was transformed as a point or as a direction.
    view.SetTranslate(Vector3f(0.0f, 0.0f, -10.0f));
    device.GetBuiltinParamValues().SetMatrix(kMatrixView, view);
    const BuiltinShaderValues& values = device.GetBuiltinParamValues();

    GfxVertexLight sun;
    sun.type = GfxVertexLight::kDirectional;
    sun.color = Vector4f(1.0f, 0.5f, 0.25f, 1.0f);
    sun.direction = Vector3f(0.0f, -1.0f, 0.0f);
    sun.attenuation = 0.5f;
    sun.range = 3.0f;
    device.SetupVertexLight(0, sun);
    ExpectVector(values.GetVector(kVectorLightColor0), 1.0f, 0.5f, 0.25f, 1.0f);
    // A directional light stores the direction towards the light, the negated sun.direction, with
    // w = 0. The translation in the view therefore leaves it untouched.
    ExpectVector(values.GetVector(kVectorLightPosition0), 0.0f, 1.0f, 0.0f, 0.0f);
    // For a light that is not a spot the slot gets a fixed (0, 0, 1, 0), not the light's own
    // direction.
    ExpectVector(values.GetVector(kVectorSpotDirection0), 0.0f, 0.0f, 1.0f, 0.0f);
    // The layout is cone cosine, cone scale, attenuation and squared range. The sun has no cone,
    // so the first two are the constants -1 and 1; its range of 3 is stored as 9.
    ExpectVector(values.GetVector(kVectorLightAtten0), -1.0f, 1.0f, 0.5f, 9.0f);

    GfxVertexLight spot;
    spot.type = GfxVertexLight::kSpot;
    spot.position = Vector3f(1.0f, 2.0f, 3.0f);
    spot.direction = Vector3f(0.0f, 0.0f, 1.0f);
    spot.spotAngle = 90.0f;
    spot.range = 2.0f;
    spot.attenuation = 0.1f;
    // Index 7 is the last of the eight lights. Its vectors are found by adding 7 to the index of
    // light 0 in each group.
    device.SetupVertexLight(7, spot);
    // spotAngle is the full opening in degrees. For 90 the cone's edge lies 45 degrees (pi / 4)
    // off the axis, and the second cosine is taken at half of that, 22.5 degrees (pi / 8).
    const float cosHalf = std::cos(float(M_PI) / 4.0f);
    const float cosQuarter = std::cos(float(M_PI) / 8.0f);
    // A position is transformed as a point with w = 1: z goes from 3 to 3 - 10 = -7.
    ExpectVector(values.GetVector(kVectorLightPosition0 + 7), 1.0f, 2.0f, -7.0f, 1.0f);
    ExpectVector(values.GetVector(kVectorSpotDirection0 + 7), 0.0f, 0.0f, -1.0f, 0.0f);
    // With x = cosHalf and y = 1 / (cosQuarter - cosHalf), the term (cosine - x) * y is 0 at the
    // cone's edge and 1 at half that angle. Here y is about 1 / (0.924 - 0.707) = 4.6, and the
    // range of 2 is stored as 4.
    ExpectVector(values.GetVector(kVectorLightAtten0 + 7), cosHalf, 1.0f / (cosQuarter - cosHalf), 0.1f, 4.0f);

    // Out-of-range indices touch nothing (index 8 would be the first position).
    device.SetupVertexLight(8, sun);
    ExpectVector(values.GetVector(kVectorLightPosition0), 0.0f, 1.0f, 0.0f, 0.0f);
    device.SetupVertexLight(-1, sun);
}

TEST(GfxDeviceBase, DeviceProjectionMapsDepthToZeroOneAndFlipsY)
{
    Matrix4x4f projection;
    projection.SetPerspective(60.0f, 1.0f, 1.0f, 100.0f);
    // With the second argument true the matrix comes back unchanged, even though the third
    // argument asks for a Y flip.
    const Matrix4x4f same = GfxDeviceBase::AdjustProjectionForDevice(projection, true, true);
    for (int e = 0; e < 16; ++e)
        EXPECT_EQ(same[e], projection[e]);

    const Matrix4x4f adjusted = GfxDeviceBase::AdjustProjectionForDevice(projection, false, true);
    // Projects a point on the view axis. With x and y zero, columns 2 and 3 of rows 2 and 3 are
    // enough to get clip z and clip w, and their quotient is the depth.
    auto depthAt = [&](float z) {
        const float clipZ = adjusted.Get(2, 2) * z + adjusted.Get(2, 3);
        const float clipW = adjusted.Get(3, 2) * z + adjusted.Get(3, 3);
        return clipZ / clipW;
    };
    // The camera looks down negative z, so the near plane is at -1 and the far plane at -100. GL's
    // own clip range would give -1 at the near plane, where the adjusted matrix has to give 0.
    EXPECT_NEAR(depthAt(-1.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(depthAt(-100.0f), 1.0f, 1e-5f);
    EXPECT_EQ(adjusted.Get(1, 1), -projection.Get(1, 1));
    // The depth mapping and the flip are separate: without the flip, row 1 keeps its sign although
    // the depth is still remapped.
    EXPECT_EQ(GfxDeviceBase::AdjustProjectionForDevice(projection, false, false).Get(1, 1), projection.Get(1, 1));
}

class CountingVBO : public VBO
{
public:
    void Recreate() override { ++recreated; }
    void MarkBuffersLost() override { ++lost; }
    int recreated = 0;
    int lost = 0;
};

TEST(GfxDeviceBase, VBORegistryReachesEveryLiveBufferOnce)
{
    // The buffers are declared outside the inner block so that they outlive the first device,
    // whose destructor runs while a and c are still registered.
    CountingVBO a, b, c;
    {
        TestDevice device;
        device.RegisterVBO(&a);
        device.RegisterVBO(&b);
        // Registering b twice must leave one entry. Otherwise the first UnregisterVBO below would
        // leave a stale one behind, and b.recreated would not stay 0.
        device.RegisterVBO(&b);
        device.RegisterVBO(&c);
        device.UnregisterVBO(&b);
        // Unregistering a buffer that is no longer in the registry has to do nothing. What remains
        // is a and c, so the count is 2.
        device.UnregisterVBO(&b);
        EXPECT_EQ(device.GetRegisteredVBOCount(), 2);
        device.RecreateAllVBOs();
        device.MarkAllVBOsLost();
        EXPECT_EQ(a.recreated, 1);
        EXPECT_EQ(b.recreated, 0);
        EXPECT_EQ(c.lost, 1);
    }
    // The device forgot the buffers it still held, so they can join another.
    TestDevice other;
    other.RegisterVBO(&a);
    other.RegisterVBO(&c);
    EXPECT_EQ(other.GetRegisteredVBOCount(), 2);
    other.UnregisterVBO(&a);
    other.UnregisterVBO(&c);
    EXPECT_EQ(other.GetRegisteredVBOCount(), 0);
}

TEST(GfxDeviceBase, RenderTexturesUpToTheDetectedLimit)
{
    GfxCaps& caps = GetGraphicsCaps();
    // The capability record is shared by the whole process, so the old limit is put back at the
    // end. The checks are EXPECT and not ASSERT because a failed ASSERT would return before the
    // restore.
    const int saved = caps.maxRenderTextureSize;
    caps.maxRenderTextureSize = 2048;
    TestDevice device;
    // The limit is inclusive and applies to each side by itself: 2048 passes, and 2049 fails as a
    // width as well as a height, however small the other side is.
    EXPECT_TRUE(device.CanCreateRenderTexture(2048, 2048));
    EXPECT_TRUE(device.CanCreateRenderTexture(1, 2048));
    EXPECT_FALSE(device.CanCreateRenderTexture(2049, 16));
    EXPECT_FALSE(device.CanCreateRenderTexture(16, 2049));
    caps.maxRenderTextureSize = saved;
}

TEST(GfxDeviceBase, RecordingAndMainThreadShadersAreRefused)
{
    TestDevice device;
    LogCapture log;
    device.RecordSetBlendState();
    device.RecordSetMaterial();
    device.RecordSetColor();
    device.RecordEnableFog();
    device.SetShadersMainThread();
    const std::string text = log.Text();
    size_t count = 0;
    // Counts the message instead of just looking for it, so that each of the four Record calls
    // must report its own refusal. SetShadersMainThread logs a different text and does not add to
    // the count.
    for (size_t at = text.find("GfxDevice does not support recording"); at != std::string::npos;
         at = text.find("GfxDevice does not support recording", at + 1))
        ++count;
    EXPECT_EQ(count, 4u);
    EXPECT_TRUE(log.Contains("Don't call SetShadersMainThread on threadable device! Use GraphicsHelper instead"));
}

TEST(GfxDeviceBase, ActiveAndRealDeviceAreTheSame)
{
    TestDevice device;
    SetGfxDevice(&device);
    EXPECT_TRUE(IsGfxDeviceCreated());
    EXPECT_EQ(&GetRealGfxDevice(), &GetGfxDevice());
    // The call before and the call after a plug-in event invalidate the cached state once each,
    // which makes two.
    device.BeforePluginEvent();
    device.AfterPluginEvent();
    EXPECT_EQ(device.invalidations, 2);
    // TestDevice does not override HandleInvalidState, so this runs the inherited one on a device
    // whose IsValidState answers true.
    EXPECT_TRUE(device.HandleInvalidState());
    // The installed device is a local of this test, so it has to be taken out before it goes out
    // of scope.
    SetGfxDevice(nullptr);
    EXPECT_FALSE(IsGfxDeviceCreated());
}

TEST(GfxDeviceBase, DepthFormatFromDepthBits)
{
    EXPECT_EQ(DepthFormatForBits(0), kDepthFormatNone);
    EXPECT_EQ(DepthFormatForBits(16), kDepthFormat16);
    EXPECT_EQ(DepthFormatForBits(24), kDepthFormat24);
    // A bit count that is neither 0 nor 16 gets the 24-bit format, so an unusual request still
    // yields a depth buffer.
    EXPECT_EQ(DepthFormatForBits(8), kDepthFormat24);
}
}

namespace GfxDeviceBaseTestsDetail
{
TEST(GfxDeviceBase, CombinerTextureSetsFragmentTextureAndTransformOnFirstEightUnits)
{
    TestDevice device;
    TexEnvBinding binding;
    binding.textureID = 42;
    binding.mipBias = -0.5f;
    // One integer carries three things: the dimension (2) in the low bits, the texture generation
    // mode (3) above kTexGenShift, and the identity flag. ApplyCombinerTexture has to take them
    // apart again.
    binding.flags = 2 | (3 << TexEnvBinding::kTexGenShift) | TexEnvBinding::kIdentityMatrixFlag;
    binding.matrix.SetIdentity();

    // Unit and sampler unit differ on purpose, so that swapping them would show. Unit 7 is the
    // last one that also gets a texture transform.
    device.ApplyCombinerTexture(7, 3, binding);
    EXPECT_EQ(device.lastTexture.stage, kShaderFragment);
    EXPECT_EQ(device.lastTexture.unit, 7);
    EXPECT_EQ(device.lastTexture.samplerUnit, 3);
    EXPECT_EQ(device.lastTexture.textureID, 42);
    EXPECT_EQ(device.lastTexture.dimension, 2);
    EXPECT_EQ(device.lastTexture.mipBias, -0.5f);
    EXPECT_EQ(device.lastTransform.unit, 7);
    EXPECT_EQ(device.lastTransform.dimension, 2);
    EXPECT_EQ(device.lastTransform.texGen, 3);
    EXPECT_TRUE(device.lastTransform.identity);
    EXPECT_EQ(device.lastTransform.matrix, binding.matrix.GetPtr());

    // Unit 8 still gets its texture, which makes two SetTexture calls, but no transform, so that
    // count stays at one.
    device.ApplyCombinerTexture(8, 8, binding);
    EXPECT_EQ(device.textures, 2);
    EXPECT_EQ(device.transforms, 1);
}

TEST(GfxDeviceBase, SingleRenderTargetForwardsItsArguments)
{
    TestDevice device;
    // The two ints merely lend their addresses as surface objects. The test device records the
    // handles without looking behind them.
    int colorObject = 0, depthObject = 0;
    RenderSurfaceHandle color{&colorObject};
    device.SetRenderTarget(1, &color, RenderSurfaceHandle{&depthObject}, 2, 5);
    EXPECT_EQ(device.lastTargets.count, 1);
    EXPECT_EQ(device.lastTargets.colors, &color);
    EXPECT_EQ(device.lastTargets.depth, &depthObject);
    EXPECT_EQ(device.lastTargets.mip, 2);
    EXPECT_EQ(device.lastTargets.face, 5);
}
}
