// The global new/delete replacement, in an executable of its own because it
// serves every allocation of the process: the C++ runtime's and the test
// framework's as well as the engine's.
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // Made by a static initialiser, before any test (and start-up) runs.
    std::vector<int>* g_MadeBeforeStartUp = new std::vector<int>(1000, 7);

    // An alignment beyond what plain operator new guarantees makes new and delete pick the
    // std::align_val_t overloads.
    struct alignas(128) WideAligned
    {
        char bytes[128];
    };

    const char* NewDeleteOwner(const void* ptr)
    {
        BaseAllocator* owner = GetMemoryManager().FindAllocator(ptr);
        return owner != nullptr ? owner->GetName() : "none";
    }

    size_t HugeSize()
    {
        // volatile keeps the compiler from seeing a constant size, which it could warn about or
        // optimise away; 2^62 bytes is more than the system can supply.
        volatile size_t huge = size_t(1) << 62;
        return huge;
    }

    // Captures what the log prints (the out-of-memory report).
    class NewDeleteLogCapture
    {
    public:
        NewDeleteLogCapture() : m_Previous(GetLogOutputStream()), m_Stream(std::tmpfile()) { SetLogOutputStream(m_Stream); }
        ~NewDeleteLogCapture()
        {
            // The log is pointed back before the stream closes, so it is not left holding a closed
            // file.
            SetLogOutputStream(m_Previous);
            std::fclose(m_Stream);
        }
        std::string Text()
        {
            // C streams need a flush or a reposition between writing and reading; the rewind also
            // starts the read at the first line.
            std::fflush(m_Stream);
            std::rewind(m_Stream);
            std::string text;
            char buffer[4096];
            size_t read;
            while ((read = std::fread(buffer, 1, sizeof(buffer), m_Stream)) > 0)
                text.append(buffer, read);
            return text;
        }

    private:
        FILE* m_Previous;
        FILE* m_Stream;
    };
}

TEST(GlobalNewDelete, BlocksFromBeforeStartUpAreFreedByTheFallbackAllocator)
{
    BaseAllocator* fallback = GetMemoryManager().GetFallbackAllocator();
    ASSERT_TRUE(fallback->Contains(g_MadeBeforeStartUp));
    ASSERT_TRUE(fallback->Contains(g_MadeBeforeStartUp->data()));

    InitializeMemoryForCurrentThread();
    // Counted after start-up, so that blocks made by start-up itself do not blur the difference.
    // The vector object and its buffer of 1000 ints are two blocks, hence the minus 2.
    size_t blocks = fallback->GetNumberOfAllocations();
    EXPECT_EQ(7, (*g_MadeBeforeStartUp)[999]);
    delete g_MadeBeforeStartUp;
    EXPECT_EQ(blocks - 2, fallback->GetNumberOfAllocations());
    CleanupMemoryForCurrentThread();
}

TEST(GlobalNewDelete, RunningProcessUsesTheSystemHeapWithoutHeaders)
{
    InitializeMemoryForCurrentThread();
    BaseAllocator* fallback = GetMemoryManager().GetFallbackAllocator();
    std::string* text = new std::string(200, 'n');
    EXPECT_FALSE(fallback->Contains(text));
    // Global new keeps no record of its blocks, so no allocator of the
    // manager owns them and the manager never frees one: a block of global
    // new handed to it stays allocated, for global delete to free.
    EXPECT_STREQ("none", NewDeleteOwner(text));
    FreeWithLabel(text, kMemDefault);
    FreeWithLabel(text, kMemNewDelete);
    EXPECT_EQ(std::string(200, 'n'), *text);
    delete text;

    void* empty = ::operator new(0);
    void* other = ::operator new(0);
    ASSERT_NE(nullptr, empty);
    EXPECT_NE(empty, other);
    std::memset(empty, 0xAB, 4);
    ::operator delete(empty);
    ::operator delete(other, size_t(0));

    int* numbers = new int[1000];
    numbers[999] = 3;
    delete[] numbers;
    CleanupMemoryForCurrentThread();
}

