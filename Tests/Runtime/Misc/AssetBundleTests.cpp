// Asset bundles inside the managed runtime: bundles written by the data
// build (member files from descriptions, packed as downloads and as
// uncompressed bundle files), loaded from a file, from memory, by a create
// request on the preload thread and from a download off the loopback HTTP
// server; lookups by path and type, the main asset, compatibility, and
// hostile bundles (bad signatures, truncations, sizes beyond the file,
// duplicate members, members named like the player's own files, wrong CRC,
// wrong runtime compatibility).
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Loading/Resources/ResourceManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"
#include "Runtime/Misc/AssetBundle.h"
#include "Runtime/Misc/AsyncCachedNuvraWebStream.h"
#include "Runtime/Misc/AssetBundleCreateRequest.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"
#include "Tools/LocalServices/HttpFixtureServer.h"
#include "Tools/DataBuild/ObjectEncoder.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// These two are declared by hand so that RecordBundleClasses can call them.
void RecordClassCallbacks_NamedObject();
void RecordClassCallbacks_ResourceManager();

namespace AssetBundleTestsDetail
{
    typedef std::vector<uint8_t> Bytes;

    // A bundle object at path ID 1, a game object asset with its transform
    // and a text asset; "assets/cube.prefab" names both the game object and
    // the text (in that order).
    std::string BundleDescription(int runtimeCompatibility = 1)
    {
        // A container entry is a start index into the preload table, a count and the asset. {0, 2,
        // &2} covers &2 and &3, the game object with its transform, and {2, 1, &4} covers the text
        // alone. The compatibility number is spliced in between two raw strings.
        return R"(
object 1 AssetBundle
  m_Name = "test"
  m_PreloadTable = [&2, &3, &4]
  m_Container = [{"assets/cube.prefab", {0, 2, &2}}, {"assets/cube.prefab", {2, 1, &4}}, {"assets/notes.txt", {2, 1, &4}}]
  m_MainAsset = {0, 2, &2}
  m_RuntimeCompatibility = )" + std::to_string(runtimeCompatibility) + R"(
object 2 GameObject
  m_Component = [{4, &3}]
  m_Name = "Cube"
  m_IsActive = true
object 3 Transform
  m_GameObject = &2
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 4 TextAsset
  m_Name = "notes"
  m_Script = "hello"
)";
    }

    // A valid data file without an AssetBundle object, for the cases where the loader finds no
    // bundle to hand out.
    const char* const kNoBundleObject = R"(
