// The resource catalogue over a real persistent manager: path lookups with
// only the query lowered, equal keys in file order, dependency closures
// through cycles, the stored form sorted after reading, the loading-thread
// resource load with its completed answer for a path that matches nothing,
// and the built-in table's exact class and name lookups.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Loading/Resources/ResourceManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include <gtest/gtest.h>

namespace ResourceManagerTests
{
    // Installs a ResourceManager on top of the persistent-manager fixture and writes one asset
    // file whose four objects the tests name by path ID. Each test then fills the catalogue
    // through Add and Depend and checks what lookups and loads make of it.
    class ResourceManagerTest : public PersistentManagerTest
    {
    protected:
        void SetUp() override
        {
            // A fatal assertion inside the base SetUp only returns from that function, so the
            // macro is needed to stop this one as well.
            ASSERT_NO_FATAL_FAILURE(PersistentManagerTest::SetUp());
            m_Resources = static_cast<ResourceManager*>(CreateGameManagerFromCode(ClassID::ResourceManager));
            ASSERT_NE(m_Resources, nullptr);
            // CreateResourcesLoadOperation takes a path but no manager, so the catalogue has to be
            // registered here for the load to find it.
            SetGameManagerByIndex(kResourceManagerSlot, m_Resources);
            // Four assets; 1 and 2 need each other, 3 needs 4.
            Write("resources.assets", TestFileBuilder().Terrain(1, 1).Terrain(2, 2).Terrain(3, 3).Terrain(4, 4).Build());
            for (int pathID = 1; pathID <= 4; ++pathID)
                m_IDs[pathID] = IDOf("resources.assets", pathID);
        }
        void TearDown() override
        {
            // The preload thread stops before the objects it may use go away, and the slot is
            // cleared before the manager is destroyed so that it never holds a dangling pointer.
            // The base comes last because SetUp ran it first.
            StopPreloadManager();
            ReleasePreloadManager();
            SetGameManagerByIndex(kResourceManagerSlot, nullptr);
            DestroyObjectLocked(m_Resources);
            PersistentManagerTest::TearDown();
        }
        // Stores the key exactly as given, without lowering it. pathID must be 1 to 4.
        void Add(const std::string& key, int pathID) { m_Resources->GetContainer().emplace(key, PPtr<Object>(m_IDs[pathID])); }
        // Takes path IDs, both for the asset and for what it needs. Sorting after every append
        // keeps the table in order between calls.
        void Depend(int pathID, std::vector<int> on)
        {
            ResourceManagerDependency entry;
            entry.object = PPtr<Object>(m_IDs[pathID]);
            for (int other : on)
                entry.dependencies.push_back(PPtr<Object>(m_IDs[other]));
            m_Resources->GetDependentAssets().push_back(entry);
            m_Resources->SortDependentAssets();
        }
        // Looks only among objects already in memory, so asking does not load the asset.
        bool Loaded(int pathID) { return InstanceIDToObjectLocked(m_IDs[pathID]) != nullptr; }

        ResourceManager* m_Resources = nullptr;
        // Indexed by path ID, so element 0 stays unused.
        int m_IDs[5] = {};
    };

    TEST_F(ResourceManagerTest, OnlyTheQueryIsLoweredAndEqualKeysKeepTheirOrder)
    {
        // Path ID 2 goes in before 1 so that insertion order can be told from path ID order.
        Add("textures/wall", 2);
        Add("textures/wall", 1);
        Add("Textures/Upper", 3);
        auto range = m_Resources->GetPathRange("Textures/WALL");
        std::vector<int> found;
        for (auto entry = range.first; entry != range.second; ++entry)
            found.push_back(entry->second.GetInstanceID());
        EXPECT_EQ(found, (std::vector<int> { m_IDs[2], m_IDs[1] }));
        // The query becomes "textures/upper" while the stored key keeps its capitals, so a key
        // that is not lower-case cannot be reached by path.
        range = m_Resources->GetPathRange("Textures/Upper");
        EXPECT_EQ(range.first, range.second);
        range = m_Resources->GetPathRange("textures/none");
        EXPECT_EQ(range.first, range.second);
    }

    TEST_F(ResourceManagerTest, DependencyClosuresStopAtCyclesAndAssetsWithoutAnEntry)
    {
        // From 1 the walk reaches 2, which leads back to 1, so it has to stop at IDs already in
        // the set. Asset 3 gets no entry in this test, and its closure is itself alone.
        Depend(1, { 2 });
        Depend(2, { 1 });
        std::set<int> closure;
        m_Resources->CollectDependencies(m_IDs[1], closure);
        EXPECT_EQ(closure, (std::set<int> { m_IDs[1], m_IDs[2] }));
        closure.clear();
        m_Resources->CollectDependencies(m_IDs[3], closure);
        EXPECT_EQ(closure, (std::set<int> { m_IDs[3] }));

        // Without an entry nothing is loaded, not even the asset itself, although its closure
        // contains it.
        m_Resources->PreloadDependencies(m_IDs[3]);
        EXPECT_FALSE(Loaded(3));
        m_Resources->PreloadDependencies(m_IDs[1]);
        EXPECT_TRUE(Loaded(1));
        EXPECT_TRUE(Loaded(2));
        EXPECT_FALSE(Loaded(4));
    }

