// The text description reader: statements, values, and errors that name the
// file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tools/DataBuild/DataDescription.h"

#include <string>

namespace DataDescriptionTests
{
// Feeds descriptions as text to ParseDataDescription and checks the DataDescription it fills, or
// the message it logs when it returns false. The good inputs cover layout statements, externals,
// objects, raw bytes and file values, and their parsed parts are compared one by one. The bad
// inputs form a table of text and expected message that runs through one parameterized test, with
// the LogCapture made before the parse so that it catches the message. No object class is
// registered here: class names are kept as text.
TEST(DataDescriptionTest, ReadsLayoutExternalsObjectsAndValues)
{
    const char* text =
        "# settings first\n"
        "format 8\n"
        "version \"4.6.1f1\\n1\"\n"
        "platform 13\n"
        "endian big\n"
        "longpathids 1\n"
        "external shared \"sharedassets0.assets\" type 2 guid 000102030405060708090a0b0c0d0e0F\n"
        "object 10 Transform   # a comment\n"
        "  m_LocalPosition = {x = 1.5, -2, z = 3e2}\n"
        "  m_Children[1].m_FileID = 0x10\n"
        "  \"Fixed Timestep\" = [&4, &shared:7, &2:0, null,\n"
        "      true, \"a\\\"b\\x41\"]\n"
        "object 3 114\n";
    DataDescription description;
    ASSERT_TRUE(ParseDataDescription(text, "t.txt", description));

    const SerializedFileLayout& layout = description.layout;
    EXPECT_EQ(layout.formatVersion, 8u);
    EXPECT_EQ(layout.versionString, "4.6.1f1\n1");
    EXPECT_EQ(layout.targetPlatform, 13u);
    EXPECT_TRUE(layout.bigEndian);
    EXPECT_TRUE(layout.longPathIDs);

    ASSERT_EQ(description.externals.size(), 1u);
    EXPECT_EQ(description.externals[0].name, "shared");
    EXPECT_EQ(description.externals[0].reference.path, "sharedassets0.assets");
    EXPECT_EQ(description.externals[0].reference.type, 2);
    // Two digits make one byte, in the order written, so the eleventh pair, 0a, is byte 10. The
    // last pair is written 0F, which shows that upper case is taken too.
    EXPECT_EQ(description.externals[0].reference.guid[10], 0x0a);
    EXPECT_EQ(description.externals[0].reference.guid[15], 0x0f);

    ASSERT_EQ(description.objects.size(), 2u);
    const DescriptionObject& transform = description.objects[0];
    EXPECT_EQ(transform.pathID, 10);
    EXPECT_EQ(transform.className, "Transform");
    // A class may also be given by its number, which stays text at this stage.
    EXPECT_EQ(description.objects[1].className, "114");
    ASSERT_EQ(transform.fields.size(), 3u);

    const DescriptionAssignment& position = transform.fields[0];
    EXPECT_EQ(position.line, 9);
    ASSERT_EQ(position.value.kind, DescriptionValue::kStruct);
    ASSERT_EQ(position.value.items.size(), 3u);
    EXPECT_EQ(position.value.names[0], "x");
    // The -2 has no name before it but still gets a slot in names, so that names[i] goes with
    // items[i].
    EXPECT_EQ(position.value.names[1], "");
    // Numbers are kept as written: -2, 3e2 and 0x10 come out as text, not converted.
    EXPECT_EQ(position.value.items[1].text, "-2");
    EXPECT_EQ(position.value.items[2].text, "3e2");

    const DescriptionAssignment& indexed = transform.fields[1];
    // m_Children[1].m_FileID splits into three steps: a name, an index and a name.
    ASSERT_EQ(indexed.path.size(), 3u);
    EXPECT_EQ(indexed.path[0].name, "m_Children");
    EXPECT_EQ(indexed.path[1].index, 1);
    EXPECT_EQ(indexed.path[2].name, "m_FileID");
    EXPECT_EQ(indexed.pathText, "m_Children[1].m_FileID");
    EXPECT_EQ(indexed.value.text, "0x10");

    const DescriptionAssignment& list = transform.fields[2];
    EXPECT_EQ(list.path[0].name, "Fixed Timestep");
    ASSERT_EQ(list.value.items.size(), 6u);
    EXPECT_EQ(list.value.items[0].kind, DescriptionValue::kReference);
    EXPECT_EQ(list.value.items[0].fileID, 0);
    EXPECT_EQ(list.value.items[0].pathID, 4);
    // An external's name turns into its place in the list, counted from 1. shared is the first, so
    // &shared:7 gives file 1, while a plain &4 stays in file 0.
    EXPECT_EQ(list.value.items[1].fileID, 1);
    EXPECT_EQ(list.value.items[1].pathID, 7);
    // A file number may also be written directly. The reader does not hold it against the
    // externals: one is declared, yet &2:0 parses.
    EXPECT_EQ(list.value.items[2].fileID, 2);
    EXPECT_EQ(list.value.items[3].kind, DescriptionValue::kNull);
    EXPECT_EQ(list.value.items[4].kind, DescriptionValue::kBool);
    EXPECT_TRUE(list.value.items[4].boolean);
    // Escapes are resolved by now: the escaped quote is a plain quote and \x41 is A.
    EXPECT_EQ(list.value.items[5].text, "a\"bA");
    EXPECT_EQ(list.value.items[5].line, 12);
}

// Spaces may stand between bytes but not inside one: "2a00 00ff  01" gives five bytes, while the
// error table below has "2 a" refused.
TEST(DataDescriptionTest, RawObjectsTakeTheirBytesAsWritten)
{
    DataDescription description;
    ASSERT_TRUE(ParseDataDescription("object 7 114 raw \"2a00 00ff  01\"\nobject 8 1 raw \"\"\n", "t.txt", description));
    ASSERT_EQ(description.objects.size(), 2u);
    EXPECT_TRUE(description.objects[0].raw);
    EXPECT_EQ(description.objects[0].rawBytes, (std::vector<uint8_t>{0x2a, 0x00, 0x00, 0xff, 0x01}));
    EXPECT_TRUE(description.objects[1].raw);
    EXPECT_TRUE(description.objects[1].rawBytes.empty());
}

// A leading zero does not switch to octal, in which 010 would be 8.
TEST(DataDescriptionTest, LeadingZerosAreDecimal)
{
    DataDescription description;
    ASSERT_TRUE(ParseDataDescription("object 010 GameObject\n", "t.txt", description));
    EXPECT_EQ(description.objects[0].pathID, 10);
}

// One row of the error table: a description the reader must refuse, and what its log must then
// hold.
struct BadDescription
{
    const char* text;
    // Looked for as a part of the log, so a row may leave out the file and line; such a row checks
    // the wording alone.
    const char* message;
};

// Each row becomes a test of its own, so one failing row does not hide the others.
class DataDescriptionErrorTest : public ::testing::TestWithParam<BadDescription>
{
};

TEST_P(DataDescriptionErrorTest, NamesTheFileAndLine)
{
    LogCapture log;
    DataDescription description;
    // The reader must both return false and say why. On a mismatch the whole log is printed, to
    // show which message came instead.
    EXPECT_FALSE(ParseDataDescription(GetParam().text, "bad.txt", description));
    EXPECT_TRUE(log.Contains(GetParam().message)) << log.Text();
}

// Path IDs are bounded on both sides: 0 is refused, and so is 2147483648, one more than a signed
// 32-bit integer holds. The file rows try a climb with "..", an absolute path, and a climb behind
// a folder name: a/../../b goes down one step and up two, so it ends above the description's
// folder.
INSTANTIATE_TEST_SUITE_P(Cases, DataDescriptionErrorTest,
    ::testing::Values(
        BadDescription{"  m_Name = 1\n", "bad.txt:1: a field line before the first object"},
        BadDescription{"object 0 GameObject\n", "bad.txt:1: '0' is not a valid path ID (1 or more)"},
        BadDescription{"object 2147483648 GameObject\n", "is not a valid path ID"},
        BadDescription{"object 1 A\nobject 1 B\n", "bad.txt:2: path ID 1 is used twice (first on line 1)"},
        BadDescription{"object 1 A\nformat 9\n", "bad.txt:2: 'format' must come before the first object"},
        BadDescription{"frobnicate 3\n", "bad.txt:1: unknown statement 'frobnicate'"},
        BadDescription{"object 1 A\n  m_Name = \"open\n", "bad.txt:2: string without its closing quote"},
        BadDescription{"object 1 A\n  m_Name = \"\\q\"\n", "unknown escape '\\q'"},
        BadDescription{"object 1 A\n  m_X = [1, 2\n", "a list or brace group is not closed"},
        BadDescription{"object 1 A\n  m_X = 1]\n", "bad.txt:2: unbalanced ']'"},
        BadDescription{"object 1 A\n  m_X = [1 2]\n", "expected ',' or ']', found '2'"},
        BadDescription{"object 1 A\n  m_X 1\n", "bad.txt:2: expected '=' after field 'm_X'"},
        BadDescription{"object 1 A\n  m_X = &nowhere:3\n", "no external is named 'nowhere'"},
        BadDescription{"object 1 A\n  m_X = 1 2\n", "unexpected '2' at the end of the line"},
        BadDescription{"object 1 A\n  m_X = $\n", "unexpected character '$'"},
        BadDescription{"external e \"p\" guid 0011\n", "a GUID is 32 hexadecimal digits"},
        BadDescription{"external e \"p\"\nexternal e \"q\"\n", "bad.txt:2: external 'e' is declared twice"},
        BadDescription{"endian middle\n", "expected 'little' or 'big'"},
        BadDescription{"object 1 114 raw \"2a0\"\n", "bad.txt:1: raw bytes are pairs of hexadecimal digits"},
        BadDescription{"object 1 114 raw \"2 a\"\n", "raw bytes are pairs of hexadecimal digits"},
        BadDescription{"object 1 114 raw \"zz\"\n", "'z' is not a hexadecimal digit"},
        BadDescription{"object 1 114 raw 2a\n", "expected the raw bytes as hexadecimal digits in quotes"},
        BadDescription{"object 1 114 raw \"\"\n  m_Name = 1\n", "bad.txt:2: a raw object has no fields"},
        BadDescription{"object 1 A\n  m_Script = file \"../secret.txt\"\n", "is not a name inside the description's folder"},
        BadDescription{"object 1 A\n  m_Script = file \"/etc/hostname\"\n", "is not a name inside the description's folder"},
        BadDescription{"object 1 A\n  m_Script = file \"a/../../b\"\n", "is not a name inside the description's folder"},
        BadDescription{"object 1 A\n  m_Script = file \"no-such-file.shader\"\n", "bad.txt:2: cannot read file"}));

// The file's path is taken from the folder in the description's name. d.txt itself is not written,
// since its text is passed in.
TEST(DataDescriptionTest, AFileValueTakesTheBytesOfAFileBesideTheDescription)
{
    // The process ID keeps test processes that run at the same time out of each other's folder.
    const std::string folder = ::testing::TempDir() + "description-" + std::to_string(getpid());
    std::filesystem::create_directories(folder + "/shaders");
    const std::string text("Shader \"S\" {\n\t\"quoted\" \\ }\n\x01", 25);
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the parser reads them.
    std::ofstream(folder + "/shaders/S.shader", std::ios::binary) << text;
    DataDescription description;
    ASSERT_TRUE(ParseDataDescription("object 1 Shader\n  m_Script = file \"shaders/S.shader\"\n", folder + "/d.txt",
        description));
    const DescriptionValue& value = description.objects[0].fields[0].value;
    EXPECT_EQ(value.kind, DescriptionValue::kString);
    // Unlike a quoted value, the content gets no escape handling: its quotes and backslash come
    // back unchanged.
    EXPECT_EQ(value.text, text);
    std::filesystem::remove_all(folder);
}

TEST(DataDescriptionTest, RefusesValuesNestedBeyondTheBound)
{
    LogCapture log;
    DataDescription description;
    // There are as many closing brackets as opening ones, so the depth is what gets refused and
    // not an unclosed list.
    const std::string text = "object 1 A\n  m_X = " + std::string(100, '[') + std::string(100, ']') + "\n";
    EXPECT_FALSE(ParseDataDescription(text, "deep.txt", description));
    EXPECT_TRUE(log.Contains("deep.txt:2: values are nested too deeply"));
}
}
