// Property sheet values, texture entries and their companions.
#include "Runtime/Graphics/Prismol/PropertySheet.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <algorithm>
#include <string>

namespace Prismol
{
// Stores property values by ID, in a separate container for each kind, with the floats of all
// arrays packed into one shared vector. A texture entry joins a TexEnv with two companion
// pointers, scale-offset and texel size, which lead either to the device's built-in vectors or to
// this sheet's own m_Vectors. The texture setters find or create the entry, change the TexEnv,
// then write the derived numbers through the companions, so that vector lookups agree with the
// record. As the companions are raw pointers, m_Vectors must keep its elements in place while
// entries exist.
PropertySheet::PropertySheet() = default;

PropertySheet::PropertySheet(const PropertySheet& other)
    : m_Floats(other.m_Floats), m_Vectors(other.m_Vectors), m_Arrays(other.m_Arrays), m_ArrayData(other.m_ArrayData),
      m_ColorProperties(other.m_ColorProperties), m_Buffers(other.m_Buffers)
{
    // Texture entries cannot be copied member by member: their companion pointers would lead into
    // the other sheet. Each gets its own TexEnv, tied to this sheet, and its own companions.
    for (const auto& [id, source] : other.m_Textures)
    {
        TextureEntry& entry = m_Textures[id];
        entry.texEnv = std::make_unique<TexEnv>(*source.texEnv);
        entry.texEnv->SetSheet(this);
        // Must come before the copies below, which write through the pointers it sets. m_Vectors
        // is already copied by now, so companions stored there are found rather than added.
        MakeCompanions(id, entry);
        std::copy(source.scaleOffset, source.scaleOffset + 4, entry.scaleOffset);
        std::copy(source.texelSize, source.texelSize + 4, entry.texelSize);
        entry.texEnv->SetScaleOffsetValue(entry.scaleOffset);
    }
}

PropertySheet::~PropertySheet() = default;

void PropertySheet::SetVectorComponent(int id, int index, float value)
{
    if (index < 0 || index > 3)
        return;
    // A missing vector starts as zeros, so setting component 2 to 5 on a new ID gives (0, 0, 5,
    // 0).
    auto it = m_Vectors.try_emplace(id, 0.0f, 0.0f, 0.0f, 0.0f).first;
    it->second[index] = value;
}

// Overwrites in place when the new values fit the current count, else appends a new range at the
// end and points the ID to it. With count 8 stored, 4 values reuse the offset and set count to 4;
// a following call with 8 values then appends.
void PropertySheet::SetArray(int id, int count, const float* values)
{
    if (count < 0)
        return;
    auto it = m_Arrays.find(id);
    if (it == m_Arrays.end() || it->second.count < count)
    {
        // The values may come from this sheet's own storage, which growing
        // moves.
        const std::vector<float> copy(values, values + count);
        const int offset = int(m_ArrayData.size());
        if (m_ArrayData.capacity() < m_ArrayData.size() + size_t(count))
            m_ArrayData.reserve(m_ArrayData.size() + size_t(count));
        m_ArrayData.insert(m_ArrayData.end(), copy.begin(), copy.end());
        // Ranges hold offsets rather than pointers, so they stay right when m_ArrayData
        // reallocates.
        m_Arrays[id] = ArrayRange{offset, count};
        return;
    }
    std::copy(values, values + count, m_ArrayData.begin() + it->second.offset);
    it->second.count = count;
}

// Fills the companion pointers that are still null. For a texture named "_MainTex" the vectors are
// "_MainTex_ST" and "_MainTex_TexelSize".
void PropertySheet::MakeCompanions(int id, TextureEntry& entry)
{
    if (entry.scaleOffset && entry.texelSize)
        return;
    const std::string name = FastPropertyName::GetName(id);
    struct Companion
    {
        const char* suffix;
        float** slot;
        Vector4f initial;
    };
    const Companion companions[] = {
        {"_ST", &entry.scaleOffset, Vector4f(1.0f, 1.0f, 0.0f, 0.0f)},
        {"_TexelSize", &entry.texelSize, Vector4f(1.0f, 1.0f, 1.0f, 1.0f)},
    };
    for (const Companion& companion : companions)
    {
        if (*companion.slot)
            continue;
        const std::string companionName = name + companion.suffix;
        const int builtin = BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors, companionName.c_str());
        GfxDeviceBase* device = GetGfxDeviceBase();
        // A companion whose name is a built-in vector lives in the device's table, so writes
        // through this pointer change a value shared by all sheets. It keeps its present value;
        // the initial one below is not applied.
        if (builtin >= 0 && device)
        {
            *companion.slot = &device->GetBuiltinParamValues().GetWritableVector(builtin).x;
            continue;
        }
        // try_emplace leaves an existing vector alone: a scale-offset set by name before the
        // texture entry existed is kept.
        const int companionID = FastPropertyName::Intern(companionName.c_str());
        *companion.slot = &m_Vectors.try_emplace(companionID, companion.initial).first->second.x;
    }
}

