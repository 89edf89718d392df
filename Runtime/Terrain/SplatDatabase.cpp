#include "Runtime/Terrain/SplatDatabase.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Terrain/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace SplatDatabaseDetail
{
// Float to a 64-bit integer, truncating, with NaN as 0 and the range held
// well inside what 16.16 arithmetic uses.
int64_t SafeFixed(float value)
{
    if (!(value == value))
        return 0;
    const float limit = 1.0e15f;
    return int64_t(std::clamp(value, -limit, limit));
}

uint8_t ToByte(float value)
{
    const float clamped = std::clamp(value == value ? value : 0.0f, 0.0f, 1.0f);
    return uint8_t(clamped * 255.0f + 0.5f);
}

struct LayerSampler
{
    std::vector<ColorRGBA32> texels;
    uint32_t mipWidth = 1;
    uint32_t maskX = 0, maskY = 0;
    uint32_t stepX = 0, stepY = 0;
    uint32_t startX = 0;
    uint32_t curX = 0, curY = 0;
    uint32_t rowOffset = 0;
};
}

SplatDatabase::~SplatDatabase()
{
    DestroyObjectNow(m_BaseMap);
    m_BaseMap = nullptr;
    // The alphamaps made here (for a new layer, or in place of a stored one
    // that is missing) belong to this terrain alone; stored ones belong to
    // their file.
    for (int id : m_MadeAlphaTextures)
        DestroyObjectNow(InstanceIDToObjectLocked(id));
    m_MadeAlphaTextures.clear();
}

int SplatDatabase::OwnerID() const { return m_Owner != nullptr ? m_Owner->GetInstanceID() : 0; }

Texture2D* SplatDatabase::ResolveTexture(const PPtr<Texture2D>& texture) const
{
    Object* object = InstanceIDToObjectThreadSafe(texture.GetInstanceID());
    return object != nullptr && object->IsDerivedFrom<Texture2D>() ? static_cast<Texture2D*>(object) : nullptr;
}

Texture2D* SplatDatabase::GetAlphamapTexture(int index) const
{
    if (index < 0 || size_t(index) >= m_AlphaTextures.size())
        return nullptr;
    return ResolveTexture(m_AlphaTextures[size_t(index)]);
}

void SplatDatabase::CheckStoredForm()
{
    m_AlphamapResolution = std::clamp(int(m_AlphamapResolution), int(kMinResolution), int(kMaxResolution));
    m_BaseMapResolution = std::clamp(int(m_BaseMapResolution), int(kMinResolution), int(kMaxResolution));
}

Texture2D* SplatDatabase::CreateAlphamapTexture(const ColorRGBA& colour, size_t index)
{
    Texture2D* texture = NUVRA_NEW_ALIGNED(Texture2D, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->AwakeFromLoad(kAwakeDefault);
    texture->Resize(m_AlphamapResolution, m_AlphamapResolution, kTextureFormatARGB32, true);
    texture->SetWrapMode(1);
    FillAlphamapTexture(*texture, colour);
    char name[32];
    std::snprintf(name, sizeof(name), "SplatAlpha %u", unsigned(index));
    texture->SetName(name);
    m_MadeAlphaTextures.push_back(texture->GetInstanceID());
    return texture;
}

void SplatDatabase::FillAlphamapTexture(Texture2D& texture, const ColorRGBA& colour)
{
    ImageReference image;
    if (!texture.GetImageReference(&image))
    {
        ErrorStringObject("Unable to retrieve image reference", OwnerID());
        return;
    }
    const uint8_t bytes[4] = { SplatDatabaseDetail::ToByte(colour.a), SplatDatabaseDetail::ToByte(colour.r),
        SplatDatabaseDetail::ToByte(colour.g), SplatDatabaseDetail::ToByte(colour.b) };
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        uint8_t* row = image.GetRowPtr(y);
        for (int x = 0; x < image.GetWidth(); ++x)
            std::memcpy(row + size_t(x) * 4, bytes, 4);
    }
    texture.RebuildMipMapsAndUpload();
}

void SplatDatabase::SetSplatPrototypes(const std::vector<SplatPrototype>& layers)
{
    const size_t needed = (layers.size() + 3) / 4;
    while (m_AlphaTextures.size() < needed)
    {
        const ColorRGBA colour = m_AlphaTextures.empty() ? ColorRGBA(1, 0, 0, 0) : ColorRGBA(0, 0, 0, 0);
        m_AlphaTextures.push_back(PPtr<Texture2D>(CreateAlphamapTexture(colour, m_AlphaTextures.size())));
    }
    while (m_AlphaTextures.size() > needed)
    {
        const int id = m_AlphaTextures.back().GetInstanceID();
        DestroyObjectNow(ResolveTexture(m_AlphaTextures.back()));
        m_MadeAlphaTextures.erase(std::remove(m_MadeAlphaTextures.begin(), m_MadeAlphaTextures.end(), id),
            m_MadeAlphaTextures.end());
        m_AlphaTextures.pop_back();
    }
    m_Splats = layers;
    RecalculateBasemap(true);
}

