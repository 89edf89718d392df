// The device base's shared services: frame statistics, texture and compute
// IDs, the native texture map, per-draw properties, plug-in events and the
// resource reload hooks.
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GfxDeviceStatsTestsDetail
{
class PlainDevice : public GfxDeviceBase
{
public:
    bool IsValidState() override { return true; }
    bool PresentsAtLoopEnd() override { return true; }
    void BeginFrame() override {}
    void EndFrame() override {}
    void PresentFrame() override {}
    void FinishRendering() override {}
    void InvalidateState() override { log += "I"; }
    void SetWorldMatrix(const float*) override {}
    void SetViewMatrix(const float*) override {}
    void SetProjectionMatrix(const Matrix4x4f&) override {}
    void SetWorldTransformType(int, bool) override {}
    void SetTexture(ShaderType, int, int, int, int, float) override {}
    void SetTextureTransform(int, int, int, bool, const float*) override {}
    void SetRenderTargets(int, RenderSurfaceHandle*, RenderSurfaceHandle, int, int) override {}

    static inline std::string log;
};

TEST(GfxDeviceStats, ScreenBytesFollowTheScreenAndNegativeValuesKeepWhatWasSet)
{
    GfxDeviceStats stats;
    EXPECT_EQ(stats.screenWidth, 64);
    EXPECT_EQ(stats.screenBytes, 64 * 64 * (4 + 1 * (4 + 4))) << "no samples count as one";
    stats.SetScreenParams(100, 50, 2, 3, 4, 4);
    EXPECT_EQ(stats.screenBytes, 100 * 50 * (3 + 4 * (2 + 4)));
    stats.SetScreenParams(10, 10, -1, -1, -1, -1);
    EXPECT_EQ(stats.colorBytesPerSample, 2);
    EXPECT_EQ(stats.antiAliasing, 4);
    EXPECT_EQ(stats.screenBytes, 10 * 10 * (3 + 4 * (2 + 4)));
    stats.SetScreenParams(1 << 20, 1 << 20, 4, 4, 4, 8);
    EXPECT_GT(stats.screenBytes, 0) << "a huge screen clamps instead of wrapping";
}

TEST(GfxDeviceStats, ResetSaveAndRestoreCoverTheCountersButNotTheScreen)
{
    PlainDevice device;
    GfxDeviceStats& stats = device.GetFrameStats();
    stats.AddDraw(10, 30, 5);
    stats.renderTargetChanges = 2;
    stats.SetScreenParams(320, 480, 4, 4, 4, 0);
    device.SaveStats();
    device.ResetFrameStats();
    EXPECT_EQ(stats.drawCalls, 0);
    EXPECT_EQ(stats.triangles, 0);
    EXPECT_EQ(stats.drawTime, 0);
    EXPECT_EQ(stats.screenWidth, 320);
    device.RestoreStats();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 10);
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
    const float once = stats.frameTime;
    EXPECT_GE(once, 0.0f);
    device.EndFrameStats();
    EXPECT_GE(stats.frameTime, 2.0f * once) << "the start time is kept";
}

TEST(GfxDeviceBaseIDs, TextureIDsStartAfterTenAndComputeIDsAtOne)
{
    PlainDevice device;
    // Each test runs in its own process, so these are the first IDs.
    EXPECT_EQ(device.CreateTextureID(), 11);
    EXPECT_EQ(device.CreateTextureID(), 12);
    EXPECT_EQ(device.CreateComputeBufferID(), 1);
    device.FreeTextureID(12);
    EXPECT_EQ(device.CreateTextureID(), 13) << "IDs are never reused";
}

TEST(GfxDeviceBaseIDs, NativeTextureMapKeepsTheLastNameOfAnID)
{
    PlainDevice device;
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
    block.AddTexture(6, 2, 42);
    EXPECT_FALSE(block.AddProperty(7, color, 0, 4, 1)) << "an empty shape is refused";
    device.SetMaterialProperties(block);
    block.Clear();
    const MaterialPropertyBlock& copy = device.GetMaterialProperties();
    ASSERT_EQ(copy.GetProperties().size(), 2u);
    ASSERT_NE(copy.Find(5, 1, 4), nullptr);
    EXPECT_EQ(copy.Find(5, 1, 4)[3], 4.0f);
    EXPECT_EQ(copy.Find(5, 4, 4), nullptr);
    EXPECT_EQ(copy.GetTexture(6), 42);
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
    g_Events.push_back(id * 10);
}

TEST(GfxDeviceBase, PluginEventsAreBracketedByStateInvalidation)
{
    PlainDevice device;
    device.IssuePluginEvent(1);
    EXPECT_EQ(PlainDevice::log, "") << "no plug-in, nothing happens";
    AddRenderPluginEventCallback(PluginA);
    AddRenderPluginEventCallback(PluginB);
    AddRenderPluginEventCallback(PluginA);
    device.IssuePluginEvent(3);
    EXPECT_EQ(PlainDevice::log, "IAIIBI");
    EXPECT_EQ(g_Events, (std::vector<int>{3, 30}));
    RemoveRenderPluginEventCallback(PluginA);
    RemoveRenderPluginEventCallback(PluginB);
}

std::string g_Reloads;
void ReloadTextures() { g_Reloads += "T"; }
void ReloadShaders() { g_Reloads += "S"; }
void ReloadRenderTextures() { g_Reloads += "R"; }

TEST(GfxDeviceBase, ResourceReloadRunsTheHooksOfTheFlaggedKinds)
{
    ReloadResourceKinds(7);
    EXPECT_EQ(g_Reloads, "") << "kinds without a hook are skipped";
    SetGraphicsResourceReloadHook(kReloadTextures, ReloadTextures);
    SetGraphicsResourceReloadHook(kReloadShaders, ReloadShaders);
    SetGraphicsResourceReloadHook(kReloadRenderTextures, ReloadRenderTextures);
    ReloadResourceKinds(kReloadRenderTextures | kReloadTextures);
    EXPECT_EQ(g_Reloads, "TR");
    g_Reloads.clear();
    ReloadResourceKinds(7);
    EXPECT_EQ(g_Reloads, "TSR");
    SetGraphicsResourceReloadHook(kReloadShaders, nullptr);
    g_Reloads.clear();
    ReloadResourceKinds(2);
    EXPECT_EQ(g_Reloads, "");
}
}
