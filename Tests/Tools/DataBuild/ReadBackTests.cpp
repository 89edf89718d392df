// Files from the data build opened by the engine's serialized-file reader:
// every layout the writer makes is accepted with its table, externals and
// version, and described objects read back field for field.
#include "Tests/Tools/DataBuild/DataBuildTestClasses.h"

#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace ReadBackTests
{
// One row of the test table: the settings that go into the description's header lines, and a name
// for the row.
struct LayoutCase
{
    // Serves both as the test's suffix and as part of its file name, so it must be unique in the
    // table and hold only characters that a test name allows.
    const char* name;
    uint32_t formatVersion;
    bool longPathIDs;
    uint32_t typeTreeFlag;  // files before 7 have no version string, so only their type-tree flag lets them pass
};

class ReadBackTest : public DataBuildTestClasses::DataBuildClassTest, public ::testing::WithParamInterface<LayoutCase>
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function. This wrapper makes it
        // end here as well, before the path is set.
        ASSERT_NO_FATAL_FAILURE(DataBuildTestClasses::DataBuildClassTest::SetUp());
        // The process ID and the row's name keep tests that run at the same time from writing to
        // one file.
        m_Path = ::testing::TempDir() + "readback-" + std::to_string(getpid()) + "-" + GetParam().name;
    }
    void TearDown() override
    {
        // The result is ignored: a test that stopped before writing has no file to remove.
        std::remove(m_Path.c_str());
        DataBuildTestClasses::DataBuildClassTest::TearDown();
    }

    std::string m_Path;
};

TEST_P(ReadBackTest, TheReaderTakesTheFileAndItsObjects)
{
    const LayoutCase& layout = GetParam();
    // Object 9 is described before object 4, while the table is expected in path order, 4 then 9.
    // The links cover both kinds of reference: &9 is in this file, and &shared:2 goes through the
    // external named "shared" above.
    const std::string text = "format " + std::to_string(layout.formatVersion) +
        "\nlongpathids " + (layout.longPathIDs ? "1" : "0") +
        "\ntypetrees " + std::to_string(layout.typeTreeFlag) +
        "\nexternal shared \"sharedassets0.assets\" type 3 guid 0102030405060708090a0b0c0d0e0f10\n"
        "object 9 EditorExtension\n"
        "object 4 EditorExtension\n"
        "  m_Count = 41\n"
        "  m_Label = \"read back\"\n"
        "  m_Links = [&9, &shared:2]\n"
        "  m_Precise = -1.5\n";
    DataDescription description;
    ASSERT_TRUE(ParseDataDescription(text, "layout.txt", description));
    SerializedFileWriter writer;
    ASSERT_TRUE(ApplyDataDescription(description, writer));
    ASSERT_TRUE(writer.WriteToFile(m_Path));

    SerializedFile file;
    ResourceImage* images[SerializedFile::kResourceImageCount] = {};
    ASSERT_TRUE(file.InitializeRead(m_Path, images, SerializedFile::kFileBlockSize, 2, 0, 0));
    ASSERT_EQ(file.GetObjectTable().size(), 2u);
    EXPECT_EQ(file.GetObjectTable()[0].pathID, 4);
    EXPECT_EQ(file.GetObjectTable()[1].pathID, 9);
    EXPECT_EQ(file.GetClassID(4), ClassID::EditorExtension);
    // The description has no version or platform line, so the values expected here and in the next
    // check are the ones the writer fills in by itself.
    if (layout.formatVersion >= 7)
    {
        EXPECT_EQ(file.GetVersionString(), "4.6.1f1");
    }
    if (layout.formatVersion >= 8)
    {
        EXPECT_EQ(file.GetTargetPlatform(), 9);
    }

    ASSERT_EQ(file.GetExternalRefs().size(), 1u);
    const ExternalFileRef& external = file.GetExternalRefs()[0];
    EXPECT_EQ(external.pathName, "sharedassets0.assets");
    // The type and GUID are compared from format 5 on; for format 4 only the path name is checked.
    if (layout.formatVersion >= 5)
    {
        EXPECT_EQ(external.type, 3);
        // Each group of four GUID bytes reads as a little-endian word: 01 02 03 04 becomes
        // 0x04030201, and the last group, 0d 0e 0f 10, becomes 0x100f0e0d.
        EXPECT_EQ(external.guid[0], 0x04030201u);
        EXPECT_EQ(external.guid[3], 0x100f0e0du);
    }

    Object* slot = nullptr;
    ASSERT_TRUE(file.ReadObject(4, 2, kCreateObjectDefault, true, slot));
    // The static cast does no check of its own; it relies on the class ID of object 4 having been
    // compared above.
    auto* object = static_cast<DataBuildTestClasses::EditorExtension*>(slot);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_Count, 41);
    EXPECT_EQ(object->m_Label, "read back");
    EXPECT_EQ(object->m_Links.size(), 2u);
    // The description does not set m_Short, so -1 is what a field left out reads back as.
    EXPECT_EQ(object->m_Short, -1);
    EXPECT_DOUBLE_EQ(object->m_Precise, -1.5);
    DestroyObjectLocked(object);
}

// Covers formats 4 to 9, with long path IDs for 7 and 9. The rows below format 7 carry type-tree
// flag 1. The last argument turns a row's name into the test's suffix, such as "v9long".
INSTANTIATE_TEST_SUITE_P(Layouts, ReadBackTest,
    ::testing::Values(LayoutCase{"v9", 9, false, 0}, LayoutCase{"v9long", 9, true, 0}, LayoutCase{"v8", 8, false, 0},
        LayoutCase{"v7long", 7, true, 0}, LayoutCase{"v6", 6, false, 1}, LayoutCase{"v5", 5, false, 1},
        LayoutCase{"v4", 4, false, 1}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });
}

namespace ReadBackTests
{
// Adds nothing to the base fixture; it gives the test below the registered classes without the
// layout parameter that ReadBackTest needs.
class DestroyedEntryTest : public DataBuildTestClasses::DataBuildClassTest
{
};

TEST_F(DestroyedEntryTest, TheReaderSkipsAnEntryWrittenAsDestroyed)
{
    SerializedFileWriter writer;
    SerializedFileObject gone;
    gone.pathID = 2;
    gone.classID = gone.typeID = ClassID::EditorExtension;
    // The entry still takes path ID 2 in the writer, but the reader must neither report it as
    // available nor list it.
    gone.destroyed = true;
    ASSERT_TRUE(writer.AddObject(gone));
    // An ordinary neighbour, which shows that skipping entry 2 does not lose the one after it. Its
    // zero bytes are not read back as an object here.
    ASSERT_TRUE(writer.AddObject(5, ClassID::EditorExtension, std::vector<uint8_t>(44, 0)));
    const std::string path = ::testing::TempDir() + "destroyed-" + std::to_string(getpid());
    ASSERT_TRUE(writer.WriteToFile(path));

    SerializedFile file;
    ResourceImage* images[SerializedFile::kResourceImageCount] = {};
    ASSERT_TRUE(file.InitializeRead(path, images, SerializedFile::kFileBlockSize, 2, 0, 0));
    // Removed as soon as the reader has been set up, so a failing check below leaves no file
    // behind.
    std::remove(path.c_str());
    EXPECT_FALSE(file.IsAvailable(2));
    EXPECT_TRUE(file.IsAvailable(5));
    std::vector<int> pathIDs;
    file.GetAllPathIDs(pathIDs);
    EXPECT_EQ(pathIDs, std::vector<int>{5});
}
}
