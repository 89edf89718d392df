// LZMA payload header and step-wise decoding for "NuvraWeb" readers.
#include "Runtime/Loading/WebStream/CompressedFileStream.h"

#include "Runtime/Loading/WebStream/WebStreamLzmaAllocator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns the chunks given to Process into decoded bytes: the first 13 go to ReadLzmaHeader, which
// sets up a raw LZMA decoder, and the rest go to Decode, which fills m_Output step by step and
// passes each step to WriteDecoded. The first error stops all further decoding. At the end
// CheckDecodedLength has to run before ReleaseDecoder, because it still asks the decoder for
// leftover output.
CompressedFileStream::~CompressedFileStream()
{
    ReleaseDecoder();
}

void CompressedFileStream::ReleaseDecoder()
{
    // Finish and the destructor both come here, so the flag keeps lzma_end to one call per decoder
    // that was set up.
    if (m_DecoderReady)
        lzma_end(&m_Stream);
    m_DecoderReady = false;
    m_Output.reset();
}

size_t CompressedFileStream::ReadLzmaHeader(const uint8_t* data, size_t length)
{
    // The header normally arrives whole in the first chunk; collecting it
    // lets a reader be fed in pieces of any size.
    const size_t take = std::min(length, kWebStreamLzmaHeaderSize - m_LzmaHeaderFill);
    std::memcpy(m_LzmaHeader + m_LzmaHeaderFill, data, take);
    m_LzmaHeaderFill += take;
    if (m_LzmaHeaderFill < kWebStreamLzmaHeaderSize)
        return take;
    m_LzmaHeaderRead = true;

    // Only the low 32 bits of the 8-byte size are used.
    const uint32_t size = uint32_t(m_LzmaHeader[5]) | (uint32_t(m_LzmaHeader[6]) << 8)
        | (uint32_t(m_LzmaHeader[7]) << 16) | (uint32_t(m_LzmaHeader[8]) << 24);
    if (size > kWebStreamMaxDataSize)
    {
        char message[160];
        std::snprintf(message, sizeof(message),
            "Invalid Nuvra Web File (uncompressed size %u over the limit of %u).", size, kWebStreamMaxDataSize);
        SetError(message);
        return take;
    }

    lzma_filter filters[2];
    filters[0].id = LZMA_FILTER_LZMA1;
    filters[0].options = nullptr;
    filters[1].id = LZMA_VLI_UNKNOWN;
    filters[1].options = nullptr;
    // With a null allocator liblzma takes the options from malloc, which is why they go back
    // through free below, also when the decoder is refused.
    lzma_ret result = lzma_properties_decode(&filters[0], nullptr, m_LzmaHeader, 5);
    lzma_options_lzma* options = static_cast<lzma_options_lzma*>(filters[0].options);
    if (result == LZMA_OK)
    {
        // The decoder allocates its whole dictionary up front. A dictionary
        // larger than the data is never used, so it is cut to the data's
        // size; one still beyond the limit is refused.
        options->dict_size = std::min<uint32_t>(options->dict_size, std::max<uint32_t>(size, LZMA_DICT_SIZE_MIN));
        if (options->dict_size > kWebStreamMaxDictionarySize)
            result = LZMA_MEMLIMIT_ERROR;
    }
    if (result == LZMA_OK)
    {
        m_Stream.allocator = GetWebStreamLzmaAllocator();
        result = lzma_raw_decoder(&m_Stream, filters);
    }
    std::free(options);
    if (result != LZMA_OK)
    {
        char message[160];
        std::snprintf(message, sizeof(message),
            "Invalid Nuvra Web File (Couldn't Decode LZMA Header, Error %d, props: %02x%02x%02x%02x%02x)",
            static_cast<int>(result), m_LzmaHeader[0], m_LzmaHeader[1], m_LzmaHeader[2], m_LzmaHeader[3],
            m_LzmaHeader[4]);
        SetError(message);
        return take;
    }
    m_DecoderReady = true;
    m_UncompressedSize.store(size);
    m_Output.reset(new uint8_t[kWebStreamDecodeStep]);
    return take;
}

