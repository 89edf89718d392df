// The "NuvraWeb" reader that keeps the decoded data in memory blocks.
#pragma once

#include "Runtime/Loading/WebStream/CompressedFileStream.h"

class CompressedFileStreamMemory : public CompressedFileStream
{
public:
    CompressedFileStreamMemory() = default;

    // Keeps an entry only once its bytes have been decoded.
    void AddEntry(const std::string& name, uint32_t start, uint32_t end) override;
    // Parses the directory strictly, checks the CRC and the length, and
    // releases the decoder.
    void Finish() override;
    int GetKind() const override { return 0; }

protected:
    void WriteDecoded(size_t length) override;
    const WebStreamBlocks* GetBlocks() const override { return &m_Blocks; }

private:
    WebStreamBlocks m_Blocks;
};
