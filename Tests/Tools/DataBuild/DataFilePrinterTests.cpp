// Printing a file as a description and building it again gives the same
// bytes; objects that do not match their class are reported.
#include "Tests/Tools/DataBuild/DataBuildTestClasses.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tools/DataBuild/DataFilePrinter.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace DataFilePrinterTests
{
// Checks that PrintDataFile and BuildDataFileFromText undo each other: a data file is stored at
// m_Path, printed as a description and built again, and the two byte vectors must be equal. The
// base fixture registers the stored classes first, so that EditorExtension and Component can be
// encoded and decoded. Objects that cannot be decoded must make the same trip as raw bytes.
class DataFilePrinterTest : public DataBuildTestClasses::DataBuildClassTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base leaves only the base's SetUp; this macro makes this one stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(DataBuildTestClasses::DataBuildClassTest::SetUp());
        m_Path = ::testing::TempDir() + "printer-" + std::to_string(getpid());
    }
    void TearDown() override
    {
        // If a test wrote no file, remove only returns an error, which is ignored.
        std::remove(m_Path.c_str());
        DataBuildTestClasses::DataBuildClassTest::TearDown();
    }

    std::string m_Path;
};

TEST_F(DataFilePrinterTest, APrintedFileBuildsTheSameBytesAgain)
{
    // The values sit where printing could lose something: the smallest int and short, 0.1, which a
    // float cannot hold exactly, and characters that need escapes.
    const char* text =
        "external shared \"shared \\\"assets\\\"\" type 3 guid 00112233445566778899aabbccddeeff\n"
        "object 1 EditorExtension\n"
        "  m_Count = -2147483648\n"
        "  m_Flag = true\n"
        "  m_Scale = 0.1\n"
        "  m_Label = \"tab\\tquote\\\" newline\\n byte\\x7f\"\n"
        "  m_Target = &shared:12\n"
        "  m_Links = [&2, null, &1:4]\n"
        "  m_Pairs = [{-1, &1}, {second = &2, first = 9}]\n"
        "  m_Short = -32768\n"
        "  m_Small = 200\n"
        "  m_Precise = 1e-300\n"
        "object 2 EditorExtension\n"
        "object 3 Component\n"
        "  m_Container = [{\"b\", &2}, {\"a\", &1}]\n"
        "  m_Names = [\"one\", \"\", \"three\"]\n";
    std::vector<uint8_t> original;
    ASSERT_TRUE(BuildDataFileFromText(text, "printed.txt", original));
    ASSERT_TRUE(WriteBytesToFile(original.data(), original.size(), m_Path));

    std::string printed;
    ASSERT_TRUE(PrintDataFile(m_Path, printed));
    // The second pair was written with second before first. The names place the values, and the
    // printer puts them back in field order.
    EXPECT_NE(printed.find("m_Pairs = [{first = -1, second = &1}, {first = 9, second = &2}]"), std::string::npos) << printed;
    std::vector<uint8_t> rebuilt;
    ASSERT_TRUE(BuildDataFileFromText(printed, "printed.txt", rebuilt)) << printed;
    EXPECT_EQ(rebuilt, original) << printed;
}

TEST_F(DataFilePrinterTest, PrintsObjectsItCannotDecodeAsRawBytes)
{
    SerializedFileWriter writer;
    ASSERT_TRUE(writer.AddObject(1, 99, {0xde, 0xad, 0xbe, 0xef, 0x01}));
    // Five bytes end too early for this class: m_Count alone takes four of them.
    ASSERT_TRUE(writer.AddObject(3, ClassID::EditorExtension, {1, 0, 0, 0, 1}));
    std::vector<uint8_t> original;
    ASSERT_TRUE(writer.WriteToMemory(original));
    ASSERT_TRUE(WriteBytesToFile(original.data(), original.size(), m_Path));

    std::string printed;
    ASSERT_TRUE(PrintDataFile(m_Path, printed));
    // The reason is printed as a comment line, which the reader skips, so the text still builds.
    // The space after four bytes is skipped as well.
    EXPECT_NE(printed.find("# class 99 is not a stored class of this engine\nobject 1 99 raw \"deadbeef 01\""),
        std::string::npos) << printed;
    EXPECT_NE(printed.find("# EditorExtension: the stored bytes end inside field"), std::string::npos) << printed;
    std::vector<uint8_t> rebuilt;
    ASSERT_TRUE(BuildDataFileFromText(printed, "printed.txt", rebuilt)) << printed;
    EXPECT_EQ(rebuilt, original);
}

TEST_F(DataFilePrinterTest, RefusesAFileTheReaderRefuses)
{
    LogCapture log;
    std::string printed;
    EXPECT_FALSE(PrintDataFile(m_Path + "-absent", printed));
    EXPECT_TRUE(log.Contains("the engine's reader refuses it"));
}
}
