// String, path, hash and id helpers, and the collision cell cache.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Utility/CollisionCellCache.h"
#include "Runtime/Core/Utility/Hash.h"
#include "Runtime/Core/Utility/IdAllocator.h"
#include "Runtime/Core/Utility/StringUtilities.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cstdlib>
#include <unistd.h>

namespace StringUtilitiesTests
{
    TEST(PathNames, JoinSplitAndCompare)
    {
        // One '/' ends up at the join, whether both sides, neither or only the first brings one.
        // With an empty side there is no join: "/b" keeps its slash and "a" gains none.
        EXPECT_EQ(AppendPathName("a/", "/b"), "a/b");
        EXPECT_EQ(AppendPathName("a", "b"), "a/b");
        EXPECT_EQ(AppendPathName("a/", "b"), "a/b");
        EXPECT_EQ(AppendPathName("", "/b"), "/b");
        EXPECT_EQ(AppendPathName("a", ""), "a");
        EXPECT_EQ(AppendPathNameExtension("a/b", ""), "a/b");
        EXPECT_EQ(AppendPathNameExtension("a/b", "txt"), "a/b.txt");
        // The extension is looked for in the last component, so the dot in "dir.v2" does not
        // count. Reading and deleting have to agree on this, or deleting an extension would cut
        // into a folder name.
        EXPECT_EQ(GetPathNameExtension("dir.v2/file"), "");
        EXPECT_EQ(GetPathNameExtension("dir/file.tar.gz"), "gz");
        EXPECT_EQ(DeletePathNameExtension("dir.v2/file"), "dir.v2/file");
        EXPECT_EQ(DeletePathNameExtension("dir/file.tar.gz"), "dir/file.tar");
        EXPECT_EQ(DeleteLastPathNameComponent("a/b/c"), "a/b");
        EXPECT_EQ(DeleteLastPathNameComponent("c"), "");
        EXPECT_EQ(GetLastPathNameComponent("a/b/c"), "c");
        EXPECT_EQ(GetLastPathNameComponent("c"), "c");
        // The prefix must end at a component boundary and case is ignored: in "Root/Foobar" the
        // character after "root/foo" is 'b', not '/', so it fails. A prefix that ends in '/'
        // already stands at a boundary, so "root/" matches the same path.
        EXPECT_FALSE(PathStartsWith("Root/Foobar", "root/foo"));
        EXPECT_TRUE(PathStartsWith("Root/Foo/file", "root/FOO"));
        EXPECT_TRUE(PathStartsWith("Root/Foo", "root/foo"));
        EXPECT_TRUE(PathStartsWith("Root/Foobar", "root/"));
        EXPECT_TRUE(PathStartsWith("x", ""));
        EXPECT_FALSE(PathStartsWith("Root", "Root/Foo"));
        // Leading, trailing and doubled separators yield no empty strings: two parts here, not
        // six.
        EXPECT_EQ(SplitString("//a//bc/", '/'), (std::vector<std::string> { "a", "bc" }));
        EXPECT_TRUE(SplitString("", '/').empty());
    }

    TEST(Strings, ConvertAndCompare)
    {
        int count = 0;
        // count receives the characters consumed: '-', '2', '.' and '5' make 4, and the 'x' stops
        // the scan. In "7." the trailing point is consumed too, so a caller would go on after it.
        EXPECT_EQ(SimpleStringToFloat("-2.5x", &count), -2.5f);
        EXPECT_EQ(count, 4);
        EXPECT_EQ(SimpleStringToFloat("7.", &count), 7.0f);
        EXPECT_EQ(count, 2);
        EXPECT_LT(StrICmp("abc", "ABD"), 0);
        EXPECT_EQ(StrICmp("abc", "ABC"), 0);
        EXPECT_NE(StrCmp("abc", "ABC"), 0);
        EXPECT_TRUE(StartsWith("prefixed", "pre"));
        EXPECT_EQ(IntToString(-12), "-12");
        // The result is cut at 10239 characters, so the 20000-character argument comes back
        // shortened.
        EXPECT_EQ(FormatString("%s", std::string(20000, 'x').c_str()).size(), 10239u);
    }

