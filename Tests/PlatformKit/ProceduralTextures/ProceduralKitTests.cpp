// The procedural kit: package texts and their checked byte form, the
// linker's renames of a second push, and computed outputs (exact constant
// colours, the checker, box-filtered levels, image inputs).
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ProceduralKitTestsDetail
{
// Compiles a small text graph into a package and takes it through the linker and the runtime down
// to single pixel bytes. The fixture opens the contexts; a test pushes the package, then
// LinkOutputs shuffles, selects, links and makes the handle, after which inputs and outputs are
// pushed, the handle is started and the results are fetched. That order matters, since shuffling
// looks up UIDs in the pushed package. Callbacks report into static lists shared by the tests.
const char* const kGraph = R"(graph Flat
  input 10 $outputsize 8 1 1
  input 11 tint 3 1 0.5 0 1
  node paint constant p0=@tint.0 p1=@tint.1 p2=@tint.2 p3=@tint.3
  node cells checker p0=0 p1=0 p2=0 p3=1 p4=1 p5=1 p6=1 p7=1 p8=2
  output 20 1 paint
  output 21 1 cells
)";

// The callback is registered as a bare function pointer and receives no user data, so its records
// have to be static.
struct Renames
{
    static inline std::vector<std::vector<unsigned>> seen;
    static void Record(ptk::LinkerHandle*, unsigned kind, unsigned oldUID, unsigned newUID)
    {
        seen.push_back({kind, oldUID, newUID});
    }
};

// Collects the position of each finished output in the handle, not its UID.
struct Outputs
{
    static inline std::vector<unsigned> finished;
    static void Finished(ptk::Handle*, unsigned index) { finished.push_back(index); }
};

// A plain channel map: every channel from output `uid`, in order.
void PlainMap(unsigned uid, uint8_t map[68])
{
    std::memset(map, 0, 68);
    for (unsigned c = 0; c < 4; ++c)
    {
        // Each channel has a 16-byte entry, with the source UID at its start and the channel
        // number four bytes on: channel 2 fills bytes 32 to 35 and 36 to 39. The four bytes after
        // the last entry stay zero.
        std::memcpy(map + 16 * c, &uid, 4);
        std::memcpy(map + 16 * c + 4, &c, 4);
    }
}

class ProceduralKit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ptk::CompilePackageText(kGraph, m_Package, error)) << error;
        ASSERT_EQ(kit.linkerContextInit(&m_LinkerContext, ptk::kLinkerVersion, 19), 0);
        ASSERT_EQ(kit.linkerContextSetCallback(m_LinkerContext, ptk::kCallbackUIDChanged,
                      reinterpret_cast<void*>(&Renames::Record)), 0);
        ASSERT_EQ(kit.linkerHandleInit(&m_Linker, m_LinkerContext), 0);
        ASSERT_EQ(kit.contextInit(&m_Context, nullptr, ptk::kRuntimeVersion, 0), 0);
        kit.contextSetCallback(m_Context, ptk::kCallbackOutputComplete, reinterpret_cast<void*>(&Outputs::Finished));
        // The static lists outlive the fixture, so without this a test would see the records of
        // the one before.
        Renames::seen.clear();
        Outputs::finished.clear();
    }
    void TearDown() override
    {
        // The handle is null in tests that never link. Each handle goes before the context it was
        // made from.
        if (m_Handle)
            kit.handleRelease(m_Handle);
        kit.contextRelease(m_Context);
        kit.linkerHandleRelease(m_Linker);
        kit.linkerContextRelease(m_LinkerContext);
    }

    // Shuffles, selects and links the outputs, then makes a runtime handle.
    void LinkOutputs(const std::vector<unsigned>& uids, unsigned mips, std::vector<unsigned>& shuffled)
    {
        // The ASSERT macros return from the function without a value, so it must be void and hands
        // the new UIDs back through the reference.
        for (unsigned uid : uids)
        {
            uint8_t map[68];
            PlainMap(uid, map);
            unsigned out = 0;
            ASSERT_EQ(kit.linkerHandleShuffleOutput(m_Linker, &out, ptk::kFormatRGBA8, mips, 2, map), 0);
            shuffled.push_back(out);
        }
        // Selection names the package's own UIDs, while later pushes and fetches of outputs use
        // the shuffled ones.
        ASSERT_EQ(kit.linkerHandleSelectOutputs(m_Linker, 2, 0), 0);
        for (unsigned uid : uids)
            ASSERT_EQ(kit.linkerHandleSelectOutputs(m_Linker, 1, uid), 0);
        const uint8_t* bytes = nullptr;
        size_t size = 0;
        ASSERT_EQ(kit.linkerHandleLink(m_Linker, &bytes, &size), 0);
        // Rounds up to whole words, so 10 bytes take 3, and the uint32_t storage gives handleInit
        // the aligned address it insists on. The exact byte size is still what gets passed.
        m_Linked.assign((size + 3) / 4, 0);
        std::memcpy(m_Linked.data(), bytes, size);
        ASSERT_EQ(kit.handleInit(&m_Handle, m_Context, m_Linked.data(), size), 0);
    }

    const ptk::ProceduralKitOps& kit = ptk::GetProceduralKitOps();
    std::vector<uint8_t> m_Package;
    std::vector<uint32_t> m_Linked;
    ptk::LinkerContext* m_LinkerContext = nullptr;
    ptk::LinkerHandle* m_Linker = nullptr;
    ptk::Context* m_Context = nullptr;
    ptk::Handle* m_Handle = nullptr;
};
} // namespace ProceduralKitTestsDetail
using namespace ProceduralKitTestsDetail;

