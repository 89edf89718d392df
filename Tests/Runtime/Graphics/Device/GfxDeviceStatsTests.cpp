// The device base's shared services: frame statistics, texture and compute
// IDs, the native texture map, per-draw properties, plug-in events and the
// resource reload hooks.
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace GfxDeviceStatsTestsDetail
{
class PlainDevice : public PlainGfxDevice
{
public:
    void InvalidateState() override { log += "I"; }

    // Static, so the plug-in callbacks, which are plain functions without a device, can write into
    // the same log. The order of letters then shows the order of calls.
    static inline std::string log;
};

TEST(GfxDeviceStats, ScreenBytesFollowTheScreenAndNegativeValuesKeepWhatWasSet)
{
    GfxDeviceStats stats;
    EXPECT_EQ(stats.screenWidth, 64);
    // The size is pixels * (bytes per pixel + samples * (colour + depth bytes per sample)), here
    // 4096 * (4 + 8) = 49152. A sample count of 0 must not drop the second part.
    EXPECT_EQ(stats.screenBytes, 64 * 64 * (4 + 1 * (4 + 4))) << "no samples count as one";
    stats.SetScreenParams(100, 50, 2, 3, 4, 4);
    // 3 + 4 * (2 + 4) = 27 bytes for each pixel, so 5000 pixels take 135000 bytes.
    EXPECT_EQ(stats.screenBytes, 100 * 50 * (3 + 4 * (2 + 4)));
    // The new width and height are taken over while the four negative values leave their settings
    // alone, so the size is 100 pixels * 27 bytes = 2700.
    stats.SetScreenParams(10, 10, -1, -1, -1, -1);
    EXPECT_EQ(stats.colorBytesPerSample, 2);
    EXPECT_EQ(stats.antiAliasing, 4);
    EXPECT_EQ(stats.screenBytes, 10 * 10 * (3 + 4 * (2 + 4)));
    // 2^20 * 2^20 is 2^40 pixels, beyond 32 bits even before the bytes per pixel are multiplied
    // in.
    stats.SetScreenParams(1 << 20, 1 << 20, 4, 4, 4, 8);
    EXPECT_GT(stats.screenBytes, 0) << "a huge screen clamps instead of wrapping";
}

TEST(GfxDeviceStats, ResetSaveAndRestoreCoverTheCountersButNotTheScreen)
{
    PlainDevice device;
    // A reference to the live statistics, so the checks below see each reset and restore without
    // asking the device again.
    GfxDeviceStats& stats = device.GetFrameStats();
    stats.AddDraw(10, 30, 5);
    stats.renderTargetChanges = 2;
    stats.SetScreenParams(320, 480, 4, 4, 4, 0);
    device.SaveStats();
    device.ResetFrameStats();
    EXPECT_EQ(stats.drawCalls, 0);
    EXPECT_EQ(stats.triangles, 0);
    EXPECT_EQ(stats.drawTime, 0);
    // The screen size is a setting and not a count of the frame's work, so a reset leaves it as it
    // is.
    EXPECT_EQ(stats.screenWidth, 320);
    device.RestoreStats();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 10);
    // AddDraw raises primitives and triangles by the same 10, and counts the call itself as one
    // draw.
    EXPECT_EQ(stats.primitives, 10);
    EXPECT_EQ(stats.vertices, 30);
    EXPECT_EQ(stats.renderTargetChanges, 2);
}

TEST(GfxDeviceStats, EachEndOfFrameTimingAddsTheTimeSinceTheLastBegin)
{
    PlainDevice device;
    GfxDeviceStats& stats = device.GetFrameStats();
    device.BeginFrameStats();
    EXPECT_TRUE(stats.timing);
    device.EndFrameStats();
    EXPECT_FALSE(stats.timing);
    // A copy, since stats.frameTime goes on changing with the next call.
    const float once = stats.frameTime;
    EXPECT_GE(once, 0.0f);
    // There is no new begin, so the time since the first one is added again. It is at least as
    // long as before, hence a total of at least twice the first value.
    device.EndFrameStats();
    EXPECT_GE(stats.frameTime, 2.0f * once) << "the start time is kept";
}

TEST(GfxDeviceBaseIDs, TextureIDsStartAfterTenAndComputeIDsAtOne)
{
    PlainDevice device;
    // Each test runs in its own process, so these are the first IDs.
    EXPECT_EQ(device.CreateTextureID(), 11);
    EXPECT_EQ(device.CreateTextureID(), 12);
    // Compute buffers have a counter of their own, which the two texture IDs before have not
    // moved.
    EXPECT_EQ(device.CreateComputeBufferID(), 1);
    device.FreeTextureID(12);
    EXPECT_EQ(device.CreateTextureID(), 13) << "IDs are never reused";
}