object 1 GameObject
  m_Name = "Loose"
  m_IsActive = true
)";

    // Passed as a callback to PrepareScriptComponentTests, which SetUp calls before the loading
    // module is registered and the persistent manager created.
    void RecordBundleClasses()
    {
        RecordClassCallbacks_NamedObject();
        RecordClassCallbacks_AssetBundle();
        RecordClassCallbacks_ResourceManager();
    }

    // Gives each test a started runtime with a persistent manager and a temporary folder. The
    // static helpers turn a description into member bytes and pack those into a container;
    // WriteBundleFile puts the result on disk.
    class AssetBundleTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A fatal failure here skips the test body, but gtest still runs TearDown, which
            // therefore asks whether the start failed before it touches anything.
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptComponentTests(&RecordBundleClasses);
            RegisterLoadingModule();
            GetLoadingServices()->CreatePersistentManager();
            // The process ID keeps test processes that run side by side out of each other's
            // folders.
            m_Folder = ::testing::TempDir() + "bundles-" + std::to_string(getpid());
            ASSERT_TRUE(CreateDirectory(m_Folder));
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            // Stopped before the folder is deleted, so that no load is left working on files that
            // are about to go.
            StopPreloadManager();
            DeleteRecursive(m_Folder);
        }

        // Builds the serialized data file for a description. A failed build is recorded but does
        // not stop the test, which then goes on with the bytes it got.
        static Bytes Member(const std::string& description)
        {
            Bytes bytes;
            EXPECT_TRUE(BuildDataFileFromText(description, "member", bytes));
            return bytes;
        }

        static Bytes Pack(const std::vector<WebStreamContainerFile>& files, const WebStreamContainerOptions& options,
            uint32_t* crc = nullptr)
        {
            WebStreamContainer container;
            std::string error;
            EXPECT_TRUE(WriteWebStreamContainer(files, options, container, error)) << error;
            // The CRC is optional: callers that want no check leave the pointer null.
            if (crc != nullptr)
                *crc = container.crc;
            return container.bytes;
        }

        // Options for bundles packed as downloads and opened from memory; the tests that open a
        // bundle by file name take BundleFileContainerOptions instead.
        static WebStreamContainerOptions Compressed()
        {
            WebStreamContainerOptions options;
            options.compressed = true;
            return options;
        }

        // The file lands in m_Folder, so TearDown removes it and the tests need no cleanup of
        // their own.
        std::string WriteBundleFile(const std::string& name, const Bytes& bytes)
        {
            const std::string path = m_Folder + "/" + name;
            EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
            return path;
        }

        // Gives the managed type object the bundle lookups take as a filter. A reflection type is
        // itself a managed object, which is why the cast holds. An unknown class name is only
        // recorded, so check the spelling when a lookup goes wrong.
        static MonoObject* TypeOf(const char* className)
        {
            MonoClass* klass = GetMonoManager().FindClass(className, "NuvraEngine");
            EXPECT_NE(klass, nullptr) << className;
            return reinterpret_cast<MonoObject*>(mono_type_get_object(mono_domain_get(), mono_class_get_type(klass)));
        }

        std::string m_Folder;
    };

    TEST_F(AssetBundleTest, AFileBundleFindsItsAssetsByPathAndType)
    {
        const Bytes file = Pack({ { "CAB-test", Member(BundleDescription()) } }, BundleFileContainerOptions());
        AssetBundle* bundle = CreateAssetBundleFromFile(WriteBundleFile("test.nuvra3d", file));
        ASSERT_NE(bundle, nullptr);
        // The container holds the path in lower case, so this passes only because lookups ignore
        // case.
        EXPECT_TRUE(bundle->Contains("Assets/Cube.PREFAB"));
        EXPECT_FALSE(bundle->Contains("assets/missing"));
        // Two container entries share this path, the game object and the text asset. The requested
        // type decides which one comes back.
        Object* gameObject = bundle->LoadNamedAsset("assets/cube.prefab", TypeOf("GameObject"));
        ASSERT_NE(gameObject, nullptr);
        EXPECT_STREQ(gameObject->GetName(), "Cube");
        // A component type finds the game object asset's component.
        Object* transform = bundle->LoadNamedAsset("assets/cube.prefab", TypeOf("Transform"));
        ASSERT_NE(transform, nullptr);
        EXPECT_TRUE(transform->IsDerivedFrom(ClassID::Transform));
        // m_MainAsset refers to the same object 2 as the path entry, so both ways must give one
        // and the same instance.
        EXPECT_EQ(bundle->GetMainAsset(), gameObject);
        std::vector<Object*> all;
        bundle->LoadAllAssets(TypeOf("Object"), all);
        // A lower bound is enough here; ResourcesAndBundlesLoadByTypeAndFolder pins the exact list
        // for this description.
        EXPECT_GE(all.size(), 1u);
        // The member file is registered under its name until the bundle goes.
        ASSERT_NE(bundle->GetFileList(), nullptr);
        EXPECT_TRUE(GetPersistentManager().IsStreamLoaded("CAB-test"));
        // With true the bundle goes together with its objects, so neither the bundle nor the
        // assets fetched above may be used past this line.
        bundle->Unload(true);
        EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-test"));
    }

    TEST_F(AssetBundleTest, TheShippedSampleBundleLoadsFromItsFileAndFromMemory)
    {
        // The samples lie in a folder named by a macro, outside m_Folder, so TearDown leaves them
        // alone.
        const std::string folder = NUVRA_SAMPLE_BUNDLE_DIR;
        AssetBundle* fromFile = CreateAssetBundleFromFile(folder + "/samplebundle-file.nuvra3d");
        ASSERT_NE(fromFile, nullptr);
        Object* cube = fromFile->GetMainAsset();
        ASSERT_NE(cube, nullptr);
        EXPECT_STREQ(cube->GetName(), "SampleCube");
        EXPECT_TRUE(fromFile->Contains("Assets/Sample/Readme.txt"));
        // Unloaded before the web form is opened, because two bundles with a member of the same
        // name cannot be loaded at once.
        fromFile->Unload(true);

        std::string web;
        ASSERT_TRUE(ReadFileToBuffer(web, folder + "/samplebundle-web.nuvra3d"));
        AssetBundle* fromMemory =
            CreateAssetBundleFromMemoryImmediate(reinterpret_cast<const uint8_t*>(web.data()), web.size(), true);
        ASSERT_NE(fromMemory, nullptr);
        EXPECT_STREQ(fromMemory->GetName(), "samplebundle");
        fromMemory->Unload(true);
    }

    // An asset's preload slice loads on the preload thread; an asset loaded
    // already, or one the bundle does not hold, answers a finished operation.
    TEST_F(AssetBundleTest, AssetLoadOperationsReadThePreloadSliceOnThePreloadThread)
    {
        const std::string folder = NUVRA_SAMPLE_BUNDLE_DIR;
        AssetBundle* bundle = CreateAssetBundleFromFile(folder + "/samplebundle-file.nuvra3d");
        ASSERT_NE(bundle, nullptr);
        // Reading the main asset's info gives its instance ID without loading the asset, and the
        // next line confirms that the ID has no object yet.
        const int cubeID = bundle->GetMainAssetInfo().asset.GetInstanceID();
        EXPECT_EQ(InstanceIDToObjectLocked(cubeID), nullptr);

        // An unknown path still answers an operation and not null, so the caller can treat it like
        // any other and has to release it as well.
        PreloadManagerOperation* missing = CreateAssetBundleLoadOperation(*bundle, "assets/none");
        EXPECT_TRUE(missing->IsDone());
        missing->Release();

        PreloadManagerOperation* operation = CreateAssetBundleLoadOperation(*bundle, "Assets/Sample/Cube.prefab");
        // The cast relies on this path giving a real load. The two entries are the cube's slice of
        // the preload table, not the whole table.
        EXPECT_EQ(static_cast<PreloadLevelOperation*>(operation)->GetPreloadList().size(), 2u);
        // Runs the queued load to its end, which makes the checks below independent of the preload
        // thread's timing.
        GetPreloadManager().CompleteAll();
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->GetProgress(), 1.0f);
        // The same lookup gave null before the load, so the object can only have come from the
        // operation.
        Object* cube = InstanceIDToObjectLocked(cubeID);
        ASSERT_NE(cube, nullptr);
        EXPECT_STREQ(cube->GetName(), "SampleCube");
        operation->Release();

        PreloadManagerOperation* again = CreateAssetBundleLoadOperation(*bundle, "");
        EXPECT_TRUE(again->IsDone());
        EXPECT_EQ(again->GetProgress(), 1.0f);
        again->Release();

        // The synchronous twin loads the text asset's slice at once.
        const int readmeID = bundle->GetPathRange("assets/sample/readme.txt").first->second.asset.GetInstanceID();
        // No CompleteAll is needed after this call, since the object must exist as soon as it
        // returns.
        PreloadAssetBundleAssetNow(*bundle, "assets/sample/readme.txt");
        EXPECT_NE(InstanceIDToObjectLocked(readmeID), nullptr);
        bundle->Unload(true);
    }

    // Unloading waits for a load of the bundle in flight, so nothing of the
    // bundle is integrated after its objects went. Unloading without the
    // objects keeps them alive.
    TEST_F(AssetBundleTest, UnloadingDuringALoadLeavesNothingOfTheBundle)
    {
        const std::string folder = NUVRA_SAMPLE_BUNDLE_DIR;
        // How far the load has got when the unload begins differs from run to run, so the sequence
        // is repeated to hit different moments.
        for (int round = 0; round < 50; ++round)
        {
            AssetBundle* bundle = CreateAssetBundleFromFile(folder + "/samplebundle-file.nuvra3d");
            ASSERT_NE(bundle, nullptr);
            // Both IDs are taken now because the bundle cannot be asked once it is unloaded.
            const int bundleID = bundle->GetInstanceID();
            const int cubeID = bundle->GetMainAssetInfo().asset.GetInstanceID();
            PreloadManagerOperation* operation = CreateAssetBundleLoadOperation(*bundle, "Assets/Sample/Cube.prefab");
            bundle->Unload(true);
            GetPreloadManager().CompleteAll();
            // The operation outlives its bundle: the test still holds a reference, so it can be
            // queried here and is released at the end of the round.
            EXPECT_TRUE(operation->IsDone());
            EXPECT_EQ(InstanceIDToObjectLocked(cubeID), nullptr) << "round " << round;
            EXPECT_EQ(InstanceIDToObjectLocked(bundleID), nullptr);
            EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-samplebundle"));
            operation->Release();
        }

        AssetBundle* bundle = CreateAssetBundleFromFile(folder + "/samplebundle-file.nuvra3d");
        ASSERT_NE(bundle, nullptr);
        const int cubeID = bundle->GetMainAssetInfo().asset.GetInstanceID();
        // Loads the cube. Without this there would be no object for Unload(false) to keep, and the
        // check after it would fail.
        ASSERT_NE(bundle->GetMainAsset(), nullptr);
        bundle->Unload(false);
        EXPECT_NE(InstanceIDToObjectLocked(cubeID), nullptr);
        // The bundle no longer takes the cube with it, so the test destroys it to leave nothing
        // for the tests that follow.
        DestroyObjectByInstanceID(cubeID);
    }

    // A download with a cache key leaves its members in the bundle cache; a
    // later cached load reads them from disk on the preload thread. A wrong
    // CRC deletes the cached copy; a member name in use refuses the load; a
    // folder without its info, or no cache at all, loads nothing.
    TEST_F(AssetBundleTest, CachedDownloadsLoadFromTheBundleCacheOnThePreloadThread)
    {
        // The URL carries a query string. The last message checked in this test names the URL
        // without it.
        const std::string url = "https://bundles.example/cached.nuvra3d?token=secret";
        const Bytes member = Member(BundleDescription());
        uint32_t crc = 0;
        const Bytes web = Pack({ { "CAB-cached", member } }, Compressed(), &crc);
        // The cache must have its root before the download starts, as that is where the members
        // are written. It lies in the test folder and goes with it.
        GetBundleCacheManager().SetCacheRoot(m_Folder + "/NuvraCache", kDefaultBundleCacheSize);
        // The URL and version 4 together form the cache key, and the expected CRC of 0 leaves the
        // download unchecked.
        WebStreamDownload* download = new WebStreamDownload(url.c_str(), 4, 0);
        download->Retain();
        // The complete container goes in with one call that also ends the stream, so no separate
        // closing call is needed.
        download->FeedData(web.data(), web.size(), true);
        download->WaitForCompletion();
        UpdateAllWebStreams();
        ASSERT_EQ(download->GetError(), "");
        ASSERT_TRUE(download->HasCacheKey());
        download->Release();
        const std::string folder = GetBundleCacheManager().GetCurrentCache()->GetPath(BundleCache::GetCacheFolderName(url, 4), false);
        ASSERT_TRUE(FileExists(folder + "/CAB-cached"));
        // A cached load checks what lies on disk, which is the unpacked member. The CRC is
        // therefore taken over the member's bytes and not over the compressed container.
        const uint32_t memberCRC = FinalizeCRC32(UpdateCRC32(InitCRC32(), member.data(), member.size()));

        // Starts a cached load and drives it to its end. The caller owns the returned operation
        // and must release it, whether the load succeeded or not.
        auto load = [&](const std::string& from, int version, uint32_t expected) {
            AsyncCachedNuvraWebStream* operation = CreateCachedBundleLoadOperation(from, version, expected);
            GetPreloadManager().CompleteAll();
            EXPECT_TRUE(operation->IsDone());
            return operation;
        };
        LogCapture log;
        AsyncCachedNuvraWebStream* cached = load(url, 4, memberCRC);
        EXPECT_EQ(cached->GetError(), "");
        AssetBundle* bundle = cached->GetAssetBundle();
        ASSERT_NE(bundle, nullptr) << log.Text();
        Object* cube = bundle->LoadNamedAsset("assets/cube.prefab", TypeOf("GameObject"));
        ASSERT_NE(cube, nullptr);
        EXPECT_STREQ(cube->GetName(), "Cube");

        // The first bundle is still loaded and holds CAB-cached, so a second load of the same
        // folder must be refused. IsAlreadyLoaded sets this case apart from other failures.
        AsyncCachedNuvraWebStream* twice = load(url, 4, 0);
        EXPECT_TRUE(twice->IsAlreadyLoaded());
        EXPECT_EQ(twice->GetError(), "Cannot load cached AssetBundle. A file of the same name is already loaded from another AssetBundle.");
        EXPECT_EQ(twice->GetAssetBundle(), nullptr);
        twice->Release();
        // The name has to be free again before the CRC case below, which would otherwise stop at
        // the refusal just tested and not reach the CRC.
        bundle->Unload(true);
        cached->Release();

        // The version is part of the folder name, so version 5 looks in a folder that was not
        // written and finds no info file.
        AsyncCachedNuvraWebStream* other = load(url, 5, 0);
        EXPECT_EQ(other->GetError(), "Could not read __info file.");
        other->Release();

        // Flipping the lowest bit gives a value that is sure to differ from the real CRC.
        AsyncCachedNuvraWebStream* mismatch = load(url, 4, memberCRC ^ 1u);
        char expected[160];
        std::snprintf(expected, sizeof(expected),
            "CRC Mismatch. Provided %x, calculated %x from downloaded data. Will not load cached AssetBundle", memberCRC ^ 1u, memberCRC);
        EXPECT_EQ(mismatch->GetError(), expected);
        // The mismatch removes the whole cached folder, so a later load cannot pick up the same
        // copy again.
        EXPECT_FALSE(DirectoryExists(folder));
        mismatch->Release();

        // An empty root leaves the manager without a cache. It serves the next check and also
        // resets shared state for the tests that follow.
        GetBundleCacheManager().SetCacheRoot("", 0);
        AsyncCachedNuvraWebStream* uncached = load(url, 4, 0);
        EXPECT_EQ(uncached->GetError(), "Cannot find cache folder for https://bundles.example/cached.nuvra3d");
        uncached->Release();
    }

    // A cached folder whose info names one of the player's own files is
    // never registered.
    TEST_F(AssetBundleTest, CachedMembersMustTakeBundleMemberNames)
    {
        const std::string url = "https://bundles.example/hostile.nuvra3d";
        GetBundleCacheManager().SetCacheRoot(m_Folder + "/NuvraCache", kDefaultBundleCacheSize);
        std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
        ASSERT_NE(cache, nullptr);
        // Asks for the cache's root before the folder below it, and stops here when there is none.
        ASSERT_FALSE(cache->GetPath("", true).empty());
        const std::string folder = cache->GetPath(BundleCache::GetCacheFolderName(url, 0), true);
        const Bytes member = Member(BundleDescription());
        // The bytes are a valid member, the same kind that loads elsewhere. The name alone is
        // unacceptable, so the refusal can have no other cause.
        ASSERT_TRUE(WriteBytesToFile(member.data(), member.size(), folder + "/mainData"));
        // The info file lists the members of a cached folder, so mainData has to be named in it
        // for the load to consider that file.
        ASSERT_NE(cache->WriteFolderInfo(folder, { "mainData" }), 0);
        AsyncCachedNuvraWebStream* operation = CreateCachedBundleLoadOperation(url, 0, 0);
        GetPreloadManager().CompleteAll();
        EXPECT_EQ(operation->GetError(), "Cannot load cached AssetBundle.");
        EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("mainData"));
        operation->Release();
        GetBundleCacheManager().SetCacheRoot("", 0);
    }

    TEST_F(AssetBundleTest, TheSameBytesTwiceAreRefusedUntilTheFirstBundleIsUnloaded)
    {
        const Bytes web = Pack({ { "CAB-twice", Member(BundleDescription()) } }, Compressed());
        AssetBundle* first = CreateAssetBundleFromMemoryImmediate(web.data(), web.size(), true);
        ASSERT_NE(first, nullptr);
        LogCapture log;
        // The bytes are the same and so is the member name CAB-twice, which the first bundle still
        // has registered.
        EXPECT_EQ(CreateAssetBundleFromMemoryImmediate(web.data(), web.size(), true), nullptr);
        EXPECT_TRUE(log.Contains("can't be loaded because another asset bundle with the same files are already loaded"));
        // The stream of the first bundle gives the same bundle again.
        EXPECT_EQ(LoadAssetBundleSerializedFiles(first->GetStream(), "again", true), first);
        // Even without destroying the objects, the unload frees the member name, which is what
        // lets the same bytes load again below.
        first->Unload(false);
        AssetBundle* again = CreateAssetBundleFromMemoryImmediate(web.data(), web.size(), true);
        ASSERT_NE(again, nullptr);
        again->Unload(true);
    }

    TEST_F(AssetBundleTest, CompatibilityDecidesWhetherABundleIsKept)
    {
        struct Case
        {
            const char* what;
            std::string member;
            bool check;
            bool loads;
        };
        // Compatibility 7 loads and 0 does not. A file without a bundle object passes only when
        // the check is off, so the third and fourth cases differ in nothing but that flag.
        const Case cases[] = {
            { "runtime compatibility 7", BundleDescription(7), true, true },
            { "runtime compatibility 0", BundleDescription(0), true, false },
            { "no bundle object, checked", kNoBundleObject, true, false },
            { "no bundle object, unchecked", kNoBundleObject, false, true },
        };
        int serial = 0;
        for (const Case& entry : cases)
        {
            // A fresh name for each case, CAB-compat0 to CAB-compat3, so that a name left over
            // from one case cannot be what refuses the next.
            const std::string name = "CAB-compat" + std::to_string(serial++);
            const Bytes web = Pack({ { name, Member(entry.member) } }, Compressed());
            LogCapture log;
            AssetBundle* bundle = CreateAssetBundleFromMemoryImmediate(web.data(), web.size(), entry.check);
            EXPECT_EQ(bundle != nullptr, entry.loads) << entry.what;
            if (bundle != nullptr)
            {
                bundle->Unload(true);
            }
            else
            {
                EXPECT_TRUE(log.Contains("is not compatible with this newer version of the Nuvra runtime")) << entry.what;
            }
            // A refused bundle leaves nothing registered.
            EXPECT_FALSE(GetPersistentManager().IsStreamLoaded(name)) << entry.what;
        }
    }

    TEST_F(AssetBundleTest, MemberNamesMustBeOnePlainComponentWithAnAcceptedPrefix)
    {
        const Bytes member = Member(BundleDescription());
        // Each row is one container, and a single bad name refuses it even when another is
        // acceptable, in either order. "BuildPlayer-x\\level0" has an accepted prefix but a
        // separator inside, and "CAB/../mainData" has the separator where the prefix needs its
        // dash.
        const std::vector<std::vector<std::string>> refused = {
            { "mainData" },
            { "level0" },
            { "CAB-ok", "sharedassets0.assets" },
            { "CAB-ok", "mainData" },
            { "CAB/../mainData" },
            { "BuildPlayer-x\\level0" },
            { "library/nuvra default resources" },
            { "ordinary", "BuildPlayer-second" },
        };
        for (const std::vector<std::string>& names : refused)
        {
            std::vector<WebStreamContainerFile> files;
            for (const std::string& name : names)
                files.push_back({ name, member });
            LogCapture log;
            // The same names go through both ways in, compressed from memory and uncompressed from
            // a file, because both must apply the rule.
            const Bytes web = Pack(files, Compressed());
            EXPECT_EQ(CreateAssetBundleFromMemoryImmediate(web.data(), web.size(), true), nullptr) << names.front();
            const Bytes raw = Pack(files, BundleFileContainerOptions());
            EXPECT_EQ(CreateAssetBundleFromFile(WriteBundleFile("names.nuvra3d", raw)), nullptr) << names.front();
            EXPECT_TRUE(log.Contains("The nuvra3d file is not a valid asset bundle.")) << names.front();
            // Covers the acceptable names of a row too: the refusal must not leave CAB-ok
            // registered.
            for (const std::string& name : names)
                EXPECT_FALSE(GetPersistentManager().IsStreamLoaded(name)) << name;
        }
        for (const char* accepted : { "CAB-1", "BuildPlayer-Level", "CustomAssetBundle-2" })
            EXPECT_TRUE(IsAcceptableBundleMemberName(accepted)) << accepted;
    }

    TEST_F(AssetBundleTest, HostileBundleFilesAreRefusedWithTheirMessages)
    {
        const Bytes good = Pack({ { "CAB-hostile", Member(BundleDescription()) } }, BundleFileContainerOptions());
        // Writes a big-endian word into a copy of the good file, so each case differs from it in
        // one field. withWord(31, 0x7fffffff) turns bytes 31 to 34 into 7f ff ff ff. The offsets
        // are counted by hand and hold as long as the writer keeps its header layout.
        auto withWord = [&](size_t at, uint32_t value) {
            Bytes bytes = good;
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
            return bytes;
        };
        // Reads back the big-endian header size from offset 31, the same field that one of the
        // cases overwrites. The directory starts where the header ends.
        const uint32_t headerSize = (uint32_t(good[31]) << 24) | (uint32_t(good[32]) << 16) | (uint32_t(good[33]) << 8) | good[34];
        Bytes webSignature = good;
        std::memcpy(webSignature.data(), "NuvraWeb", 8);
        // The loop below fills 25 bytes after the member count: 12 of name and terminator, 8 of
        // offset and size, and 5 beyond. A search for the name's end then meets no zero where one
        // belongs.
        Bytes unterminatedName = good;
        // The member name's bytes run to the end of the directory block.
        for (size_t i = headerSize + 4; i < headerSize + 29; ++i)
            unterminatedName[i] = 'A';
        // Lands 16 bytes into the directory, behind the count (4), the name (11) and its
        // terminator (1). The member's offset is stored here and its size 4 bytes later, which is
        // the field the member case overwrites.
        const uint32_t directoryEnd = headerSize + 4 + uint32_t(std::strlen("CAB-hostile")) + 1;
        // A null message means that only the refusal is checked and not what was logged.
        struct Case
        {
            const char* what;
            Bytes bytes;
            const char* message;
        };
        const Case cases[] = {
            { "web signature", webSignature,
                "expected id 'NuvraRaw', got 'NuvraWeb'" },
            { "truncated header", Bytes(good.begin(), good.begin() + 20), "Error while reading asset bundle header!" },
            { "header beyond the file", withWord(31, 0x7fffffff), nullptr },
            { "level count beyond the header", withWord(39, 0x10000000), nullptr },
            { "directory beyond the file", withWord(55, 0x7fffff00), "Failed to parsed asset bundle header" },
            { "member count beyond the directory", withWord(headerSize, 0x40000000), "Failed to parsed asset bundle header" },
            { "member beyond the file", withWord(directoryEnd + 4, 0x7fffff00), "Failed to parsed asset bundle header" },
            { "unterminated member name", unterminatedName, "Failed to parsed asset bundle header" },
        };
        for (const Case& entry : cases)
        {
            LogCapture log;
            // The file name is the same in each round, so a case replaces the file of the one
            // before.
            EXPECT_EQ(CreateAssetBundleFromFile(WriteBundleFile("hostile.nuvra3d", entry.bytes)), nullptr) << entry.what;
            if (entry.message != nullptr)
            {
                EXPECT_TRUE(log.Contains(entry.message)) << entry.what << "\n" << log.Text();
            }
            EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-hostile")) << entry.what;
        }
        // Two members of one name: the second registration fails and the
        // first is taken back.
        const Bytes member = Member(BundleDescription());
        // Both names are acceptable taken singly, so the name rule lets them through and the clash
        // appears when the second one is registered.
        const Bytes twice = Pack({ { "CAB-dup", member }, { "CAB-dup", member } }, BundleFileContainerOptions());
        LogCapture log;
        EXPECT_EQ(CreateAssetBundleFromFile(WriteBundleFile("dup.nuvra3d", twice)), nullptr);
        EXPECT_TRUE(log.Contains("was not built with the right version or build target")) << log.Text();
        EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-dup"));
    }

    TEST_F(AssetBundleTest, CreateRequestsRunOnThePreloadThreadAndRefuseAnIncompleteHeader)
    {
        const Bytes web = Pack({ { "CAB-request", Member(BundleDescription()) } }, Compressed());
        {
            LogCapture log;
            // Ten bytes cannot hold a complete header. The constructor notices this itself, so the
            // log capture has to exist before the request is created.
            auto* incomplete = new AssetBundleCreateRequest(web.data(), 10);
            EXPECT_TRUE(log.Contains("Asset bundle is incomplete"));
            // A request that cannot start still counts as done, with full progress and no bundle,
            // so code that polls it does not wait forever.
            EXPECT_TRUE(incomplete->IsDone());
            EXPECT_FLOAT_EQ(incomplete->GetProgress(), 1.0f);
            EXPECT_EQ(incomplete->GetAssetBundle(), nullptr);
            incomplete->Release();
        }
        auto* request = new AssetBundleCreateRequest(web.data(), web.size());
        // A request with a full header must not be finished on construction; the load is left to
        // the preload manager.
        EXPECT_FALSE(request->IsDone());
        // Pumps frames as a running player would. The limit of 2000 turns a request that hangs
        // into a failed assertion.
        for (int frame = 0; frame < 2000 && !request->IsDone(); ++frame)
            GetPreloadManager().UpdateFrame();
        ASSERT_TRUE(request->IsDone());
        AssetBundle* bundle = request->GetAssetBundle();
        ASSERT_NE(bundle, nullptr);
        EXPECT_TRUE(bundle->Contains("assets/notes.txt"));
        // The bundle does not belong to the request: it stays loaded after this release and is
        // unloaded separately.
        request->Release();
        bundle->Unload(true);
    }

    // Feeds a download from the loopback server.
    class StreamFeeder : public plat::HttpConnectionDelegate
    {
    public:
        explicit StreamFeeder(WebStreamDownload& download) : m_Download(download) {}
        void connectionDidReceiveData(plat::HttpConnection&, const char* bytes, size_t length) override
        {
            m_Download.FeedData(reinterpret_cast<const uint8_t*>(bytes), length, false);
        }
        void connectionDidFinishLoading(plat::HttpConnection&) override { End(); }
        // The error text is dropped. A broken transfer shows itself later, when no bundle comes
        // out of the download.
        void connectionDidFail(plat::HttpConnection&, const std::string&) override { End(); }
        bool ended = false;

    private:
        void End()
        {
            // The flag only tells the waiting run loop to stop; the closing FeedData below is what
            // tells the download that its data is complete.
            ended = true;
            m_Download.FeedData(nullptr, 0, true);
        }
        WebStreamDownload& m_Download;
    };

    TEST_F(AssetBundleTest, ADownloadOffTheLoopbackServerBecomesABundleUnlessItsCrcIsWrong)
    {
        uint32_t crc = 0;
        const Bytes web = Pack({ { "CAB-download", Member(BundleDescription()) } }, Compressed(), &crc);
        HttpFixture::Server server;
        HttpFixture::Reply reply;
        reply.body.assign(web.begin(), web.end());
        reply.contentType = "application/octet-stream";
        server.serve("GET", "/bundle.nuvra3d", reply);
        plat::RunLoop loop;
        // The wrong CRC comes first on purpose: were CAB-download left registered by the refused
        // round, the second round would fail on the name.
        for (uint32_t expected : { crc ^ 1u, crc })
        {
            WebStreamDownload* download = new WebStreamDownload(nullptr, 0, expected);
            // The test keeps its own reference because the refused round has no bundle to hold the
            // stream, and the download is still compared after the load.
            download->Retain();
            StreamFeeder feeder(*download);
            plat::HttpRequest request;
            request.url = server.httpUrl("/bundle.nuvra3d");
            auto connection = plat::HttpConnection::start(request, feeder, loop);
            ASSERT_TRUE(loop.runUntil([&] { return feeder.ended; }, 30.0));
            // Waits until the download has finished with the received data, since the loader is
            // handed it as a complete stream.
            download->WaitForCompletion();
            LogCapture log;
            AssetBundle* bundle = LoadAssetBundleSerializedFiles(download, request.url, true);
            if (expected != crc)
            {
                EXPECT_EQ(bundle, nullptr);
                EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-download"));
            }
            else
            {
                ASSERT_NE(bundle, nullptr) << log.Text();
                // The bundle keeps the very download it was made from, so the stream must live as
                // long as the bundle does.
                EXPECT_EQ(bundle->GetStream(), download);
                EXPECT_NE(bundle->LoadNamedAsset("assets/cube.prefab", TypeOf("GameObject")), nullptr);
                bundle->Unload(true);
            }
            download->Release();
        }
    }
}

