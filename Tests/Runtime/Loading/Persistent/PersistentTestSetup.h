// Fixtures for the persistent manager tests: a stored test class with an int
// and a reference field (stored as 4 + 8 bytes), a global manager class to
// list, a builder of small serialized files in a temporary data folder, and
// a test base that brings up the runtime, the classes, the loading services
// and a path-name persistent manager.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Loading/Persistent/PathNamePersistentManager.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace PersistentTestClasses
{
    struct AwakeRecord
    {
        int instanceID;
        int mode;
    };
    std::vector<AwakeRecord>& AwakeLog();
    std::atomic<int>& ThreadedAwakeCount();
    // Runs inside every TerrainData's loading-thread awake step when set.
    std::function<void()>& ThreadedAwakeHook();

    // Stored as "m_Value" (int) then "m_Other" (PPtr<Object>).
    class TerrainData : public NamedObject
    {
        NUVRA_OBJECT_CLASS(TerrainData, NamedObject)
        NUVRA_DECLARE_OBJECT_SERIALIZE()
    public:
        TerrainData(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            transfer.Transfer(m_Value, "m_Value");
            transfer.Transfer(m_Other, "m_Other");
        }
        void AwakeFromLoad(AwakeFromLoadMode mode) override;
        void AwakeFromLoadThreaded() override;

        int m_Value = 0;
        PPtr<Object> m_Other;
    };

    // A global manager with no stored fields.
    class ScriptMapper : public GlobalGameManager
    {
        NUVRA_OBJECT_CLASS(ScriptMapper, GlobalGameManager)
        NUVRA_DECLARE_OBJECT_SERIALIZE()
    public:
        ScriptMapper(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}
        template<class TransferFunction>
        void Transfer(TransferFunction&) {}
        void AwakeFromLoad(AwakeFromLoadMode mode) override;
    };

    void RegisterPersistentTestClasses();
}

// The stored bytes of a TerrainData.
Bytes TerrainDataBytes(int value, int fileID, int pathID);

// A version 9 file of objects (each at an 8-byte aligned start) and
// external references.
class TestFileBuilder
{
public:
    TestFileBuilder& Object(int pathID, int classID, const Bytes& data, bool destroyed = false);
    TestFileBuilder& Terrain(int pathID, int value, int fileID = 0, int referencedPathID = 0)
    {
        return Object(pathID, ClassID::TerrainData, TerrainDataBytes(value, fileID, referencedPathID));
    }
    TestFileBuilder& External(const std::string& path);
    Bytes Build() const;

private:
    TestMetadata m_Metadata;
    Bytes m_Data;
};

class PersistentManagerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    PersistentManager& Manager() { return GetPersistentManager(); }
    // Writes a file into the data folder; returns its name (relative path).
    std::string Write(const std::string& name, const Bytes& bytes) { folder.Write(name, bytes); return name; }
    int IDOf(const std::string& path, int pathID) { return Manager().GetInstanceIDFromPathAndFileID(path, pathID); }
    PersistentTestClasses::TerrainData* Terrain(int instanceID);

    TestTempFolder folder;
};
