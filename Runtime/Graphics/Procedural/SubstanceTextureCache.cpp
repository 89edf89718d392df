// The procedural texture cache: reading, writing and checking the files of
// a material's cache folder.
#include "Runtime/Graphics/Procedural/SubstanceTextureCache.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
constexpr size_t kHeaderSize = 16;  // the 12-byte record and the size word
// Limit on the size word taken from a file, tested before memory is allocated for it: 256u << 20
// is 268435456 bytes.
constexpr uint32_t kMaxCachedBytes = 256u << 20;

bool UsesCache(const ProceduralMaterial& m)
{
    // Both reading and writing back out when this is false, so a material whose inputs changed
    // neither loads old pixels nor stores new ones.
    return (m.GetLoadingBehavior() == 4 || m.GetLoadingBehavior() == 5)
        && (m.GetFlags() & ProceduralMaterial::kInputChangedWithCache) == 0;
}

std::string FileName(const ProceduralTexture& t)
{
    // The longest name is 10 digits, ".cache" and the terminator, 17 characters in all, so 32 is
    // enough.
    char name[32];
    std::snprintf(name, sizeof name, "%u.cache", t.GetSubstancePackageUID());
    return name;
}

// The material's folder in the current bundle cache (made when missing);
// empty when there is no cache.
std::string Folder(const ProceduralMaterial& m, std::shared_ptr<BundleCache>& cache)
{
    // The cache goes back through the reference so that the caller holds it for as long as it
    // works in the folder.
    cache = GetBundleCacheManager().GetCurrentCache();
    return cache ? cache->GetPath(SubstanceCacheFolderName(m.GetHash()), true) : std::string();
}

uint32_t ReadU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// The bytes a record's level chain holds; 0 for records that describe no
// texture this cache could have written.
size_t ExpectedSize(const ptk::TextureRecord& r, int textureFormat)
{
    const int format = TextureFormatForKitFormat(r.format, textureFormat);
    // The mip count is bounded by what the dimensions allow, so a damaged record cannot describe a
    // longer chain than its texture can have.
    if (format < 0 || r.width == 0 || r.height == 0 || r.mipmapCount == 0
        || r.mipmapCount > MipLevelCount(r.width, r.height, 1))
        return 0;
    return TextureLevelsSize(r.width, r.height, format, r.mipmapCount);
}

// Check mode: whether the file's length is its size + 16. Load mode: the
// record and the pixels too, the size agreeing with the record.
bool ReadCachedTexture(const std::string& path, const ProceduralTexture& texture, ptk::TextureRecord* loaded)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    uint8_t header[kHeaderSize];
    if (!file.read(reinterpret_cast<char*>(header), kHeaderSize))
        return false;
    // The size word sits in bytes 12 to 15, lowest byte first, as WriteCachedTexture stores it: 00
    // 01 00 00 reads as 256.
    const uint32_t size = ReadU32(header + 12);
    file.seekg(0, std::ios::end);
    // The position is now the end of the file, so tellg gives its length. With a size word of 256
    // the file has to be 272 bytes long; a truncated one stops here.
    if (!IsSubstanceCacheFileValid(uint64_t(file.tellg()), size))
        return false;
    if (loaded == nullptr)
        return true;
    ptk::TextureRecord record;
    ptk::ReadTextureRecord(header, record);
    // Zero needs its own test: ExpectedSize also returns 0 for a record it rejects, and the two
    // zeros would otherwise agree.
    if (size == 0 || size > kMaxCachedBytes || size != ExpectedSize(record, texture.GetTextureFormat()))
        return false;
    void* pixels = AllocateWithLabel(size, 16, kMemSubstance, 0, __FILE__, __LINE__);
    if (pixels == nullptr)
        return false;
    // The length test left the position at the end, so go back to the first pixel byte.
    file.seekg(std::streamoff(kHeaderSize));
    if (!file.read(static_cast<char*>(pixels), std::streamsize(size)))
    {
        // No record points to the buffer yet, so it has to be freed here.
        FreeWithLabel(pixels, kMemSubstance);
        return false;
    }
    // From here the caller owns the pixels and has to free them with the kMemSubstance label.
    record.pixels = pixels;
    *loaded = record;
    return true;
}

bool WriteCachedTexture(BundleCache& cache, const std::string& path, const ProceduralTexture& texture,
    const ptk::TextureRecord& record)
{
    std::error_code ignored;
    // A file already on disk is kept for a baked or generated texture, and true keeps its name
    // listed. In other states the file is written over.
    if (std::filesystem::exists(path, ignored)
        && (texture.GetState() == ProceduralTexture::kStateBaked || texture.GetState() == ProceduralTexture::kStateGenerated))
        return true;
    ptk::TextureRecord full = record;
    if (full.mipmapCount == 0)
        full.mipmapCount = uint8_t(MipLevelCount(full.width, full.height, 1));
    const size_t size = ExpectedSize(full, texture.GetTextureFormat());
    // Room for header and pixels is requested before the file is opened. On false the caller
    // deletes the file and drops its name.
    if (size == 0 || record.pixels == nullptr || !cache.FreeSpace(int64_t(size + kHeaderSize)))
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    uint8_t header[kHeaderSize];
    ptk::WriteTextureRecord(record, header);
    // Stored byte by byte, lowest first, so the layout does not depend on the processor:
    // 0x00012345 becomes 45 23 01 00.
    for (int i = 0; i < 4; ++i)
        header[12 + i] = uint8_t(uint32_t(size) >> (8 * i));
    file.write(reinterpret_cast<const char*>(header), kHeaderSize);
    file.write(static_cast<const char*>(record.pixels), std::streamsize(size));
    file.close();
    // Tested after close, so that a failure while flushing the last bytes counts too.
    return bool(file);
}