namespace AssetBundleTestsDetail
{
    // The scripting API over the same bundles, called from a script.
    class AssetBundleScriptTest : public AssetBundleTest
    {
    protected:
        // Finds the method by name and argument count, so overloads with equal counts cannot be
        // told apart. Objects are passed as their own pointers in the argument array. A managed
        // exception is caught by the invoke and recorded as a test failure instead of ending the
        // run.
        static MonoObject* CallStatic(const char* method, void** arguments, int count)
        {
            MonoClass* calls = GetMonoManager().FindClass("BundleCalls", "NuvraBundleTests");
            EXPECT_NE(calls, nullptr);
            MonoMethod* found = mono_class_get_method_from_name(calls, method, count);
            EXPECT_NE(found, nullptr) << method;
            MonoObject* exception = nullptr;
            MonoObject* result = mono_runtime_invoke(found, nullptr, arguments, &exception);
            EXPECT_EQ(exception, nullptr) << method;
            return result;
        }
        // Takes a result that must be a managed string. The cast is unchecked, so use it just for
        // methods that return one.
        static std::string Text(MonoObject* text)
        {
            std::string out;
            ManagedStringToStdString(out, reinterpret_cast<MonoString*>(text));
            return out;
        }
    };

    TEST_F(AssetBundleScriptTest, ScriptsOpenBundlesFromFilesAndFromMemoryRequests)
    {
        const Bytes file = Pack({ { "CAB-script", Member(BundleDescription()) } }, BundleFileContainerOptions());
        MonoString* path = mono_string_new(mono_domain_get(), WriteBundleFile("script.nuvra3d", file).c_str());
        void* pathArgument[] = { path };
        EXPECT_EQ(Text(CallStatic("FromFile", pathArgument, 1)), "Cube|True|Cube|True|True");

        const Bytes web = Pack({ { "CAB-scriptweb", Member(BundleDescription()) } }, Compressed());
        // The elements of a byte array lie one after another, so a single copy to the address of
        // element 0, with element size 1, fills it.
        MonoArray* bytes = mono_array_new(mono_domain_get(), mono_get_byte_class(), web.size());
        std::memcpy(mono_array_addr_with_size(bytes, 1, 0), web.data(), web.size());
        void* bytesArgument[] = { bytes };
        MonoObject* request = CallStatic("Request", bytesArgument, 1);
        ASSERT_NE(request, nullptr);
        void* requestArgument[] = { request };
        // Asked before any frame has been pumped, so the request cannot have finished yet.
        EXPECT_EQ(Text(CallStatic("Finish", requestArgument, 1)), "not done");
        std::string finished = "not done";
        // The text "not done" serves as the marker to go on. Any other answer ends the loop, and
        // the comparison after it decides whether that answer is right.
        for (int frame = 0; frame < 2000 && finished == "not done"; ++frame)
        {
            GetPreloadManager().UpdateFrame();
            finished = Text(CallStatic("Finish", requestArgument, 1));
        }
        EXPECT_EQ(finished, "test|1");
        // Finish unloaded the bundle it was given.
        EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-scriptweb"));
    }

