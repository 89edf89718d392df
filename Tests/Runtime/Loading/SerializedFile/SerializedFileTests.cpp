// Opening serialized files: header and layout checks, metadata parsing per
// version, counts and ranges checked against the bytes present, the version
// string rule, and the object table operations. Two hand-written golden files
// pin the byte layout independently of the test file builder.
#include "Runtime/Core/Cache/CacheReaderBase.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/SerializedFile/SerializedFileTestSupport.h"

namespace SerializedFileOpenTests
{
using namespace SerializedFileTestClasses;

// A valid version 9 file with one 8-byte object: header words patched by the cases.
Bytes ValidV9()
{
    // One count and one value make exactly the 8 bytes that the record declares.
    return BuildTestSerializedFile(SerializedFileTest::OneObject(kStoredClassID, 8), NumbersBytes({5}));
}

// Version 8 keeps its metadata at the end of the file, behind the data, and starts it with the
// byte-order marker. Version 9 has the marker in the header instead, so some header cases need
// both forms.
Bytes ValidV8()
{
    TestMetadata m = SerializedFileTest::OneObject(kStoredClassID, 8);
    m.version = 8;
    return BuildTestSerializedFile(m, NumbersBytes({5}));
}

// Overwrites four bytes with the value in big-endian order, as header words are stored: 10 becomes
// 00 00 00 0A. The bytes are taken by value, so the caller's image is unchanged. Offset 0 is the
// metadata size, 4 the file size, 8 the version and, in version 9, 12 the data offset.
Bytes Patched(Bytes bytes, size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    return bytes;
}

// The inverse of Patched. The casts come before the shifts because a byte of 0x80 or more,
// promoted to int and shifted by 24, would not fit in an int.
std::uint32_t HeaderWord(const Bytes& bytes, size_t offset)
{
    return (std::uint32_t(bytes[offset]) << 24) | (std::uint32_t(bytes[offset + 1]) << 16) |
        (std::uint32_t(bytes[offset + 2]) << 8) | bytes[offset + 3];
}

// The record's size is taken from the data before edit runs, so an edit can still make the two
// disagree. edit is a plain function pointer, so the lambdas passed to it cannot capture.
Bytes WithMetadata(void (*edit)(TestMetadata&), const Bytes& data = NumbersBytes({5}))
{
    TestMetadata m = SerializedFileTest::OneObject(kStoredClassID, static_cast<std::uint32_t>(data.size()));
    edit(m);
    return BuildTestSerializedFile(m, data);
}

struct OpenCase
{
    const char* name;
    // A function instead of finished bytes, so the image is built only when the test runs.
    Bytes (*make)();
    bool opens;
    // Texts the log must hold (in this order); "" for none.
    const char* firstMessage;
    const char* secondMessage;
};
inline void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }


class SerializedFileOpenTest : public SerializedFileTest, public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(SerializedFileOpenTest, OpensOrRefusesWithTheRightMessage)
{
    const OpenCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(Open(c.make()), c.opens);
    std::string text = log.Text();
    // An empty text is found at position 0, so cases without messages pass both searches. The
    // second search starts at the first match, which enforces the order of the two texts.
    size_t first = text.find(c.firstMessage);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(c.secondMessage, first), std::string::npos) << text;
    // A case that opens and names no message must not log anything at all.
    if (c.opens && std::string(c.firstMessage).empty())
    {
        EXPECT_EQ(text, "");
    }
    // A refused file must not keep a partly filled table, even when the fault comes after records
    // that could be read.
    if (!c.opens)
    {
        EXPECT_TRUE(m_File->GetObjectTable().empty());
        EXPECT_TRUE(m_File->GetExternalRefs().empty());
    }
}

// The closing words shared by the messages about bad metadata. Cases with a more specific text
// expect it first and this one after it.
const char* const kCorrupted = "because it is corrupted.";

