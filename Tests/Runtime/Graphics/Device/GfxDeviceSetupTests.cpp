// Graphics start-up picks the device by the view's API level and installs
// whatever it made, null included; a GL ES device's start-up switches the
// program binary cache on in the caches folder, so a later start-up links its
// programs from the stored binaries. Every test puts the creators, the caches
// folder and the capability record back, so the other device tests of the
// same process still get the engine's own devices.
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/GLSL/ProgramBinaryCache.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Core/Services/GfxDevice.h"

#include "PlatformKit/GL/GLContext.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace GfxDeviceSetupTestsDetail
{
// A device that does nothing but remember which creator made it and count the living instances, so
// a test can see both the choice and the deletion.
class LevelDevice : public GfxDevice
{
public:
    explicit LevelDevice(int level) : level(level) { ++alive; }
    ~LevelDevice() override { --alive; }
    bool IsValidState() override { return true; }
    bool HandleInvalidState() override { return true; }
    bool PresentsAtLoopEnd() override { return true; }
    void BeginFrame() override {}
    void EndFrame() override {}
    void PresentFrame() override {}
    void FinishRendering() override {}
    void InvalidateState() override {}

    int level;
    static inline int alive = 0;
};

// A creator returns a new device that the caller then owns. The tests never delete one and rely on
// start-up and clean-up to do it.
GfxDevice* MakeLevel2() { return new LevelDevice(2); }
GfxDevice* MakeLevel3() { return new LevelDevice(3); }
// Stands for a creator that is registered but cannot make a device.
GfxDevice* MakeNone() { return nullptr; }

// Saves what start-up reads (the creators with the engine's own devices
// registered, the caches folder, the capability record) and restores it.
class GfxDeviceSetupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine's devices register into free levels on the first
        // start-up; doing it now keeps a replaced creator from stopping that.
        RegisterGfxDeviceGLES20();
        // Read after the registration above, so the creators put back later include the engine's
        // own.
        m_Saved2 = GetGfxDeviceCreator(2);
        m_Saved3 = GetGfxDeviceCreator(3);
        m_SavedFolder = GetGfxDeviceCachesFolder();
        // A copy of the whole record, because start-up writes into it and the tests need more than
        // one field back.
        m_SavedCaps = GetGraphicsCaps();
    }
    void TearDown() override
    {
        // The device goes first, while the creators, the caps source and the record it was started
        // with are still in place.
        CleanupGfxDevice();
        SetGfxDeviceCreator(2, m_Saved2);
        SetGfxDeviceCreator(3, m_Saved3);
        SetGfxDeviceCachesFolder(m_SavedFolder);
        // An empty folder switches the cache off. This has to be done apart from restoring the
        // record, because the cache path is kept outside it.
        SetupShaderBinaryCache(GetGraphicsCaps(), "");
        SetGLCapsSource(nullptr);
        // Comes last because the steps above may still write to the record; restoring it earlier
        // would let their changes survive into the next test.
        GetGraphicsCaps() = m_SavedCaps;
    }

    GfxDeviceCreator m_Saved2 = nullptr;
    GfxDeviceCreator m_Saved3 = nullptr;
    std::string m_SavedFolder;
    GfxCaps m_SavedCaps;
};

TEST_F(GfxDeviceSetupTest, CreatesTheDeviceOfTheViewsLevel)
{
    SetGfxDeviceCreator(2, MakeLevel2);
    SetGfxDeviceCreator(3, MakeLevel3);
    for (int level : {2, 3})
    {
        ASSERT_TRUE(InitializeGfxDevice(level));
        ASSERT_TRUE(IsGfxDevicePresent());
        // The cast is valid because both creators installed above build a LevelDevice.
        EXPECT_EQ(static_cast<LevelDevice&>(GetGfxDevice()).level, level);
        EXPECT_EQ(LevelDevice::alive, 1) << "a second start-up replaces the first device";
    }
    CleanupGfxDevice();
    EXPECT_FALSE(IsGfxDevicePresent());
    EXPECT_EQ(LevelDevice::alive, 0);
}

TEST_F(GfxDeviceSetupTest, NoDeviceForOtherLevelsOrFailedCreation)
{
    SetGfxDeviceCreator(2, MakeNone);
    SetGfxDeviceCreator(3, MakeLevel3);
    LogCapture log;
    // Levels 1, 4 and 0 are outside the supported ones, while level 2 has a creator that returns
    // null. Both cases must end the same way, with no device present.
    for (int level : {1, 4, 0, 2})
    {
        EXPECT_FALSE(InitializeGfxDevice(level)) << level;
        EXPECT_FALSE(IsGfxDevicePresent());
    }
    EXPECT_TRUE(log.Contains("Failed to create a graphics device"));
    // A null creator empties the level, which then fails like one that never had a device.
    SetGfxDeviceCreator(3, nullptr);
    EXPECT_FALSE(InitializeGfxDevice(3));
}

