// The program binary cache on a real headless GL ES context: when it turns
// on, a second build of the same sources loading without compiling, one file
// per build, and corrupt, truncated or foreign files being rebuilt instead of
// used.
#include "Runtime/Graphics/Device/GLSL/ProgramBinaryCache.h"

#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/GLSL/Sha256.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace ProgramBinaryCacheTestsDetail
{
using GLSLTestSupport::GLSLContextTest;
using GLSLTestSupport::TemporaryFolder;

// SecondBuildLoadsTheStoredBinary looks up _glesColor and _Tint in this program, so the text has
// to keep both.
const char* const kProgramA = GLSLTestSupport::kVertexColorProgram;

// It has no colour attribute but does have a position, which Build checks for in every program.
const char* const kProgramB =
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "void main() { gl_Position = _glesVertex * 2.0; }\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "void main() { gl_FragColor = vec4(0.5); }\n"
    "#endif\n";

// A file that can't be opened gives an empty vector and no error, so callers compare sizes.
std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The stream closes on return, so the bytes are written out before the
// next build reads them.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reports a number of binary formats in place of GL's answer.
class BinaryFormatsSource : public GLCapsSource
{
public:
    explicit BinaryFormatsSource(int formats) : m_Formats(formats) {}
    bool GetInteger(unsigned pname, int& value) override
    {
        // This one query is answered from m_Formats; the others go to the base class and so to its
        // usual answer.
        if (pname != 0x87FE)
            return GLCapsSource::GetInteger(pname, value);
        value = m_Formats;
        return true;
    }

private:
    int m_Formats;
};

// Each test gets a context and a cache switched on in a temporary folder. TearDown undoes this in
// reverse: the cache is switched off first, then the context goes.
class ProgramBinaryCacheOnContext : public GLSLContextTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function. The macro ends this
        // one too, before the capabilities are used.
        ASSERT_NO_FATAL_FAILURE(GLSLContextTest::SetUp());
        ASSERT_FALSE(m_Home.Path().empty());
        // gtest still calls TearDown after a skip here, so TearDown has to work when the cache was
        // never switched on.
        if (!GLSLTestSupport::DriverOffersProgramBinaries())
            GTEST_SKIP() << "the driver offers no program binaries";
        ASSERT_TRUE(SetupShaderBinaryCache(GetGraphicsCaps(), m_Home.Path()));
    }
    void TearDown() override
    {
        // A test's caps source lives on its stack, so the pointer to it must not outlast the test.
        // It is dropped before the set-up below runs.
        SetGLCapsSource(nullptr);
        // An empty folder switches the cache off, so later programs don't use a folder that
        // belonged to this test.
        SetupShaderBinaryCache(GetGraphicsCaps(), "");
        GLSLContextTest::TearDown();
    }

    std::string CacheFolder() const { return m_Home.Path() + "/NuvraShaderCache"; }

    // The directory iterator throws if the folder is missing, so this can be called only once a
    // set-up has made it. SetUp does that, and the folder stays when the cache is switched off.
    size_t CacheFileCount() const
    {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(CacheFolder()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    // Builds `text` and answers how many shaders it compiled.
    uint64_t Build(const char* text, bool expectSupported = true)
    {
        // Only the difference counts: 2 means both shaders were compiled, 0 that the program came
        // from its file.
        const uint64_t before = GetGLSLShaderCompileCount();
        GpuProgramCreateResult result;
        // The program is destroyed on return. A later Build of the same text can't lean on a live
        // one, so an answer of 0 has to come from the stored file.
        GlslGpuProgramGLES program(text, result);
        EXPECT_EQ(program.IsSupported(), expectSupported);
        EXPECT_EQ(result.GetChannels().GetSourceForTarget(1), kShaderChannelVertex) << "the channel map is filled on both roads";
        // glProgramBinary raises a GL error for a format it doesn't know. The build has to clear
        // such an error itself when it falls back to the sources.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return GetGLSLShaderCompileCount() - before;
    }

    // The name depends on both shader texts and on the driver's version string, so a path must be
    // asked for again after a set-up with changed capabilities.
    std::string FileOf(const char* text) const
    {
        std::string vertex, fragment;
        SplitGLSLProgramText(text, vertex, fragment);
        return GetShaderBinaryCacheFile(vertex, fragment);
    }

    TemporaryFolder m_Home;
};

TEST_P(ProgramBinaryCacheOnContext, SetupDecidesWhetherTheCacheIsOn)
{
    GfxCaps& caps = GetGraphicsCaps();
    EXPECT_TRUE(caps.gles.hasBinaryShaderCache);
    ASSERT_NE(GetShaderBinaryCachePath(), nullptr);
    EXPECT_EQ(std::string(GetShaderBinaryCachePath()), CacheFolder() + "/");
    struct stat info;
    ASSERT_EQ(stat(CacheFolder().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));

    // The cases below change the shared record, so each one is undone from this copy.
    const GfxCaps detected = caps;
    BinaryFormatsSource noFormats(0);
    TemporaryFolder other;
    const std::string planted = other.Path() + "/planted";
    mkdir(planted.c_str(), 0755);
    const std::string openFolder = other.Path() + "/open";
    mkdir(openFolder.c_str(), 0755);
    mkdir((openFolder + "/NuvraShaderCache").c_str(), 0755);
    // mkdir's mode is reduced by the umask, so chmod is needed to make the folder really writable
    // by everyone.
    chmod((openFolder + "/NuvraShaderCache").c_str(), 0777);
    const std::string linked = other.Path() + "/linked";
    mkdir(linked.c_str(), 0755);
    // The link leads to an ordinary 0755 folder, so the link itself is the only ground for
    // refusing it.
    ASSERT_EQ(symlink(planted.c_str(), (linked + "/NuvraShaderCache").c_str()), 0);
    const std::string fileInTheWay = other.Path() + "/file";
    mkdir(fileInTheWay.c_str(), 0755);
    WriteBytes(fileInTheWay + "/NuvraShaderCache", {1, 2, 3});

    // Each case has a single reason to fail. The first three spoil the capabilities and keep the
    // good folder; the rest leave the capabilities alone and pass a bad folder.
    const struct
    {
        const char* what;
        std::function<void(GfxCaps&)> change;
        std::string folder;
    } offCases[] = {
        {"GC1000 renderer", [](GfxCaps& c) { c.rendererString = "Vivante GC1000 core"; }, m_Home.Path()},
        {"Immersion renderer", [](GfxCaps& c) { c.rendererString = "Immersion.16"; }, m_Home.Path()},
        {"no binary formats", [&](GfxCaps&) { SetGLCapsSource(&noFormats); }, m_Home.Path()},
        {"no caches folder", [](GfxCaps&) {}, ""},
        {"relative caches folder", [](GfxCaps&) {}, "relative/caches"},
        {"folder others may write", [](GfxCaps&) {}, openFolder},
        {"folder behind a link", [](GfxCaps&) {}, linked},
        {"file in the folder's place", [](GfxCaps&) {}, fileInTheWay},
    };
    for (const auto& c : offCases)
    {
        c.change(caps);
        EXPECT_FALSE(SetupShaderBinaryCache(caps, c.folder)) << c.what;
        EXPECT_FALSE(caps.gles.hasBinaryShaderCache) << c.what;
        EXPECT_EQ(GetShaderBinaryCachePath(), nullptr) << c.what;
        SetGLCapsSource(nullptr);
        // This also sets hasBinaryShaderCache back to true, so in each case the set-up itself must
        // clear the flag for the checks to pass.
        caps = detected;
    }

    // Off for a renderer that mishandles binaries: no file is read or written.
    caps.rendererString = "Vivante GC1000 core";
    SetupShaderBinaryCache(caps, m_Home.Path());
    // With the cache off, the second build costs as much as the first, and the folder made in
    // SetUp stays empty.
    EXPECT_EQ(Build(kProgramA), 2u);
    EXPECT_EQ(Build(kProgramA), 2u);
    EXPECT_EQ(CacheFileCount(), 0u);
}

TEST_P(ProgramBinaryCacheOnContext, SecondBuildLoadsTheStoredBinary)
{
    EXPECT_EQ(Build(kProgramA), 2u);
    EXPECT_EQ(CacheFileCount(), 1u);
    EXPECT_TRUE(std::filesystem::exists(FileOf(kProgramA)));
    {
        // GL's own calls are counted here besides the engine's compile counter. A stored binary
        // needs no link either.
        GLTest::GLCallRecorder recorder;
        EXPECT_EQ(Build(kProgramA), 0u) << "nothing is compiled the second time";
        EXPECT_EQ(recorder.Count("glCompileShader"), 0u);
        EXPECT_EQ(recorder.Count("glLinkProgram"), 0u);
    }

    // The loaded program is the same program: same parameters and locations.
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program(kProgramA, result);
    ASSERT_TRUE(program.IsSupported());
    // The draw code feeds colours to attribute 1, so the loaded binary must bring this location
    // with it; nothing binds it again.
    EXPECT_EQ(glGetAttribLocation(program.GetGLProgram(0), "_glesColor"), 1);
    int cb = 0;
    EXPECT_NE(result.GetParams().FindValueParam(FastPropertyName::Intern("_Tint"), cb), nullptr);

    // Fog variants have files of their own, made once.
    const uint64_t before = GetGLSLShaderCompileCount();
    ProgramParameterSet params;
    VertexChannelMap channels;
    // The variant is built when first asked for and compiles two shaders of its own.
    EXPECT_EQ(program.GetFogVariant(kFogLinear, params, channels), kFogLinear);
    EXPECT_EQ(GetGLSLShaderCompileCount() - before, 2u);
    GpuProgramCreateResult again;
    GlslGpuProgramGLES second(kProgramA, again);
    ProgramParameterSet secondParams;
    EXPECT_EQ(second.GetFogVariant(kFogLinear, secondParams, channels), kFogLinear);
    // The total is unchanged: neither the second object nor its variant compiled anything.
    EXPECT_EQ(GetGLSLShaderCompileCount() - before, 2u);
    EXPECT_GE(second.GetFogParamsLocation(kFogLinear), 0);
    // One file for the plain program and one for its linear fog variant.
    EXPECT_EQ(CacheFileCount(), 2u);
}

TEST_P(ProgramBinaryCacheOnContext, DifferentSourcesAndDriversNeverShareAFile)
{
    Build(kProgramA);
    Build(kProgramB);
    EXPECT_NE(FileOf(kProgramA), FileOf(kProgramB));
    EXPECT_EQ(CacheFileCount(), 2u);
    EXPECT_EQ(Build(kProgramB), 0u);

    // Text moved from one shader to the other names another file.
    EXPECT_NE(GetShaderBinaryCacheFile("ab", "c"), GetShaderBinaryCacheFile("a", "bc"));

    const std::string before = FileOf(kProgramA);
    GfxCaps& caps = GetGraphicsCaps();
    // The version string is part of what names a file. The set-up runs again after the change and
    // before the new name is asked for.
    caps.versionString += " (another driver build)";
    ASSERT_TRUE(SetupShaderBinaryCache(caps, m_Home.Path()));
    EXPECT_NE(FileOf(kProgramA), before);
    // The earlier file is still in the same folder, but the build looks under the new name, finds
    // nothing and compiles both shaders.
    EXPECT_EQ(Build(kProgramA), 2u) << "another driver's files are never read";
}

TEST_P(ProgramBinaryCacheOnContext, BadEntriesAreRebuiltAndReplaced)
{
    Build(kProgramA);
    Build(kProgramB);
    const std::string path = FileOf(kProgramA);
    const std::vector<uint8_t> good = ReadBytes(path);
    const std::vector<uint8_t> foreign = ReadBytes(FileOf(kProgramB));
    // The steps below cut the 32 digest bytes off the end and index into what is left, so the
    // entry must be longer than that.
    ASSERT_GT(good.size(), 40u);

    // Entries whose check digest is right but whose contents the driver
    // turns down: only its link status can reject them.
    auto resign = [&](std::vector<uint8_t> payload) {
        Sha256 sha;
        sha.Update(path.substr(path.rfind('/') + 1));
        sha.Update(payload.data(), payload.size());
        uint8_t digest[Sha256::kDigestSize];
        sha.Final(digest);
        payload.insert(payload.end(), digest, digest + Sha256::kDigestSize);
        return payload;
    };
    std::vector<uint8_t> unknownFormat(good.begin(), good.end() - Sha256::kDigestSize);
    // The first byte belongs to the format word, so this changes the format and leaves the binary
    // as it was.
    unknownFormat[0] ^= 0x5A;
    unknownFormat = resign(unknownFormat);
    std::vector<uint8_t> damagedBinary(good.begin(), good.end() - Sha256::kDigestSize);
    // The middle of the payload lies in the binary, past the format word.
    damagedBinary[damagedBinary.size() / 2] ^= 0xFF;
    damagedBinary = resign(damagedBinary);

    // The first five entries fail on length or digest. The other program's entry is intact, but
    // its digest was made with another file name, so it doesn't fit this path. The last two carry
    // a correct digest and get as far as the driver.
    const struct
    {
        const char* what;
        std::function<std::vector<uint8_t>()> bytes;
    } cases[] = {
        {"empty", [] { return std::vector<uint8_t>(); }},
        {"shorter than the format word", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + 3); }},
        {"truncated", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2); }},
        {"one byte longer", [&] { auto b = good; b.push_back(0); return b; }},
        {"a changed binary byte", [&] { auto b = good; b[b.size() / 2] ^= 0x01; return b; }},
        {"another program's entry", [&] { return foreign; }},
        {"an unknown binary format", [&] { return unknownFormat; }},
        {"a binary the driver rejects", [&] { return damagedBinary; }},
    };
    for (const auto& c : cases)
    {
        // Each round plants a bad entry, expects a full rebuild, then expects the new file to
        // load. It so ends with a good entry in place, and the next case starts from the same
        // state.
        WriteBytes(path, c.bytes());
        EXPECT_EQ(Build(kProgramA), 2u) << c.what << ": rebuilt from source";
        EXPECT_EQ(ReadBytes(path).size(), good.size()) << c.what << ": stored again";
        EXPECT_EQ(Build(kProgramA), 0u) << c.what << ": the replacement loads";
    }
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "no temporary file is left behind";
}

TEST_P(ProgramBinaryCacheOnContext, ClearingEmptiesTheFolder)
{
    Build(kProgramA);
    ASSERT_EQ(CacheFileCount(), 1u);
    ClearShaderBinaryCache();
    // Only the entries go. The folder itself stays, and the next build stores its file there.
    EXPECT_TRUE(std::filesystem::is_directory(CacheFolder()));
    EXPECT_EQ(CacheFileCount(), 0u);
    // This build also puts one file back, the one the last check expects to find.
    EXPECT_EQ(Build(kProgramA), 2u);

    // Switching the cache off makes it forget its folder, so the clear that follows has nothing to
    // act on.
    SetupShaderBinaryCache(GetGraphicsCaps(), "");
    ClearShaderBinaryCache();
    EXPECT_EQ(CacheFileCount(), 1u) << "without a set-up nothing is deleted";
}

// Every test runs twice, on a level 2 and on a level 3 context.
INSTANTIATE_TEST_SUITE_P(ApiLevels, ProgramBinaryCacheOnContext, ::testing::Values(2, 3));
}
