// Web-stream downloads: chunk queue, decoding thread, per-frame update and
// the global download list (see WebStreamDownload.h).
#include "Runtime/Loading/WebStream/WebStreamDownload.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/CompressedFileStreamDiskCache.h"
#include "Runtime/Loading/WebStream/CompressedFileStreamMemory.h"
#include "Runtime/Loading/WebStream/UncompressedFileStreamDiskCache.h"
#include "Runtime/Loading/WebStream/WebStreamLzmaAllocator.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace
{
const size_t kChunkSize = kWebStreamFirstChunkSize;
const int kMaxChunksPerDownload = 9;
const size_t kPooledChunkLimit = 3;
// The longest either side waits before it looks again without being woken
// (a flag written without a wake-up, such as an abort from the shutdown).
const double kPollSeconds = 0.05;
// A level table the data cannot complete.
const char* const kLevelsMissingError = "Invalid Nuvra Web File (the data ends before the levels it announces).";

// Created on first use and never destroyed, so a download that outlives
// static destruction still finds them.
Mutex& DownloadLock()
{
    static Mutex* lock = new Mutex();
    return *lock;
}

std::vector<WebStreamDownload*>& DownloadList()
{
    static auto* list = new std::vector<WebStreamDownload*>();
    return *list;
}

struct ChunkPool
{
    Mutex lock;
    std::vector<uint8_t*> chunks;
};

ChunkPool& GetChunkPool()
{
    static ChunkPool* pool = new ChunkPool();
    return *pool;
}

void Unlist(WebStreamDownload* download)
{
    std::vector<WebStreamDownload*>& list = DownloadList();
    list.erase(std::remove(list.begin(), list.end(), download), list.end());
}
}

WebStreamDownload::WebStreamDownload(const char* cacheKey, int version, uint32_t expectedCRC)
    : m_CacheKey(cacheKey != nullptr ? cacheKey : ""), m_Version(version), m_ExpectedCRC(expectedCRC)
{
    m_Cached = !m_CacheKey.empty();
    m_Thread.SetName("WebStream decoding");
    m_Thread.Run(&WebStreamDownload::DecodeThread, this);
    Mutex::AutoLock lock(DownloadLock());
    DownloadList().push_back(this);
}

WebStreamDownload::~WebStreamDownload()
{
    m_Abort = true;
    Wake();
    m_Thread.WaitForExit(true);
    delete m_Reader.exchange(nullptr);
    for (const QueuedChunk& node : m_Queue)
        ReleaseChunk(node.chunk);
    m_Queue.clear();
    Mutex::AutoLock lock(DownloadLock());
    Unlist(this);
}

void WebStreamDownload::Retain()
{
    Mutex::AutoLock lock(DownloadLock());
    ++m_RefCount;
}

void WebStreamDownload::Release()
{
    bool destroy = false;
    {
        Mutex::AutoLock lock(DownloadLock());
        destroy = --m_RefCount <= 0;
        if (destroy)
            Unlist(this);
    }
    // Joining the decoding thread happens outside the lock it may wait for.
    if (destroy)
        delete this;
}

bool WebStreamDownload::IsListed() const
{
    Mutex::AutoLock lock(DownloadLock());
    const std::vector<WebStreamDownload*>& list = DownloadList();
    return std::find(list.begin(), list.end(), this) != list.end();
}

std::string WebStreamDownload::GetError() const
{
    Mutex::AutoLock lock(m_ErrorLock);
    return m_Error;
}

void WebStreamDownload::SetError(const std::string& message)
{
    {
        Mutex::AutoLock lock(m_ErrorLock);
        m_Error = message;
        m_HasError = true;
    }
    // A feeder waiting for a chunk stops waiting once an error is set.
    Wake();
}

uint64_t WebStreamDownload::WakeCount()
{
    std::lock_guard<std::mutex> lock(m_WakeLock);
    return m_WakeCount;
}

void WebStreamDownload::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_WakeLock);
        ++m_WakeCount;
    }
    m_WakeUp.notify_all();
}