    TEST(Strings, HexRoundTripStaysWithinTheText)
    {
        const uint8_t bytes[] = { 0x00, 0x7f, 0xab, 0xff };
        const std::string hex = BytesToHexString(bytes, 4);
        EXPECT_EQ(hex, "007fabff");
        uint8_t out[8] = { 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11 };
        // The count is in output bytes, so 4 reads eight digits; upper and lower case may mix.
        EXPECT_EQ(HexStringToBytes("007FaBfF", 4, out), 4u);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(bytes, bytes + 4));
        // Asked for more bytes than the text holds: only whole digit pairs
        // of the text are read, the rest of the output is left alone.
        uint8_t shortOut[8] = { 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11 };
        EXPECT_EQ(HexStringToBytes("abc", 8, shortOut), 1u);
        EXPECT_EQ(shortOut[0], 0xab);
        EXPECT_EQ(shortOut[1], 0x11);
        // The first pair is not hexadecimal, so conversion stops with 0 bytes and the valid "00"
        // behind it is not reached.
        EXPECT_EQ(HexStringToBytes("zz00", 2, shortOut), 0u);
    }

    TEST(Hashes, KnownValues)
    {
        // The published algorithms: no data hashes to a function of the seed only.
        EXPECT_EQ(MurmurHash2A("", 0, 0), 0u);
        EXPECT_EQ(MurmurHash64A("", 0, 0ull), 0ull);
        const char text[] = "The quick brown fox";
        EXPECT_NE(MurmurHash64A(text, sizeof(text) - 1, 1ull), MurmurHash64A(text, sizeof(text) - 1, 2ull));
        uint32_t low = 0;
        uint32_t high = 0;
        // This overload takes the seed as low half, then high half, and returns the result in the
        // same order. 0x186726fe and 0xdeadbeef therefore stand for the single seed
        // 0xdeadbeef186726fe.
        MurmurHash64A(text, sizeof(text) - 1, 0x186726feu, 0xdeadbeefu, low, high);
        EXPECT_EQ((static_cast<uint64_t>(high) << 32) | low, MurmurHash64A(text, sizeof(text) - 1, 0xdeadbeef186726feull));
    }

    // Outputs of an independent reference: a Python transcription of the
    // published MurmurHash2A and MurmurHash64A (32- and 64-bit arithmetic by
    // masking), run over each text; the lengths cover every tail length.
    TEST(Hashes, MatchThePublishedAlgorithmsOutputs)
    {
        struct Case
        {
            const char* text;
            uint32_t hash2A;            // seed 0
            uint32_t hash2ASeeded;      // seed 0x9747b28c
            uint64_t hash64A;           // seed 0
            uint64_t hash64ASeeded;     // seed 0x0123456789abcdef
        };
        const Case cases[] = {
            { "a", 0x0803888bu, 0x541bc5c9u, 0x071717d2d36b6b11ull, 0xee14e19e92829465ull },
            { "abc", 0x11589f67u, 0x4e0e2aa7u, 0x9cc9c33498a95efbull, 0xbf0a31db40ca7a84ull },
            { "abcd", 0x5c193c47u, 0xbfd2bf11u, 0xec1044c45cc5097aull, 0x72ede7358e89f3f2ull },
            { "abcdefg", 0x362d0a55u, 0xc046415au, 0x241aa52b0a62005dull, 0x49a1a51c4ecf3087ull },
            { "abcdefgh", 0x70a13d30u, 0xd5482ae4u, 0xafdb0257ff41aa98ull, 0x863e13c882a38376ull },
            { "The quick brown fox jumps over the lazy dog", 0x53e1b5e5u, 0xe5809c92u, 0x5589ca33042a861bull,
                0xc9e21e5d9e6a87dcull },
        };
        for (const Case& c : cases)
        {
            const size_t length = std::strlen(c.text);
            EXPECT_EQ(MurmurHash2A(c.text, length, 0), c.hash2A) << c.text;
            EXPECT_EQ(MurmurHash2A(c.text, length, 0x9747b28cu), c.hash2ASeeded) << c.text;
            EXPECT_EQ(MurmurHash64A(c.text, length, 0ull), c.hash64A) << c.text;
            EXPECT_EQ(MurmurHash64A(c.text, length, 0x0123456789abcdefull), c.hash64ASeeded) << c.text;
        }
    }

    TEST(Ids, ReuseLastFreedFirst)
    {
        IdAllocator ids;
        EXPECT_EQ(ids.AllocateId(), 1u);
        EXPECT_EQ(ids.AllocateId(), 2u);
        EXPECT_EQ(ids.AllocateId(), 3u);
        // Ids come back in reverse order of freeing: 2 then 1 go in, 1 then 2 come out, and only
        // then is the new id 4 made.
        ids.FreeId(2);
        ids.FreeId(1);
        // 99 was not handed out, so freeing it has to change nothing; put on the free list, it
        // would be returned by the next allocation.
        ids.FreeId(99);
        EXPECT_EQ(ids.AllocateId(), 1u);
        EXPECT_EQ(ids.AllocateId(), 2u);
        EXPECT_EQ(ids.AllocateId(), 4u);
    }

    TEST(CollisionCells, EveryCellAndFaceIsKept)
    {
        CollisionCellCache cache;
        // Cell (0, 0, 0) facing +x is a key like any other.
        const Vector3f origin(0.1f, 0.1f, 0.1f);
        const Vector3f plusX(1, 0, 0);
        ASSERT_TRUE(cache.Insert(origin, plusX, Vector4f(1, 0, 0, 2), 3.0f, 4.0f, 1.0f));
        Vector4f plane;
        float a = 0;
        float b = 0;
        // This point shares the cell of origin although it lies 3.8 higher: cells are 4 tall here,
        // so y 3.9 is still in the first one and 4.1 below is in the next.
        ASSERT_TRUE(cache.Find(Vector3f(0.9f, 3.9f, 0.5f), plusX, plane, a, b, 1.0f));
        EXPECT_EQ(plane.w, 2.0f);
        EXPECT_EQ(a, 3.0f);
        EXPECT_EQ(b, 4.0f);
        // Another face or the cell above (four times taller) is another entry.
        EXPECT_FALSE(cache.Find(origin, Vector3f(0, -1, 0), plane, a, b, 1.0f));
        EXPECT_FALSE(cache.Find(Vector3f(0.1f, 4.1f, 0.1f), plusX, plane, a, b, 1.0f));
        // The same cell and face replace the stored entry: w goes from 2 to 5.
        cache.Insert(origin, plusX, Vector4f(0, 1, 0, 5), 6.0f, 7.0f, 1.0f);
        ASSERT_TRUE(cache.Find(origin, plusX, plane, a, b, 1.0f));
        EXPECT_EQ(plane.w, 5.0f);
    }

    TEST(Folders, CreatedWithTheirParents)
    {
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/nuvra-dirs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::string root = pattern;
        EXPECT_TRUE(CreateDirectoryRecursive(root + "/a/b/c"));
        EXPECT_TRUE(DirectoryExists(root + "/a/b/c"));
        // A folder that already exists counts as success.
        EXPECT_TRUE(CreateDirectoryRecursive(root + "/a/b"));
        // A regular file on the path is the failing case: it can neither stand for the folder nor
        // serve as a parent.
        FILE* file = std::fopen((root + "/a/file").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        EXPECT_FALSE(CreateDirectoryRecursive(root + "/a/file"));
        EXPECT_FALSE(CreateDirectoryRecursive(root + "/a/file/below"));
        DeleteRecursive(root);
    }
}