// Patched cases damage one header word of a file that would otherwise open. A version 9 metadata
// size equal to the file size is already too large, because the 20-byte header also needs room;
// the version 8 case uses the file size plus 1. In ObjectSizeWrapsTheStart, a data start D plus
// 0xFFFFFFF8 would be D - 8 in 32 bits and look as if it were in range, so the check must not
// wrap.
INSTANTIATE_TEST_SUITE_P(Headers, SerializedFileOpenTest, ::testing::Values(
    OpenCase{"Valid", ValidV9, true, "", ""},
    OpenCase{"NineteenBytes", [] { return Bytes(19, 0); }, false, "fewer than a 20-byte serialized file header", ""},
    OpenCase{"Version1", [] { return Patched(ValidV9(), 8, 1); }, false, "format version 1 is not supported", ""},
    OpenCase{"Version10", [] { return Patched(ValidV9(), 8, 10); }, false, "format version 10 is not supported", ""},
    OpenCase{"MetadataSizeAllOnes", [] { return Patched(ValidV9(), 0, 0xFFFFFFFF); }, false, "metadata size is invalid", ""},
    OpenCase{"Version8MetadataSizeZero", [] { return Patched(ValidV8(), 0, 0); }, false, "metadata size of 0 bytes is invalid", ""},
    OpenCase{"Version8MetadataBeyondFileSize", [] { Bytes b = ValidV8(); return Patched(b, 0, HeaderWord(b, 4) + 1); },
        false, "is invalid for its size", ""},
    OpenCase{"Version9MetadataBeyondFileSize", [] { Bytes b = ValidV9(); return Patched(b, 0, HeaderWord(b, 4)); },
        false, "does not fit in its size", ""},
    OpenCase{"Version9DataOffsetBeyondFileSize", [] { Bytes b = ValidV9(); return Patched(b, 12, HeaderWord(b, 4) + 1); },
        false, "lies beyond its size", ""},
    OpenCase{"FileSizeBeyondTheBytesPresent", [] { Bytes b = ValidV9(); b.pop_back(); return b; },
        false, "but only", ""},
    OpenCase{"EndiannessTwo", [] { Bytes b = ValidV9(); b[16] = 2; return b; }, false, "byte-order marker 2 is neither 0 nor 1", ""},
    OpenCase{"Version8EndiannessTwo", [] { Bytes b = ValidV8(); b[HeaderWord(b, 4) - HeaderWord(b, 0)] = 2; return b; },
        false, "byte-order marker 2", ""},
    OpenCase{"BigEndian", [] { return WithMetadata([](TestMetadata& m) { m.bigEndian = true; }); },
        false, "stored big-endian", ""},
    OpenCase{"TargetPlatform13", [] { return WithMetadata([](TestMetadata& m) { m.targetPlatform = 13; }); }, false,
        "The file can not be loaded because it was created for another build target that is not compatible with this platform.\n"
        "Please make sure to build asset bundles using the build target platform that it is used by.\nFile's Build target is: 13\n",
        kCorrupted},
    OpenCase{"ObjectEndsAtTheDataLimit", [] { return WithMetadata([](TestMetadata&) {}, Bytes(8, 0)); }, true, "", ""},
    OpenCase{"ObjectOneBytePastTheDataLimit", [] { return WithMetadata([](TestMetadata& m) { m.objects[0].byteSize = 9; }); },
        false, "The object with path ID 1 lies outside the file's data", kCorrupted},
    OpenCase{"ObjectStartBeyondInt32", [] { return WithMetadata([](TestMetadata& m) { m.objects[0].byteStart = 0x80000000u; }); },
        false, "lies outside the file's data", kCorrupted},
    OpenCase{"ObjectSizeWrapsTheStart", [] { return WithMetadata([](TestMetadata& m) { m.objects[0].byteSize = 0xFFFFFFF8u; }); },
        false, "lies outside the file's data", kCorrupted},
    OpenCase{"ObjectCountBeyondTheMetadata", [] {
        // Only the declared count changes; the one record stays. The count must be compared with
        // the bytes left before it is used to reserve or read anything.
        return WithMetadata([](TestMetadata& m) { m.overrideObjectCount = true; m.objectCount = 0x7FFFFFFF; }); }, false, kCorrupted, ""},
    OpenCase{"ExternalCountBeyondTheMetadata", [] {
        return WithMetadata([](TestMetadata& m) { m.overrideExternalCount = true; m.externalCount = 0x10000000; }); }, false, kCorrupted, ""},
    OpenCase{"NegativeCountsMeanNone", [] {
        // The record is removed as well. With the count read as zero, the bytes after it are taken
        // as the external count, and a remaining record would be misread there.
        return WithMetadata([](TestMetadata& m) { m.objects.clear(); m.overrideObjectCount = true; m.objectCount = -5;
            m.overrideExternalCount = true; m.externalCount = -1; }); }, true, "", ""},
    OpenCase{"PathIDsOutOfOrder", [] {
        // Both records lie within the data (start 0, size 8), so the order 4, 2 is the only thing
        // wrong.
        return WithMetadata([](TestMetadata& m) { m.objects[0].pathID = 4; m.objects.push_back(TestObjectRecord{2, 0, 8, 49, 49, 0}); }); },
        false, "path IDs must ascend", kCorrupted},
    OpenCase{"MetadataCutInsideARecord", [] {
        // The counts fit, but the declared metadata ends 8 bytes into the
        // second external record's GUID.
        TestMetadata m = SerializedFileTest::OneObject(kStoredClassID, 8);
        // The long path is there to let the count check pass. After the cut, 62 bytes follow the
        // external count, while two records with empty strings need 2 * (1 + 16 + 4 + 1) = 44, so
        // the failure has to come from reading the second record.
        m.externals.push_back(TestExternalRecord{"", {1, 2, 3, 4}, 0, "a-long-path-to-another-file-000"});
        m.externals.push_back(TestExternalRecord{"", {1, 2, 3, 4}, 0, "x"});
        Bytes full = BuildTestMetadata(m);
        // Dropped from the end are 8 bytes of GUID, 4 of type, 2 for "x" with its terminator and 1
        // for the final string, 15 in all.
        size_t keep = full.size() - 15;
        ByteBuilder b;
        // The header agrees with the shortened metadata: data begin at 20 + keep and the file ends
        // 8 bytes later. No header check can therefore refuse the file first.
        b.U32BE(static_cast<std::uint32_t>(keep)).U32BE(static_cast<std::uint32_t>(20 + keep + 8)).U32BE(9)
            .U32BE(static_cast<std::uint32_t>(20 + keep)).Fill(4);
        b.Raw(Bytes(full.begin(), full.begin() + keep)).Raw(NumbersBytes({5}));
        return b.Get(); }, false, kCorrupted, ""}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

struct VersionStringCase
{
    const char* name;
    const char* versionString;
    bool hasObjects;
    // Nonzero declares type trees, which the reader reports and ignores.
    std::uint32_t typeTreeFlag;
    std::uint32_t options;
    bool opens;
};
inline void PrintTo(const VersionStringCase& c, std::ostream* out) { *out << c.name; }


class SerializedFileVersionStringTest : public SerializedFileTest, public ::testing::WithParamInterface<VersionStringCase>
{
};

// The version string is compared only if the file has objects, declares no type trees and is not a
// built-in resource file. A mismatch in the other cases must pass without the version message.
TEST_P(SerializedFileVersionStringTest, AcceptsOnlyTheExpectedVersionWhenItMatters)
{
    const VersionStringCase& c = GetParam();
    TestMetadata m = OneObject(kStoredClassID, 8);
    m.versionString = c.versionString;
    m.typeTreeFlag = c.typeTreeFlag;
    if (!c.hasObjects)
        m.objects.clear();
    LogCapture log;
    EXPECT_EQ(Open(BuildTestSerializedFile(m, NumbersBytes({5})), c.options), c.opens);
    std::string expected = std::string("Invalid serialized file version. File: \"") + m_Path +
        "\". Expected version: 4.6.1f1. Actual version: " + c.versionString + ".";
    // Compares two conditions, so the message has to appear when the file is refused and must be
    // missing when it opens.
    EXPECT_EQ(log.Contains(expected), !c.opens) << log.Text();
    EXPECT_EQ(log.Contains("Serialized file contains typetrees but the target can't use them. Will ignore typetrees."),
        c.typeTreeFlag != 0);
    if (c.opens)
    {
        // The string is kept as stored, including a newline and what follows it.
        EXPECT_EQ(m_File->GetVersionString(), c.versionString);
    }
}

// What counts is the text after the first newline. "4.5.0f6\n1" leaves "1" and is accepted
// although 4.5.0f6 is not the expected version. "4.6.1f1\n\n1" leaves "\n1" and "4.6.1f1\n2"
// leaves "2"; neither is "1", and both are refused even though they begin with the expected
// version.
INSTANTIATE_TEST_SUITE_P(Versions, SerializedFileVersionStringTest, ::testing::Values(
    VersionStringCase{"Expected", "4.6.1f1", true, 0, 0, true},
    VersionStringCase{"TextAfterNewlineIsOne", "4.5.0f6\n1", true, 0, 0, true},
    VersionStringCase{"SecondNewlineBeforeTheOne", "4.6.1f1\n\n1", true, 0, 0, false},
    VersionStringCase{"TextAfterNewlineIsTwo", "4.6.1f1\n2", true, 0, 0, false},
    VersionStringCase{"Other", "4.6.2f1", true, 0, 0, false},
    VersionStringCase{"OtherWithoutObjects", "4.6.2f1", false, 0, 0, true},
    VersionStringCase{"OtherInABuiltinResourceFile", "4.6.2f1", true, 0, SerializedFile::kOptionBuiltinResourcesFile, true},
    VersionStringCase{"OtherWithTypeTrees", "4.6.2f1", true, 1, 0, true}),
    [](const ::testing::TestParamInfo<VersionStringCase>& info) { return std::string(info.param.name); });

// Version 9, hand-written from the format's tables: two objects (the second
// destroyed and of class 1012), one external reference, data at 144.
const Bytes kGoldenV9 = {
    0x00, 0x00, 0x00, 0x6F, // metadata size 111
    0x00, 0x00, 0x00, 0x9C, // file size 156
    0x00, 0x00, 0x00, 0x09, // version 9
    0x00, 0x00, 0x00, 0x90, // data offset 144
    0x00, 0x00, 0x00, 0x00, // little-endian, reserved
    '4', '.', '6', '.', '1', 'f', '1', 0x00,
    0x09, 0x00, 0x00, 0x00, // target platform 9
    0x00, 0x00, 0x00, 0x00, // no type trees
    0x00, 0x00, 0x00, 0x00, // short path IDs
    0x02, 0x00, 0x00, 0x00, // two objects
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x31, 0x00, 0x00, 0x00, 0x31, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0xF4, 0x03, 0x00, 0x00, 0xF4, 0x03, 0x01, 0x00,
    0x01, 0x00, 0x00, 0x00, // one external
    0x00,                   // leading string
    0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, // GUID
    0x03, 0x00, 0x00, 0x00, // type 3
    's', 'h', 'a', 'r', 'e', 'd', 'a', 's', 's', 'e', 't', 's', '0', '.', 'a', 's', 's', 'e', 't', 's', 0x00,
    0x00,                   // final string
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // padding to 144
    0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, // object 1: one value, 7
    0x00, 0x00, 0x00, 0x00,                         // object 3
};

// Version 5: the data after the header, then the endianness byte and the
// metadata at the end; externals have GUID and type but no leading string.
const Bytes kGoldenV5 = {
    0x00, 0x00, 0x00, 0x38, // metadata size 56 (with the endianness byte)
    0x00, 0x00, 0x00, 0x50, // file size 80
    0x00, 0x00, 0x00, 0x05, // version 5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, // object 2 at 20: no values
    0x00,                   // little-endian
    0x00, 0x00, 0x00, 0x00, // no type trees
    0x01, 0x00, 0x00, 0x00, // one object
    0x02, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x31, 0x00, 0x00, 0x00, 0x31, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, // one external
    0xAA, 0x00, 0x00, 0x00, 0xBB, 0x00, 0x00, 0x00, 0xCC, 0x00, 0x00, 0x00, 0xDD, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, // type 2
    'a', 0x00,
    0x00,                   // final string
};

TEST_F(SerializedFileTest, ReadsTheGoldenVersion9File)
{
    // Guards the hand-written table against a lost or extra byte: 20 of header, 111 of metadata
    // and 13 of padding reach 144, and 12 bytes of data make 156.
    ASSERT_EQ(kGoldenV9.size(), 156u);
    LogCapture log;
    ASSERT_TRUE(Open(kGoldenV9));
    EXPECT_EQ(log.Text(), "");
    const SerializedFile::ObjectTable& table = m_File->GetObjectTable();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].pathID, 1);
    // The table holds positions in the file, not in the data section. The stored starts 0 and 8
    // become 144 and 152 once the data offset is added.
    EXPECT_EQ(table[0].byteStart, 144);
    EXPECT_EQ(table[0].byteSize, 8);
    EXPECT_EQ(table[0].classID, kStoredClassID);
    EXPECT_EQ(table[0].isDestroyed, 0);
    EXPECT_EQ(table[1].pathID, 3);
    EXPECT_EQ(table[1].byteStart, 152);
    // The bytes store 0x03F4, which is 1012, in both fields. The reader is expected to turn that
    // class into 1011 in each of them.
    EXPECT_EQ(table[1].classID, 1011);
    EXPECT_EQ(table[1].typeID, 1011);
    EXPECT_EQ(table[1].isDestroyed, 1);
    ASSERT_EQ(m_File->GetExternalRefs().size(), 1u);
    const ExternalFileRef& external = m_File->GetExternalRefs()[0];
    EXPECT_EQ(external.pathName, "sharedassets0.assets");
    EXPECT_EQ(external.type, 3);
    // The GUID is read as four little-endian 32-bit words, so the bytes 01 00 00 00 give 1.
    EXPECT_EQ(std::vector<std::uint32_t>(external.guid, external.guid + 4), (std::vector<std::uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(m_File->GetTargetPlatform(), 9);
    // No options were passed to Open, yet this one is expected to be there.
    EXPECT_EQ(m_File->GetOptions(), SerializedFile::kOptionAlwaysSet);
    EXPECT_FALSE(m_File->IsByteSwapped());

    Object* object = nullptr;
    // Reading the object confirms that the computed position leads to its bytes and not only that
    // the table looks right.
    EXPECT_TRUE(m_File->ReadObject(1, 2, kCreateObjectDefault, true, object));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<StoredNumbers*>(object)->m_Values, std::vector<int>{7});
}

TEST_F(SerializedFileTest, ReadsTheGoldenVersion5FileAndTheBuilderAgrees)
{
    ASSERT_EQ(kGoldenV5.size(), 80u);
    // These metadata have no version string although the file has an object. The built-in option
    // exempts a file from the version comparison, as OtherInABuiltinResourceFile shows.
    ASSERT_TRUE(Open(kGoldenV5, SerializedFile::kOptionBuiltinResourcesFile));
    ASSERT_EQ(m_File->GetObjectTable().size(), 1u);
    // Version 5 has no data offset to add: the record stores 0x14, and that is already the
    // position in the file.
    EXPECT_EQ(m_File->GetObjectTable()[0].byteStart, 20);
    // The value reported when the metadata carry no target platform; version 5 goes from the
    // byte-order marker straight to the type tree flag.
    EXPECT_EQ(m_File->GetTargetPlatform(), -2);
    EXPECT_EQ(m_File->GetVersionString(), "");
    ASSERT_EQ(m_File->GetExternalRefs().size(), 1u);
    EXPECT_EQ(m_File->GetExternalRefs()[0].pathName, "a");
    EXPECT_EQ(m_File->GetExternalRefs()[0].type, 2);
    EXPECT_EQ(m_File->GetExternalRefs()[0].guid[3], 0xDDu);

    TestMetadata m;
    m.version = 5;
    // The start is given as 20 here because this version stores file positions, unlike the version
    // 9 records, which start at 0.
    m.objects.push_back(TestObjectRecord{2, 20, 4, 49, 49, 0});
    m.externals.push_back(TestExternalRecord{"", {0xAA, 0xBB, 0xCC, 0xDD}, 2, "a"});
    // The builder must give the same bytes as the hand-written file. This keeps the tests that
    // rely on the builder from sharing a layout error with the reader.
    EXPECT_EQ(BuildTestSerializedFile(m, NumbersBytes({})), kGoldenV5);
}

// Which fields an external record has depends on the version.
struct ExternalLayoutCase
{
    std::uint32_t version;
    // True from version 5 on. It covers the type as well, since both fields appear together.
    bool hasGUID;
};

inline void PrintTo(const ExternalLayoutCase& c, std::ostream* out) { *out << "version " << c.version; }

class SerializedFileExternalLayoutTest : public SerializedFileTest, public ::testing::WithParamInterface<ExternalLayoutCase>
{
};

TEST_P(SerializedFileExternalLayoutTest, ReadsTheFieldsOfItsVersion)
{
    const ExternalLayoutCase& c = GetParam();
    TestMetadata m;
    m.version = c.version;
    // The leading string is set for every version but never expected back. If the reader took a
    // field too many or too few, the second record's path would come out wrong.
    m.externals.push_back(TestExternalRecord{"ignored", {5, 6, 7, 8}, 4, "first"});
    m.externals.push_back(TestExternalRecord{"", {9, 9, 9, 9}, 1, "second"});
    // A final string with content shows that it is not taken for part of an external record.
    m.finalString = "tail";
    LogCapture log;
    ASSERT_TRUE(Open(BuildTestSerializedFile(m, {}))) << log.Text();
    const SerializedFile::ExternalRefs& refs = m_File->GetExternalRefs();
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].pathName, "first");
    EXPECT_EQ(refs[1].pathName, "second");
    // Older records store neither field, so both must read as 0 instead of keeping stray values.
    EXPECT_EQ(refs[0].type, c.hasGUID ? 4 : 0);
    EXPECT_EQ(refs[0].guid[0], c.hasGUID ? 5u : 0u);
}