void WebStreamDownload::WaitForWake(uint64_t seen)
{
    std::unique_lock<std::mutex> lock(m_WakeLock);
    m_WakeUp.wait_for(lock, std::chrono::duration<double>(kPollSeconds), [&] { return m_WakeCount != seen; });
}

uint8_t* WebStreamDownload::AcquireChunk()
{
    // The count is read after the wake count, so a chunk released in
    // between wakes the wait at once.
    uint64_t seen = WakeCount();
    int count = ++m_ChunkCount;
    while (count > kMaxChunksPerDownload)
    {
        --m_ChunkCount;
        if (m_HasError || m_Abort)
            return nullptr;
        WaitForWake(seen);
        seen = WakeCount();
        count = ++m_ChunkCount;
    }
    ChunkPool& pool = GetChunkPool();
    {
        Mutex::AutoLock lock(pool.lock);
        if (!pool.chunks.empty())
        {
            uint8_t* chunk = pool.chunks.back();
            pool.chunks.pop_back();
            return chunk;
        }
    }
    return new uint8_t[kChunkSize];
}

void WebStreamDownload::ReleaseChunk(uint8_t* chunk)
{
    {
        ChunkPool& pool = GetChunkPool();
        Mutex::AutoLock lock(pool.lock);
        if (pool.chunks.size() > kPooledChunkLimit)
            delete[] chunk;
        else
            pool.chunks.push_back(chunk);
    }
    --m_ChunkCount;
    // A feeder waiting for a free chunk takes this one.
    Wake();
}

void WebStreamDownload::FeedData(const uint8_t* bytes, size_t length, bool final)
{
    while (length > 0)
    {
        QueuedChunk node{0, nullptr};
        {
            Mutex::AutoLock lock(m_QueueLock);
            if (!m_Queue.empty() && m_Queue.back().fill < kChunkSize)
            {
                node = m_Queue.back();
                m_Queue.pop_back();
            }
        }
        if (node.chunk == nullptr)
        {
            node.chunk = AcquireChunk();
            if (node.chunk == nullptr)
                break;
        }
        const size_t piece = std::min(kChunkSize - node.fill, length);
        std::memcpy(node.chunk + node.fill, bytes, piece);
        node.fill += piece;
        bytes += piece;
        length -= piece;
        Mutex::AutoLock lock(m_QueueLock);
        m_Queue.push_back(node);
    }
    if (final)
        m_DownloadComplete = true;
    // The decoding thread takes the new bytes now rather than at its next look.
    Wake();
}

int WebStreamDownload::DecodeThread(void* userData)
{
    static_cast<WebStreamDownload*>(userData)->DecodeLoop();
    return 0;
}

void WebStreamDownload::DecodeLoop()
{
    while (!m_Abort)
    {
        // Read before the queue, so bytes queued after this pass looked wake
        // the wait below at once.
        const uint64_t seen = WakeCount();
        const bool complete = m_DownloadComplete;
        for (;;)
        {
            QueuedChunk node{0, nullptr};
            bool drained = false;
            {
                Mutex::AutoLock lock(m_QueueLock);
                if (m_Queue.empty())
                {
                    if (!complete)
                        break;
                    drained = true;
                }
                // A partly filled chunk may still grow while bytes arrive.
                else if (!complete && m_Queue.front().fill < kChunkSize)
                    break;
                else
                {
                    node = m_Queue.front();
                    m_Queue.pop_front();
                }
            }
            if (drained)
            {
                if (CheckLength())
                    FinishReader();
                return;
            }
            const bool processed = ProcessChunk(node.chunk, node.fill);
            ReleaseChunk(node.chunk);
            if (!processed)
                return;
        }
        WaitForWake(seen);
    }
    if (FileStream* reader = m_Reader.load())
        reader->Finish();
}

