// A file built with a resource image keeps a transform's children there: the
// stream holds their count and an offset into the file's "res" side file,
// whose bytes hold the references. The stored file beside these tests was
// written by the engine's own binary writer in that mode and laid out by the
// data build's serialized-file writer; the test writes it again, checks that
// the bytes are the same, and loads it through the persistent manager, which
// opens the side file with its data file. A side file that does not hold the
// span the stream names is reported and breaks nothing.
#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"
#include "Tools/DataBuild/SerializedFileWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace TransformResourceImageTests
{
    const char kFixture[] = "/Tests/Runtime/Loading/Persistent/Fixtures/children-in-image";

    std::vector<uint8_t> ReadWhole(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // What the writer asks of the loading side while it writes: the local
    // identifier of each object of the file being built.
    class FileBeingWritten : public LoadingServices
    {
    public:
        std::map<int, int> pathIDs;

        bool InstanceIDToLocalIdentifier(int instanceID, int& fileID, int& pathID) override
        {
            fileID = 0;
            auto found = pathIDs.find(instanceID);
            pathID = found != pathIDs.end() ? found->second : 0;
            return pathID != 0;
        }
        void CreatePersistentManager() override {}
        void DestroyPersistentManager() override {}
        void SetPathAlias(const std::string&, const std::string&) override {}
        Object* LoadObject(int) override { return nullptr; }
        Object* LoadObjectThreaded(int) override { return nullptr; }
        void MakeObjectUnpersistent(int, int) override {}
        void ReserveInstanceIDs() override {}
        void UpdatePreloading() override {}
        void StopPreloadManager() override {}
        void DestroyPreloadManager() override {}
        void LoadMainDataLevel(const std::string&, const std::string&) override {}
        void InitializeBuiltinResources() override {}
    };

    class TransformResourceImageTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InitializeRuntimeStatics();
            RegisterLoadingClasses();
            RegisterAllClasses();
            CallRegisterClassCallbacks();
            GameObject::InitializeMessageIdentifiers();
            CallInitializeClassCallbacks();
            ASSERT_FALSE(folder.Path().empty());
            SetCurrentDirectoryPath(folder.Path());
            RegisterLoadingModule();
            GetLoadingServices()->CreatePersistentManager();
        }
        void TearDown() override
        {
            for (int id : m_Loaded)
                if (auto* gameObject = dynamic_cast<GameObject*>(InstanceIDToObjectLocked(id)))
                    if (gameObject->QueryComponent<Transform>() == nullptr || gameObject->QueryComponent<Transform>()->GetParent() == nullptr)
                        DestroyObjectChecked(gameObject);
            GetLoadingServices()->DestroyPersistentManager();
            UnregisterLoadingModule();
            ClearCurrentDirectoryPath();
            CallCleanupClassCallbacks();
            CleanupRuntimeStatics();
        }

        // The file: a root "Root" at (1, 2, 3) with the children "A" and "B",
        // path ids 1 to 6 (each game object, then its transform), built with
        // a resource image.
        static void WriteFile(std::vector<uint8_t>& data, std::vector<uint8_t>& image)
        {
            Transform* root = SceneBuilding::NewTransform("Root");
            Transform* a = SceneBuilding::NewTransform("A");
            Transform* b = SceneBuilding::NewTransform("B");
            root->SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
            a->SetParent(root, kLocalPositionStays);
            b->SetParent(root, kLocalPositionStays);
            std::vector<Object*> objects = { &root->GetGameObject(), root, &a->GetGameObject(), a, &b->GetGameObject(), b };

            FileBeingWritten written;
            for (size_t i = 0; i < objects.size(); ++i)
                written.pathIDs[objects[i]->GetInstanceID()] = static_cast<int>(i) + 1;
            LoadingServices* loading = GetLoadingServices();
            SetLoadingServices(&written);
            SerializedFileWriter file;
            image.clear();
            for (size_t i = 0; i < objects.size(); ++i)
            {
                BlockMemoryCacheWriter sink(kMemSerialization);
                BinaryWriteTransfer transfer(kReadWriteFromSerializedFile);
                // Every transform of a file built with an image keeps its
                // children there (the children's own lists are empty).
                transfer.SetResourceImage(&image);
                transfer.GetCursor().InitWrite(sink);
                objects[i]->VirtualTransferWrite(transfer);
                transfer.GetCursor().CompleteWriting();
                std::vector<uint8_t> bytes;
                sink.CopyTo(bytes);
                file.AddObject(static_cast<int32_t>(i) + 1, objects[i]->GetClassID(), bytes);
            }
            SetLoadingServices(loading);
            file.WriteToMemory(data);
            DestroyObjectChecked(&root->GetGameObject());
        }

        Transform* LoadTransform(int pathID)
        {
            PersistentManager& manager = GetPersistentManager();
            const int id = manager.GetInstanceIDFromPathAndFileID("level", pathID);
            m_Loaded.push_back(manager.GetInstanceIDFromPathAndFileID("level", pathID - 1));
            return PPtr<Transform>(id).Dereference();
        }

        TestTempFolder folder;
        std::vector<int> m_Loaded;
    };

    TEST_F(TransformResourceImageTest, TheStoredFileIsTheWritersAndItsChildrenComeFromTheImage)
    {
        std::vector<uint8_t> data, image;
        WriteFile(data, image);
        const std::string fixture = std::string(NUVRA_SOURCE_ROOT) + kFixture;
        if (std::getenv("NUVRA_WRITE_FIXTURES") != nullptr)
        {
            WriteWhole(fixture, data);
            WriteWhole(fixture + ".res", image);
        }
        // Two references of 8 bytes each, and the stream no longer holds them.
        EXPECT_EQ(image.size(), 16u);
        EXPECT_EQ(ReadWhole(fixture), data) << "the stored file is what the writer makes";
        EXPECT_EQ(ReadWhole(fixture + ".res"), image);

        folder.Write("level", ReadWhole(fixture));
        folder.Write("level.res", ReadWhole(fixture + ".res"));
        LogCapture log;
        Transform* root = LoadTransform(2);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->GetChildrenCount(), 2) << log.Text();
        Transform* a = root->GetChild(0);
        Transform* b = root->GetChild(1);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a, LoadTransform(4));
        EXPECT_EQ(b, LoadTransform(6));
        EXPECT_STREQ(a->GetName(), "A");
        EXPECT_STREQ(b->GetName(), "B");
        EXPECT_EQ(a->GetParent(), root);
        EXPECT_EQ(root->GetLocalPosition(), Vector3f(1.0f, 2.0f, 3.0f));
        EXPECT_FALSE(log.Contains("corrupted") || log.Contains("CheckConsistency")) << log.Text();
    }

    // The stream names two references at offset 0 of the image; a side file
    // too short for them, or none at all, makes the read fail with its
    // reason and nothing else.
    TEST_F(TransformResourceImageTest, ASideFileWithoutTheSpanIsReportedAndReadsNoChildren)
    {
        std::vector<uint8_t> data, image;
        WriteFile(data, image);
        folder.Write("level", data);
        folder.Write("level.res", std::vector<uint8_t>(image.begin(), image.begin() + 12));
        LogCapture log;
        Transform* root = LoadTransform(2);
        EXPECT_TRUE(log.Contains("An array of 2 elements at offset 0 does not fit its resource image of 12 bytes")) << log.Text();
        if (root != nullptr)
            EXPECT_EQ(root->GetChildrenCount(), 0);
    }
}