TEST(GfxDeviceBaseIDs, NativeTextureMapKeepsTheLastNameOfAnID)
{
    PlainDevice device;
    // An ID that was never registered answers 0 and does not fail.
    EXPECT_EQ(device.GetNativeTextureID(77), 0);
    device.RegisterNativeTexture(77, 5);
    device.RegisterNativeTexture(77, 9);
    EXPECT_EQ(device.GetNativeTextureID(77), 9);
    device.UnregisterNativeTexture(77);
    EXPECT_EQ(device.GetNativeTextureID(77), 0);
}

TEST(GfxDeviceBase, MaterialPropertiesAreCopiedNotShared)
{
    PlainDevice device;
    MaterialPropertyBlock block;
    const float color[4] = {1, 2, 3, 4};
    block.AddProperty(5, color, 1, 4, 1);
    // Textures go into the same list as values, so the block ends up with two properties. The
    // refused one below is not among them.
    block.AddTexture(6, 2, 42);
    EXPECT_FALSE(block.AddProperty(7, color, 0, 4, 1)) << "an empty shape is refused";
    device.SetMaterialProperties(block);
    // Emptying the source after the hand-over is what tells a copy from a reference.
    block.Clear();
    const MaterialPropertyBlock& copy = device.GetMaterialProperties();
    ASSERT_EQ(copy.GetProperties().size(), 2u);
    ASSERT_NE(copy.Find(5, 1, 4), nullptr);
    EXPECT_EQ(copy.Find(5, 1, 4)[3], 4.0f);
    // The shape has to match as well as the name: the property was stored as 1 by 4, so asking for
    // 4 by 4 finds nothing.
    EXPECT_EQ(copy.Find(5, 4, 4), nullptr);
    EXPECT_EQ(copy.GetTexture(6), 42);
    // Property 5 is a vector and not a texture, so a texture lookup answers 0.
    EXPECT_EQ(copy.GetTexture(5), 0);
}

std::vector<int> g_Events;
void PluginA(int id)
{
    PlainDevice::log += "A";
    g_Events.push_back(id);
}
void PluginB(int id)
{
    PlainDevice::log += "B";
    // Multiplying by ten tells the entries of the two plug-ins apart: event 3 is logged as 3 by
    // one and as 30 by the other.
    g_Events.push_back(id * 10);
}

TEST(GfxDeviceBase, PluginEventsAreBracketedByStateInvalidation)
{
    PlainDevice device;
    device.IssuePluginEvent(1);
    EXPECT_EQ(PlainDevice::log, "") << "no plug-in, nothing happens";
    AddRenderPluginEventCallback(PluginA);
    AddRenderPluginEventCallback(PluginB);
    // Adding the same callback again must not make it run twice.
    AddRenderPluginEventCallback(PluginA);
    device.IssuePluginEvent(3);
    // Each callback gets its own pair of invalidations, IAI and then IBI, so the second never
    // starts from state the first has changed.
    EXPECT_EQ(PlainDevice::log, "IAIIBI");
    EXPECT_EQ(g_Events, (std::vector<int>{3, 30}));
    // The callbacks are registered for the process and not for the device, so they would outlive
    // this test.
    RemoveRenderPluginEventCallback(PluginA);
    RemoveRenderPluginEventCallback(PluginB);
}

std::string g_Reloads;
void ReloadTextures() { g_Reloads += "T"; }
void ReloadShaders() { g_Reloads += "S"; }
void ReloadRenderTextures() { g_Reloads += "R"; }

TEST(GfxDeviceBase, ResourceReloadRunsTheHooksOfTheFlaggedKinds)
{
    // 7 sets the bits of all three kinds used here.
    ReloadResourceKinds(7);
    EXPECT_EQ(g_Reloads, "") << "kinds without a hook are skipped";
    SetGraphicsResourceReloadHook(kReloadTextures, ReloadTextures);
    SetGraphicsResourceReloadHook(kReloadShaders, ReloadShaders);
    SetGraphicsResourceReloadHook(kReloadRenderTextures, ReloadRenderTextures);
    // The hooks run in a fixed order, textures before render textures, whichever way the flags are
    // written.
    ReloadResourceKinds(kReloadRenderTextures | kReloadTextures);
    EXPECT_EQ(g_Reloads, "TR");
    g_Reloads.clear();
    ReloadResourceKinds(7);
    EXPECT_EQ(g_Reloads, "TSR");
    // A null hook removes the one that was set, so the shader kind, bit 2, is skipped like a kind
    // that never had any.
    SetGraphicsResourceReloadHook(kReloadShaders, nullptr);
    g_Reloads.clear();
    ReloadResourceKinds(2);
    EXPECT_EQ(g_Reloads, "");
}
}

namespace GfxDeviceStatsTestsDetail
{
// Logs the immediate-mode calls in order but keeps the vertices in a list of their own, so the
// call sequence can be compared without dozens of vertex entries.
class ImmediateRecorder : public PlainDevice
{
public:
    void ImmediateBegin(int type) override { calls.push_back("begin " + std::to_string(int(type))); }
    void ImmediateVertex(float x, float y, float z) override { vertices.push_back(Vector3f(x, y, z)); }
    void ImmediateNormal(float x, float y, float z) override
    {
        calls.push_back("normal");
        // The shapes are expected to send one zero normal before they begin, not a normal for each
        // face.
        EXPECT_EQ(Vector3f(x, y, z), Vector3f(0.0f, 0.0f, 0.0f));
    }
    void ImmediateEnd() override { calls.push_back("end"); }