bool WebStreamDownload::ProcessChunk(const uint8_t* bytes, size_t length)
{
    if (!m_HeaderRead)
    {
        if (ParseWebStreamHeader(m_Header, bytes, bytes + length) != kWebStreamHeaderComplete)
        {
            SetError("Invalid Nuvra Web File (Can't parse header).");
            m_Abort = true;
            return false;
        }
        m_HeaderRead = true;
        bytes += m_Header.headerSize;
        length -= m_Header.headerSize;
    }
    const bool created = m_Reader.load() == nullptr;
    if (created && !CreateReader())
        return false;
    FileStream* reader = m_Reader.load();
    reader->Process(bytes, length);
    if (reader->HasError() && created && !m_CacheKey.empty())
    {
        // The cache cannot take this download (full, unwritable, or a
        // directory it cannot store): keep it in memory instead.
        reader->Finish();
        {
            Mutex::AutoLock lock(DownloadLock());
            delete m_Reader.exchange(nullptr);
            m_CacheKey.clear();
            m_Cached = false;
        }
        if (!CreateReader())
            return false;
        reader = m_Reader.load();
        reader->Process(bytes, length);
    }
    if (reader->HasError())
    {
        SetError(reader->GetError());
        reader->Finish();
        return false;
    }
    // Once the data's size is known, a level that ends past it can never
    // complete.
    if (!m_LevelTableChecked && (reader->GetKind() == 0 || reader->GetKind() == 1 || reader->GetSize() != 0))
    {
        m_LevelTableChecked = true;
        for (const WebStreamLevel& level : m_Header.levels)
        {
            if (level.uncompressedEnd > reader->GetSize())
            {
                SetError(kLevelsMissingError);
                reader->Finish();
                return false;
            }
        }
    }
    m_DataBytesReceived += static_cast<uint32_t>(length);
    return true;
}

bool WebStreamDownload::CreateReader()
{
    Mutex::AutoLock lock(DownloadLock());
    const bool cached = !m_CacheKey.empty();
    FileStream* reader = nullptr;
    if (m_Header.compressed)
    {
        if (cached)
            reader = new CompressedFileStreamDiskCache(m_CacheKey, m_Version);
        else
            reader = new CompressedFileStreamMemory();
    }
    else
    {
        // Version 1 headers carry no file size; their data cannot be sized.
        if (m_Header.completeFileSize < m_Header.headerSize)
        {
            SetError("Invalid Nuvra Web File (Can't parse header).");
            return false;
        }
        UncompressedFileStream* raw = cached ? new UncompressedFileStreamDiskCache(m_CacheKey, m_Version)
                                             : new UncompressedFileStream();
        raw->SetSize(m_Header.completeFileSize - m_Header.headerSize);
        if (!cached && !m_SourceFile.empty())
            raw->ReadInPlace(m_SourceFile, m_Header.headerSize);
        reader = raw;
    }
    reader->SetExpectedCRC(m_ExpectedCRC);
    m_Reader = reader;
    return true;
}

bool WebStreamDownload::CheckLength()
{
    FileStream* reader = m_Reader.load();
    if (m_HasError)
        return false;
    if (reader == nullptr)
    {
        // The download ended before its header was complete.
        SetError("Invalid Nuvra Web File (Can't parse header).");
        m_Finished = true;
        return false;
    }
    // A compressed reader learns its size from the data it was given.
    if ((reader->GetKind() == 2 || reader->GetKind() == 3) && reader->GetProcessed() != reader->GetSize())
    {
        SetError("Bad file length.");
        m_Finished = true;
        reader->Finish();
        return false;
    }
    return true;
}

void WebStreamDownload::FinishReader()
{
    FileStream* reader = m_Reader.load();
    reader->Finish();
    if (reader->HasError())
        SetError(reader->GetError());
    m_Finished = true;
}

bool WebStreamDownload::IsDone() const
{
    if (m_HasError)
        return true;
    if (m_ExpectedCRC != 0 && !m_Finished)
        return false;
    return m_Ready;
}

float WebStreamDownload::GetProgress() const
{
    if (!m_HeaderRead)
        return 0.0f;
    // A container without levels has nothing to measure but its end.
    if (m_Header.levels.empty())
        return m_Finished ? 1.0f : 0.0f;
    return GetProgressForLevel(static_cast<int>(m_Header.levelsRequired) - 1);
}

