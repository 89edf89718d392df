// The "NuvraWeb" reader that writes each contained file into the bundle
// cache as it is decoded, and moves the finished folder into place.
#pragma once

#include "Runtime/Loading/WebStream/CompressedFileStream.h"
#include "Runtime/Loading/WebStream/WebStreamCacheWriter.h"

class CompressedFileStreamDiskCache : public CompressedFileStream
{
public:
    // The cache key (the request's URL) and version name the cache folder.
    CompressedFileStreamDiskCache(const std::string& cacheKey, int version);

    // Keeps every entry (its bytes go to files, not blocks).
    void AddEntry(const std::string& name, uint32_t start, uint32_t end) override;
    // Commits the cache folder when all data decoded without error.
    void Finish() override;
    int GetKind() const override { return 1; }

protected:
    void WriteDecoded(size_t length) override;

private:
    WebStreamCacheWriter m_Writer;
    bool m_Started = false;
};
