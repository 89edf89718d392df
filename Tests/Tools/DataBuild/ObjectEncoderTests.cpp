// Objects encoded from descriptions and from live objects: the stored bytes,
// the references they carry, their agreement with the engine's read
// transfer, and the errors that name file, line and field.
#include "Tests/Tools/DataBuild/DataBuildTestClasses.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Core/Transfer/BinaryReadTransfer.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace ObjectEncoderTests
{
using DataBuildTestClasses::DataBuildClassTest;

// Adds two helpers to the shared test classes: Build goes from text to stored objects, ReadBack
// from stored bytes to a live object. Used together they check the encoder against the engine's
// own reader.
class ObjectEncoderTest : public DataBuildClassTest
{
protected:
    // Parsing comes first and a failure there skips the second step, so the writer is then left
    // untouched. False means either step refused the text.
    static bool Build(const std::string& text, SerializedFileWriter& writer)
    {
        DataDescription description;
        return ParseDataDescription(text, "objects.txt", description) && ApplyDataDescription(description, writer);
    }

    // Reads bytes into a fresh test object through the engine's read
    // transfer, without reference conversion.
    static DataBuildTestClasses::EditorExtension* ReadBack(std::vector<uint8_t> bytes, size_t& consumed)
    {
        // The reader takes a list of block pointers; here the list is this one variable. Both it
        // and the by-value copy of the bytes must stay alive until EndRead.
        uint8_t* block = bytes.data();
        MemoryCacherReadBlocks reader(&block, bytes.size(), bytes.size() + 4);
        // The cast is unchecked, so the bytes have to belong to an EditorExtension. The caller
        // destroys the returned object.
        auto* object = static_cast<DataBuildTestClasses::EditorExtension*>(
            ProduceObject(ClassID::EditorExtension, 0, kMemBaseObject, kCreateObjectDefault));
        BinaryReadTransfer transfer(kNoTransferFlags);
        transfer.GetCursor().InitRead(reader, 0, bytes.size());
        object->VirtualTransferRead(transfer);
        // Callers compare this with the size of the data. Equal numbers show that the encoder and
        // the read transfer agree on the length of the whole object, padding included.
        consumed = transfer.GetCursor().EndRead();
        return object;
    }
};

// Every field set, laid out by hand from the stream rules: 4-byte scalars,
// bools and bytes padded by the class's alignment, strings as length and
// bytes, references as {file ID, path ID}, arrays as count and elements.
const uint8_t kDescribedObject[] = {
    0xFB, 0xFF, 0xFF, 0xFF,                          // m_Count -5
    0x01, 0x00, 0x00, 0x00,                          // m_Flag, padding
    0x00, 0x00, 0x00, 0x3F,                          // m_Scale 0.5 (default kept)
    0x05, 0x00, 0x00, 0x00, 'h', 'e', 'l', 'l', 'o', 0x00, 0x00, 0x00,  // m_Label, padding
    0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,  // m_Target {0, 3}
    0x02, 0x00, 0x00, 0x00,                          // m_Links: 2
    0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,  //   {1, 9}
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //   null
    0x01, 0x00, 0x00, 0x00,                          // m_Pairs: 1
    0x04, 0x00, 0x00, 0x00,                          //   first 4
    0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  //   second {0, 2}
    0x2C, 0x01,                                      // m_Short 300
    0xFF, 0x00,                                      // m_Small 255, padding
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x3F,  // m_Precise 0.25
};

// Object 3 is named before object 2 and sets no field, so it stores pure defaults. Object 2 leaves
// out m_Scale, refers to object 3 and, through the alias, to path 9 in the external, which becomes
// file ID 1. Assigning m_Pairs[0] on an empty array appends its first element.
const char* const kDescription =
    "external shared \"sharedassets0.assets\"\n"
    "object 3 EditorExtension\n"
    "object 2 EditorExtension\n"
    "  m_Count = -5\n"
    "  m_Flag = true\n"
    "  m_Label = \"hello\"\n"
    "  m_Target = &3\n"
    "  m_Links = [&shared:9, null]\n"
    "  m_Pairs[0] = {4, &2}\n"
    "  m_Short = 300\n"
    "  m_Small = 0xff\n"
    "  m_Precise = 0.25\n";

TEST_F(ObjectEncoderTest, DescribedFieldsGiveTheHandWrittenBytes)
{
    SerializedFileWriter writer;
    ASSERT_TRUE(Build(kDescription, writer));
    ASSERT_EQ(writer.GetObjects().size(), 2u);
    // Objects come out in path ID order, not in the order of the text: object 2 is at index 0
    // although object 3 was described first.
    const SerializedFileObject& object = writer.GetObjects()[0];
    EXPECT_EQ(object.pathID, 2);
    EXPECT_EQ(object.classID, ClassID::EditorExtension);
    EXPECT_EQ(object.data, std::vector<uint8_t>(std::begin(kDescribedObject), std::end(kDescribedObject)));
    ASSERT_EQ(writer.GetExternals().size(), 1u);
    EXPECT_EQ(writer.GetExternals()[0].path, "sharedassets0.assets");
}

TEST_F(ObjectEncoderTest, UndescribedObjectsKeepTheirDefaultsAndTheReadTransferAgrees)
{
    SerializedFileWriter writer;
    ASSERT_TRUE(Build(kDescription, writer));

    size_t consumed = 0;
    // Index 1 is object 3, the one without fields. The values checked below are the class defaults
    // as the encoder stored them.
    auto* defaults = ReadBack(writer.GetObjects()[1].data, consumed);
    EXPECT_EQ(consumed, writer.GetObjects()[1].data.size());
    EXPECT_EQ(defaults->m_Count, 7);
    EXPECT_EQ(defaults->m_Label, "def");
    EXPECT_EQ(defaults->m_Short, -1);
    DestroyObjectLocked(defaults);

    auto* described = ReadBack(writer.GetObjects()[0].data, consumed);
    // The hand-written array is 80 bytes long, and the read must end exactly there.
    EXPECT_EQ(consumed, sizeof(kDescribedObject));
    EXPECT_EQ(described->m_Count, -5);
    EXPECT_TRUE(described->m_Flag);
    EXPECT_FLOAT_EQ(described->m_Scale, 0.5f);
    EXPECT_EQ(described->m_Label, "hello");
    EXPECT_EQ(described->m_Links.size(), 2u);
    ASSERT_EQ(described->m_Pairs.size(), 1u);
    EXPECT_EQ(described->m_Pairs[0].first, 4);
    EXPECT_EQ(described->m_Short, 300);
    EXPECT_EQ(described->m_Small, 255);
    EXPECT_DOUBLE_EQ(described->m_Precise, 0.25);
    DestroyObjectLocked(described);
}

TEST_F(ObjectEncoderTest, NonFiniteFloatsAreWrittenOnlyWhenSpelledOut)
{
    // Files with broken numbers are written on purpose to test the loader's
    // repairs; a number that merely overflows stays an error (see above).
    for (const char* word : {"nan", "inf", "-inf"})
    {
        // A new writer for each word, since every description uses path ID 1 again.
        SerializedFileWriter writer;
        ASSERT_TRUE(Build(std::string("object 1 EditorExtension\n  m_Scale = ") + word + "\n", writer)) << word;
        size_t consumed = 0;
        auto* object = ReadBack(writer.GetObjects()[0].data, consumed);
        // Comparing with the word makes each check work both ways: "nan" has to be a NaN and not
        // infinite, the other two infinite and not a NaN.
        EXPECT_EQ(std::string(word) == "nan", std::isnan(object->m_Scale)) << word;
        EXPECT_EQ(std::string(word) != "nan", std::isinf(object->m_Scale)) << word;
        DestroyObjectLocked(object);
    }
}

TEST_F(ObjectEncoderTest, ContainersOfStringsKeepTheirPaddingPerElement)
{
    SerializedFileWriter writer;
    // The two entries show both ways to write a pair, by position and by member name. Element
    // sizes differ on purpose for the padding: "a" takes 4 + 1 + 3 = 8 bytes and "bcdef" 4 + 5 + 3
    // = 12.
    ASSERT_TRUE(Build("object 1 Component\n"
                      "  m_Container = [{\"key\", &1}, {first = \"xy\", second = null}]\n"
                      "  m_Names = [\"a\", \"bcdef\", \"\"]\n", writer));
    std::vector<uint8_t> bytes = writer.GetObjects()[0].data;
    uint8_t* block = bytes.data();
    MemoryCacherReadBlocks reader(&block, bytes.size(), bytes.size() + 4);
    // ReadBack creates an EditorExtension, so the same read is spelled out here for a Component.
    auto* object = static_cast<DataBuildTestClasses::Component*>(
        ProduceObject(ClassID::Component, 0, kMemBaseObject, kCreateObjectDefault));
    BinaryReadTransfer transfer(kNoTransferFlags);
    transfer.GetCursor().InitRead(reader, 0, bytes.size());
    object->VirtualTransferRead(transfer);
    // If padding were missing after one string, every later length would be read from the wrong
    // offset, so a matching end position covers all elements.
    EXPECT_EQ(transfer.GetCursor().EndRead(), bytes.size());
    ASSERT_EQ(object->m_Container.size(), 2u);
    EXPECT_EQ(object->m_Container.count("key"), 1u);
    EXPECT_EQ(object->m_Container.count("xy"), 1u);
    EXPECT_EQ(object->m_Names, (std::vector<std::string>{"a", "bcdef", ""}));
    // Each string element is padded to 4 inside its container, so the
    // object ends on a multiple of 4.
    EXPECT_EQ(bytes.size() % 4, 0u);
    DestroyObjectLocked(object);
}

TEST_F(ObjectEncoderTest, LiveObjectsStoreReferencesAsFileAndPathIDs)
{
    auto* first = static_cast<DataBuildTestClasses::EditorExtension*>(
        ProduceObject(ClassID::EditorExtension, 0, kMemBaseObject, kCreateObjectDefault));
    auto* second = static_cast<DataBuildTestClasses::EditorExtension*>(
        ProduceObject(ClassID::EditorExtension, 0, kMemBaseObject, kCreateObjectDefault));
    auto* stranger = static_cast<DataBuildTestClasses::EditorExtension*>(
        ProduceObject(ClassID::EditorExtension, 0, kMemBaseObject, kCreateObjectDefault));
    // Reset gives the fields their default values. The fixed offset used further down depends on
    // this, as it counts on the label being "def".
    for (auto* object : {first, second, stranger})
        object->Reset();
    first->m_Target = PPtr<Object>(second);
    // One link for each way a reference can resolve: an object that is never added to the builder,
    // the object itself, and a bare instance ID that is mapped to an external below.
    first->m_Links = {PPtr<Object>(stranger), PPtr<Object>(first), PPtr<Object>(-400)};

    ObjectFileBuilder builder;
    // File IDs of externals start at 1, because 0 stands for the file being written.
    EXPECT_EQ(builder.AddExternal("other.assets"), 1);
    EXPECT_EQ(builder.AddObject(*first, 5), 5);
    // Without a requested path ID the builder hands out the next one, 6 after 5. The following
    // call asks for 5, which is taken, for an object that already has an ID, and gets 0 as
    // refusal.
    EXPECT_EQ(builder.AddObject(*second), 6);
    EXPECT_EQ(builder.AddObject(*second, 5), 0);
    // The mapping has to be in place before WriteToMemory, which turns the instance ID into file
    // 1, path 77.
    builder.MapExternalObject(-400, 1, 77);

    std::vector<uint8_t> file;
    ASSERT_TRUE(builder.WriteToMemory(file));
    // The first object's data start at the data offset (header bytes 12-15);
    // its references follow the count, flag, scale and label "def".
    const size_t start = file[12] << 24 | file[13] << 16 | file[14] << 8 | file[15];
    // Eight words cover the target (2), the link count (1), two full links (4) and the file ID of
    // the third link.
    int32_t words[8];
    // The 20 bytes skipped are count 4, flag with padding 4, scale 4 and label 8, the last being a
    // length, three characters and one byte of padding. The header offset above is put together
    // big-endian, while the object data are little-endian and copied as they are, which matches a
    // little-endian host.
    std::memcpy(words, file.data() + start + 20, sizeof(words));
    EXPECT_EQ(words[0], 0);   // m_Target file
    EXPECT_EQ(words[1], 6);   //          path: the second object
    EXPECT_EQ(words[2], 3);   // m_Links count
    EXPECT_EQ(words[3], 0);   // not in the file: null
    EXPECT_EQ(words[4], 0);
    EXPECT_EQ(words[5], 0);   // itself
    EXPECT_EQ(words[6], 5);
    EXPECT_EQ(words[7], 1);   // mapped into the external
    DestroyObjectLocked(first);
    DestroyObjectLocked(second);
    DestroyObjectLocked(stranger);
}

// The class is known here, yet its stored bytes and its type tree disagree, so fields could not be
// placed reliably. The error names the line of the object itself, as no field is involved.
TEST_F(ObjectEncoderTest, RefusesAClassWhoseBytesDoNotFollowItsTypeTree)
{
    LogCapture log;
    SerializedFileWriter writer;
    EXPECT_FALSE(Build("object 1 Transform\n", writer));
    EXPECT_TRUE(log.Contains("objects.txt:1: the stored form of 'Transform' does not follow its type tree")) << log.Text();
}

// One case of the parameterised test: the field lines to append to an object, and a part of the
// message that must appear in the log.
struct BadField
{
    const char* fields;
    const char* message;
};

// Deriving from the fixture as well as the parameter interface lets the cases use Build; a test
// started with plain TEST_F on the base class takes no parameter.
class ObjectEncoderFieldErrorTest : public ObjectEncoderTest, public ::testing::WithParamInterface<BadField>
{
};

TEST_P(ObjectEncoderFieldErrorTest, NamesTheLineAndField)
{
    LogCapture log;
    SerializedFileWriter writer;
    const std::string text = std::string("external e \"e.assets\"\nobject 1 EditorExtension\n") + GetParam().fields;
    EXPECT_FALSE(Build(text, writer));
    EXPECT_TRUE(log.Contains(GetParam().message)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectEncoderFieldErrorTest,
    ::testing::Values(
        BadField{"  m_Missing = 1\n", "objects.txt:3: field 'm_Missing': 'EditorExtension' has no field 'm_Missing'"},
        BadField{"  m_Count = 2147483648\n", "objects.txt:3: field 'm_Count': field 'm_Count' of type 'int' cannot take '2147483648'"},
        BadField{"  m_Count = -2147483649\n", "cannot take '-2147483649'"},
        BadField{"  m_Small = 256\n", "field 'm_Small' of type 'UInt8' cannot take '256'"},
        BadField{"  m_Small = -1\n", "cannot take '-1'"},
        BadField{"  m_Short = -32769\n", "cannot take '-32769'"},
        BadField{"  m_Flag = 2\n", "field 'm_Flag' of type 'bool' cannot take '2'"},
        BadField{"  m_Scale = 1e39\n", "cannot take '1e39' (out of range)"},
        BadField{"  m_Scale = fast\n", "cannot take 'fast'"},
        BadField{"  m_Count = \"seven\"\n", "field 'm_Count' of type 'int' cannot take a string"},
        BadField{"  m_Count = &1\n", "field 'm_Count' of type 'int' is not a reference"},
        BadField{"  m_Target = 5\n", "field 'm_Target' of type 'PPtr<Object>' cannot take a number"},
        BadField{"  m_Links[1] = &1\n", "index 1 is beyond the 0 elements of 'm_Links'"},
        BadField{"  m_Count[0] = 1\n", "'m_Count' is not an array"},
        BadField{"  m_Pairs = [{1, &1, 3}]\n", "field 'data' of type 'pair' has only 2 members"},
        BadField{"  m_Pairs = [{third = 1}]\n", "field 'data' of type 'pair' has no member 'third'"},
        BadField{"  m_Links = \"ab\"\n", "field 'm_Links' of type 'vector' cannot take a string"},
        BadField{"  m_Target = &9\n", "objects.txt:2: object 1 (EditorExtension): reference to path ID 9, which no object of this file has"},
        BadField{"  m_Target = &2:1\n", "reference to file ID 2, but the file has 1 externals"}));

TEST_F(ObjectEncoderTest, RawObjectsKeepTheirBytesAndAnyClassID)
{
    SerializedFileWriter writer;
    // Raw objects bypass the fields: the hex digits are taken in pairs as bytes, and the class may
    // be a number or a registered name.
    ASSERT_TRUE(Build("object 4 114 raw \"01020304\"\nobject 5 EditorExtension raw \"\"\n", writer));
    ASSERT_EQ(writer.GetObjects().size(), 2u);
    EXPECT_EQ(writer.GetObjects()[0].classID, 114);
    EXPECT_EQ(writer.GetObjects()[0].data, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(writer.GetObjects()[1].classID, ClassID::EditorExtension);

    LogCapture log;
    // The limit is that of a signed 16-bit number, 32767; 40000 would fit only an unsigned one. A
    // raw object may carry any number in range, but a class given by name still has to be known.
    EXPECT_FALSE(Build("object 4 40000 raw \"\"\n", writer));
    EXPECT_TRUE(log.Contains("objects.txt:1: class ID '40000' does not fit 16 bits"));
    EXPECT_FALSE(Build("object 4 Nothing raw \"\"\n", writer));
    EXPECT_TRUE(log.Contains("unknown class 'Nothing'"));
}

TEST_F(ObjectEncoderTest, EveryTruncatedOrDamagedDescriptionIsBuiltOrRefusedCleanly)
{
    LogCapture log;
    const std::string text = kDescription;
    int built = 0;
    // Both ends are included, from the empty text to the complete description.
    for (size_t length = 0; length <= text.size(); ++length)
    {
        // With a fresh writer per attempt, objects left from one prefix cannot clash with the path
        // IDs of the next.
        SerializedFileWriter writer;
        built += Build(text.substr(0, length), writer) ? 1 : 0;
    }
    // Prefixes that end at a line break are whole descriptions.
    EXPECT_GE(built, 2);
    // An array of characters and not a string, so the leading zero byte takes part in the loop
    // like the other eight.
    const char damage[] = {'\0', '"', '[', '}', '&', '=', '\n', '-', 'x'};
    // Every third position is overwritten with each damage character in turn, always starting from
    // an intact copy, so there is exactly one altered byte per attempt.
    for (size_t at = 0; at < text.size(); at += 3)
    {
        for (char c : damage)
        {
            std::string damaged = text;
            damaged[at] = c;
            SerializedFileWriter writer;
            // The result is ignored on purpose, since some replacements still give a valid
            // description. The test asks only that the call returns without crashing.
            Build(damaged, writer);
        }
    }
}

TEST_F(ObjectEncoderTest, RefusesClassesThatCannotBeStored)
{
    LogCapture log;
    SerializedFileWriter writer;
    // Three separate refusals: a name that is not registered, a registered but abstract class, and
    // an unregistered number. Without raw data a number has to belong to a known class, because
    // the stored form is made from that class.
    EXPECT_FALSE(Build("object 1 NoSuchClass\n", writer));
    EXPECT_TRUE(log.Contains("objects.txt:1: unknown class 'NoSuchClass'"));
    EXPECT_FALSE(Build("object 1 Object\n", writer));
    EXPECT_TRUE(log.Contains("class 'Object' is abstract and cannot be stored"));
    EXPECT_FALSE(Build("object 1 99999\n", writer));
    EXPECT_TRUE(log.Contains("unknown class '99999'"));
}
}