void CompressedFileStream::Process(const uint8_t* data, size_t length)
{
    if (HasError() || length == 0)
        return;
    if (!m_LzmaHeaderRead)
    {
        // A first chunk of 20 bytes gives 13 to the header and leaves 7 for Decode.
        const size_t used = ReadLzmaHeader(data, length);
        data += used;
        length -= used;
        if (!m_LzmaHeaderRead || HasError())
            return;
    }
    Decode(data, length);
}

void CompressedFileStream::Decode(const uint8_t* data, size_t length)
{
    m_Stream.next_in = data;
    m_Stream.avail_in = length;
    while (!HasError())
    {
        const uint32_t decoded = GetProcessed();
        const uint32_t remaining = GetSize() - decoded;
        if (remaining == 0 || m_StreamEnded)
        {
            CheckNothingPastEnd();
            return;
        }
        // Capping the step at what remains keeps the output within the announced size: with enough
        // input, 300000 bytes come as 262144 and then 37856.
        const size_t limit = std::min<size_t>(kWebStreamDecodeStep, remaining);
        m_Stream.next_out = m_Output.get();
        m_Stream.avail_out = limit;
        const lzma_ret result = lzma_code(&m_Stream, LZMA_RUN);
        const size_t produced = limit - m_Stream.avail_out;
        // LZMA_BUF_ERROR only means that no progress was possible without more input, so decoding
        // can go on with the next chunk.
        if (result != LZMA_OK && result != LZMA_STREAM_END && result != LZMA_BUF_ERROR)
        {
            SetError("Invalid Nuvra Web File (Decompression Failure).");
            return;
        }
        if (produced > 0)
        {
            // WriteDecoded takes GetProcessed() as its write position, so the count may rise only
            // after it returns.
            WriteDecoded(produced);
            m_Decoded.store(decoded + static_cast<uint32_t>(produced));
        }
        if (result == LZMA_STREAM_END)
            m_StreamEnded = true;
        // Used-up input is no reason to stop, since the decoder can still hold output; a step that
        // yields nothing ends the chunk.
        if (produced == 0 && !m_StreamEnded)
            return;
    }
}

void CompressedFileStream::CheckNothingPastEnd()
{
    // What input is left may hold only the end marker.
    if (!m_DecoderReady || m_StreamEnded || GetProcessed() != GetSize())
        return;
    uint8_t extra = 0;
    // One spare byte of room is the probe: if the decoder fills it, the stream holds more than was
    // announced.
    m_Stream.next_out = &extra;
    m_Stream.avail_out = 1;
    const lzma_ret result = lzma_code(&m_Stream, LZMA_RUN);
    if (m_Stream.avail_out == 0)
        SetError("Bad file length.");
    else if (result == LZMA_STREAM_END)
        m_StreamEnded = true;
    else if (result != LZMA_OK && result != LZMA_BUF_ERROR)
        SetError("Invalid Nuvra Web File (Decompression Failure).");
}

void CompressedFileStream::CheckDecodedLength()
{
    if (HasError())
        return;
    if (!m_LzmaHeaderRead)
    {
        char message[120];
        std::snprintf(message, sizeof(message), "Invalid Nuvra Web File (LZMA header to short, got %d, needed %d).",
            static_cast<int>(m_LzmaHeaderFill), static_cast<int>(kWebStreamLzmaHeaderSize));
        SetError(message);
        return;
    }
    // The last chunk belongs to the caller and may be gone, so the final probe runs on the
    // decoder's own state alone.
    m_Stream.next_in = nullptr;
    m_Stream.avail_in = 0;
    CheckNothingPastEnd();
    // Catches a stream that ended early or was cut off, such as 900 bytes decoded of 1000
    // announced.
    if (!HasError() && GetProcessed() != GetSize())
        SetError("Bad file length.");
}

void CompressedFileStream::Finish()
{
    CheckDecodedLength();
    ReleaseDecoder();
}