void SplatDatabase::AwakeFromLoad(AwakeFromLoadMode mode)
{
    if ((mode & kAwakeOffMainThread) != 0)
        return;
    const size_t needed = (m_Splats.size() + 3) / 4;
    // A short list (only possible in stored data) is completed, not indexed
    // past its end.
    if (m_AlphaTextures.size() < needed)
        m_AlphaTextures.resize(needed);
    for (size_t i = 0; i < needed; ++i)
        if (ResolveTexture(m_AlphaTextures[i]) == nullptr)
            m_AlphaTextures[i] = PPtr<Texture2D>(CreateAlphamapTexture(i == 0 ? ColorRGBA(1, 0, 0, 0) : ColorRGBA(0, 0, 0, 0), i));
    m_BaseMapDirty = true;
}

void SplatDatabase::SetAlphamapResolution(int resolution)
{
    m_AlphamapResolution = std::clamp(resolution, int(kMinResolution), int(kMaxResolution));
    for (size_t i = 0; i < m_AlphaTextures.size(); ++i)
        if (Texture2D* texture = ResolveTexture(m_AlphaTextures[i]))
        {
            texture->Resize(m_AlphamapResolution, m_AlphamapResolution, kTextureFormatARGB32, true);
            FillAlphamapTexture(*texture, i == 0 ? ColorRGBA(1, 0, 0, 0) : ColorRGBA(0, 0, 0, 0));
        }
    RecalculateBasemap(true);
}

void SplatDatabase::SetBaseMapResolution(int resolution)
{
    m_BaseMapResolution = std::clamp(resolution, int(kMinResolution), int(kMaxResolution));
    RecalculateBasemap(true);
}

void SplatDatabase::GetAlphamapBytes(std::vector<uint8_t>& weights)
{
    char message[160];
    const int owner = OwnerID();
    for (size_t i = 0; i < m_AlphaTextures.size(); ++i)
    {
        Texture2D* texture = ResolveTexture(m_AlphaTextures[i]);
        if (texture == nullptr)
        {
            std::snprintf(message, sizeof(message), "splatdatabase alphamap %d is null", int(i));
            ErrorStringObject(message, owner);
        }
        else if (texture->GetDataWidth() != m_AlphamapResolution)
        {
            if (i == 0)
            {
                WarningStringObject("splatdatabase alphamap 0 texture size doesn't match alphamap resolution setting: "
                                    "please resave the terrain asset.",
                    owner);
                m_AlphamapResolution = std::clamp(texture->GetDataWidth(), 1, int(kMaxResolution));
            }
            else
            {
                std::snprintf(message, sizeof(message),
                    "splatdatabase alphamap %d texture size doesn't match to other alphamap textures.", int(i));
                ErrorStringObject(message, owner);
            }
        }
    }
    const size_t n = m_Splats.size();
    const size_t resolution = size_t(std::max(int(m_AlphamapResolution), 1));
    const size_t pixels = resolution * resolution;
    weights.assign(n * pixels, 0);
    std::vector<ColorRGBA32> buffer;
    for (size_t i = 0; i * 4 < n; ++i)
    {
        Texture2D* texture = i < m_AlphaTextures.size() ? ResolveTexture(m_AlphaTextures[i]) : nullptr;
        const bool usable = texture != nullptr && size_t(texture->GetDataWidth()) == resolution
            && size_t(texture->GetDataHeight()) == resolution;
        if (usable)
        {
            buffer.resize(pixels);
            if (!texture->GetPixels32(0, buffer.data()))
                std::fill(buffer.begin(), buffer.end(), ColorRGBA32(0, 0, 0, 0));
        }
        else
        {
            std::snprintf(message, sizeof(message), "splatdatabase alphamap %d is invalid", int(i));
            ErrorStringObject(message, owner);
            continue;
        }
        const size_t layers = std::min<size_t>(4, n - 4 * i);
        for (size_t p = 0; p < pixels; ++p)
        {
            const uint8_t channels[4] = { buffer[p].r, buffer[p].g, buffer[p].b, buffer[p].a };
            for (size_t k = 0; k < layers; ++k)
                weights[p * n + 4 * i + k] = channels[k];
        }
    }
}