    // An asynchronous asset load reads the asset on the loading thread; its
    // request then hands out the asset of the name and type. A name the
    // bundle lacks answers a request that is done at once, without an asset.
    TEST_F(AssetBundleScriptTest, ScriptsLoadBundleAssetsAsynchronously)
    {
        const Bytes file = Pack({ { "CAB-async", Member(BundleDescription()) } }, BundleFileContainerOptions());
        MonoString* path = mono_string_new(mono_domain_get(), WriteBundleFile("async.nuvra3d", file).c_str());
        void* pathArgument[] = { path };
        EXPECT_EQ(Text(CallStatic("StartLoads", pathArgument, 1)), "False|True|1|True");
        // Completes what StartLoads queued between the two script calls, so FinishLoads does not
        // depend on timing.
        GetPreloadManager().CompleteAll();
        EXPECT_EQ(Text(CallStatic("FinishLoads", nullptr, 0)), "True|1|Cube|True|raised");
        EXPECT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-async"));
    }

    // A script that unloads a bundle while loading from it: the load ends
    // without an object of the bundle, and the second unload only reports
    // that the files are gone. Repeated, so a race has its chances.
    TEST_F(AssetBundleScriptTest, ScriptsUnloadingABundleDuringALoadGetNoObjectOfIt)
    {
        const Bytes file = Pack({ { "CAB-unload", Member(BundleDescription()) } }, BundleFileContainerOptions());
        MonoString* path = mono_string_new(mono_domain_get(), WriteBundleFile("unload.nuvra3d", file).c_str());
        void* pathArgument[] = { path };
        for (int round = 0; round < 200; ++round)
        {
            // A new capture in each round, so the message looked for has to come from this round
            // and not from an earlier one.
            LogCapture log;
            ASSERT_EQ(Text(CallStatic("UnloadDuringLoad", pathArgument, 1)), "unloaded");
            EXPECT_TRUE(log.Contains("Resource file has already been unloaded.")) << log.Text();
            GetPreloadManager().CompleteAll();
            ASSERT_EQ(Text(CallStatic("PendingLoad", nullptr, 0)), "True|no asset|True") << "round " << round;
            // A fatal check, because the next round opens the same file again and would be refused
            // if CAB-unload were still registered.
            ASSERT_FALSE(GetPersistentManager().IsStreamLoaded("CAB-unload"));
        }
    }