TEST_F(ProceduralKit, ASecondPushRenamesItsUIDsThroughTheCallback)
{
    // A first push meets no UID in use, so it keeps its own and reports nothing.
    ASSERT_EQ(kit.linkerHandlePushAssemblyMemory(m_Linker, m_Package.data(), m_Package.size()), 0);
    EXPECT_TRUE(Renames::seen.empty());
    ASSERT_EQ(kit.linkerHandlePushAssemblyMemory(m_Linker, m_Package.data(), m_Package.size()), 0);
    // Outputs (kind 0) then inputs (kind 1), each to a UID above every one in use.
    const std::vector<std::vector<unsigned>> expected = {{0, 20, 22}, {0, 21, 23}, {1, 10, 24}, {1, 11, 25}};
    // The highest UID in use is 21, so numbering goes on from 22 in the order of the records.
    EXPECT_EQ(Renames::seen, expected);
}

TEST_F(ProceduralKit, ComputedOutputsAreExactAndTheirLevelsBoxFiltered)
{
    ASSERT_EQ(kit.linkerHandlePushAssemblyMemory(m_Linker, m_Package.data(), m_Package.size()), 0);
    std::vector<unsigned> shuffled;
    LinkOutputs({20, 21}, 0, shuffled);
    ASSERT_EQ(ptk::HandleInputCount(m_Handle), 2u);
    ptk::InputDesc input;
    // Inputs are addressed by position: 0 is $outputsize, 1 is the tint, and 2 is already past the
    // end.
    ASSERT_EQ(kit.handleGetInputDesc(m_Handle, 1, &input), 0);
    EXPECT_EQ(input.uid, 11u);
    EXPECT_NE(kit.handleGetInputDesc(m_Handle, 2, &input), 0);

    // Replaces the graph's default tint. Times 255 these give exactly 51, 102, 153 and 255, the
    // bytes expected below.
    const float tint[4] = {0.2f, 0.4f, 0.6f, 1.0f};
    ASSERT_EQ(kit.handlePushInput(m_Handle, 0, 1, 3, tint), 0);
    ASSERT_EQ(kit.handlePushOutputs(m_Handle, ptk::kOutputsList, shuffled.data(), 2), 0);
    ASSERT_EQ(kit.handleStart(m_Handle, 0), 0);
    // Both callbacks have run by the time handleStart returns.
    EXPECT_EQ(Outputs::finished, (std::vector<unsigned>{0, 1}));

    ptk::TextureRecord flat;
    ASSERT_EQ(kit.handleGetOutput(m_Handle, 2, shuffled[0], 1, &flat), 0);
    // The refused second fetch must leave the record alone, as its fields are read right after.
    EXPECT_NE(kit.handleGetOutput(m_Handle, 2, shuffled[0], 1, &flat), 0) << "an output is fetched once";
    ASSERT_EQ(flat.width, 2);
    ASSERT_EQ(flat.mipmapCount, 2);
    const uint8_t* p = static_cast<const uint8_t*>(flat.pixels);
    // Five pixels cover both levels, stored back to back: four of the 2 x 2 level and one of the 1
    // x 1.
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(p[4 * i + 0], 51);
        EXPECT_EQ(p[4 * i + 1], 102);
        EXPECT_EQ(p[4 * i + 2], 153);
        EXPECT_EQ(p[4 * i + 3], 255);
    }
    // Fetched pixels belong to the caller, who frees them.
    std::free(flat.pixels);

    // A 2 x 2 checker of two cells per side: black, white / white, black;
    // its last level averages them.
    ptk::TextureRecord cells;
    ASSERT_EQ(kit.handleGetOutput(m_Handle, 2, shuffled[1], 1, &cells), 0);
    const uint8_t* c = static_cast<const uint8_t*>(cells.pixels);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[4], 255);
    EXPECT_EQ(c[8], 255);
    EXPECT_EQ(c[12], 0);
    // The first level takes 2 x 2 x 4 = 16 bytes, so byte 16 starts the last one. Its average, (0
    // + 255 + 255 + 0) / 4 = 127.5, rounds up to 128.
    EXPECT_EQ(c[16], 128);
    std::free(cells.pixels);
}

