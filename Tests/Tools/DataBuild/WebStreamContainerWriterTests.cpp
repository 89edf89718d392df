// The container writer's layout, byte for byte, for a stored container.
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

TEST(WebStreamContainerWriter, StoredContainerLayout)
{
    WebStreamContainerOptions options;
    options.compressed = false;
    options.firstString = "a";
    options.secondString = "b";
    options.unnamedValue = 7;
    WebStreamContainer container;
    std::string error;
    ASSERT_TRUE(WriteWebStreamContainer({{"x", {1, 2, 3}}, {"yz", {}}}, options, container, error)) << error;
    const std::vector<uint8_t> expected = {
        'N', 'u', 'v', 'r', 'a', 'R', 'a', 'w', 0, 0, 0, 0, 3, 'a', 0, 'b', 0, 0, 0, 0, 7,
        0, 0, 0, 49,             // header size
        0, 0, 0, 1, 0, 0, 0, 1,  // levels required, level count
        0, 0, 0, 28, 0, 0, 0, 28,  // compressed and uncompressed end
        0, 0, 0, 77,             // complete file size
        0, 0, 0, 0,              // reserved
        0, 0, 0, 2,              // entry count
        'x', 0, 0, 0, 0, 25, 0, 0, 0, 3,
        'y', 'z', 0, 0, 0, 0, 28, 0, 0, 0, 0,
        1, 2, 3};
    EXPECT_EQ(expected, container.bytes);
    EXPECT_EQ(49u, container.headerSize);
    EXPECT_EQ(28u, container.uncompressedSize);
    EXPECT_EQ(0x55BC801Du, container.crc);  // CRC-32 of 01 02 03
}