// Versions 4 and 5 lie on either side of the change in layout; the others check that nothing
// shifts further away from it.
INSTANTIATE_TEST_SUITE_P(Versions, SerializedFileExternalLayoutTest,
    ::testing::Values(ExternalLayoutCase{0, false}, ExternalLayoutCase{4, false}, ExternalLayoutCase{5, true},
        ExternalLayoutCase{6, true}, ExternalLayoutCase{8, true}, ExternalLayoutCase{9, true}),
    [](const ::testing::TestParamInfo<ExternalLayoutCase>& info) { return "Version" + std::to_string(info.param.version); });

TEST_F(SerializedFileTest, LongPathIDsKeepTheirLow32Bits)
{
    TestMetadata m = OneObject(kStoredClassID, 8);
    m.longPathIDs = 1;
    // Needs more than 32 bits: 0x100000005 loses its upper half and becomes 5, which is then the
    // ID that lookups use.
    m.objects[0].pathID = 0x100000005ull;
    ASSERT_TRUE(Open(BuildTestSerializedFile(m, NumbersBytes({5}))));
    ASSERT_EQ(m_File->GetObjectTable().size(), 1u);
    EXPECT_EQ(m_File->GetObjectTable()[0].pathID, 5);
    EXPECT_TRUE(m_File->IsAvailable(5));
}

