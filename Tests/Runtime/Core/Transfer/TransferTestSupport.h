// Test helpers for the transfer tests: run a write transfer into memory and
// get its bytes, run a read transfer over given bytes (split into blocks of
// a chosen size to exercise block crossings), and append little-endian
// values to hand-made expected byte arrays.
#pragma once

#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace TransferTestSupport
{
    // WriteBytes and ReadBytes each build a transfer, set its cursor on memory, hand it to the
    // test's body and then close the cursor. WriteBytes returns what the body wrote, while
    // ReadBytes feeds a byte array back and reports where reading ended and whether the transfer
    // failed. The two Append helpers build the arrays such output is compared with.
    typedef std::vector<uint8_t> Bytes;

    template<class Body>
    Bytes WriteBytes(TransferFlags flags, Body&& body)
    {
        BlockMemoryCacheWriter writer;
        BinaryWriteTransfer transfer(flags);
        transfer.GetCursor().InitWrite(writer);
        body(transfer);
        transfer.GetCursor().CompleteWriting();
        Bytes out;
        writer.CopyTo(out);
        return out;
    }

    struct ReadResult
    {
        size_t consumed;
        bool error;
    };

    template<class Body>
    ReadResult ReadBytes(const Bytes& bytes, TransferFlags flags, Body&& body, size_t blockSize = 256)
    {
        // Rounds up and keeps one block even for empty input: 300 bytes in blocks of 256 give (300
        // + 255) / 256 = 2. blockSize is the divisor, so it must not be 0.
        size_t blockCount = std::max<size_t>(1, (bytes.size() + blockSize - 1) / blockSize);
        std::vector<Bytes> blocks(blockCount, Bytes(blockSize, 0));
        std::vector<uint8_t*> pointers;
        for (size_t i = 0; i < blockCount; ++i)
        {
            size_t begin = i * blockSize;
            // The last block may be part full: of 300 bytes it takes 44, and its remaining bytes
            // stay zero.
            size_t n = begin < bytes.size() ? std::min(blockSize, bytes.size() - begin) : 0;
            if (n > 0)
                std::memcpy(blocks[i].data(), bytes.data() + begin, n);
            pointers.push_back(blocks[i].data());
        }
        MemoryCacherReadBlocks reader(pointers.data(), bytes.size(), blockSize);
        BinaryReadTransfer transfer(flags);
        transfer.GetCursor().InitRead(reader, 0, bytes.size());
        body(transfer);
        size_t end = transfer.GetCursor().EndRead();
        return ReadResult{end, transfer.HasError()};
    }

    inline void AppendInt32(Bytes& out, int32_t value)
    {
        uint32_t bits = static_cast<uint32_t>(value);
        // Shifting makes the order independent of the host: 0x01020304 is appended as 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    inline void AppendFloat(Bytes& out, float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        AppendInt32(out, static_cast<int32_t>(bits));
    }
}
