// libFuzzer target: the web-stream container reader over arbitrary bytes.
// The first input byte picks the chunk size the data area is fed in (1 to
// 256 bytes, or all at once), the rest is the container. The header is
// parsed, a memory reader of the container's kind decodes the data area with
// tolerant directory refreshes between chunks, finishes, and every entry's
// bytes are read through its block table. Any crash, hang, sanitizer report
// or read outside the data is a fault.
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/CompressedFileStreamMemory.h"
#include "Runtime/Loading/WebStream/UncompressedFileStream.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <algorithm>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = [] {
        SetLogOutputStream(nullptr);
        return true;
    }();
    (void)quiet;
    if (size < 1)
        return 0;
    const size_t chunk = data[0] == 0 ? size : data[0];
    const uint8_t* begin = data + 1;
    const uint8_t* end = data + size;

    WebStreamHeader header;
    if (ParseWebStreamHeader(header, begin, end) != kWebStreamHeaderComplete)
        return 0;
    std::unique_ptr<FileStream> stream;
    if (header.compressed)
        stream.reset(new CompressedFileStreamMemory());
    else
    {
        auto* raw = new UncompressedFileStream();
        raw->SetSize(header.completeFileSize - header.headerSize);
        stream.reset(raw);
    }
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
        for (uint32_t p = entry.start; p < entry.end; ++p)
        {
            const uint8_t* block = entry.blocks[p / kWebStreamBlockSize];
            if (block != nullptr)
                sum = sum + block[p % kWebStreamBlockSize];
        }
    }
    return 0;
}