TEST_F(SerializedFileTest, StringWithoutTerminatorEndsAtTheMetadataEnd)
{
    // A version 4 file whose last external path runs to the end of the block.
    ByteBuilder b;
    // Version 4 metadata in order: type tree flag, object count 0, external count 1 and the path
    // without its terminator. That makes 12 + 10 = 22 bytes.
    Bytes metadata = ByteBuilder().U32(0).I32(0).I32(1).Text("open-ended").Get();
    // The byte-order marker counts as metadata in this version, hence the extra 1 in both sizes:
    // the metadata size is 23 and the file size 20 + 23 = 43. The marker is the U8 written just
    // before the metadata.
    b.U32BE(static_cast<std::uint32_t>(metadata.size() + 1)).U32BE(static_cast<std::uint32_t>(20 + 1 + metadata.size()))
        .U32BE(4).U32BE(0).Fill(4).U8(0).Raw(metadata);
    ASSERT_TRUE(Open(b.Get()));
    ASSERT_EQ(m_File->GetExternalRefs().size(), 1u);
    EXPECT_EQ(m_File->GetExternalRefs()[0].pathName, "open-ended");
}

TEST_F(SerializedFileTest, OpensAFileAtABaseOffsetInsideAContainer)
{
    Bytes member = BuildTestSerializedFile(OneObject(kStoredClassID, 12), NumbersBytes({4, 9}));
    ByteBuilder container;
    // Filler other than zero on both sides, so that a position not shifted by the base offset hits
    // bytes that make no sense as a header or an object.
    container.Fill(1000, 0xEE).Raw(member).Fill(50, 0xEE);
    ASSERT_TRUE(Open(container.Get(), 0, 1000));
    EXPECT_EQ(m_File->GetBaseOffset(), 1000u);
    Object* object = nullptr;
    // Positions in the file count from its own start, so the read works only if the base offset of
    // 1000 is added to them.
    EXPECT_TRUE(m_File->ReadObject(1, 2, kCreateObjectDefault, true, object));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<StoredNumbers*>(object)->m_Values, (std::vector<int>{4, 9}));

    // A base offset whose file would run past the container is refused.
    LogCapture log;
    EXPECT_FALSE(Open(container.Get(), 0, 1000 + 60));
}