PropertySheet::TextureEntry& PropertySheet::GetOrCreateTextureEntry(int id)
{
    auto [it, inserted] = m_Textures.try_emplace(id);
    if (inserted)
    {
        it->second.texEnv = std::make_unique<TexEnv>();
        it->second.texEnv->SetSheet(this);
    }
    MakeCompanions(id, it->second);
    return it->second;
}

// The first declaration wins: if the ID already has an entry, `declared` is ignored and the
// existing record is returned.
TexEnv& PropertySheet::AddTextureEntry(int id, const TexEnv& declared)
{
    auto [it, inserted] = m_Textures.try_emplace(id);
    if (inserted)
    {
        it->second.texEnv = std::make_unique<TexEnv>(declared);
        it->second.texEnv->SetSheet(this);
        MakeCompanions(id, it->second);
        it->second.texEnv->SetScaleOffsetValue(it->second.scaleOffset);
    }
    return *it->second.texEnv;
}

// Recomputes all four numbers from the record, so it must run after the record's changes. A UV
// scale of 0.5 with a scale of 2 gives 1; offsets are taken over unscaled.
void PropertySheet::UpdateScaleOffset(const TextureEntry& entry)
{
    const TexEnv& env = *entry.texEnv;
    entry.scaleOffset[0] = env.GetUVScaleX() * env.GetScaleX();
    entry.scaleOffset[1] = env.GetUVScaleY() * env.GetScaleY();
    entry.scaleOffset[2] = env.GetOffsetX();
    entry.scaleOffset[3] = env.GetOffsetY();
}

void PropertySheet::SetTexture(int id, Texture* texture)
{
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    TexEnv& env = *entry.texEnv;
    if (texture)
    {
        env.SetTexture(texture->GetTextureID(), texture->GetDimension(), texture, entry.scaleOffset, false);
        entry.texelSize[0] = texture->GetTexelSizeX();
        entry.texelSize[1] = texture->GetTexelSizeY();
        entry.texelSize[2] = float(texture->GetGLWidth());
        entry.texelSize[3] = float(texture->GetGLHeight());
        // A mismatch is only logged; the texture assigned above stays in the record.
        const int expected = env.GetExpectedDimension();
        if (expected != kTexDimAny && expected != texture->GetDimension())
            ErrorString(std::string("Error assigning ") + GetTextureDimensionName(texture->GetDimension()) +
                " texture to " + GetTextureDimensionName(expected) + " texture property '" +
                FastPropertyName::GetName(id) + "': Dimensions must match");
    }
    else
    {
        env.SetTexture(0, kTexDimNone, nullptr, entry.scaleOffset);
        // Without a texture the texel size returns to the ones that MakeCompanions starts with.
        std::fill(entry.texelSize, entry.texelSize + 4, 1.0f);
    }
    UpdateScaleOffset(entry);
}

void PropertySheet::SetTextureWithScaleAndOffset(int id, Texture* texture, float scaleX, float scaleY, float offsetX,
    float offsetY)
{
    SetTexture(id, texture);
    // SetTexture has just created the entry if it was missing, so at() finds it. The second update
    // is needed because the scale and offset change after the one inside SetTexture.
    TextureEntry& entry = m_Textures.at(id);
    entry.texEnv->SetOffset(offsetX, offsetY);
    entry.texEnv->SetScale(scaleX, scaleY);
    UpdateScaleOffset(entry);
}

void PropertySheet::SetTextureFromID(int id, int textureID, int width, int height, float texelSizeX, float texelSizeY,
    float uvScaleX, float uvScaleY)
{
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    TexEnv& env = *entry.texEnv;
    if (textureID != 0)
    {
        // There is no Texture object to ask, so the dimension is fixed to 2D and the sizes come
        // from the caller.
        env.SetTexture(textureID, kTexDim2D, nullptr, entry.scaleOffset);
        env.SetTexelScale(uvScaleX, uvScaleY);
        entry.texelSize[0] = texelSizeX;
        entry.texelSize[1] = texelSizeY;
        entry.texelSize[2] = float(width);
        entry.texelSize[3] = float(height);
    }
    else
    {
        env.SetTexture(0, kTexDimNone, nullptr, entry.scaleOffset);
        std::fill(entry.texelSize, entry.texelSize + 4, 1.0f);
    }
    UpdateScaleOffset(entry);
}

