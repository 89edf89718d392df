// A property sheet: the values of shader properties keyed by property-name ID
// (floats, four-float vectors and colours, float arrays such as matrices,
// textures with their "_ST" scale/offset and "_TexelSize" companions, and
// compute-buffer handles). Every runtime shader owns a sheet of defaults,
// every material a copy overlaid with its own values, and one global sheet
// holds the shader-wide values. All maps are ordered by ascending ID.
#pragma once

#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Prismol/ThreadSharedObject.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class Material;
class Texture;
class TexEnv;

namespace Prismol
{
class PropertySheet : public ThreadSharedObject
{
public:
    struct TextureEntry
    {
        std::unique_ptr<TexEnv> texEnv;
        // (scale x × UV scale x, scale y × UV scale y, offset x, offset y).
        float* scaleOffset = nullptr;
        // (1 / width, 1 / height, width, height) of the bound texture.
        float* texelSize = nullptr;
    };
    struct ArrayRange
    {
        int offset;
        int count;
    };

    PropertySheet();
    // Copies every value; textures get their own TexEnv copies and
    // companions in the new sheet. The owner is not copied.
    PropertySheet(const PropertySheet& other);
    PropertySheet& operator=(const PropertySheet&) = delete;

    void SetFloat(int id, float value) { m_Floats[id] = value; }
    void SetVector(int id, float x, float y, float z, float w) { m_Vectors[id] = Vector4f(x, y, z, w); }
    void SetVector(int id, const float value[4]) { SetVector(id, value[0], value[1], value[2], value[3]); }
    // An absent ID starts as (0, 0, 0, 0). Index 0..3.
    void SetVectorComponent(int id, int index, float value);
    // A larger array than stored is appended anew (the old space is never
    // reused); a smaller or equal one overwrites in place, and the stored
    // count becomes `count` either way. A negative count is ignored.
    void SetArray(int id, int count, const float* values);
    void SetBuffer(int id, int handle) { m_Buffers[id] = handle; }
    void MarkAsColor(int id) { m_ColorProperties.insert(id); }

    // Binds a texture (null unbinds); reports a texture whose dimension the
    // property does not accept and binds it anyway.
    void SetTexture(int id, Texture* texture);
    void SetTextureWithScaleAndOffset(int id, Texture* texture, float scaleX, float scaleY, float offsetX, float offsetY);
    // A texture known only by its device ID (render targets set as global
    // properties); ID 0 unbinds.
    void SetTextureFromID(int id, int textureID, int width, int height, float texelSizeX, float texelSizeY,
        float uvScaleX, float uvScaleY);
    // These three create the texture entry when absent.
    void SetTextureScale(int id, float x, float y);
    void SetTextureOffset(int id, float x, float y);
    void SetTextureScaleOffsetComponent(int id, int index, float value);

    // Null when absent.
    const float* GetFloat(int id) const;
    const Vector4f* GetVector(int id) const;
    // Null when absent; count receives the stored float count.
    const float* GetArray(int id, int& count) const;
    TexEnv* FindTexture(int id) const;
    const TextureEntry* FindTextureEntry(int id) const;
    // A shared zero when absent, never null.
    const int& GetBuffer(int id) const;
    bool IsColor(int id) const { return m_ColorProperties.count(id) != 0; }
    // Whether any value map holds the ID; the colour set does not count.
    bool HasProperty(int id) const;
    int GetMemoryUsage() const;

    const std::map<int, float>& GetFloats() const { return m_Floats; }
    const std::map<int, Vector4f>& GetVectors() const { return m_Vectors; }
    const std::map<int, ArrayRange>& GetArrays() const { return m_Arrays; }
    const std::vector<float>& GetArrayData() const { return m_ArrayData; }
    const std::map<int, TextureEntry>& GetTextures() const { return m_Textures; }
    const std::map<int, int>& GetBuffers() const { return m_Buffers; }

    // (1 − t) a + t b for every float and vector of `a` (an entry missing in
    // `b` counts as zero) into `destination`; nothing else is touched.
    static void Lerp(PropertySheet& destination, const PropertySheet& a, const PropertySheet& b, float t);

    Material* GetOwner() const { return m_Owner; }
    void SetOwner(Material* owner) { m_Owner = owner; }

    // Adds a texture entry for a declared property (the shader builder's
    // defaults); an existing entry is kept. Returns the entry's TexEnv.
    TexEnv& AddTextureEntry(int id, const TexEnv& declared);

protected:
    ~PropertySheet() override;

private:
    TextureEntry& GetOrCreateTextureEntry(int id);
    void MakeCompanions(int id, TextureEntry& entry);
    void UpdateScaleOffset(const TextureEntry& entry);

    std::map<int, float> m_Floats;
    std::map<int, Vector4f> m_Vectors;
    std::map<int, ArrayRange> m_Arrays;
    std::vector<float> m_ArrayData;
    std::map<int, TextureEntry> m_Textures;
    std::set<int> m_ColorProperties;
    std::map<int, int> m_Buffers;
    Material* m_Owner = nullptr;
};
}