// Writes "__info" again, or deletes the folder when nothing is listed.
void StoreList(BundleCache& cache, const std::string& folder, const std::vector<std::string>& names)
{
    std::error_code ignored;
    if (names.empty())
        std::filesystem::remove_all(folder, ignored);
    else
        cache.WriteFolderInfo(folder, names);
}
} // namespace

int TextureFormatForKitFormat(unsigned kitFormat, int textureFormat)
{
    switch (kitFormat)
    {
        case ptk::kFormatRGBA8: return 4;
        case ptk::kFormatDXT1: return 10;
        case ptk::kFormatDXT5: return 12;
        case ptk::kFormatETC1: return 34;
        // One kit code covers two texture formats. A texture of format 32 keeps it; any other
        // value gives 33.
        case ptk::kFormatPVRTC4: return textureFormat == 32 ? 32 : 33;
        default: return -1;
    }
}

bool ReadCachedTextures(ProceduralMaterial& material, std::map<ProceduralTexture*, ptk::TextureRecord>& outputs,
    std::set<unsigned>& cached)
{
    if (!UsesCache(material))
        return false;
    std::shared_ptr<BundleCache> cache;
    const std::string folder = Folder(material, cache);
    std::vector<std::string> names;
    if (folder.empty() || !BundleCache::ReadFolderInfo(folder, nullptr, &names) || names.empty())
        return false;
    bool all = true;
    // Results gather in a separate map, so `outputs` stays as it was until every texture has been
    // tried.
    std::map<ProceduralTexture*, ptk::TextureRecord> read;
    for (ProceduralTexture* t : material.GetTextures())
    {
        const std::string name = FileName(*t);
        ptk::TextureRecord record;
        if (ReadCachedTexture(folder + "/" + name, *t, &record))
        {
            read[t] = record;
            cached.insert(t->GetSubstancePackageUID());
            continue;
        }
        // An unreadable file, or one whose size disagrees with its record,
        // is deleted.
        std::error_code ignored;
        std::filesystem::remove(folder + "/" + name, ignored);
        // Only this name is dropped; the other names keep their place in the list.
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
        all = false;
    }
    // The old records are about to be replaced, so their pixels are freed first or they would
    // leak. They must therefore be owned by `outputs` and carry the kMemSubstance label.
    for (auto& entry : outputs)
        if (entry.second.pixels != nullptr)
            FreeWithLabel(entry.second.pixels, kMemSubstance);
    // After a partial read `outputs` holds just the textures that were read. The result is then
    // false, and `cached` tells the caller which ones it has.
    outputs = std::move(read);
    StoreList(*cache, folder, names);
    return all;
}

void WriteCachedTextures(ProceduralMaterial& material, const std::map<ProceduralTexture*, ptk::TextureRecord>& outputs,
    const std::set<unsigned>& cached)
{
    // Once kCacheWritten is set, later calls return here until something clears the flag.
    if (!UsesCache(material) || (material.GetFlags() & ProceduralMaterial::kCacheWritten) != 0)
        return;
    std::shared_ptr<BundleCache> cache;
    const std::string folder = Folder(material, cache);
    if (folder.empty())
        return;
    std::vector<std::string> names;
    // Starting from the present list keeps the names of files that were read from the cache, since
    // the loop below skips those textures.
    BundleCache::ReadFolderInfo(folder, nullptr, &names);
    for (const auto& entry : outputs)
    {
        if (cached.count(entry.first->GetSubstancePackageUID()))
            continue;
        const std::string name = FileName(*entry.first);
        const std::string path = folder + "/" + name;
        if (WriteCachedTexture(*cache, path, *entry.first, entry.second))
        {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        else
        {
            // A failed write can leave part of a file behind, so both the file and its name go.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            names.erase(std::remove(names.begin(), names.end(), name), names.end());
        }
    }
    StoreList(*cache, folder, names);
    // Set after the whole pass, whether or not each file could be written.
    material.AddFlags(ProceduralMaterial::kCacheWritten);
}

// Tests neither the loading behaviour nor the flags, and compares only file lengths. A file that
// passes can still be refused by ReadCachedTextures, which also checks the size against the
// record.
bool IsSubstanceCachedDataAvailable(const ProceduralMaterial& material)
{
    std::shared_ptr<BundleCache> cache;
    const std::string folder = Folder(material, cache);
    std::vector<std::string> names;
    if (folder.empty() || !BundleCache::ReadFolderInfo(folder, nullptr, &names) || names.empty())
        return false;
    for (ProceduralTexture* t : material.GetTextures())
        if (!ReadCachedTexture(folder + "/" + FileName(*t), *t, nullptr))
            return false;
    return true;
}