    TEST_F(ResourceManagerTest, StoredFormRoundTripsWithTheDependencyTableSortedOnRead)
    {
        Add("b", 2);
        Add("a", 1);
        Add("a", 3);
        // Pushed directly because Depend would sort. The table is written in the order 4, 1, so
        // the order checked in the copy comes from reading.
        m_Resources->GetDependentAssets().push_back({ PPtr<Object>(m_IDs[4]), { PPtr<Object>(m_IDs[1]) } });
        m_Resources->GetDependentAssets().push_back({ PPtr<Object>(m_IDs[1]), {} });
        ByteBuffer buffer;
        ASSERT_TRUE(SerializeObjectToBuffer(*m_Resources, buffer, kNoTransferFlags));
        // This second manager is not put in the slot, so TearDown does not know it and the test
        // destroys it at the end.
        ResourceManager* copy = static_cast<ResourceManager*>(CreateGameManagerFromCode(ClassID::ResourceManager));
        ASSERT_TRUE(DeserializeObjectFromBuffer(*copy, buffer, kNoTransferFlags));
        std::vector<std::pair<std::string, int>> entries;
        for (auto entry = copy->GetAll().first; entry != copy->GetAll().second; ++entry)
            entries.emplace_back(entry->first, entry->second.GetInstanceID());
        // Keys come back sorted, and the two "a" entries stay in the order they were added, 1 then
        // 3.
        EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>> { { "a", m_IDs[1] }, { "a", m_IDs[3] }, { "b", m_IDs[2] } }));
        ASSERT_EQ(copy->GetDependentAssets().size(), 2u);
        EXPECT_LT(copy->GetDependentAssets()[0].object.GetInstanceID(), copy->GetDependentAssets()[1].object.GetInstanceID());
        std::set<int> closure;
        copy->CollectDependencies(m_IDs[4], closure);
        EXPECT_EQ(closure, (std::set<int> { m_IDs[4], m_IDs[1] }));
        DestroyObjectLocked(copy);
    }

    TEST_F(ResourceManagerTest, ResourcesLoadOnThePreloadThreadWithTheirDependencies)
    {
        Add("level/wall", 3);
        Depend(3, { 4 });
        PreloadManagerOperation* none = CreateResourcesLoadOperation("level/door");
        // With no matching key the operation is complete from the start and needs no CompleteAll,
        // but the caller still has to release it.
        EXPECT_TRUE(none->IsDone());
        EXPECT_EQ(none->GetProgress(), 1.0f);
        none->Release();

        PreloadManagerOperation* operation = CreateResourcesLoadOperation("Level/Wall");
        // The list is expected in ascending instance ID order. Using min and max avoids assuming
        // which of the two path IDs received the smaller instance ID.
        const std::vector<int> expected = { std::min(m_IDs[3], m_IDs[4]), std::max(m_IDs[3], m_IDs[4]) };
        EXPECT_EQ(static_cast<PreloadLevelOperation*>(operation)->GetPreloadList(), expected);
        GetPreloadManager().CompleteAll();
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->GetProgress(), 1.0f);
        EXPECT_TRUE(Loaded(3));
        EXPECT_TRUE(Loaded(4));
        EXPECT_FALSE(Loaded(1));
        operation->Release();

        // An empty path loads every resource.
        Add("other", 1);
        operation = CreateResourcesLoadOperation("");
        // The two keys give assets 3 and 1, and 3 brings in 4, hence three IDs. Assets 3 and 4 are
        // listed although they are already loaded.
        EXPECT_EQ(static_cast<PreloadLevelOperation*>(operation)->GetPreloadList().size(), 3u);
        GetPreloadManager().CompleteAll();
        EXPECT_TRUE(Loaded(1));
        operation->Release();
    }

    TEST_F(ResourceManagerTest, BuiltinResourcesAreFoundByExactClassAndName)
    {
        BuiltinResourceManager builtin;
        // Entries 2 and 3 have no object behind them, since the file written below holds only path
        // ID 1.
        builtin.RegisterResource(1, "Arial.ttf", "TerrainData");
        builtin.RegisterResource(2, "Arial.ttf", "ScriptMapper");
        builtin.RegisterResource(3, "Missing.shader", "TerrainData");
        builtin.SortEntries();
        ASSERT_TRUE(CreateDirectory(folder.Path() + "/Library"));
        Write("Library/nuvra default resources", TestFileBuilder().Terrain(1, 7).Build());
        Object* font = builtin.GetResource(ClassID::TerrainData, "Arial.ttf");
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetInstanceID(), IDOf("Library/nuvra default resources", 1));
        LogCapture log;
        // Another class at the same name is another entry; a base class of
        // the entry's class finds none, silently.
        EXPECT_EQ(builtin.GetResource(ClassID::NamedObject, "Arial.ttf"), nullptr);
        EXPECT_EQ(builtin.GetResource(ClassID::TerrainData, "Unknown"), nullptr);
        // Checked before the next two lookups, because those match entries whose objects are
        // absent from the file, and the last one is expected to log.
        EXPECT_EQ(log.Text(), "");
        EXPECT_EQ(builtin.GetResource(ClassID::ScriptMapper, "Arial.ttf"), nullptr);
        EXPECT_EQ(builtin.GetResource(ClassID::TerrainData, "Missing.shader"), nullptr);
        EXPECT_TRUE(log.Contains("The resource Missing.shader could not be loaded from the resource file!"));

        // The default table lists the engine's assets once each.
        builtin.InitializeDefaultResources();
        EXPECT_EQ(builtin.GetEntries().size(), 67u);
    }
}