TEST_F(ProceduralKit, BadPackagesAndRequestsAreRefused)
{
    std::vector<uint8_t> truncated(m_Package.begin(), m_Package.end() - 3);
    EXPECT_NE(kit.linkerHandlePushAssemblyMemory(m_Linker, truncated.data(), truncated.size()), 0);
    std::vector<uint8_t> wrongMagic = m_Package;
    // Flipping all bits changes the byte whatever it held.
    wrongMagic[0] ^= 0xff;
    EXPECT_NE(kit.linkerHandlePushAssemblyMemory(m_Linker, wrongMagic.data(), wrongMagic.size()), 0);
    EXPECT_NE(kit.linkerHandlePushAssemblyMemory(m_Linker, nullptr, 0), 0);

    struct Text
    {
        const char* text;
        const char* error;
    };
    const Text texts[] = {
        {"node a constant\n", "before the first graph"},
        {"graph G\n node b blend a=x b=y\n", "no earlier node 'x'"},
        {"graph G\n node a wobble\n", "unknown node kind"},
        {"graph G\n node a constant p3=@nothing\n", "no input 'nothing'"},
        {"graph G\n input 1 x 11 0\n", "bad input UID or type"},
    };
    // Only a part of each message is matched, so the wording around it may change.
    for (const Text& t : texts)
    {
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(ptk::CompilePackageText(t.text, bytes, error)) << t.text;
        EXPECT_NE(error.find(t.error), std::string::npos) << error;
    }

    // The same linker handle still takes a good package after the refusals, and the requests below
    // need its outputs.
    ASSERT_EQ(kit.linkerHandlePushAssemblyMemory(m_Linker, m_Package.data(), m_Package.size()), 0);
    uint8_t map[68];
    PlainMap(99, map);
    unsigned out = 0;
    EXPECT_NE(kit.linkerHandleShuffleOutput(m_Linker, &out, ptk::kFormatRGBA8, 0, 2, map), 0) << "unknown source";
    // Output 20 exists, which leaves the format as the reason for refusal.
    PlainMap(20, map);
    EXPECT_NE(kit.linkerHandleShuffleOutput(m_Linker, &out, ptk::kFormatRGBA16, 0, 2, map), 0) << "format not computed";
    EXPECT_NE(kit.linkerHandleSelectOutputs(m_Linker, 1, 777), 0);
    std::vector<uint32_t> unaligned(8, 0);
    ptk::Handle* handle = nullptr;
    // One byte past a uint32_t boundary is never aligned to four, and the 8 bytes from there still
    // lie inside the 32-byte buffer.
    EXPECT_NE(kit.handleInit(&handle, m_Context, reinterpret_cast<uint8_t*>(unaligned.data()) + 1, 8), 0);
}

TEST(ProceduralKitRecord, TheStoredRecordKeepsNoPointer)
{
    ptk::TextureRecord r;
    // Any address that is not null will do: zeros in the first four stored bytes then show that
    // the writer dropped it.
    r.pixels = &r;
    // 300 does not fit in one byte, so the round trip also shows that the width keeps its high
    // part.
    r.width = 300;
    r.height = 2;
    r.format = 0;
    r.mipmapCount = 9;
    uint8_t bytes[12];
    ptk::WriteTextureRecord(r, bytes);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);
    ptk::TextureRecord back;
    ptk::ReadTextureRecord(bytes, back);
    EXPECT_EQ(back.pixels, nullptr);
    EXPECT_EQ(back.width, 300);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.mipmapCount, 9);
}