    // The resources of a fixture file: a text at the folder's own path, two
    // prefabs below it and a text whose path only starts like it.
    const char* const kResourceAssets = R"(
object 1 TextAsset
  m_Name = "uiRoot"
  m_Script = "root"
object 2 GameObject
  m_Component = [{4, &3}]
  m_Name = "Button"
  m_IsActive = true
object 3 Transform
  m_GameObject = &2
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 4 GameObject
  m_Component = [{4, &5}]
  m_Name = "Frame"
  m_IsActive = true
object 5 Transform
  m_GameObject = &4
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 6 TextAsset
  m_Name = "extra"
  m_Script = "extra"
)";

    // Resources and bundles hand out the same things for a type: the asset
    // of the type, or a prefab's component of it; folders match at a '/'.
    TEST_F(AssetBundleScriptTest, ResourcesAndBundlesLoadByTypeAndFolder)
    {
        Bytes assets;
        ASSERT_TRUE(BuildDataFileFromText(kResourceAssets, "fixture.assets", assets));
        WriteBundleFile("fixture.assets", assets);
        // The fixture file is addressed below by its bare name, so the current directory has to
        // point at the folder it was written to.
        SetCurrentDirectoryPath(m_Folder);
        ResourceManager* resources = static_cast<ResourceManager*>(CreateGameManagerFromCode(ClassID::ResourceManager));
        ASSERT_NE(resources, nullptr);
        // Installs the manager in its slot, where the script calls find it. It must come out again
        // at the end of the test, since the slot outlives the test.
        SetGameManagerByIndex(kResourceManagerSlot, resources);
        // Turns a path ID of the fixture file into a pointer by way of its instance ID; the
        // numbers are the object numbers in kResourceAssets.
        auto asset = [](int pathID) {
            return PPtr<Object>(GetPersistentManager().GetInstanceIDFromPathAndFileID("fixture.assets", pathID));
        };
        // The keys are lower case and need not match the object names: the text named uiRoot sits
        // at "ui" itself. "uiextra" begins with the same letters but has no '/' after them, so it
        // does not belong to that folder.
        resources->GetContainer().emplace("ui", asset(1));
        resources->GetContainer().emplace("ui/button", asset(2));
        resources->GetContainer().emplace("ui/panel/frame", asset(4));
        resources->GetContainer().emplace("uiextra", asset(6));

        // The number of arguments picks the method. The const_cast is there because
        // mono_runtime_invoke takes a plain void**, and the list lives until the call has
        // returned.
        auto call = [&](const char* method, std::initializer_list<void*> arguments) {
            MonoClass* calls = GetMonoManager().FindClass("LoadRuleCalls", "NuvraBundleTests");
            MonoMethod* found = mono_class_get_method_from_name(calls, method, static_cast<int>(arguments.size()));
            EXPECT_NE(found, nullptr) << method;
            MonoObject* exception = nullptr;
            MonoObject* result = mono_runtime_invoke(found, nullptr, const_cast<void**>(arguments.begin()), &exception);
            EXPECT_EQ(exception, nullptr) << method;
            return Text(result);
        };
        auto text = [](const std::string& s) { return mono_string_new(mono_domain_get(), s.c_str()); };
        struct Case
        {
            const char* method;
            const char* path;
            const char* type;
            const char* answer;
        };
        // "ui" gives the asset at that exact path and those below it; "ui/" leaves out the text at
        // "ui". "u" is no complete folder name and matches nothing, while the empty path matches
        // everything, so both texts appear. A component type is answered through the prefab that
        // has it. Extensions count: "ui/button.prefab" is a different path from "ui/button".
        const Case cases[] = {
            { "Load", "ui/button", "Transform", "Transform:Button" },
            { "Load", "UI/Button", "GameObject", "GameObject:Button" },
            { "Load", "ui/button", "Object", "GameObject:Button" },
            { "Load", "ui/button", "TextAsset", "null" },
            { "Load", "ui/button.prefab", "Object", "null" },
            { "LoadAll", "ui", "Transform", "Transform:Button,Transform:Frame" },
            { "LoadAll", "ui", "Object", "TextAsset:uiRoot,GameObject:Button,GameObject:Frame" },
            { "LoadAll", "UI", "TextAsset", "TextAsset:uiRoot" },
            { "LoadAll", "ui/", "Object", "GameObject:Button,GameObject:Frame" },
            { "LoadAll", "ui/panel", "Component", "Transform:Frame" },
            { "LoadAll", "u", "Object", "" },
            { "LoadAll", "", "TextAsset", "TextAsset:uiRoot,TextAsset:extra" },
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.type);
            EXPECT_EQ(call(c.method, { text(c.path), text(c.type) }), c.answer);
        }

        EXPECT_EQ(call("Generic", {}), "Transform:Button|Transform[]|Transform:Button,Transform:Frame");
        // GenericRequest reports on a finished request, so pending loads are completed before it
        // is called.
        GetPreloadManager().CompleteAll();
        EXPECT_EQ(call("GenericRequest", {}), "True|TextAsset:uiRoot");

        // A bundle takes the asset and, independently, a game object's
        // component of the type.
        const Bytes file = Pack({ { "CAB-rules", Member(BundleDescription()) } }, BundleFileContainerOptions());
        const std::string path = WriteBundleFile("rules.nuvra3d", file);
        AssetBundle* bundle = CreateAssetBundleFromFile(path);
        ASSERT_NE(bundle, nullptr);
        // Scripts take the managed counterpart of the bundle, not the native pointer.
        MonoObject* managed = GetOrCreateManagedObject(bundle);
        EXPECT_EQ(call("BundleLoadAll", { managed, text("Transform") }), "Transform:Cube");
        // Three container entries give four results. The cube's entry yields the game object and,
        // since a transform is an Object too, its component. The text is listed under two paths
        // and comes out once for each.
        EXPECT_EQ(call("BundleLoadAll", { managed, text("Object") }),
            "GameObject:Cube,Transform:Cube,TextAsset:notes,TextAsset:notes");
        EXPECT_EQ(call("BundleLoad", { managed, text("Assets/Cube.prefab"), text("TextAsset") }), "TextAsset:notes");
        // Frees CAB-rules before the same file path is handed to NullTypes.
        bundle->Unload(true);

        EXPECT_EQ(call("NullTypes", { text(path) }), "(null)|(null)|(null)|(null)");
        EXPECT_EQ(call("FromNullMemory", {}), "True|True");

        // The slot is emptied before the manager is destroyed, so that it does not point at a dead
        // object in between.
        SetGameManagerByIndex(kResourceManagerSlot, nullptr);
        DestroyObjectLocked(resources);
        // Undoes the directory set for the fixture file, which TearDown is about to delete with
        // its folder.
        ClearCurrentDirectoryPath();
    }
}
