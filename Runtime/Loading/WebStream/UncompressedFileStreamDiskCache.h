// The "NuvraRaw" reader that writes each contained file into the bundle
// cache as its bytes arrive, and moves the finished folder into place.
#pragma once

#include "Runtime/Loading/WebStream/UncompressedFileStream.h"
#include "Runtime/Loading/WebStream/WebStreamCacheWriter.h"

class UncompressedFileStreamDiskCache : public UncompressedFileStream
{
public:
    UncompressedFileStreamDiskCache(const std::string& cacheKey, int version);

    void AddEntry(const std::string& name, uint32_t start, uint32_t end) override;
    void Process(const uint8_t* data, size_t length) override;
    // Commits the cache folder when all data arrived without error.
    void Finish() override;
    int GetKind() const override { return 3; }

protected:
    // Keeps no blocks: there is nothing to refresh the directory from.
    const WebStreamBlocks* GetBlocks() const override { return nullptr; }

private:
    void WriteFiles(const uint8_t* data, size_t length);

    WebStreamCacheWriter m_Writer;
    bool m_Started = false;
};