float WebStreamDownload::GetProgressForLevel(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Header.levels.size()))
    {
        ReportLogMessage("GetProgressForLevel level index is out of range", 0, __FILE__, __LINE__, kLogModeError);
        return 0.0f;
    }
    if (index < m_LevelsDone)
        return 1.0f;
    const uint32_t end = m_Header.levels[index].compressedEnd;
    if (end == 0)
        return m_Finished ? 1.0f : 0.0f;
    const float progress = static_cast<float>(m_DataBytesReceived.load()) / static_cast<float>(end);
    return std::clamp(progress, 0.0f, 1.0f);
}

void WebStreamDownload::Update()
{
    FileStream* reader = m_Reader.load();
    if (m_HasError)
    {
        // A failed download has nothing left to count.
        Mutex::AutoLock lock(DownloadLock());
        Unlist(this);
        return;
    }
    if (reader == nullptr)
        return;
    const int levelCount = static_cast<int>(m_Header.levels.size());
    const bool finished = m_Finished;
    bool allDone = false;
    if (levelCount == 0)
    {
        // Nothing to count: the download is ready once its reader finished.
        if (!finished)
            return;
        if (reader->GetKind() == 0 || reader->GetKind() == 2)
        {
            // All the data is there: a directory that cannot be read now
            // never will be.
            if (!reader->RefreshDirectory(true))
            {
                FailUnlisted(reader->GetError());
                return;
            }
        }
        allDone = true;
    }
    else
    {
        int done = m_LevelsDone;
        while (done < levelCount && m_Header.levels[done].uncompressedEnd <= reader->GetProcessed())
            ++done;
        if (m_LevelsDone >= levelCount)
            return;
        // A cached download's files are usable only once the folder is in place.
        const bool cached = reader->GetKind() == 1 || reader->GetKind() == 3;
        if (done != m_LevelsDone && !(cached && !finished))
        {
            if (!cached && !reader->RefreshDirectory(finished))
            {
                if (finished)
                    FailUnlisted(reader->GetError());
                return;
            }
            m_LevelsDone = done;
            allDone = done >= levelCount;
        }
        // Every byte is processed: levels still missing never arrive.
        if (finished && !allDone && m_LevelsDone < static_cast<int>(m_Header.levelsRequired))
        {
            FailUnlisted(kLevelsMissingError);
            return;
        }
    }
    m_Ready = m_LevelsDone >= static_cast<int>(m_Header.levelsRequired);
    if (allDone || finished)
    {
        Mutex::AutoLock lock(DownloadLock());
        Unlist(this);
    }
}

void WebStreamDownload::FailUnlisted(const std::string& message)
{
    SetError(message.empty() ? std::string(kLevelsMissingError) : message);
    Mutex::AutoLock lock(DownloadLock());
    Unlist(this);
}

void WebStreamDownload::WaitForCompletion()
{
    if (!m_DownloadComplete)
    {
        ErrorString("WaitForCompletion called before the last data was fed; it would never return");
        return;
    }
    m_Thread.WaitForExit(true);
    Update();
}

void UpdateAllWebStreams()
{
    Mutex::AutoLock lock(DownloadLock());
    // Update may take a download off the list: walk a copy.
    const std::vector<WebStreamDownload*> downloads = DownloadList();
    for (WebStreamDownload* download : downloads)
        download->Update();
}

void CleanupWebStreamList()
{
    std::vector<WebStreamDownload*> downloads;
    {
        Mutex::AutoLock lock(DownloadLock());
        downloads.swap(DownloadList());
    }
    // Joined outside the lock, which a decoding thread may be waiting for.
    for (WebStreamDownload* download : downloads)
    {
        download->m_Abort = true;
        download->Wake();
        download->m_Thread.WaitForExit(true);
    }
    {
        ChunkPool& pool = GetChunkPool();
        Mutex::AutoLock lock(pool.lock);
        for (uint8_t* chunk : pool.chunks)
            delete[] chunk;
        pool.chunks.clear();
    }
    ReleaseLzmaReserve();
}