class GfxDeviceSetupOnContext : public GfxDeviceSetupTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // A failed ASSERT inside the base SetUp returns from that function alone. The macro
        // carries the failure over, so this SetUp stops as well.
        ASSERT_NO_FATAL_FAILURE(GfxDeviceSetupTest::SetUp());
        m_Context = plat::GLContext::create(GetParam());
        ASSERT_NE(m_Context, nullptr);
        // The context has to be current before a test starts the device, since start-up and
        // program building make GL calls.
        ASSERT_TRUE(plat::GLContext::setCurrent(m_Context.get()));
        ASSERT_FALSE(m_Caches.Path().empty());
    }
    void TearDown() override
    {
        // The base clean-up destroys the device, which may still have GL objects to delete, so it
        // must run before the context is released.
        GfxDeviceSetupTest::TearDown();
        plat::GLContext::setCurrent(nullptr);
    }

    // Starts the engine's device for the context's level, builds a program
    // and answers how many shaders that compiled.
    uint64_t StartAndBuild()
    {
        LogCapture quiet;
        EXPECT_TRUE(InitializeGfxDevice(GetParam()));
        // The counter runs on for the whole process, so the result is the difference around the
        // build and not the counter itself.
        const uint64_t before = GetGLSLShaderCompileCount();
        GpuProgramCreateResult result;
        // The program is local and gone when the function returns, so a second call has to build
        // it anew and cannot reuse the object.
        GlslGpuProgramGLES program(GLSLTestSupport::kVertexColorProgram, result);
        EXPECT_TRUE(program.IsSupported());
        // Checked for compiled and for cached programs alike: one that was linked from a stored
        // binary must still report which channel feeds its inputs.
        EXPECT_EQ(result.GetChannels().GetSourceForTarget(1), kShaderChannelVertex);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return GetGLSLShaderCompileCount() - before;
    }

    std::string CacheFolder() const { return m_Caches.Path() + "/NuvraShaderCache"; }

    std::shared_ptr<plat::GLContext> m_Context;
    GLSLTestSupport::TemporaryFolder m_Caches;
};

TEST_P(GfxDeviceSetupOnContext, LaterStartUpLinksProgramsFromTheCache)
{
    SetGfxDeviceCachesFolder(m_Caches.Path());
    // One compile for the vertex shader and one for the fragment shader.
    EXPECT_EQ(StartAndBuild(), 2u) << "the first start-up compiles";
    const bool cacheOn = GetGraphicsCaps().gles.hasBinaryShaderCache;
    EXPECT_EQ(cacheOn, GLSLTestSupport::DriverOffersProgramBinaries())
        << "start-up switches the cache on whenever the driver hands out binaries";
    // Ends the first run completely. What the second run can profit from is just the files left on
    // disk.
    CleanupGfxDevice();

    if (cacheOn)
    {
        ASSERT_NE(GetShaderBinaryCachePath(), nullptr);
        EXPECT_EQ(std::string(GetShaderBinaryCachePath()), CacheFolder() + "/");
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(CacheFolder()))
            files += entry.is_regular_file() ? 1 : 0;
        // Both shaders are stored together as one linked program, so two compiles leave one file.
        EXPECT_EQ(files, 1u);
        EXPECT_EQ(StartAndBuild(), 0u) << "the second start-up loads the linked program";
    }
    else
    {
        EXPECT_EQ(StartAndBuild(), 2u) << "without the cache every start-up compiles";
    }
}

TEST_P(GfxDeviceSetupOnContext, NoCachesFolderKeepsTheCacheOff)
{
    SetGfxDeviceCachesFolder(m_Caches.Path());
    // Runs once with a folder first, so the next start-up has to actively switch the cache off
    // rather than find it never switched on.
    StartAndBuild();
    SetGfxDeviceCachesFolder("");
    EXPECT_EQ(StartAndBuild(), 2u);
    EXPECT_FALSE(GetGraphicsCaps().gles.hasBinaryShaderCache);
    EXPECT_EQ(GetShaderBinaryCachePath(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ApiLevels, GfxDeviceSetupOnContext, ::testing::Values(2, 3));

// Answers the emulator's renderer name in place of GL's.
class EmulatorRendererSource : public GLCapsSource
{
public:
    // Replaces a single string. Other queries go on to GL, so the version and extensions remain
    // those of the real driver.
    const char* GetString(unsigned name) override
    {
        return name == GL_RENDERER ? "Mali OpenGL ES Emulator" : GLCapsSource::GetString(name);
    }
};

GfxDevice* MakeWithGLES30Caps()
{
    // Fills the record anew at each start-up, so the renderer name from the current caps source is
    // what counts. It runs before the device is made, and start-up sets up the cache after that.
    InitGLES30Caps(GetGraphicsCaps());
    return new GfxDeviceGLES20();
}

// Adds nothing to its base. The separate name gives its test an instantiation of its own, limited
// to level 3.
class GfxDeviceSetupOnGLES30 : public GfxDeviceSetupOnContext
{
};

TEST_P(GfxDeviceSetupOnGLES30, ProgramBinaryUseFollowsTheCacheVerdict)
{
    if (!GLSLTestSupport::DriverOffersProgramBinaries())
        GTEST_SKIP() << "the driver offers no program binaries";
    EmulatorRendererSource emulator;
    // The test walks three cases: emulator with cache uses program binaries, emulator without
    // cache does not, and another renderer uses them even without the cache.
    SetGLCapsSource(&emulator);
    SetGfxDeviceCreator(3, MakeWithGLES30Caps);
    LogCapture quiet;

    SetGfxDeviceCachesFolder(m_Caches.Path());
    ASSERT_TRUE(InitializeGfxDevice(3));
    ASSERT_TRUE(GetGraphicsCaps().gles.hasBinaryShaderCache);
    EXPECT_TRUE(GetGraphicsCaps().gles.useProgramBinaryCache) << "recomputed once the cache is on";

    SetGfxDeviceCachesFolder("");
    ASSERT_TRUE(InitializeGfxDevice(3));
    EXPECT_FALSE(GetGraphicsCaps().gles.useProgramBinaryCache) << "the emulator without the cache";

    // Returns to the real renderer name, and also lets go of the local source before it goes out
    // of scope.
    SetGLCapsSource(nullptr);
    ASSERT_TRUE(InitializeGfxDevice(3));
    EXPECT_TRUE(GetGraphicsCaps().gles.useProgramBinaryCache) << "other renderers without the cache";
}

INSTANTIATE_TEST_SUITE_P(ApiLevel3, GfxDeviceSetupOnGLES30, ::testing::Values(3));
}
