// The ES 2.0 device's texture units: sampler state, texture transforms and
// coordinate generation, fixed-function combiners, deletion and the upload
// entry points (the pixel work is TextureUploadGLES's).
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace GfxDeviceGLES20TexturesDetail
{
// Keeps a per-unit record of texture state in m_Cache and passes sampler settings, uploads and
// deletions on to GL. SetTextureTransform stores a unit's matrix and coordinate generation and
// mirrors its vertex needs into two bit masks. SetTextureCombinersThreadable then fixes how many
// units are in use and drops the bound GPU program, without which the need queries answer false.
// Texture ID 0 unbinds, and code that deletes or replaces a GL name also resets the units still
// holding it, so the cache never vouches for a stale name.
constexpr float kNoMipBias = std::numeric_limits<float>::infinity();

// Dimension 4 is the cube map; every other value, 3 included, gets the 2D target.
inline GLenum TargetForDimension(int dimension)
{
    return dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

inline void SetMaskBit(uint32_t& mask, int unit, bool set)
{
    // The unit must lie in 0 to 31, as a wider shift is undefined. With mask 0101, setting unit 1
    // gives 0111 and clearing unit 2 gives 0001.
    const uint32_t bit = 1u << unit;
    mask = set ? (mask | bit) : (mask & ~bit);
}
}

void GfxDeviceGLES20::SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16])
{
    using namespace GfxDeviceGLES20TexturesDetail;
    if (unit < 0 || unit >= StateCacheGLES20::kMaxTextureUnits)
        return;
    TextureUnitCacheGLES& cache = m_Cache.textureUnits[unit];
    m_Cache.TextureUnitsChanged();
    cache.texGen = texGen;
    // Modes 2 and 3 need positions, modes 1, 4 and 5 need normals, and any other value needs
    // neither, so the two flags are never both set.
    if (texGen == 2)
    {
        cache.needsPositions = true;
        cache.needsNormals = false;
    }
    else
    {
        cache.needsPositions = texGen == 3;
        cache.needsNormals = texGen == 1 || texGen == 4 || texGen == 5;
    }
    if (identity || matrix == nullptr)
        cache.matrix.SetIdentity();
    else
        std::memcpy(cache.matrix.GetPtr(), matrix, sizeof(float) * 16);
    cache.identityMatrix = identity;
    const float* m = cache.matrix.GetPtr();
    // Elements 3, 7, 11 and 15 are the bottom row of a column-major matrix, which yields q. While
    // it is (0, 0, 0, 1), q stays 1 and no divide is needed; m[11] = 1 with m[15] = 0 makes q
    // equal to z, so the lookup counts as projected.
    cache.projected = dimension == 2 && !identity && (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f);
    SetMaskBit(m_Cache.texGenNeedsPositions, unit, cache.needsPositions);
    SetMaskBit(m_Cache.texGenNeedsNormals, unit, cache.needsNormals);
}

void GfxDeviceGLES20::SetTextureParams(int textureID, int dimension, int filter, int wrap, int anisoLevel, bool hasMipMap)
{
    using namespace GfxDeviceGLES20TexturesDetail;
    // The GL name must exist before the bind, because glTexParameteri changes whichever texture is
    // bound to the active unit.
    GetOrCreateGLTexture(textureID);
    SetTexture(kShaderFragment, 0, 0, textureID, dimension, kNoMipBias);
    const GLenum target = TargetForDimension(dimension);
    const GfxCaps& caps = GetGraphicsCaps();
    // GL rejects an anisotropy below 1, so with a limit of 16 a level of 0 becomes 1 and a level
    // of 32 becomes 16.
    if (caps.hasAnisotropicFilter)
        glTexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::max(1, std::min(caps.maxAnisotropy, anisoLevel)));
    const GLint glWrap = wrap == 1 ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, glWrap);
    // Trilinear filtering needs a mip chain, so without one it drops to bilinear.
    if (filter == 2 && !hasMipMap)
        filter = 1;
    const GLint mag = filter == 0 ? GL_NEAREST : GL_LINEAR;
    static const GLint kMipFilters[3] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    // A mipmapped minification filter on a texture without its full chain makes it incomplete, so
    // the mag filter is reused then. Filter 1 gives GL_LINEAR_MIPMAP_NEAREST with mips and
    // GL_LINEAR without.
    const GLint min = hasMipMap ? kMipFilters[std::clamp(filter, 0, 2)] : mag;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, min);
    if (m_UnbindAfterTextureParams)
        SetTexture(kShaderFragment, 0, 0, 0, 2, kNoMipBias);
}

