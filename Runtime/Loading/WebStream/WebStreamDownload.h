// One web-stream container on its way from the bytes an owner receives (on
// the main thread) to a finished reader whose directory becomes an asset
// bundle. The owner feeds the bytes in order (FeedData); a decoding thread
// parses the header, creates the reader and hands it 131072-byte chunks; the
// per-frame update (UpdateAllWebStreams) advances the completed levels and
// the ready flag. Owners share a download through Retain and Release.
//
// Locks, in this order: the global download lock (list, reference counts,
// reader creation), then the reader's lock. The queue lock and the chunk
// pool's lock are taken alone. No thread is ever joined under the global
// download lock: the decoding thread may be waiting for it.
#pragma once

#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Loading/WebStream/FileStream.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <memory>
#include <string>

class WebStreamDownload
{
public:
    // The cache key names the disk-cache entry (the request's URL); null or
    // empty keeps the data in memory. The decoding thread starts at once.
    WebStreamDownload(const char* cacheKey, int version, uint32_t expectedCRC);

    // The file on this machine the bytes are read from, before the first
    // FeedData: the data of an uncompressed container kept in memory is then
    // read in place from the file instead of copied (the bytes fed are still
    // compared with it).
    void SetSourceFile(const std::string& path) { m_SourceFile = path; }

    void Retain();
    // The decoding thread's priority (Thread::SetPriority).
    void SetThreadPriority(int priority) { m_Thread.SetPriority(priority); }
    // Destroys the download when the last owner lets go.
    void Release();

    // Queues the bytes; final marks the last call. Blocks while 9 chunks of
    // this download are in use, until the decoding thread releases one;
    // drops the bytes once an error is set.
    void FeedData(const uint8_t* bytes, size_t length, bool final);

    // Failed, or ready (and, with an expected CRC, finished and checked).
    bool IsDone() const;
    float GetProgress() const;
    float GetProgressForLevel(int index) const;
    // Main thread, once per frame through UpdateAllWebStreams.
    void Update();
    // Waits for the decoding thread to end, then updates once. Only after
    // the final FeedData: before it the thread would never end, so the call
    // reports the misuse and returns at once.
    void WaitForCompletion();

    bool HasError() const { return m_HasError.load(); }
    std::string GetError() const;
    bool IsHeaderRead() const { return m_HeaderRead.load(); }
    bool IsReady() const { return m_Ready.load(); }
    bool IsFinished() const { return m_Finished.load(); }
    // The expected download size, once the header was read.
    uint32_t GetCompleteFileSize() const { return IsHeaderRead() ? m_Header.completeFileSize : 0; }
    // The reader (null before the header is complete); its directory is
    // read under its lock.
    FileStream* GetReader() const { return m_Reader.load(); }
    bool IsListed() const;
    // Whether the download goes to the disk cache (false once it fell back
    // to memory).
    bool HasCacheKey() const { return m_Cached.load(); }

    int GetBundleInstanceID() const { return m_BundleInstanceID; }
    void SetBundleInstanceID(int id) { m_BundleInstanceID = id; }

private:
    ~WebStreamDownload();
    friend void CleanupWebStreamList();

    static int DecodeThread(void* userData);
    void DecodeLoop();
    bool ProcessChunk(const uint8_t* bytes, size_t length);
    bool CreateReader();
    bool CheckLength();
    void FinishReader();
    uint8_t* AcquireChunk();
    void ReleaseChunk(uint8_t* chunk);
    void SetError(const std::string& message);
    // The two threads wake each other when there is something to take: the
    // feeder after queuing bytes, the decoding thread after releasing a
    // chunk, either after an error or an abort. A waiter notes the wake
    // count before it looks, then waits for it to change (or at most 0.05 s),
    // so a wake-up between its look and its wait is never lost.
    uint64_t WakeCount();
    void Wake();
    void WaitForWake(uint64_t seen);
    // Sets the error (the level table's when message is empty) and takes the
    // download off the list.
    void FailUnlisted(const std::string& message);

    struct QueuedChunk
    {
        size_t fill;
        uint8_t* chunk;
    };

    std::atomic<int> m_ChunkCount{0};
    // Read and changed only by the decoding thread after construction.
    std::string m_CacheKey;
    std::string m_SourceFile;
    std::atomic<bool> m_Cached{false};
    int m_Version;
    int m_LevelsDone = 0;
    // Decoding thread: the level ends were compared with the data's size.
    bool m_LevelTableChecked = false;
    int m_RefCount = 0;
    std::atomic<uint32_t> m_DataBytesReceived{0};
    int m_BundleInstanceID = 0;
    uint32_t m_ExpectedCRC;
    std::atomic<bool> m_Ready{false};
    std::atomic<bool> m_HeaderRead{false};
    std::atomic<bool> m_Abort{false};
    std::atomic<bool> m_DownloadComplete{false};
    std::atomic<bool> m_Finished{false};
    std::atomic<bool> m_HasError{false};
    mutable Mutex m_ErrorLock;
    std::string m_Error;
    WebStreamHeader m_Header;
    Thread m_Thread;
    // Published by the decoding thread once made; owned by the download.
    std::atomic<FileStream*> m_Reader{nullptr};
    std::deque<QueuedChunk> m_Queue;
    Mutex m_QueueLock;
    std::mutex m_WakeLock;
    std::condition_variable m_WakeUp;
    uint64_t m_WakeCount = 0;
};

// The per-frame update of every listed download (main thread).
void UpdateAllWebStreams();
// Shutdown: aborts and joins every listed download's thread, empties the
// list and frees the pooled chunks.
void CleanupWebStreamList();
