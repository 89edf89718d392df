// Fixtures for the serialized-file reader tests (see SerializedFileTestSupport.h).
#include "Tests/Runtime/Loading/SerializedFile/SerializedFileTestSupport.h"

#include "Runtime/Player/Player.h"
#include "Runtime/Core/Transfer/TransferAll.h"

namespace SerializedFileTestClasses
{
    // Flags and read count are recorded before the transfer, so they are set even when reading the
    // values fails.
    void StoredNumbers::VirtualTransferRead(BinaryReadTransfer& transfer)
    {
        m_ReadFlags = transfer.GetFlags();
        ++m_ReadCount;
        transfer.Transfer(m_Values, "m_Values");
    }

    void RegisterSerializedFileTestClasses()
    {
        // Object is the base of both classes and must be registered first, but something else in
        // the same process may have done so already.
        if (FindClassInfo(ClassID::Object) == nullptr)
            Object::RegisterClassCallback();
        RegisterClass(kStoredClassID, ClassID::Object, "TextAsset", sizeof(StoredNumbers),
            &ClassRegistryDetail::ProduceInstance<StoredNumbers>, false);
        RegisterClass(kScriptClassID, ClassID::Object, "MonoBehaviour", sizeof(ScriptNumbers),
            &ClassRegistryDetail::ProduceInstance<ScriptNumbers>, false);
    }

    // Writes a 4-byte count and then 4 bytes per value: {5} gives 8 bytes, and an empty list gives
    // 4.
    Bytes NumbersBytes(const std::vector<int>& values)
    {
        ByteBuilder b;
        b.I32(static_cast<std::int32_t>(values.size()));
        for (int value : values)
            b.I32(value);
        return b.Get();
    }
}

void SerializedFileTest::SetUp()
{
    InitializeRuntimeStatics();
    SerializedFileTestClasses::RegisterSerializedFileTestClasses();
    ASSERT_FALSE(m_Folder.Path().empty());
}

// Visits even IDs only, so a test that registers an object under an odd ID or above 64 leaves it
// behind.
void SerializedFileTest::TearDown()
{
    for (int instanceID = 2; instanceID <= 64; instanceID += 2)
    {
        if (Object* object = InstanceIDToObjectLocked(instanceID))
            DestroyObjectLocked(object);
    }
}

// Replaces the file opened before. m_File stays set when opening fails, so that tests can inspect
// a refused file.
bool SerializedFileTest::Open(const Bytes& bytes, std::uint32_t options, size_t baseOffset)
{
    m_Path = m_Folder.Write("level0", bytes);
    m_File = std::make_unique<SerializedFile>();
    return m_File->InitializeRead(m_Path, nullptr, SerializedFile::kFileBlockSize, 2, options, baseOffset);
}

TestMetadata SerializedFileTest::OneObject(int classID, std::uint32_t size)
{
    TestMetadata m;
    m.objects.push_back(TestObjectRecord{1, 0, size, static_cast<std::uint32_t>(classID), static_cast<std::uint16_t>(classID), 0});
    return m;
}
