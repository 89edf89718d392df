// libFuzzer target: the web-stream container readers over arbitrary bytes.
// The first input byte picks the reader and the chunk size the data area is
// fed in: its low 7 bits the size (1 to 127 bytes, 0 for all at once), its top
// bit a disk-cache reader in place of a memory reader. The rest is the
// container. The header is parsed, the reader of the container's kind
// decodes the data area (memory readers with tolerant directory refreshes
// between chunks) and finishes; every memory entry's bytes are read through
// its block table, and a disk-cache reader must leave nothing outside its
// scratch cache folder. Any crash, hang, sanitizer report or read outside the
// data is a fault.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/WebStream/CompressedFileStreamDiskCache.h"
#include "Runtime/Loading/WebStream/CompressedFileStreamMemory.h"
#include "Runtime/Loading/WebStream/UncompressedFileStream.h"
#include "Runtime/Loading/WebStream/UncompressedFileStreamDiskCache.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

namespace
{
// A scratch folder holding only the cache root "cache".
const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/nuvra-webstream-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern) != nullptr ? pattern : "");
    }();
    return folder;
}

std::unique_ptr<FileStream> MakeReader(const WebStreamHeader& header, bool cached)
{
    if (header.compressed)
    {
        if (cached)
            return std::unique_ptr<FileStream>(new CompressedFileStreamDiskCache("https://fuzz.example/b?k=1", 1));
        return std::unique_ptr<FileStream>(new CompressedFileStreamMemory());
    }
    UncompressedFileStream* raw = cached ? new UncompressedFileStreamDiskCache("https://fuzz.example/b?k=1", 1)
                                         : new UncompressedFileStream();
    raw->SetSize(header.completeFileSize - header.headerSize);
    return std::unique_ptr<FileStream>(raw);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = [] {
        SetLogOutputStream(nullptr);
        return true;
    }();
    (void)quiet;
    if (size < 1)
        return 0;
    const bool cached = (data[0] & 0x80) != 0;
    const size_t chunk = (data[0] & 0x7f) == 0 ? size : (data[0] & 0x7f);
    const uint8_t* begin = data + 1;
    const uint8_t* end = data + size;

    WebStreamHeader header;
    if (ParseWebStreamHeader(header, begin, end) != kWebStreamHeaderComplete)
        return 0;
    if (!header.compressed && header.completeFileSize < header.headerSize)
        return 0;
    const std::string root = ScratchFolder() + "/cache";
    if (cached)
    {
        DeleteRecursive(root);
        GetBundleCacheManager().SetCacheRoot(root, 64 * 1024 * 1024);
    }
    {
        std::unique_ptr<FileStream> stream = MakeReader(header, cached);
        stream->SetExpectedCRC(size & 1 ? 0 : 0x1234567u);
        for (const uint8_t* at = begin + header.headerSize; at < end; at += std::min<size_t>(chunk, end - at))
        {
            stream->Process(at, std::min<size_t>(chunk, end - at));
            stream->RefreshDirectory(false);
        }
        stream->Finish();

        volatile uint32_t sum = 0;
        for (const WebStreamEntry& entry : stream->GetEntries())
        {
            for (uint32_t p = entry.start; entry.blocks != nullptr && p < entry.end; ++p)
            {
                const uint8_t* block = entry.blocks[p / kWebStreamBlockSize];
                if (block != nullptr)
                    sum = sum + block[p % kWebStreamBlockSize];
            }
        }
    }
    if (cached)
    {
        std::set<std::string> contents;
        GetFolderContents(ScratchFolder(), contents);
        if (contents.size() > 1 || (contents.size() == 1 && *contents.begin() != root))
            std::abort();
    }
    return 0;
}
