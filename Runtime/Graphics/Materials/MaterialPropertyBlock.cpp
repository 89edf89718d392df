// Per-draw property overrides: the setters that find, check and overwrite an
// entry, and the colour conversions of the colour space.
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Textures/Texture.h"

namespace
{
// Colours pass through here in gamma space and are stored in linear space while the active colour
// space is 1; GetColor undoes that on the way out. Each setter looks up the first entry of its
// name through FindShaped, which separates three outcomes: a matching entry is overwritten in
// place, a missing name is appended, and an entry of another shape is reported and left alone. The
// pointers handed back point into m_Properties, so an append ends their validity.
bool IsLinear()
{
    return GetActiveColorSpace() == 1;
}
}

void MaterialPropertyBlock::AddColor(int nameID, const float rgba[4])
{
    float value[4] = {rgba[0], rgba[1], rgba[2], rgba[3]};
    // Alpha is not a colour channel and stays as given.
    if (IsLinear())
        for (int i = 0; i < 3; ++i)
            value[i] = GammaToLinear(value[i]);
    AddVector(nameID, value);
}

MaterialPropertyBlock::Property* MaterialPropertyBlock::FindEntry(int nameID)
{
    for (Property& p : m_Properties)
        if (p.nameID == nameID)
            return &p;
    return nullptr;
}

// A null result has two meanings, so callers must test `exists` before appending; otherwise a
// mismatch would add a second entry under the name.
MaterialPropertyBlock::Property* MaterialPropertyBlock::FindShaped(int nameID, int rows, int cols, bool& exists)
{
    Property* p = FindEntry(nameID);
    exists = p != nullptr;
    if (p == nullptr)
        return nullptr;
    if (p->rows != rows || p->cols != cols || p->arraySize != 1)
    {
        ErrorString("The material property is different from already stored property.");
        return nullptr;
    }
    return p;
}

void MaterialPropertyBlock::SetComponent(int nameID, float value, int cols, int index)
{
    // Bad sizes are dropped silently; cols 3 with index 3 writes nothing.
    if (cols < 1 || cols > 4 || index < 0 || index >= cols)
        return;
    bool exists;
    if (Property* p = FindShaped(nameID, 1, cols, exists))
        m_Values[size_t(p->offset + index)] = value;
    else if (!exists)
    {
        // With cols 3, index 1 and value 0.5, the new entry holds 0, 0.5, 0.
        float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        values[index] = value;
        AddProperty(nameID, values, 1, cols, 1);
    }
}

void MaterialPropertyBlock::SetColorComponent(int nameID, float value, int cols, int index)
{
    SetComponent(nameID, IsLinear() ? GammaToLinear(value) : value, cols, index);
}

void MaterialPropertyBlock::SetVector(int nameID, const float value[4])
{
    bool exists;
    if (Property* p = FindShaped(nameID, 1, 4, exists))
        std::memcpy(&m_Values[size_t(p->offset)], value, 4 * sizeof(float));
    else if (!exists)
        AddVector(nameID, value);
}

void MaterialPropertyBlock::SetTexture(int nameID, int dimension, int textureID)
{
    bool exists;
    if (Property* p = FindShaped(nameID, 1, 1, exists))
    {
        // Copies the bits rather than converting to float, so large IDs come back exact.
        std::memcpy(&m_Values[size_t(p->offset)], &textureID, sizeof(textureID));
        p->textureDimension = uint8_t(dimension);
    }
    else if (!exists)
        AddTexture(nameID, dimension, textureID);
}

bool MaterialPropertyBlock::GetColor(int nameID, float rgba[4]) const
{
    const float* found = GetVector(nameID);
    if (found == nullptr)
        return false;
    for (int i = 0; i < 4; ++i)
        rgba[i] = i < 3 && IsLinear() ? LinearToGamma(found[i]) : found[i];
    return true;
}
