// Reading single objects: producing and rereading, the transfer flags, the
// size comparison and its messages, destroyed and absent entries, classes that
// cannot be produced, built-in resource hide flags, and corrupt object data,
// which yields no object.
#include "Runtime/Core/Objects/Object.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/SerializedFile/SerializedFileTestSupport.h"

namespace SerializedFileReadObjectTests
{
using namespace SerializedFileTestClasses;

// Builds a version 9 file image from pairs of table record and object bytes and opens it, so that
// each test states only the objects it needs. The tests then call ReadObject on m_File and look at
// the slot, the object and the log.
class SerializedFileReadObjectTest : public SerializedFileTest
{
protected:
    // A version 9 file with the given objects; each record's bytes follow the
    // previous one's.
    bool OpenObjects(const std::vector<std::pair<TestObjectRecord, Bytes>>& objects, std::uint32_t options = 0)
    {
        TestMetadata m;
        Bytes data;
        for (const auto& object : objects)
        {
            TestObjectRecord record = object.first;
            // Replaces the 0 that Record leaves here. Starts count from the beginning of the data
            // section, so objects of 16 and 8 bytes start at 0 and 16.
            record.byteStart = static_cast<std::uint32_t>(data.size());
            m.objects.push_back(record);
            data.insert(data.end(), object.second.begin(), object.second.end());
        }
        return Open(BuildTestSerializedFile(m, data), options);
    }
    // The size is what the table declares and is not compared with the bytes supplied, which lets
    // a test describe an entry that disagrees with its content. The class ID is written to both
    // the type and the class field.
    static TestObjectRecord Record(int pathID, int classID, size_t size, bool destroyed = false)
    {
        return TestObjectRecord{static_cast<std::uint64_t>(pathID), 0, static_cast<std::uint32_t>(size),
            static_cast<std::uint32_t>(classID), static_cast<std::uint16_t>(classID), static_cast<std::uint16_t>(destroyed ? 1 : 0)};
    }
};

TEST_F(SerializedFileReadObjectTest, ProducesReadsAndMarksTheObject)
{
    Bytes values = NumbersBytes({3, -4, 5});
    ASSERT_TRUE(OpenObjects({{Record(1, kStoredClassID, values.size()), values}}));
    for (ObjectCreationMode mode : {kCreateObjectDefault, kCreateObjectFromLoadingThread})
    {
        Object* object = nullptr;
        // The object from the first pass is still registered when the second pass runs, so each
        // mode needs its own ID. Both are even, as TearDown expects.
        int instanceID = mode == kCreateObjectDefault ? 2 : 4;
        LogCapture log;
        EXPECT_TRUE(m_File->ReadObject(1, instanceID, mode, true, object));
        ASSERT_NE(object, nullptr);
        StoredNumbers* numbers = static_cast<StoredNumbers*>(object);
        EXPECT_EQ(numbers->m_Values, (std::vector<int>{3, -4, 5}));
        EXPECT_EQ(object->GetInstanceID(), instanceID);
        EXPECT_TRUE(object->IsPersistent());
        EXPECT_EQ(object->GetHideFlags(), 0);
        // Comparing with the whole mask requires every bit of it, while the loading-thread flag
        // below must be present in one mode and absent in the other.
        EXPECT_EQ(numbers->m_ReadFlags & kReadWriteFromSerializedFile, kReadWriteFromSerializedFile);
        EXPECT_EQ(numbers->m_ReadFlags & SerializedFile::kOptionAlwaysSet, SerializedFile::kOptionAlwaysSet);
        EXPECT_EQ((numbers->m_ReadFlags & kLoadedOnLoadingThread) != 0, mode == kCreateObjectFromLoadingThread);
        EXPECT_EQ(log.Text(), "");
        // TearDown finds objects by looking up their instance IDs; the one made for the loading
        // thread is freed here directly instead.
        if (mode == kCreateObjectFromLoadingThread)
            Object::DestroyAndFree(object);
    }
}

TEST_F(SerializedFileReadObjectTest, RereadsIntoTheObjectInTheSlot)
{
    Bytes values = NumbersBytes({8});
    ASSERT_TRUE(OpenObjects({{Record(1, kStoredClassID, values.size()), values}}));
    Object* object = nullptr;
    ASSERT_TRUE(m_File->ReadObject(1, 2, kCreateObjectDefault, true, object));
    Object* first = object;
    // Emptied so that the 8 found afterwards can only come from the second read.
    static_cast<StoredNumbers*>(object)->m_Values.clear();
    // The slot is already filled, so the same object is read again: its read count reaches 2,
    // where a new object would show 1. Passing false this time also clears the persistent state
    // that the first call set.
    EXPECT_TRUE(m_File->ReadObject(1, 2, kCreateObjectDefault, false, object));
    EXPECT_EQ(object, first);
    EXPECT_EQ(static_cast<StoredNumbers*>(object)->m_Values, std::vector<int>{8});
    EXPECT_EQ(static_cast<StoredNumbers*>(object)->m_ReadCount, 2);
    EXPECT_FALSE(object->IsPersistent());
}

TEST_F(SerializedFileReadObjectTest, DestroyedOrAbsentEntriesLeaveTheSlotUntouched)
{
    Bytes values = NumbersBytes({1});
    ASSERT_TRUE(OpenObjects({{Record(1, kStoredClassID, values.size(), true), values}}));
    // The file has no object 7, so this adds a destroyed entry for it. The loop thus covers an
    // entry stored as destroyed (1), an ID without an entry (3) and one destroyed after opening
    // (7).
    m_File->DestroyObject(7);
    // Not a real object. It is only compared, and a ReadObject that used the slot before finding
    // the entry would dereference it.
    Object* placeholder = reinterpret_cast<Object*>(0x10);
    for (int pathID : {1, 3, 7})
    {
        Object* empty = nullptr;
        EXPECT_FALSE(m_File->ReadObject(pathID, 2, kCreateObjectDefault, true, empty));
        EXPECT_EQ(empty, nullptr);
        Object* set = placeholder;
        EXPECT_FALSE(m_File->ReadObject(pathID, 2, kCreateObjectDefault, true, set));
        EXPECT_EQ(set, placeholder);
    }
}

TEST_F(SerializedFileReadObjectTest, AClassThatCannotBeProducedIsReported)
{
    ASSERT_TRUE(OpenObjects({{Record(1, kUnregisteredClassID, 4), Bytes(4, 0)}}));
    LogCapture log;
    Object* object = nullptr;
    EXPECT_FALSE(m_File->ReadObject(1, 2, kCreateObjectDefault, true, object));
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(log.Contains("Could not produce class with ID 77")) << log.Text();
}

TEST_F(SerializedFileReadObjectTest, ObjectsLargerThanTheCacheBlocksReadWhole)
{
    // Three objects; the middle one spans several 7168-byte blocks and ends
    // where the next begins, so the bulk path runs inside a clamped range.
    std::vector<int> many(6000);
    // The multiplier is odd, so the low 32 bits differ for all 6000 values and a block copied to
    // the wrong place shows up. With its count the object takes 24004 bytes, more than three
    // blocks.
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<int>(i * 2654435761u);
    Bytes first = NumbersBytes({1});
    Bytes large = NumbersBytes(many);
    Bytes last = NumbersBytes({3});
    ASSERT_TRUE(OpenObjects({{Record(1, kStoredClassID, first.size()), first}, {Record(2, kStoredClassID, large.size()), large},
        {Record(3, kStoredClassID, last.size()), last}}));
    LogCapture log;
    // Going backwards makes every read seek to its own start instead of continuing where the last
    // one ended. The small objects hold their own path ID as their value.
    for (int pathID : {3, 2, 1})
    {
        Object* object = nullptr;
        EXPECT_TRUE(m_File->ReadObject(pathID, 2 * pathID, kCreateObjectDefault, true, object));
        ASSERT_NE(object, nullptr);
        const std::vector<int>& values = static_cast<StoredNumbers*>(object)->m_Values;
        EXPECT_EQ(values, pathID == 2 ? many : std::vector<int>{pathID});
    }
    EXPECT_EQ(log.Text(), "");
}

// Reading fewer bytes than the entry holds is reported and the object kept.
struct LayoutCase
{
    const char* name;
    int classID;
    const char* message;
};
// GoogleTest prints parameters through this function; without it a failure would show the struct's
// raw bytes.
inline void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }


