// Side-file images: read whole, streamed (path only), and unreadable.
#include "Runtime/Core/Cache/ResourceImage.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Cache/CacheTestReaders.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"

#include <gtest/gtest.h>

// Builds an image from one file in whole and in streamed mode, then from a path that does not
// exist, and compares the bytes, size and completeness each leaves behind.
TEST(ResourceImageTest, ReadsWholeFilesKeepsOnlyThePathWhenStreamedAndReportsUnreadableOnes)
{
    TestTempFolder folder;
    Bytes bytes = MakeCachePattern(5000);
    std::string path = folder.Write("data.resG", bytes);

    ResourceImage whole(path, false);
    ASSERT_EQ(whole.GetSize(), bytes.size());
    EXPECT_EQ(0, std::memcmp(whole.GetData(), bytes.data(), bytes.size()));
    EXPECT_TRUE(whole.IsComplete());

    // Streamed mode loads nothing, so the size is 0 even though the file has 5000 bytes; it does
    // not tell the length of the file.
    ResourceImage streamed(path, true);
    EXPECT_EQ(streamed.GetPath(), path);
    EXPECT_EQ(streamed.GetData(), nullptr);
    EXPECT_EQ(streamed.GetSize(), 0u);

    LogCapture log;
    ResourceImage missing(folder.Path() + "/none.res", false);
    EXPECT_FALSE(missing.IsComplete());
    EXPECT_EQ(missing.GetSize(), 0u);
    EXPECT_TRUE(log.Contains("Resource image couldn't be loaded completely"));
}