TEST_F(SerializedFileTest, OpensFromMemoryBlocks)
{
    // Two 102400-byte blocks with the file across their boundary.
    Bytes file = BuildTestSerializedFile(OneObject(kStoredClassID, 12), NumbersBytes({1, 2}));
    // Leaves 40 bytes of the first block to the file: the 20-byte header and the first 20 bytes of
    // metadata. The rest of the metadata and the object lie in the second block, so parsing has to
    // cross the boundary.
    size_t base = SerializedFile::kMemoryBlockSize - 40;
    Bytes image(base, 0);
    image.insert(image.end(), file.begin(), file.end());
    std::vector<Bytes> blocks(2, Bytes(SerializedFile::kMemoryBlockSize, 0));
    // The image is laid out flat first and then cut in two. A full block can be copied because the
    // file is longer than the 40 bytes left in the first one.
    std::memcpy(blocks[0].data(), image.data(), SerializedFile::kMemoryBlockSize);
    std::memcpy(blocks[1].data(), image.data() + SerializedFile::kMemoryBlockSize, image.size() - SerializedFile::kMemoryBlockSize);
    // The blocks are declared before memoryFile and therefore outlive it.
    std::uint8_t* pointers[2] = {blocks[0].data(), blocks[1].data()};

    SerializedFile memoryFile;
    ASSERT_TRUE(memoryFile.InitializeReadFromMemory("unused", pointers, image.size(), base, 0));
    EXPECT_TRUE(memoryFile.IsMemoryStream());
    // The path given when opening from memory is not used; the reader reports this fixed name
    // instead.
    EXPECT_EQ(memoryFile.GetReader()->GetPathName(), "none");
    Object* object = nullptr;
    EXPECT_TRUE(memoryFile.ReadObject(1, 2, kCreateObjectDefault, true, object));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<StoredNumbers*>(object)->m_Values, (std::vector<int>{1, 2}));
}

