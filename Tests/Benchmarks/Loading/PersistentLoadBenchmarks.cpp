// Load time of one serialized file of 100,000 small objects through the
// persistent manager, against reading the same bytes with plain read(2).
// The file is written once per process into a temporary folder with the data
// build's writer; each object is a small asset with a name, an int and a
// float (16 stored bytes).
//   cmake -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUVRA_BENCHMARKS=ON
//   cmake --build build-bench --target LoadingBenchmarks && build-bench/bin/LoadingBenchmarks
#include <benchmark/benchmark.h>

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Tools/DataBuild/SerializedFileWriter.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace LoadingBenchmarks
{
constexpr int kObjectCount = 100000;

class Mesh : public NamedObject
{
    NUVRA_OBJECT_CLASS(Mesh, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Mesh(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Value, "m_Value");
        transfer.Transfer(m_Weight, "m_Weight");
    }
    int m_Value = 0;
    float m_Weight = 0.0f;
};

NUVRA_IMPLEMENT_OBJECT_CLASS(Mesh)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Mesh)

struct Fixture
{
    std::string folder;
    std::string fileName = "objects.assets";
    std::string filePath;
    size_t fileSize = 0;
};

// Brings up the runtime, the class, the loading module and a persistent
// manager, and writes the file; once per process.
Fixture& GetFixture()
{
    static Fixture* s_Fixture = nullptr;
    // The file is removed at exit; the fixture itself lives to the end.
    if (s_Fixture != nullptr)
        return *s_Fixture;
    s_Fixture = new Fixture();

    InitializeRuntimeStatics();
    RecordClassCallbacks_Mesh();
    CallRegisterClassCallbacks();

    char folderTemplate[] = "/tmp/nuvra-load-bench-XXXXXX";
    s_Fixture->folder = mkdtemp(folderTemplate);
    s_Fixture->filePath = s_Fixture->folder + "/" + s_Fixture->fileName;
    SetCurrentDirectoryPath(s_Fixture->folder);

    // Every object stores the same small state; its bytes come from the
    // engine's own write transfer.
    Mesh* prototype = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    prototype->m_Value = 42;
    prototype->m_Weight = 0.5f;
    ByteBuffer bytes;
    SerializeObjectToBuffer(*prototype, bytes, kReadWriteFromSerializedFile);
    DestroyObjectLocked(prototype);

    SerializedFileWriter writer;
    std::vector<uint8_t> data(bytes.Data(), bytes.Data() + bytes.Size());
    for (int pathID = 1; pathID <= kObjectCount; ++pathID)
        writer.AddObject(pathID, ClassID::Mesh, data);
    writer.WriteToFile(s_Fixture->filePath);
    FILE* file = std::fopen(s_Fixture->filePath.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    s_Fixture->fileSize = static_cast<size_t>(std::ftell(file));
    std::fclose(file);

    RegisterLoadingModule();
    std::atexit([] {
        std::remove(s_Fixture->filePath.c_str());
        rmdir(s_Fixture->folder.c_str());
    });
    return *s_Fixture;
}

// Every object of the file, read one by one on the main thread by instance
// id, then unloaded (outside the timing) so the next round reads again.
void BM_PersistentManagerReadObject(benchmark::State& state)
{
    Fixture& fixture = GetFixture();
    std::vector<int> ids(kObjectCount);
    std::vector<Object*> loaded(kObjectCount);
    for (auto _ : state)
    {
        state.PauseTiming();
        GetLoadingServices()->CreatePersistentManager();
        PersistentManager& manager = GetPersistentManager();
        state.ResumeTiming();

        for (int i = 0; i < kObjectCount; ++i)
            ids[i] = manager.GetInstanceIDFromPathAndFileID(fixture.fileName, i + 1);
        for (int i = 0; i < kObjectCount; ++i)
            loaded[i] = manager.ReadObject(ids[i]);

        state.PauseTiming();
        for (Object* object : loaded)
        {
            if (object == nullptr)
            {
                state.SkipWithError("an object did not load");
                break;
            }
        }
        for (Object* object : loaded)
            DestroyObjectLocked(object);
        GetLoadingServices()->DestroyPersistentManager();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture.fileSize));
}
BENCHMARK(BM_PersistentManagerReadObject)->Unit(benchmark::kMillisecond);

// The whole file in one call, the way a scene's files are loaded: read on
// this thread into unregistered objects, then registered and awoken as one
// queue, as the main thread integrates them.
void BM_PersistentManagerWholeFileLoad(benchmark::State& state)
{
    Fixture& fixture = GetFixture();
    std::vector<Object*> loaded;
    for (auto _ : state)
    {
        state.PauseTiming();
        GetLoadingServices()->CreatePersistentManager();
        PersistentManager& manager = GetPersistentManager();
        state.ResumeTiming();

        if (manager.LoadFileCompletelyThreaded(fixture.fileName, nullptr, nullptr, -1, true, nullptr) != 0)
            state.SkipWithError("the file did not load");
        manager.AwakeAllThreadedObjects();

        state.PauseTiming();
        loaded.clear();
        Object::FindAllDerivedObjectPointers(ClassID::Mesh, &loaded, false);
        if (loaded.size() != static_cast<size_t>(kObjectCount))
            state.SkipWithError("not every object loaded");
        for (Object* object : loaded)
            DestroyObjectLocked(object);
        GetLoadingServices()->DestroyPersistentManager();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture.fileSize));
}
BENCHMARK(BM_PersistentManagerWholeFileLoad)->Unit(benchmark::kMillisecond);

// Where the manager's time goes: producing the same number of objects and
// reading each one's bytes with the read transfer from memory, without files,
// object tables or instance-id mapping.
void BM_ProduceAndReadFromMemory(benchmark::State& state)
{
    GetFixture();
    Mesh* prototype = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    prototype->m_Value = 42;
    ByteBuffer bytes;
    SerializeObjectToBuffer(*prototype, bytes, kReadWriteFromSerializedFile);
    DestroyObjectLocked(prototype);
    std::vector<Object*> loaded(kObjectCount);
    for (auto _ : state)
    {
        for (int i = 0; i < kObjectCount; ++i)
        {
            loaded[i] = ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault);
            DeserializeObjectFromBuffer(*loaded[i], bytes, kReadWriteFromSerializedFile);
        }
        state.PauseTiming();
        for (Object* object : loaded)
            DestroyObjectLocked(object);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
}
BENCHMARK(BM_ProduceAndReadFromMemory)->Unit(benchmark::kMillisecond);

// The same file's bytes with plain read(2) in 64 KB pieces, nothing parsed.
void BM_PlainRead(benchmark::State& state)
{
    Fixture& fixture = GetFixture();
    std::vector<char> buffer(65536);
    for (auto _ : state)
    {
        int fd = open(fixture.filePath.c_str(), O_RDONLY);
        size_t total = 0;
        ssize_t got = 0;
        while ((got = read(fd, buffer.data(), buffer.size())) > 0)
            total += static_cast<size_t>(got);
        close(fd);
        benchmark::DoNotOptimize(total);
        if (total != fixture.fileSize)
            state.SkipWithError("short read");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture.fileSize));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
}
