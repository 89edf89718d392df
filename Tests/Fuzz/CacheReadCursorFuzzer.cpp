// libFuzzer target: the range-checked read cursor against a plain model of
// what it must do. The input picks a source (memory blocks or a file behind
// the block cache), a block size, a byte range and a list of cursor
// operations. While no error has been reported the cursor must be where the
// model says and return the source's bytes; every access that leaves the
// range or the source must set the error, and from then on reads give zeros.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Cache/CacheReadCursor.h"
#include "Runtime/Core/Cache/FileCacherRead.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace CacheReadCursorFuzzerDetail
{
    class Input
    {
    public:
        Input(const std::uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
        bool Empty() const { return m_Size == 0; }
        std::uint32_t Take(int bytes)
        {
            std::uint32_t value = 0;
            for (int i = 0; i < bytes && m_Size > 0; ++i, ++m_Data, --m_Size)
                value |= static_cast<std::uint32_t>(*m_Data) << (8 * i);
            return value;
        }

    private:
        const std::uint8_t* m_Data;
        size_t m_Size;
    };

    void Check(bool condition)
    {
        if (!condition)
            std::abort();
    }

    const size_t kBlockSizes[] = {4, 8, 12, 64, 256, 7168};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogOutputStream(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size)
{
    using namespace CacheReadCursorFuzzerDetail;
    Input in(bytes, size);
    const std::uint32_t setup = in.Take(1);
    const size_t blockSize = kBlockSizes[(setup >> 1) % (sizeof(kBlockSizes) / sizeof(kBlockSizes[0]))];
    const bool fromFile = (setup & 1) != 0;
    const size_t length = in.Take(2) % 20000;
    const size_t rangeBegin = in.Take(2) % (length + 64);
    const size_t rangeSize = in.Take(2) % (length + 64);

    std::vector<std::uint8_t> source(length);
    for (size_t i = 0; i < length; ++i)
        source[i] = static_cast<std::uint8_t>(i * 131 + (i >> 8) + 7);

    std::vector<std::vector<std::uint8_t>> blocks;
    std::vector<std::uint8_t*> pointers;
    std::unique_ptr<CacheReaderBase> reader;
    int fd = -1;
    if (fromFile)
    {
        fd = memfd_create("cursor-fuzz", 0);
        if (fd < 0)
            return 0;
        if (length > 0 && write(fd, source.data(), length) != static_cast<ssize_t>(length))
        {
            close(fd);
            return 0;
        }
        reader = std::make_unique<FileCacherRead>("/proc/self/fd/" + std::to_string(fd), blockSize, 2);
    }
    else
    {
        for (size_t at = 0; at < length; at += blockSize)
        {
            blocks.emplace_back(blockSize, 0);
            std::memcpy(blocks.back().data(), source.data() + at, std::min(blockSize, length - at));
        }
        for (auto& block : blocks)
            pointers.push_back(block.data());
        reader = std::make_unique<MemoryCacherReadBlocks>(pointers.data(), length, blockSize);
    }

    const size_t rangeEnd = rangeBegin + rangeSize;
    const size_t limit = std::min(rangeEnd, length);
    CacheReadCursor cursor;
    cursor.InitRead(*reader, rangeBegin, rangeSize);
    size_t position = rangeBegin;
    bool error = rangeBegin > length;
    Check(cursor.HasError() == error);

    // Never without storage: a zero-byte read into an empty vector's null
    // data would be the harness's own undefined memcpy.
    std::vector<std::uint8_t> out;
    out.reserve(1);
    for (int step = 0; step < 64 && !in.Empty(); ++step)
    {
        const std::uint32_t op = in.Take(1) % 7;
        const size_t n = op == 4 ? in.Take(2) % (length + 64) : in.Take(2) % (3 * blockSize + 8);
        const bool wasError = error;
        switch (op)
        {
        case 0: // Read
        case 1: // scalar reads
        {
            size_t count = op == 0 ? n : std::vector<size_t>{1, 2, 4}[n % 3];
            out.assign(count, 0xA5);
            if (op == 0)
                cursor.Read(out.data(), count);
            else if (count == 1)
                cursor.ReadByte(out[0]);
            else if (count == 2)
            {
                std::int16_t value;
                cursor.ReadInt16(value);
                std::memcpy(out.data(), &value, 2);
            }
            else
            {
                std::uint32_t value;
                cursor.ReadUInt32(value);
                std::memcpy(out.data(), &value, 4);
            }
            if (!wasError && position + count <= limit)
            {
                Check(count == 0 || std::memcmp(out.data(), source.data() + position, count) == 0);
                position += count;
            }
            else
            {
                error = true;
                for (std::uint8_t byte : out)
                    Check(byte == 0);
            }
            break;
        }
        case 2: // Skip
            cursor.Skip(n);
            if (!wasError)
            {
                if (position + n <= limit)
                    position += n;
                else
                    error = true;
            }
            break;
        case 3: // Align: to a multiple of 4 counted from the range's start;
                // past the range's end it is an access outside it
        {
            cursor.Align();
            const size_t target = rangeBegin + ((position - rangeBegin + 3) & ~static_cast<size_t>(3));
            if (!wasError)
            {
                if (target <= limit)
                    position = target;
                else
                    error = true;
            }
            break;
        }
        case 4: // SetPosition
            cursor.SetPosition(n);
            if (!wasError)
            {
                if (n >= rangeBegin && n <= limit)
                    position = n;
                else
                    error = true;
            }
            break;
        default: // position query
            break;
        }
        Check(cursor.HasError() == error);
        if (!error)
            Check(cursor.GetPosition() == position);
    }

    size_t end = cursor.EndRead();
    if (!error)
    {
        Check(end == position);
        Check(cursor.HasError() == (position > limit));
    }
    if (fd >= 0)
        close(fd);
    return 0;
}