TEST_F(SerializedFileTest, TableQueriesDestroyAndExternalReferences)
{
    TestMetadata m;
    // Four objects of 4 bytes each over 16 zero bytes, so the starts are 0, 4, 8 and 12. They
    // cover a normal object, one of an unregistered class, a destroyed one and a script.
    m.objects.push_back(TestObjectRecord{2, 0, 4, 49, kStoredClassID, 0});
    m.objects.push_back(TestObjectRecord{4, 4, 4, 77, kUnregisteredClassID, 0});
    m.objects.push_back(TestObjectRecord{6, 8, 4, 49, kStoredClassID, 1});
    m.objects.push_back(TestObjectRecord{8, 12, 4, 114, kScriptClassID, 0});
    ASSERT_TRUE(Open(BuildTestSerializedFile(m, Bytes(16, 0))));

    std::vector<int> ids;
    m_File->GetAllPathIDs(ids);
    // Object 4 is left out because its class is not registered and object 6 because it is
    // destroyed. IsAvailable looks only at the entry, so it still accepts 4 below.
    EXPECT_EQ(ids, (std::vector<int>{2, 8}));
    EXPECT_EQ(m_File->GetHighestPathID(), 8);
    EXPECT_TRUE(m_File->IsAvailable(4));
    EXPECT_FALSE(m_File->IsAvailable(6));
    EXPECT_FALSE(m_File->IsAvailable(5));
    EXPECT_EQ(m_File->GetClassID(8), kScriptClassID);
    EXPECT_FALSE(m_File->IsDirty());

    EXPECT_TRUE(m_File->DestroyObject(2));
    EXPECT_FALSE(m_File->IsAvailable(2));
    EXPECT_TRUE(m_File->IsDirty());
    // There is nothing to destroy at 5 or 100, so both calls return false, but each still inserts
    // a destroyed entry.
    EXPECT_FALSE(m_File->DestroyObject(5));
    EXPECT_FALSE(m_File->DestroyObject(100));
    std::vector<int> order;
    for (const ObjectTableEntry& entry : m_File->GetObjectTable())
        order.push_back(entry.pathID);
    // New entries go in at their sorted place, 5 between 4 and 6, which keeps the path IDs
    // ascending. Object 2 stays in the table and is only marked as destroyed.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 6, 8, 100}));
    EXPECT_EQ(m_File->FindEntry(5)->isDestroyed, 1);
    EXPECT_EQ(m_File->FindEntry(5)->byteSize, 0);
    // Destroyed entries count as well, so the highest ID is now 100 although no such object
    // exists.
    EXPECT_EQ(m_File->GetHighestPathID(), 100);

    // References never move while more are added.
    ExternalFileRef reference;
    reference.pathName = "level1";
    // The result is the position counted from 1, so the first reference of this file gives 1 while
    // its index in the list is 0.
    EXPECT_EQ(m_File->AddExternalRef(reference), 1);
    const ExternalFileRef* first = &m_File->GetExternalRefs()[0];
    for (int i = 0; i < 1500; ++i)
        m_File->AddExternalRef(reference);
    // One reference, then 1500, then this one make 1502. Adding an equal reference again gives a
    // new position; duplicates are not merged.
    EXPECT_EQ(m_File->AddExternalRef(reference), 1502);
    // The address must survive 1501 additions, so the container cannot be one that moves its
    // elements as it grows, such as std::vector.
    EXPECT_EQ(first, &m_File->GetExternalRefs()[0]);
    EXPECT_EQ(first->pathName, "level1");
}
}