TEST(GlobalNewDelete, AlignedFormsKeepTheirAlignmentAtEveryStage)
{
    // blocks[0] is made before start-up, the next three while running, and late after cleanup.
    // blocks[0] is deleted in the running stage, so delete has to go by where a block came from,
    // not by the current stage.
    std::vector<WideAligned*> blocks;
    blocks.push_back(new WideAligned);
    InitializeMemoryForCurrentThread();
    blocks.push_back(new WideAligned);
    blocks.push_back(new WideAligned[3]);
    blocks.push_back(new (std::nothrow) WideAligned);
    for (WideAligned* block : blocks)
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % 128);
    delete blocks[0];
    delete blocks[1];
    delete[] blocks[2];
    ::operator delete(blocks[3], std::align_val_t(128), std::nothrow);
    CleanupMemoryForCurrentThread();
    WideAligned* late = new WideAligned;
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(late) % 128);
    delete late;
}

TEST(GlobalNewDelete, FailureReportsThenThrowsOrReturnsNull)
{
    InitializeMemoryForCurrentThread();
    NewDeleteLogCapture log;
    EXPECT_EQ(nullptr, ::operator new(HugeSize(), std::nothrow));
    EXPECT_EQ(nullptr, ::operator new[](HugeSize(), std::nothrow));
    EXPECT_THROW((void)::operator new(HugeSize()), std::bad_alloc);
    EXPECT_THROW((void)::operator new(HugeSize(), std::align_val_t(64)), std::bad_alloc);
    std::string text = log.Text();
    EXPECT_NE(std::string::npos, text.find("Could not allocate memory: System out of memory!")) << text;
    EXPECT_NE(std::string::npos, text.find("MemoryLabel: NewDelete")) << text;
    // The text has to match the log letter for letter, "happend" included. The newline after "New"
    // keeps a "New[]" report from satisfying this search.
    EXPECT_NE(std::string::npos, text.find("Allocation happend at: Line:0 in Overloaded New\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Allocation happend at: Line:0 in Overloaded New[]\n")) << text;
    CleanupMemoryForCurrentThread();
}

TEST(GlobalNewDelete, BlocksOutliveShutdown)
{
    InitializeMemoryForCurrentThread();
    std::map<int, std::string>* fromRunning = new std::map<int, std::string>;
    // Forty characters exceed the usual inline string buffer, so each entry owns a text block
    // besides its map node.
    for (int i = 0; i < 50; ++i)
        (*fromRunning)[i] = std::string(40, 'r');
    CleanupMemoryForCurrentThread();

    // Static destructors and driver threads keep allocating and freeing.
    std::string* late = new std::string(300, 'l');
    EXPECT_TRUE(GetMemoryManager().GetFallbackAllocator()->Contains(late));
    (*fromRunning)[99] = *late;
    delete late;
    // Frees blocks of both stages in one go: entries 0 to 49 come from before cleanup, entry 99
    // from after it.
    delete fromRunning;
}

TEST(GlobalNewDelete, ThreadsAllocateAndFreeAcrossStartUp)
{
    std::vector<std::thread> threads;
    std::vector<std::string*> handedOver(8, nullptr);
    for (int t = 0; t < 8; ++t)
    {
        // t is captured by value because the loop goes on changing it. handedOver is shared by
        // reference without a lock: it keeps its eight slots and each thread writes its own.
        threads.emplace_back([t, &handedOver] {
            std::vector<std::string> strings;
            for (int i = 0; i < 2000; ++i)
            {
                strings.emplace_back(static_cast<size_t>(20 + (i * 13 + t) % 300), static_cast<char>('a' + t));
                // Dropping the oldest string beyond 50 mixes frees in with the allocations, whose
                // lengths run from 20 to 319.
                if (strings.size() > 50)
                    strings.erase(strings.begin());
            }
            handedOver[t] = new std::string(strings.back());
        });
        // Start-up runs with threads 0 to 3 already launched and 4 to 7 still to come, so other
        // threads may be allocating while the manager initialises.
        if (t == 3)
            InitializeMemoryForCurrentThread();
    }
    for (std::thread& thread : threads)
        thread.join();
    // The joins have to come first, as a slot is filled only at the end of its thread. Deleting
    // here frees blocks on a thread that did not allocate them.
    for (int t = 0; t < 8; ++t)
    {
        EXPECT_EQ(static_cast<char>('a' + t), handedOver[t]->at(0));
        delete handedOver[t];
    }
    CleanupMemoryForCurrentThread();
}
