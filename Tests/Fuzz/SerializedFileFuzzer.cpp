// libFuzzer target: the serialized-file reader over arbitrary bytes. Each input
// is served from memory blocks, at will across a block boundary, and, when it
// opens, every object of the table is produced and read through a stored test
// class, then destroyed. Any crash, hang, sanitizer report or read outside
// the input is a fault; refusals are the expected outcome for most inputs.
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace SerializedFileFuzzerDetail
{
    // A class with variable-length fields, so counts and strings inside
    // object data are exercised too.
    class FuzzStoredObject : public Object
    {
    public:
        FuzzStoredObject(MemoryLabel label, ObjectCreationMode mode) : Object(label, mode) {}
        int GetClassIDVirtual() const override { return 49; }
        void VirtualTransferRead(BinaryReadTransfer& transfer) override
        {
            transfer.Transfer(m_Name, "m_Name");
            transfer.Align();
            transfer.Transfer(m_Values, "m_Values");
            transfer.Transfer(m_Flag, "m_Flag");
            transfer.Align();
        }

        std::string m_Name;
        std::vector<int> m_Values;
        bool m_Flag = false;
    };

    // Blocks smaller than the reader's 102400 bytes would break its contract,
    // so inputs are copied into blocks of that size.
    enum { kBlockSize = SerializedFile::kMemoryBlockSize };
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace SerializedFileFuzzerDetail;
    SetLogOutputStream(nullptr);
    InitializeRuntimeStatics();
    if (FindClassInfo(ClassID::Object) == nullptr)
        Object::RegisterClassCallback();
    RegisterClass(49, ClassID::Object, "TextAsset", sizeof(FuzzStoredObject),
        &ClassRegistryDetail::ProduceInstance<FuzzStoredObject>, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace SerializedFileFuzzerDetail;
    // The first byte picks the options and a base offset, so built-in files
    // and container members are reached as well. With bit 4 set the file
    // starts shortly before the end of the first block (bits 5 to 7 say how
    // far, in steps of 32 bytes), so that its header, tables and objects
    // straddle a block boundary.
    std::uint32_t options = 0;
    size_t baseOffset = 0;
    if (size > 0)
    {
        if (data[0] & 1)
            options |= SerializedFile::kOptionBuiltinResourcesFile;
        baseOffset = (data[0] >> 1) & 7;
        if (data[0] & 0x10)
            baseOffset = kBlockSize - 1 - 32 * ((data[0] >> 5) & 7) - baseOffset;
        ++data;
        --size;
    }

    const size_t total = baseOffset + size;
    const size_t blockCount = total / kBlockSize + 1;
    std::vector<std::vector<std::uint8_t>> blocks(blockCount, std::vector<std::uint8_t>(kBlockSize, 0));
    for (size_t i = 0; i < size; ++i)
    {
        const size_t at = baseOffset + i;
        blocks[at / kBlockSize][at % kBlockSize] = data[i];
    }
    std::vector<std::uint8_t*> pointers;
    for (std::vector<std::uint8_t>& block : blocks)
        pointers.push_back(block.data());

    SerializedFile file;
    if (!file.InitializeReadFromMemory("fuzz", pointers.data(), total, baseOffset, options))
        return 0;

    int instanceID = 2;
    std::vector<Object*> objects;
    for (const ObjectTableEntry& entry : file.GetObjectTable())
    {
        Object* object = nullptr;
        file.ReadObject(entry.pathID, instanceID, kCreateObjectFromLoadingThread, true, object);
        if (object != nullptr)
            objects.push_back(object);
        instanceID += 2;
        if (objects.size() >= 64)
            break;
    }
    for (Object* object : objects)
        Object::DestroyAndFree(object);
    std::vector<int> ids;
    file.GetAllPathIDs(ids);
    return 0;
}