void PropertySheet::SetTextureScale(int id, float x, float y)
{
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    entry.texEnv->SetScale(x, y);
    // Writes just the two scale components and leaves the offset in the companion as it is.
    entry.scaleOffset[0] = entry.texEnv->GetScaleX() * entry.texEnv->GetUVScaleX();
    entry.scaleOffset[1] = entry.texEnv->GetScaleY() * entry.texEnv->GetUVScaleY();
}

void PropertySheet::SetTextureOffset(int id, float x, float y)
{
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    entry.texEnv->SetOffset(x, y);
    entry.scaleOffset[2] = entry.texEnv->GetOffsetX();
    entry.scaleOffset[3] = entry.texEnv->GetOffsetY();
}

void PropertySheet::SetTextureScaleOffsetComponent(int id, int index, float value)
{
    if (index < 0 || index > 3)
        return;
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    entry.texEnv->SetScaleOffsetComponent(index, value);
    // Only components 0 and 1 are scales and take the UV factor. With a UV scale of 0.5, setting
    // index 0 to 4 stores 2, while index 2 stores 4 unchanged.
    const float uvScale = index == 0 ? entry.texEnv->GetUVScaleX() : index == 1 ? entry.texEnv->GetUVScaleY() : 1.0f;
    entry.scaleOffset[index] = value * uvScale;
}

const float* PropertySheet::GetFloat(int id) const
{
    auto it = m_Floats.find(id);
    return it == m_Floats.end() ? nullptr : &it->second;
}

const Vector4f* PropertySheet::GetVector(int id) const
{
    auto it = m_Vectors.find(id);
    return it == m_Vectors.end() ? nullptr : &it->second;
}

// count is left untouched when the array is missing, so callers should set it first. The pointer
// goes stale once a SetArray call makes the shared storage grow.
const float* PropertySheet::GetArray(int id, int& count) const
{
    auto it = m_Arrays.find(id);
    if (it == m_Arrays.end())
        return nullptr;
    count = it->second.count;
    return m_ArrayData.data() + it->second.offset;
}

TexEnv* PropertySheet::FindTexture(int id) const
{
    auto it = m_Textures.find(id);
    return it == m_Textures.end() ? nullptr : it->second.texEnv.get();
}

const PropertySheet::TextureEntry* PropertySheet::FindTextureEntry(int id) const
{
    auto it = m_Textures.find(id);
    return it == m_Textures.end() ? nullptr : &it->second;
}

const int& PropertySheet::GetBuffer(int id) const
{
    // Static, so that the reference returned for a missing ID stays valid. A stored 0 looks the
    // same; check GetBuffers to tell them apart.
    static const int kNoBuffer = 0;
    auto it = m_Buffers.find(id);
    return it == m_Buffers.end() ? kNoBuffer : it->second;
}

bool PropertySheet::HasProperty(int id) const
{
    // Companions kept in m_Vectors count as properties of their own, so adding a texture can make
    // its "_ST" name answer true.
    return m_Floats.count(id) || m_Vectors.count(id) || m_Arrays.count(id) || m_Textures.count(id) ||
        m_Buffers.count(id);
}

int PropertySheet::GetMemoryUsage() const
{
    // An estimate from fixed sizes per entry: two floats and one vector add 16 + 20 = 36 bytes.
    // The TexEnv objects are not counted.
    return int(sizeof(PropertySheet)) + 8 * int(m_Floats.size()) + 20 * int(m_Vectors.size()) +
        12 * int(m_Arrays.size()) + 16 * int(m_Textures.size()) + 8 * int(m_ColorProperties.size()) +
        8 * int(m_Buffers.size()) + 4 * int(m_ArrayData.size());
}

// Blends the floats and vectors that `a` has; a value missing in `b` counts as zero, so 2 at t =
// 0.25 becomes 1.5. Properties found only in `b` are not visited, and arrays, buffers and texture
// records in the destination stay as they are.
void PropertySheet::Lerp(PropertySheet& destination, const PropertySheet& a, const PropertySheet& b, float t)
{
    for (const auto& [id, va] : a.m_Floats)
    {
        const float* vb = b.GetFloat(id);
        destination.m_Floats[id] = (1.0f - t) * va + t * (vb ? *vb : 0.0f);
    }
    for (const auto& [id, va] : a.m_Vectors)
    {
        const Vector4f* found = b.GetVector(id);
        const Vector4f vb = found ? *found : Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
        destination.SetVector(id, (1.0f - t) * va.x + t * vb.x, (1.0f - t) * va.y + t * vb.y,
            (1.0f - t) * va.z + t * vb.z, (1.0f - t) * va.w + t * vb.w);
    }
}
}