void SplatDatabase::GetAlphamaps(int x, int y, int width, int height, float* weights)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t n = m_Splats.size();
    std::fill(weights, weights + size_t(width) * size_t(height) * n, 0.0f);
    std::vector<ColorRGBA> colours(size_t(width) * size_t(height));
    for (size_t i = 0; i * 4 < n; ++i)
    {
        Texture2D* texture = i < m_AlphaTextures.size() ? ResolveTexture(m_AlphaTextures[i]) : nullptr;
        if (texture == nullptr || !texture->GetPixels(x, y, width, height, 0, colours.data()))
        {
            if (texture == nullptr)
            {
                char message[64];
                std::snprintf(message, sizeof(message), "splatdatabase alphamap %d is null", int(i));
                ErrorStringObject(message, OwnerID());
            }
            continue;
        }
        const size_t layers = std::min<size_t>(4, n - 4 * i);
        for (size_t p = 0; p < colours.size(); ++p)
        {
            const float channels[4] = { colours[p].r, colours[p].g, colours[p].b, colours[p].a };
            for (size_t k = 0; k < layers; ++k)
                weights[p * n + 4 * i + k] = channels[k];
        }
    }
}

void SplatDatabase::SetAlphamaps(int x, int y, int width, int height, const float* weights)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t n = m_Splats.size();
    std::vector<ColorRGBA> colours(size_t(width) * size_t(height));
    for (size_t i = 0; i * 4 < n; ++i)
    {
        const size_t layers = std::min<size_t>(4, n - 4 * i);
        for (size_t p = 0; p < colours.size(); ++p)
        {
            float channels[4] = { 0, 0, 0, 0 };
            for (size_t k = 0; k < layers; ++k)
                channels[k] = weights[p * n + 4 * i + k];
            colours[p] = ColorRGBA(channels[0], channels[1], channels[2], channels[3]);
        }
        Texture2D* texture = i < m_AlphaTextures.size() ? ResolveTexture(m_AlphaTextures[i]) : nullptr;
        if (texture == nullptr)
        {
            char message[64];
            std::snprintf(message, sizeof(message), "splatdatabase alphamap %d is null", int(i));
            ErrorStringObject(message, OwnerID());
            continue;
        }
        texture->SetPixels(x, y, width, height, int(colours.size()), colours.data());
        texture->RebuildMipMapsAndUpload();
    }
    m_BaseMapDirty = true;
}

