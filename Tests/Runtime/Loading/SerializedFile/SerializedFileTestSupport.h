// Fixtures for the serialized-file reader tests: two stored test classes
// (a plain one and a script one) that read an int vector, registered under
// real class ids, and a base that writes file images to a temporary folder
// and opens them.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Core/Transfer/TransferFlags.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SerializedFileTestClasses
{
    enum { kStoredClassID = 49, kScriptClassID = 114, kUnregisteredClassID = 77 };

    // Reads "m_Values" (int32 count, then the ints).
    class StoredNumbers : public Object
    {
    public:
        StoredNumbers(MemoryLabel label, ObjectCreationMode mode) : Object(label, mode) {}
        int GetClassIDVirtual() const override { return kStoredClassID; }
        void VirtualTransferRead(BinaryReadTransfer& transfer) override;

        std::vector<int> m_Values;
        TransferFlags m_ReadFlags = 0;
        int m_ReadCount = 0;
    };

    class ScriptNumbers : public StoredNumbers
    {
    public:
        ScriptNumbers(MemoryLabel label, ObjectCreationMode mode) : StoredNumbers(label, mode) {}
        int GetClassIDVirtual() const override { return kScriptClassID; }
    };

    void RegisterSerializedFileTestClasses();

    // The stored bytes of a StoredNumbers.
    Bytes NumbersBytes(const std::vector<int>& values);
}

class SerializedFileTest : public ::testing::Test
{
public:
    // A one-object version 9 file of the given class and size at path ID 1.
    static TestMetadata OneObject(int classID, std::uint32_t size);

protected:
    void SetUp() override;
    // Destroys the registered objects the tests made (instance IDs 2 to 64).
    void TearDown() override;

    // Writes bytes to a file and opens it; the file is kept in m_File.
    bool Open(const Bytes& bytes, std::uint32_t options = 0, size_t baseOffset = 0);

    TestTempFolder m_Folder;
    std::unique_ptr<SerializedFile> m_File;
    std::string m_Path;
};