void GfxDeviceGLES20::FinishBeforeTextureUpdate(int textureID)
{
    // glFinish stalls until the GPU is idle, so the flag lets one wait serve the later uploads for
    // as long as it stays set.
    if (!GetGraphicsCaps().gles.finishBeforeTextureUpdate || m_FinishedForTextureUpdate)
        return;
    // An ID without a GL name cannot be in use by queued draws, so its first upload neither waits
    // nor sets the flag.
    if (LookupGLTexture(textureID) != 0)
    {
        glFinish();
        m_FinishedForTextureUpdate = true;
    }
}

void GfxDeviceGLES20::UploadTexture2D(int textureID, int dimension, const uint8_t* data, size_t dataSize, int width,
    int height, int format, int mipCount, unsigned /*uploadFlags*/, int skipMipLevels, int colorSpace)
{
    FinishBeforeTextureUpdate(textureID);
    UploadTexture2DGLES20(*this, textureID, dimension, data, dataSize, width, height, format, mipCount, skipMipLevels, colorSpace);
}

void GfxDeviceGLES20::UploadTextureSubData2D(int textureID, const uint8_t* data, size_t dataSize, int mipLevel, int x,
    int y, int width, int height, int format, int colorSpace)
{
    FinishBeforeTextureUpdate(textureID);
    UploadTextureSubData2DGLES20(*this, textureID, data, dataSize, mipLevel, x, y, width, height, format, colorSpace);
}

void GfxDeviceGLES20::UploadTextureCube(int textureID, const uint8_t* data, size_t faceSize, int size, int format,
    int mipCount, unsigned /*uploadFlags*/, int colorSpace)
{
    FinishBeforeTextureUpdate(textureID);
    UploadTextureCubeGLES20(*this, textureID, data, faceSize, size, format, mipCount, colorSpace);
}

void GfxDeviceGLES20::UploadTexture3D(int, const uint8_t*, size_t, int, int, int, int, int, unsigned)
{
    ErrorString("3D textures are not supported by OpenGLES!");
}

void GfxDeviceGLES20::RegisterNativeTexture(int textureID, intptr_t nativeName)
{
    // The old name has to be read before SetGLTexture replaces the mapping, or the units caching
    // it could not be found.
    const GLuint previous = LookupGLTexture(textureID);
    GfxDeviceBase::RegisterNativeTexture(textureID, nativeName);
    SetGLTexture(textureID, GLuint(nativeName));
    for (TextureUnitCacheGLES& unit : m_Cache.textureUnits)
        if (unit.texture == previous)
            unit.Reset();
}

void GfxDeviceGLES20::DeleteTexture(int textureID)
{
    GLuint name = LookupGLTexture(textureID);
    if (name == 0)
        return;
    if (GetNativeTextureID(textureID) != 0)
    {
        // Another's texture: forgotten, not deleted.
        UnregisterNativeTexture(textureID);
        for (TextureUnitCacheGLES& unit : m_Cache.textureUnits)
            if (unit.texture == name)
                unit.Reset();
        RemoveGLTexture(textureID);
        return;
    }
    // The accounting is keyed by GL name and is dropped first, since GL may hand a deleted name to
    // the next new texture.
    UnregisterTextureMemory(name);
    glDeleteTextures(1, &name);
    // GL unbinds a deleted texture by itself; the cache has to follow, or a reused name could pass
    // for one already bound.
    for (TextureUnitCacheGLES& unit : m_Cache.textureUnits)
        if (unit.texture == name)
            unit.Reset();
    RemoveGLTexture(textureID);
}