void SplatDatabase::RecalculateBasemap(bool upload)
{
    using SplatDatabaseDetail::LayerSampler;
    using SplatDatabaseDetail::SafeFixed;
    const int B = std::clamp(int(m_BaseMapResolution), 1, int(kMaxResolution));
    const Vector3f size = m_Owner != nullptr ? m_Owner->GetHeightmap().GetSize() : Vector3f(1, 1, 1);
    if (m_BaseMap == nullptr)
    {
        // Not registered and not uploaded: this may run on the loading thread.
        m_BaseMap = NUVRA_NEW_ALIGNED(Texture2D, kMemTexture, 16)(kMemTexture, kCreateObjectFromLoadingThread);
        m_BaseMap->Reset();
        // Kept on the CPU after upload: it is recomputed in place.
        m_BaseMap->SetIsReadable(true);
        m_BaseMap->InitTexture(B, B, kTextureFormatRGBA32, kTextureInitMipMap | kTextureInitKeepData, 1);
    }
    else if (m_BaseMap->GetDataWidth() != B || m_BaseMap->GetDataHeight() != B
        || m_BaseMap->GetTextureFormat() != kTextureFormatRGBA32 || !m_BaseMap->HasMipMap())
        m_BaseMap->InitTexture(B, B, kTextureFormatRGBA32, kTextureInitMipMap, 1);

    const size_t n = m_Splats.size();
    std::vector<LayerSampler> samplers(n);
    int colorSpace = 0;
    char message[64];
    for (size_t L = 0; L < n; ++L)
    {
        LayerSampler& s = samplers[L];
        const SplatPrototype& layer = m_Splats[L];
        Texture2D* texture = ResolveTexture(layer.texture);
        if (texture == nullptr)
        {
            std::snprintf(message, sizeof(message), "Terrain splat %d is null.", int(L));
            ErrorStringObject(message, OwnerID());
            s.texels.assign(1, ColorRGBA32(255, 255, 255, 255));
            continue;
        }
        if (texture->GetStoredColorSpace() != 0)
            colorSpace = 1;
        const int W = texture->GetDataWidth(), H = texture->GetDataHeight();
        const float tilesX = size.x / layer.tileSize.x;
        const float tilesZ = size.z / layer.tileSize.y;
        const int64_t perX = std::max<int64_t>(1, SafeFixed(float(B) / tilesX));
        const int64_t perZ = std::max<int64_t>(1, SafeFixed(float(B) / tilesZ));
        // Divided one factor at a time: each may be as large as the fixed
        // point clamp, and their product would not fit.
        const int64_t area = int64_t(W) * int64_t(H) / perX / perZ;
        const int mipCount = texture->HasMipMap() ? std::max(texture->CountDataMipmaps(), 1) : 1;
        int mip = area > 0 ? int(0.5f * std::log2(float(area))) : 0;
        mip = std::clamp(mip, 0, mipCount - 1);
        const int mipW = std::max(W >> mip, 1), mipH = std::max(H >> mip, 1);
        s.texels.resize(size_t(mipW) * size_t(mipH));
        if (!texture->GetPixels32(mip, s.texels.data()))
        {
            std::fill(s.texels.begin(), s.texels.end(), ColorRGBA32(0, 0, 0, 0));
            ErrorStringObject("Failed to get pixels of splat texture", OwnerID());
        }
        s.mipWidth = uint32_t(mipW);
        s.maskX = uint32_t(int64_t(mipW) * 65536 - 1);
        s.maskY = uint32_t(int64_t(mipH) * 65536 - 1);
        s.stepX = uint32_t(SafeFixed(tilesX * float(mipW) / float(B) * 65536.0f));
        s.stepY = uint32_t(SafeFixed(tilesZ * float(mipH) / float(B) * 65536.0f));
        const uint32_t offX = uint32_t(SafeFixed(tilesX * (layer.tileOffset.x / size.x) * float(mipW) * 65536.0f));
        const uint32_t offY = uint32_t(SafeFixed(tilesZ * (layer.tileOffset.y / size.z) * float(mipH) * 65536.0f));
        s.startX = offX + uint32_t(int32_t(s.stepX) / 2);
        s.curY = (offY + uint32_t(int32_t(s.stepY) / 2)) & s.maskY;
    }
    m_BaseMap->SetStoredColorSpaceNoDirtying(colorSpace);

    std::vector<uint8_t> weights;
    if (n > 0)
        GetAlphamapBytes(weights);
    const uint32_t R = uint32_t(std::max(int(m_AlphamapResolution), 1));
    const uint32_t step = uint32_t((uint64_t(R) * 65536) / uint64_t(B));
    ImageReference image;
    if (m_BaseMap->GetImageReference(&image))
    {
        uint32_t ay = 0;
        for (int y = 0; y < B; ++y, ay += step)
        {
            uint8_t* row = image.GetRowPtr(y);
            for (LayerSampler& s : samplers)
            {
                s.curX = s.startX & s.maskX;
                s.rowOffset = (s.curY >> 16) * s.mipWidth;
            }
            uint32_t ax = 0;
            for (int x = 0; x < B; ++x, ax += step)
            {
                uint32_t sum = n == 0 ? 0xffffffffu : 0u;
                const size_t base = n * (size_t(ay >> 16) * R + size_t(ax >> 16));
                for (size_t L = 0; L < n; ++L)
                {
                    LayerSampler& s = samplers[L];
                    const uint32_t w = base + L < weights.size() ? weights[base + L] : 0;
                    const ColorRGBA32 t = s.texels[s.rowOffset + (s.curX >> 16)];
                    sum += ((uint32_t(t.r) * w) >> 8) | (((uint32_t(t.g) * w) >> 8) << 8) | (((uint32_t(t.b) * w) >> 8) << 16);
                    s.curX = (s.curX + s.stepX) & s.maskX;
                }
                uint8_t* pixel = row + size_t(x) * 4;
                pixel[0] = uint8_t(sum);
                pixel[1] = uint8_t(sum >> 8);
                pixel[2] = uint8_t(sum >> 16);
                pixel[3] = uint8_t(sum >> 24);
            }
            for (LayerSampler& s : samplers)
                s.curY = (s.curY + s.stepY) & s.maskY;
        }
    }
    m_BaseMap->RebuildMipMap();
    if (upload)
        UploadBasemap();
    m_BaseMapDirty = false;
}

bool SplatDatabase::RecalculateBasemapIfDirty()
{
    if (!m_BaseMapDirty)
        return false;
    RecalculateBasemap(true);
    return true;
}

void SplatDatabase::UploadBasemap()
{
    if (m_BaseMap == nullptr)
        return;
    if (m_BaseMap->GetInstanceID() == 0)
    {
        Object::AllocateAndAssignInstanceID(m_BaseMap);
        m_BaseMap->SetHideFlags(13);
        m_BaseMap->SetWrapMode(1);
    }
    m_BaseMap->AwakeFromLoad(kAwakeDefault);
}