    std::vector<std::string> calls;
    std::vector<Vector3f> vertices;
};

TEST(GfxDeviceImmediateShape, CubeIsSixQuadsOnTheFacesOfTheBox)
{
    ImmediateRecorder device;
    const Vector3f centre(1.0f, 2.0f, 3.0f);
    device.ImmediateShape(centre.x, centre.y, centre.z, 0.5f, kImmediateShapeCube);
    // The whole cube goes into one begin and end pair, with 6 faces * 4 corners = 24 vertices.
    EXPECT_EQ(device.calls, (std::vector<std::string>{"normal", "begin 2", "end"}));
    ASSERT_EQ(device.vertices.size(), 24u);
    for (size_t q = 0; q < 24; q += 4)
    {
        // The four corners of a face share the one coordinate on its axis
        // and differ from each other.
        Vector3f faceNormal(0, 0, 0);
        for (int i = 0; i < 4; ++i)
        {
            const Vector3f p = device.vertices[q + i] - centre;
            // The size is half the edge length: with 0.5 each corner lies 0.5 from the centre on
            // all three axes.
            EXPECT_FLOAT_EQ(std::fabs(p.x), 0.5f);
            EXPECT_FLOAT_EQ(std::fabs(p.y), 0.5f);
            EXPECT_FLOAT_EQ(std::fabs(p.z), 0.5f);
            // Across the four corners of a face the other two axes cancel out. For the face at x =
            // 0.5 the sum is (2, 0, 0), which points outward.
            faceNormal = faceNormal + p;
        }
        // The cross product of two edges follows the winding. A face wound the other way gives a
        // negative dot product and a collapsed one gives 0, so both fail.
        const Vector3f winding = Cross(device.vertices[q + 1] - device.vertices[q], device.vertices[q + 2] - device.vertices[q]);
        EXPECT_GT(Dot(winding, faceNormal), 0.0f) << "every face winds the same seen from outside";
    }
}

TEST(GfxDeviceImmediateShape, SphereIsADodecahedronTouchingTheSphere)
{
    ImmediateRecorder device;
    const float size = 2.0f;
    device.ImmediateShape(0.0f, 0.0f, 0.0f, size, kImmediateShapeSphere);
    EXPECT_EQ(device.calls, (std::vector<std::string>{"normal", "begin 0", "end"}));
    // Twelve pentagons cut into 3 triangles of 3 vertices each: 12 * 3 * 3 = 108.
    ASSERT_EQ(device.vertices.size(), 108u);
    // The factor is the ratio of a regular dodecahedron's corner distance to its face distance.
    // The faces thus touch a sphere of radius size from outside, and for size 2 the corners lie
    // about 2.517 from the centre.
    const float circumradius = size * 1.258408f;
    float volume = 0.0f;
    for (size_t t = 0; t < 108; t += 3)
    {
        const Vector3f& a = device.vertices[t];
        const Vector3f& b = device.vertices[t + 1];
        const Vector3f& c = device.vertices[t + 2];
        for (const Vector3f* p : {&a, &b, &c})
            EXPECT_NEAR(Magnitude(*p), circumradius, 0.01f);
        // The signed volume of the tetrahedron between the triangle and the origin. The shape is
        // centred there, so a positive value means the triangle is wound to face outward.
        const float signedVolume = Dot(a, Cross(b, c)) / 6.0f;
        EXPECT_GT(signedVolume, 0.0f) << "triangle " << t / 3 << " faces outward";
        volume += signedVolume;
    }
    // The triangles close the solid exactly once: the dodecahedron's volume
    // (15 + 7 sqrt 5) / 4 edge^3, edge = 4 R / (sqrt 3 (1 + sqrt 5)).
    const float edge = 4.0f * circumradius / (std::sqrt(3.0f) * (1.0f + std::sqrt(5.0f)));
    // The smallest triangle of a pentagon cut in three accounts for about 2.3 percent of the
    // solid, so one that is missing or doubled exceeds the tolerance of 1 percent.
    EXPECT_NEAR(volume, (15.0f + 7.0f * std::sqrt(5.0f)) / 4.0f * edge * edge * edge, volume * 0.01f);
}

TEST(GfxDeviceImmediateShape, UnknownShapeIsReportedAndDrawsNothing)
{
    ImmediateRecorder device;
    LogCapture log;
    // 2 is neither the cube nor the sphere. The type has to be checked before anything is sent,
    // since not even the normal or the begin may appear in the call list.
    device.ImmediateShape(0.0f, 0.0f, 0.0f, 1.0f, 2);
    EXPECT_TRUE(log.Contains("Unknown ImmediateShape"));
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(device.vertices.empty());
}
}