bool GfxDeviceGLES20::TexUnitNeedsPosition(int unit) const
{
    if (unit < 0 || unit >= m_Cache.texUnitsInUse || m_Cache.boundGpuProgram != nullptr)
        return false;
    return m_Cache.textureUnits[unit].needsPositions;
}

bool GfxDeviceGLES20::TexUnitNeedsNormal(int unit) const
{
    if (unit < 0 || unit >= m_Cache.texUnitsInUse || m_Cache.boundGpuProgram != nullptr)
        return false;
    return m_Cache.textureUnits[unit].needsNormals;
}

bool GfxDeviceGLES20::AnyTexUnitNeedsPosition() const
{
    // Tests one mask instead of looping over units. This relies on SetTextureCombinersThreadable
    // clearing the bits of units beyond the count in use.
    return m_Cache.texGenNeedsPositions != 0 && m_Cache.boundGpuProgram == nullptr;
}

bool GfxDeviceGLES20::AnyTexUnitNeedsNormal() const
{
    return m_Cache.texGenNeedsNormals != 0 && m_Cache.boundGpuProgram == nullptr;
}

void GfxDeviceGLES20::SetTextureCombinersThreadable(const TextureCombiners& combiners, const TexEnvBinding* bindings,
    const Vector4f* colors)
{
    using namespace GfxDeviceGLES20TexturesDetail;
    const int units = std::min(GetGraphicsCaps().maxTexUnits, int(StateCacheGLES20::kMaxTextureUnits));
    // A negative count becomes 0, and a count of 5 on hardware with 4 units uses the first 4.
    const int n = std::max(0, std::min(combiners.count, units));
    m_Cache.TextureUnitsChanged();
    m_Cache.texUnitsInUse = n;
    for (int j = 0; j < n; ++j)
    {
        // The bindings, colors and environments may each be null, and a unit then keeps its
        // earlier values for that part.
        if (bindings != nullptr)
            ApplyCombinerTexture(j, j, bindings[j]);
        TextureUnitCacheGLES& unit = m_Cache.textureUnits[j];
        if (colors != nullptr)
        {
            const float color[4] = {colors[j][0], colors[j][1], colors[j][2], colors[j][3]};
            unit.constantColor.Set(color);
        }
        if (combiners.environments != nullptr)
        {
            unit.colorCombiner = combiners.environments[j].colorCombiner;
            unit.alphaCombiner = combiners.environments[j].alphaCombiner;
        }
    }
    // Binding raised the units in use past n only for units below it.
    m_Cache.texUnitsInUse = n;
    // Units that fell out of use must not keep asking for vertex data. With n = 2 and four units,
    // a mask of 1101 becomes 0001.
    for (int j = n; j < units; ++j)
    {
        SetMaskBit(m_Cache.texGenNeedsPositions, j, false);
        SetMaskBit(m_Cache.texGenNeedsNormals, j, false);
    }
    // Combiners and a GPU program exclude each other: with the program gone, the need queries
    // answer from the units again.
    m_Cache.boundGpuProgram = nullptr;
    m_Cache.boundProgramParams = nullptr;
    m_Cache.programParamValues.clear();
    if (m_Cache.GetActiveTextureUnit() != 0)
        m_Cache.ActiveTexture(0);
}

int GfxDeviceGLES20::GetDefaultRenderTextureFormat() const
{
    const int format = m_Targets.DefaultRenderTextureFormat();
    // The range test comes first because the format indexes the caps array; anything unusable
    // falls back to format 0.
    return format >= 0 && format < kRTFormatCount && GetGraphicsCaps().supportsRenderTextureFormat[format] ? format : 0;
}

int GfxDeviceGLES20::GetDefaultHDRRenderTextureFormat() const
{
    return GetGraphicsCaps().supportsRenderTextureFormat[2] ? 2 : GetDefaultRenderTextureFormat();
}