class SerializedFileLayoutTest : public SerializedFileReadObjectTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(SerializedFileLayoutTest, ShortReadReportsTheLayoutAndKeepsTheObject)
{
    const LayoutCase& c = GetParam();
    Bytes bytes = NumbersBytes({6});
    bytes.resize(bytes.size() + 4, 0xEE); // 4 bytes the class does not read
    ASSERT_TRUE(OpenObjects({{Record(1, c.classID, bytes.size()), bytes}}));
    LogCapture log;
    Object* object = nullptr;
    // A short read still counts as success. The class consumes 8 of the 12 bytes, a count and one
    // value, and the rest is only reported.
    EXPECT_TRUE(m_File->ReadObject(1, 2, kCreateObjectDefault, true, object));
    ASSERT_NE(object, nullptr);
    // The cast holds for both cases because ScriptNumbers derives from StoredNumbers.
    EXPECT_EQ(static_cast<StoredNumbers*>(object)->m_Values, std::vector<int>{6});
    EXPECT_TRUE(log.Contains(c.message)) << log.Text();
}

// The class decides which text is logged. 'TextAsset' is the name that
// RegisterSerializedFileTestClasses gives to kStoredClassID, so the two must change together.
INSTANTIATE_TEST_SUITE_P(Classes, SerializedFileLayoutTest, ::testing::Values(
    LayoutCase{"Script", kScriptClassID,
        "A script behaviour has a different serialization layout when loading. (Read 8 bytes but expected 12 bytes)\n"
        "Did you #ifdef NUVRA_EDITOR a section of your serialized properties in any of your scripts?"},
    LayoutCase{"Builtin", kStoredClassID, "Mismatched serialization in the builtin class 'TextAsset'. (Read 8 bytes but expected 12 bytes)"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(SerializedFileReadObjectTest, ObjectsOfBuiltinResourceFilesCarryAllFourHideFlags)
{
    Bytes values = NumbersBytes({2});
    ASSERT_TRUE(OpenObjects({{Record(1, kStoredClassID, values.size()), values}}, SerializedFile::kOptionBuiltinResourcesFile));
    Object* object = nullptr;
    EXPECT_TRUE(m_File->ReadObject(1, 2, kCreateObjectDefault, true, object));
    ASSERT_NE(object, nullptr);
    // The same read without the option leaves the hide flags at 0, as
    // ProducesReadsAndMarksTheObject checks. The option itself is also passed on in the transfer
    // flags.
    EXPECT_EQ(object->GetHideFlags(), 0xF);
    EXPECT_NE(static_cast<StoredNumbers*>(object)->m_ReadFlags & SerializedFile::kOptionBuiltinResourcesFile, 0u);
}

// Object data that claim more than the entry holds: the read stops at the
// entry's end, and no object comes out of it.
struct CorruptCase
{
    const char* name;
    Bytes bytes;
    // The size the table declares; in these cases it equals the number of bytes supplied, so the
    // next object follows directly.
    size_t entrySize;
    ObjectCreationMode mode;
};
inline void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }


class SerializedFileCorruptObjectTest : public SerializedFileReadObjectTest, public ::testing::WithParamInterface<CorruptCase>
{
};

TEST_P(SerializedFileCorruptObjectTest, YieldsNoObjectAndDoesNotReadTheNeighbour)
{
    const CorruptCase& c = GetParam();
    Bytes neighbour = NumbersBytes({99});
    // Object 3 lies right behind the corrupt entry, so reading too far would find valid bytes and
    // could go unnoticed.
    ASSERT_TRUE(OpenObjects({{Record(1, kStoredClassID, c.entrySize), c.bytes}, {Record(3, kStoredClassID, neighbour.size()), neighbour}}));
    LogCapture log;
    Object* object = nullptr;
    EXPECT_FALSE(m_File->ReadObject(1, 2, c.mode, true, object));
    EXPECT_EQ(object, nullptr);
    // The half-read object must not stay registered under its ID either, or later lookups would
    // return it.
    EXPECT_EQ(InstanceIDToObjectLocked(2), nullptr);
    EXPECT_TRUE(log.Contains("The object with path ID 1 of file '" + m_Path + "' could not be read because its data are corrupted."))
        << log.Text();

    // The neighbour still reads.
    Object* other = nullptr;
    EXPECT_TRUE(m_File->ReadObject(3, 4, kCreateObjectDefault, true, other));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(static_cast<StoredNumbers*>(other)->m_Values, std::vector<int>{99});
}

// A count of -1 fills its 4-byte entry exactly, so only the value is wrong there. The 2-byte entry
// cannot even hold the count.
INSTANTIATE_TEST_SUITE_P(Objects, SerializedFileCorruptObjectTest, ::testing::Values(
    // Count 2 but room for one value: the second would come from object 3.
    CorruptCase{"ValuesPastTheEntry", ByteBuilder().I32(2).I32(1).Get(), 8, kCreateObjectDefault},
    CorruptCase{"ValuesPastTheEntryOnTheLoadingThread", ByteBuilder().I32(2).I32(1).Get(), 8, kCreateObjectFromLoadingThread},
    CorruptCase{"NegativeCount", ByteBuilder().I32(-1).Get(), 4, kCreateObjectDefault},
    CorruptCase{"EntryTooSmallForTheCount", ByteBuilder().U8(1).U8(0).Get(), 2, kCreateObjectDefault}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });
}
