// Capability detection: the parsing helpers, detection against a real
// headless GL ES context at both API levels, and capability profiles of other
// GPU families given through a replaced capability source.
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"

#include "PlatformKit/GL/GLContext.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace GLESCapsTestsDetail
{
// The table pins the parse rules. Text after the third word is kept whole, inner spaces included.
// "OpenGL ES 3.0 " ends in a space and so gives an empty driver, while "OpenGL ES 2.0" without
// that space gives "n/a". A suffix on the second word, as in "ES-CM", is accepted, but "GLES" and
// a version starting with a letter are not.
TEST(GLESCaps, DriverVersionIsTheTextAfterTheThirdWord)
{
    const struct { const char* version; const char* driver; } cases[] = {
        {"OpenGL ES 3.2 Mesa 22.3.6", "Mesa 22.3.6"},
        {"OpenGL ES 2.0 IMGSGX543-63.14.2", "IMGSGX543-63.14.2"},
        {"OpenGL ES 2.0 V@14.0 AU@ (CL@)", "V@14.0 AU@ (CL@)"},
        {"OpenGL ES 3.0 ", ""},
        {"OpenGL ES-CM 1.1 x", "x"},
        {"OpenGL GLES 2.0 driver", "n/a"},
        {"OpenGL ES v2.0 driver", "n/a"},
        {"OpenGL ES 2.0", "n/a"},
        {"OpenGL ES", "n/a"},
        {"WebGL ES 2.0 driver", "n/a"},
        {"", "n/a"},
        {nullptr, "n/a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseGLESDriverVersion(c.version), c.driver) << (c.version ? c.version : "null");
}

// The size is rounded up to a power of two before the division: 1000 becomes 1024 and gives 256,
// 1025 becomes 2048 and gives 512. An exact power stays as it is, and zero stays zero.
TEST(GLESCaps, VideoMemoryIsNextPowerOfTwoOfSystemMemoryOverFour)
{
    EXPECT_EQ(VideoMemoryMBForSystemMemory(1024), 256);
    EXPECT_EQ(VideoMemoryMBForSystemMemory(1000), 256);
    EXPECT_EQ(VideoMemoryMBForSystemMemory(1025), 512);
    EXPECT_EQ(VideoMemoryMBForSystemMemory(0), 0);
}

TEST(GLESCaps, ExtensionsMatchWholeWordsOnly)
{
    const char* list = "GL_OES_depth_texture_cube_map GL_EXT_sRGB GL_KHR_debug";
    EXPECT_TRUE(IsExtensionInList(list, "GL_OES_depth_texture_cube_map"));
    EXPECT_TRUE(IsExtensionInList(list, "GL_EXT_sRGB"));
    EXPECT_TRUE(IsExtensionInList(list, "GL_KHR_debug"));
    // The name is a prefix of the first list entry, so a plain substring search would find it. The
    // next two lines cover a tail of an entry and a name that spans two entries.
    EXPECT_FALSE(IsExtensionInList(list, "GL_OES_depth_texture"));
    EXPECT_FALSE(IsExtensionInList(list, "EXT_sRGB"));
    EXPECT_FALSE(IsExtensionInList(list, "GL_EXT_sRGB GL_KHR_debug"));
    EXPECT_FALSE(IsExtensionInList(list, ""));
    EXPECT_FALSE(IsExtensionInList(list, nullptr));
    EXPECT_FALSE(IsExtensionInList(nullptr, "GL_EXT_sRGB"));
    // The first hit lies inside the longer word GL_A_b, so the search must go on past a partial
    // match to reach the whole word at the end.
    EXPECT_TRUE(IsExtensionInList("GL_A_b GL_A", "GL_A"));
}

// A GPU described by its strings, limits, extension list and entry points.
// Names it does not describe answer as GL would for an absent feature.
class ProfileCapsSource : public GLCapsSource
{
public:
    // GetString hands out pointers into these strings, so changing an entry invalidates what a
    // caller got from it earlier.
    std::map<unsigned, std::string> strings;
    std::set<unsigned> nullStrings;
    std::map<unsigned, int> integers;
    std::set<std::string> entries;
    uint64_t memoryMB = 1024;
    // One answer for every render texture format. While it is true, a format that a profile
    // expects to be unsupported must have been ruled out by something other than the probe, such
    // as a missing extension.
    bool renderTexturesComplete = true;

    const char* GetString(unsigned name) override
    {
        // Checked before the map, so a name listed here answers null even when a string is set for
        // it. Taking the name out again brings that string back.
        if (nullStrings.count(name))
            return nullptr;
        auto it = strings.find(name);
        return it == strings.end() ? nullptr : it->second.c_str();
    }
    bool GetInteger(unsigned pname, int& value) override
    {
        // An unknown limit returns false and leaves value untouched, so what the caller then uses
        // is the detection code's own default, not a number from the profile.
        auto it = integers.find(pname);
        if (it == integers.end())
            return false;
        value = it->second;
        return true;
    }
    void* LookupEntry(const char* name) override
    {
        // The listed names share the address of one empty function. That is enough for tests that
        // ask whether an entry was found, but it can't tell two entries apart, and the function
        // must not be called as the GL one.
        return entries.count(name) ? reinterpret_cast<void*>(&Marker) : nullptr;
    }
    uint64_t SystemMemoryMB() override { return memoryMB; }
    bool ProbeRenderTextureFormat(unsigned, unsigned, unsigned) override { return renderTexturesComplete; }

    static void Marker() {}
};

// Installs a source for one test and puts the GL one back afterwards.
class ScopedCapsSource
{
public:
    // The source is borrowed, so it must outlive this object. Scopes don't nest: the destructor
    // installs null, which selects the GL source, and not whatever source was set before.
    explicit ScopedCapsSource(GLCapsSource* source) { SetGLCapsSource(source); }
    ~ScopedCapsSource() { SetGLCapsSource(nullptr); }
};

// One row of the profile table. A null extensions pointer means that GL gives no list at all,
// limits left out of integers fail their query, and entries names the functions that a lookup
// finds. The check callback holds the expectations special to the row and runs after the common
// ones.
struct CapsProfile
{
    const char* name;
    int api;
    const char* renderer;
    const char* version;
    const char* extensions;
    std::map<unsigned, int> integers;
    std::set<std::string> entries;
    std::function<void(const GfxCaps&)> check;
};

// GoogleTest finds this overload through the parameter's namespace and prints the profile's name
// in its output. Without it the struct would be shown as raw bytes.
void PrintTo(const CapsProfile& profile, std::ostream* os) { *os << profile.name; }

class GLESCapsProfile : public ::testing::TestWithParam<CapsProfile> {};

TEST_P(GLESCapsProfile, DetectsCapabilities)
{
    const CapsProfile& p = GetParam();
    ProfileCapsSource source;
    source.strings = {{GL_RENDERER, p.renderer}, {GL_VENDOR, "Vendor"}, {GL_VERSION, p.version}};
    // With a null list the key stays out of the map, so GetString answers null for it instead of
    // building a string from a null pointer.
    if (p.extensions)
        source.strings[GL_EXTENSIONS] = p.extensions;
    source.integers = p.integers;
    source.entries = p.entries;
    // Declared after source so that it is destroyed first: the GL source is back in place before
    // the profile's maps go away.
    GLESCapsTestsDetail::ScopedCapsSource scoped(&source);
    LogCapture log;

    GfxCaps caps;
    if (p.api == 2)
        InitGLES20Caps(caps);
    else
        InitGLES30Caps(caps);
    EXPECT_EQ(caps.shaderLevel, 30);
    EXPECT_TRUE(caps.gles.isPowerVR);
    // Detection makes the gles part of the struct it was given the current one, by address and not
    // as a copy.
    EXPECT_EQ(GetGraphicsCapsGLES(), &caps.gles);
    p.check(caps);
}

// gl2.h declares the core ES 2.0 names only. These limits come from extensions or from ES 3.0, so
// they are given by value.
const unsigned kMaxSamples = 0x8D57;
const unsigned kMaxSamplesIMG = 0x9135;
const unsigned kMaxDrawBuffersNV = 0x8824;
const unsigned kMaxAnisotropy = 0x84FF;
const unsigned kMaxColorAttachments = 0x8CDF;

INSTANTIATE_TEST_SUITE_P(Families, GLESCapsProfile, ::testing::Values(
    CapsProfile{"AdrenoES2WithoutCubeDepth", 2, "Adreno (TM) 320", "OpenGL ES 2.0 V@14.0 AU@ (CL@)",
        "GL_OES_packed_depth_stencil GL_OES_depth_texture GL_OES_texture_npot", {{GL_MAX_TEXTURE_SIZE, 4096}}, {},
        [](const GfxCaps& caps) {
            EXPECT_TRUE(caps.gles.isAdreno);
            EXPECT_FALSE(caps.gles.isMali);
            EXPECT_TRUE(caps.supportsStencil);
            // The extension list names packed depth stencil, yet it is expected off here, because
            // this Adreno profile lacks GL_OES_depth_texture_cube_map. The next profile adds that
            // extension and expects both packed flags on. Stencil support itself is not affected.
            EXPECT_FALSE(caps.hasPackedDepthStencil);
            EXPECT_FALSE(caps.hasStencilInDepthTexture);
            EXPECT_TRUE(caps.hasDepthTexture);
            EXPECT_TRUE(caps.gles.finishBeforeTextureUpdate);
            EXPECT_TRUE(caps.gles.useHighpFragmentPrecision);
            EXPECT_EQ(caps.npotSupport, 2);
            EXPECT_EQ(caps.maxTextureSize, 4096);
            EXPECT_EQ(caps.driverVersionString, "V@14.0 AU@ (CL@)");
            EXPECT_EQ(caps.maxTexUnits, 32);
            EXPECT_FALSE(caps.hasMultisample);
        }},
    CapsProfile{"AdrenoES2WithCubeDepth", 2, "Adreno (TM) 330", "OpenGL ES 3.0 V@53.0",
        "GL_OES_packed_depth_stencil GL_OES_depth_texture GL_OES_depth_texture_cube_map", {}, {},
        [](const GfxCaps& caps) {
            EXPECT_TRUE(caps.hasPackedDepthStencil);
            EXPECT_TRUE(caps.hasStencilInDepthTexture);
            EXPECT_FALSE(caps.gles.finishBeforeTextureUpdate);
            // Without GL_OES_texture_npot the level is 1. The profile above lists the extension
            // and gets 2.
            EXPECT_EQ(caps.npotSupport, 1);
        }},
    CapsProfile{"PowerVRPrefersIMGMultisample", 2, "PowerVR SGX 543", "OpenGL ES 2.0 IMGSGX543-63.14.2",
        "GL_IMG_multisampled_render_to_texture GL_EXT_multisampled_render_to_texture GL_IMG_texture_compression_pvrtc",
        {{kMaxSamplesIMG, 4}, {kMaxSamples, 8}},
        {"glRenderbufferStorageMultisampleIMG", "glFramebufferTexture2DMultisampleIMG",
         "glRenderbufferStorageMultisampleEXT", "glFramebufferTexture2DMultisampleEXT"},
        [](const GfxCaps& caps) {
            EXPECT_TRUE(caps.gles.hasMultisampledRenderToTexture);
            EXPECT_TRUE(caps.hasMultisampleRenderToTexture);
            EXPECT_TRUE(caps.hasMultisample);
            // Both multisample extensions are listed with all their entry points, and the IMG one
            // wins. The sample count then has to come from the IMG limit, 4, and not from the
            // other one, 8.
            EXPECT_EQ(caps.gles.samplesQueryEnum, kMaxSamplesIMG);
            EXPECT_EQ(caps.gles.maxSamples, 4);
            for (int f = kTexFormatPVRTC_RGB2; f < kTexFormatPVRTC_RGB2 + 4; ++f)
                EXPECT_TRUE(caps.supportsTextureFormat[f]) << f;
            EXPECT_FALSE(caps.supportsTextureFormat[kTexFormatDXT1]);
            GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
            // An ASSERT in a check leaves only the lambda, which is why the checks return void.
            // Here it also keeps the next line from reading through a wrong or null pointer.
            ASSERT_EQ(entries, &GetGLES20ExtensionEntries());
            EXPECT_NE(entries->framebufferTexture2DMultisample, nullptr);
        }},
    CapsProfile{"AppleMultisampleKeptWhenRenderToTextureEntriesMissing", 2, "Apple A7 GPU", "OpenGL ES 2.0 Apple A7 GPU - 53.13",
        "GL_APPLE_framebuffer_multisample GL_EXT_multisampled_render_to_texture",
        {{kMaxSamples, 4}},
        {"glRenderbufferStorageMultisampleAPPLE", "glResolveMultisampleFramebufferAPPLE", "glRenderbufferStorageMultisampleEXT"},
        [](const GfxCaps& caps) {
            EXPECT_TRUE(caps.gles.hasAppleMultisample);
            // The EXT extension is listed, but only one of its two functions can be found, so
            // render to texture stays off. The Apple path, whose two entries are both present,
            // must survive that failed attempt.
            EXPECT_FALSE(caps.gles.hasMultisampledRenderToTexture);
            EXPECT_TRUE(caps.hasMultisample);
            EXPECT_EQ(caps.gles.samplesQueryEnum, kMaxSamples);
            EXPECT_EQ(caps.gles.maxSamples, 4);
            GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
            EXPECT_NE(entries->renderbufferStorageMultisample, nullptr);
            EXPECT_NE(entries->resolveMultisampleFramebufferAPPLE, nullptr);
            EXPECT_EQ(entries->framebufferTexture2DMultisample, nullptr);
        }},
    CapsProfile{"TegraDrawBuffersAndAnisotropy", 2, "NVIDIA Tegra 3", "OpenGL ES 2.0 14.01002",
        "GL_NV_draw_buffers GL_NV_fbo_color_attachments GL_EXT_texture_filter_anisotropic GL_EXT_texture_compression_s3tc "
        "GL_OES_texture_float GL_EXT_color_buffer_float GL_EXT_texture_rg",
        {{kMaxDrawBuffersNV, 16}, {kMaxAnisotropy, 16}, {GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 64}},
        {"glDrawBuffersNV"},
        [](const GfxCaps& caps) {
            EXPECT_TRUE(caps.gles.isTegra);
            EXPECT_TRUE(caps.gles.hasNVDrawBuffers);
            // Reported limits are capped: 16 draw buffers become 4 render targets, and 64 combined
            // texture units become 32 two lines below. The anisotropy of 16 passes unchanged.
            EXPECT_EQ(caps.maxRenderTargets, 4);
            EXPECT_EQ(caps.maxAnisotropy, 16);
            EXPECT_EQ(caps.maxTexImageUnits, 32);
            EXPECT_TRUE(caps.gles.useHighpFragmentPrecision);
            EXPECT_TRUE(caps.supportsTextureFormat[kTexFormatDXT1]);
            EXPECT_TRUE(caps.supportsTextureFormat[kTexFormatDXT5]);
            EXPECT_TRUE(caps.supportsRenderTextureFormat[11]);
            EXPECT_TRUE(caps.supportsRenderTextureFormat[14]);
            // The probe would answer yes for this format too, so the refusal comes from the
            // half-float extensions missing in the list.
            EXPECT_FALSE(caps.supportsRenderTextureFormat[2]) << "half-float probes need their extensions";
            EXPECT_FALSE(caps.supportsRenderTextureFormat[8]);
        }},
    CapsProfile{"DrawBuffersNeedTheirEntry", 2, "NVIDIA Tegra 3", "OpenGL ES 2.0 14.01002",
        "GL_NV_draw_buffers GL_NV_fbo_color_attachments", {{kMaxDrawBuffersNV, 4}}, {},
        [](const GfxCaps& caps) {
            // The extension and a limit of 4 are both there, but glDrawBuffersNV can't be found.
            // The feature is then off as a whole and one render target is left.
            EXPECT_FALSE(caps.gles.hasNVDrawBuffers);
            EXPECT_EQ(caps.maxRenderTargets, 1);
        }},
    CapsProfile{"MissingExtensionListAnswersFalse", 2, "Mali-400 MP", "OpenGL ES 2.0",
        nullptr, {}, {"glPushGroupMarkerEXT", "glPopGroupMarkerEXT"},
        [](const GfxCaps& caps) {
            EXPECT_TRUE(caps.gles.isMali);
            EXPECT_FALSE(IsGLExtensionSupported("GL_EXT_debug_marker"));
            // Both marker functions can be found, but an entry point alone doesn't switch a
            // feature on: the extension must be listed too.
            EXPECT_FALSE(caps.gles.hasDebugMarker);
            EXPECT_EQ(caps.driverVersionString, "n/a");
            EXPECT_FALSE(caps.supportsStencil);
            EXPECT_TRUE(caps.supportsRenderTextureFormat[0]);
        }},
    CapsProfile{"ES3AttributesCappedAndAdrenoSwitches", 3, "Adreno (TM) 430", "OpenGL ES 3.1 V@100.0",
        "GL_KHR_texture_compression_astc_ldr",
        {{GL_MAX_VERTEX_ATTRIBS, 16}, {kMaxColorAttachments, 8}, {kMaxSamples, 4}}, {},
        [](const GfxCaps& caps) {
            // 16 reported attributes are cut to 11 and 8 colour attachments to 4. The next profile
            // reports exactly 11 attributes and keeps them.
            EXPECT_EQ(caps.gles.maxAttributes, 11);
            EXPECT_EQ(caps.maxRenderTargets, 4);
            // Multisampled renderbuffers are core in ES 3.0, so no extension is needed here.
            // Rendering multisampled into a texture still needs one, and this list has none.
            EXPECT_TRUE(caps.hasMultisample);
            EXPECT_FALSE(caps.hasMultisampleRenderToTexture);
            EXPECT_EQ(caps.gles.maxSamples, 4);
            EXPECT_FALSE(caps.gles.useVertexArrayObjects);
            EXPECT_TRUE(caps.gles.requireBufferRebindAfterMap);
            EXPECT_TRUE(caps.supportsTextureFormat[kTexFormatASTC_Last]);
            EXPECT_TRUE(caps.supportsTextureFormat[kTexFormatETC2_RGBA8]);
            // Off because GL_EXT_color_buffer_float isn't listed. The emulator profile below lists
            // it and gets the same format.
            EXPECT_FALSE(caps.supportsRenderTextureFormat[11]);
            EXPECT_TRUE(caps.supportsRenderTextureFormat[19]);
            // The vertex type for half floats has a different value at each API level: 0x140B
            // here, 0x8D61 in the level 2 branch of the context test.
            EXPECT_EQ(caps.gles.halfFloatVertexType, 0x140Bu);
            EXPECT_EQ(GetCurrentGLESExtensionEntries(), &GetGLES30ExtensionEntries());
        }},
    CapsProfile{"ES3ElevenAttributesKept", 3, "Mali OpenGL ES Emulator", "OpenGL ES 3.0 Mali", "GL_EXT_color_buffer_float",
        {{GL_MAX_VERTEX_ATTRIBS, 11}}, {},
        [](const GfxCaps& caps) {
            EXPECT_EQ(caps.gles.maxAttributes, 11);
            EXPECT_TRUE(caps.gles.isMaliEmulator);
            EXPECT_FALSE(caps.gles.useProgramBinaryCache);
            EXPECT_TRUE(caps.supportsRenderTextureFormat[11]);
            EXPECT_FALSE(caps.supportsTextureFormat[kTexFormatASTC_First]);
        }}));

TEST(GLESCaps, NullStringsBecomeUnknownAndMissingExtensionsAreLogged)
{
    ProfileCapsSource source;
    source.memoryMB = 1025;
    GLESCapsTestsDetail::ScopedCapsSource scoped(&source);
    LogCapture log;
    GfxCaps caps;
    InitGLES20Caps(caps);
    // The source describes no strings at all, so GetString answers null for each of them. The
    // strings must become a placeholder, since a std::string can't be built from null.
    EXPECT_EQ(caps.rendererString, "<unknown>");
    EXPECT_EQ(caps.vendorString, "<unknown>");
    EXPECT_EQ(caps.fullVersionString, "<unknown>");
    EXPECT_EQ(caps.videoMemoryMB, 512.0f);
    EXPECT_TRUE(log.Contains("Renderer: <unknown>\n"));
    EXPECT_TRUE(log.Contains("glGetString(GL_EXTENSIONS) - failure"));
}

// Detection against the machine's own GL ES, asked for at each level.
class GLESCapsOnContext : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // No caps source is installed in this fixture, so detection asks the real GL and needs a
        // current context on this thread. A failed ASSERT here keeps the test body from running.
        m_Context = plat::GLContext::create(GetParam());
        ASSERT_NE(m_Context, nullptr);
        ASSERT_TRUE(plat::GLContext::setCurrent(m_Context.get()));
    }
    // The context is released from the thread first. The fixture's shared pointer lets go of it
    // only afterwards, when the fixture is destroyed.
    void TearDown() override { plat::GLContext::setCurrent(nullptr); }

    std::shared_ptr<plat::GLContext> m_Context;
};

TEST_P(GLESCapsOnContext, MatchesWhatGLReports)
{
    LogCapture log;
    GfxCaps caps;
    if (GetParam() == 2)
        InitGLES20Caps(caps);
    else
        InitGLES30Caps(caps);

    EXPECT_EQ(caps.rendererString, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    EXPECT_EQ(caps.versionString, m_Context->versionString());
    EXPECT_TRUE(log.Contains("Version:  " + caps.versionString + "\n"));
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    EXPECT_EQ(caps.maxTextureSize, size);
    EXPECT_GT(caps.videoMemoryMB, 0.0f);
    EXPECT_GE(caps.maxTexUnits, 1);
    EXPECT_LE(caps.maxTexUnits, 32);
    EXPECT_GT(caps.gles.maxAttributes, 0);
    EXPECT_NE(caps.driverVersionString, "");
    EXPECT_TRUE(caps.supportsRenderTextureFormat[0]);

    // An extension feature counts only when the list names it.
    const bool listedDebug = IsGLExtensionSupported("GL_KHR_debug");
    // The flag needs both the listed name and a resolved function, so the expectation is built
    // from the same two facts and holds whether or not this machine's GL has the extension.
    EXPECT_EQ(caps.gles.hasDebugKHR, listedDebug && GetCurrentGLESExtensionEntries()->debugMessageControl != nullptr);
    EXPECT_FALSE(caps.gles.hasAlphaTestQCOM);

    if (GetParam() == 2)
    {
        // A 16-bit colour target is complete on every conforming ES 2.0 GL.
        EXPECT_TRUE(caps.supportsRenderTextureFormat[4]);
        EXPECT_EQ(caps.gles.halfFloatVertexType, 0x8D61u);
        // Starts at -1 so that a query that writes nothing can't pass for the default framebuffer,
        // 0.
        GLint framebuffer = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        EXPECT_EQ(framebuffer, 0) << "the probe restores the bound framebuffer";
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    else
    {
        EXPECT_LE(caps.gles.maxAttributes, 11);
        EXPECT_TRUE(caps.gles.hasUniformBuffers);
        EXPECT_NE(GetCurrentGLESExtensionEntries()->bindBufferBase, nullptr);
        EXPECT_GT(caps.gles.maxUniformBlockSize, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ApiLevels, GLESCapsOnContext, ::testing::Values(2, 3));

TEST(GLESCaps, LookupFindsCoreFunctionsAndRejectsEmptyNames)
{
    // glGetString is part of every GL ES version, so it can be expected on any machine that runs
    // these tests.
    EXPECT_NE(LookupGLEntry("glGetString"), nullptr);
    EXPECT_EQ(LookupGLEntry(""), nullptr);
    EXPECT_EQ(LookupGLEntry(nullptr), nullptr);
}
}

// The context's extension list is read once for the process; a context that
// gives none yet is asked again.
TEST(GLESCaps, QueryGLExtensionReadsTheListOnce)
{
    // Counts only the reads of the extension list, and passes each request on to the profile
    // source so that the answers stay the same.
    struct CountingSource : GLESCapsTestsDetail::ProfileCapsSource
    {
        int reads = 0;
        const char* GetString(unsigned name) override
        {
            if (name == GL_EXTENSIONS)
                ++reads;
            return GLESCapsTestsDetail::ProfileCapsSource::GetString(name);
        }
    } source;
    source.nullStrings.insert(GL_EXTENSIONS);
    GLESCapsTestsDetail::ScopedCapsSource scoped(&source);
    // The first read gives null. It must not be stored as an empty list, or the same question
    // would still fail once the list is there.
    EXPECT_FALSE(QueryGLExtension("GL_EXT_sRGB"));
    source.nullStrings.clear();
    source.strings[GL_EXTENSIONS] = "GL_OES_depth_texture_cube_map GL_EXT_sRGB";
    EXPECT_TRUE(QueryGLExtension("GL_EXT_sRGB"));
    EXPECT_FALSE(QueryGLExtension("GL_OES_depth_texture"));
    // Replacing the list after it has been read must change nothing. The next line asks for a name
    // that only the old list holds, so a yes can come only from the earlier read.
    source.strings[GL_EXTENSIONS] = "GL_KHR_debug";
    EXPECT_TRUE(QueryGLExtension("GL_OES_depth_texture_cube_map"));
    // One read got null and one got the list. The two later questions added none.
    EXPECT_EQ(source.reads, 2);
}
