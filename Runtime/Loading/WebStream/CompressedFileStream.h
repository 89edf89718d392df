// The reader base for "NuvraWeb" containers: reads the 13-byte LZMA payload
// header (5 property bytes, little-endian size) and decodes the LZMA stream
// in output steps of 262144 bytes, handing each step to WriteDecoded. The
// announced size bounds the output: a stream that would decode more is an
// error, never a write past the data.
#pragma once

#include "Runtime/Loading/WebStream/FileStream.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <lzma.h>

#include <atomic>
#include <memory>

class CompressedFileStream : public FileStream
{
public:
    ~CompressedFileStream() override;

    void Process(const uint8_t* data, size_t length) override;
    void Finish() override;
    uint32_t GetSize() const override { return m_UncompressedSize.load(); }
    uint32_t GetProcessed() const override { return m_Decoded.load(); }

protected:
    CompressedFileStream() = default;
    // The length bytes just decoded into DecodedOutput(), to be stored at the
    // decoded count (GetProcessed()).
    virtual void WriteDecoded(size_t length) = 0;
    const uint8_t* DecodedOutput() const { return m_Output.get(); }
    // Frees the output buffer and the decoder state.
    void ReleaseDecoder();
    // Checks the end of the data: the payload header arrived, the stream
    // decodes to exactly the announced size. Sets the error otherwise.
    void CheckDecodedLength();

private:
    // Takes header bytes from data until all 13 are present; returns the
    // number consumed.
    size_t ReadLzmaHeader(const uint8_t* data, size_t length);
    void Decode(const uint8_t* data, size_t length);
    // Once the announced size is decoded: fails when the stream would give
    // more, whether from the input left or from the decoder's own state.
    void CheckNothingPastEnd();

    lzma_stream m_Stream = LZMA_STREAM_INIT;
    bool m_DecoderReady = false;
    bool m_LzmaHeaderRead = false;
    bool m_StreamEnded = false;
    uint8_t m_LzmaHeader[kWebStreamLzmaHeaderSize];
    size_t m_LzmaHeaderFill = 0;
    std::atomic<uint32_t> m_UncompressedSize{0};
    std::atomic<uint32_t> m_Decoded{0};
    std::unique_ptr<uint8_t[]> m_Output;
};
