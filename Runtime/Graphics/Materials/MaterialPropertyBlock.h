// Per-draw property overrides applied on top of a material: a flat list of
// entries (name, shape, texture dimension) over one array of float values.
// This holds the data and the operations the graphics device copies and
// reads; renderers and scripts build blocks with AddProperty.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

class MaterialPropertyBlock
{
public:
    struct Property
    {
        int32_t nameID = -1;
        // 1 for floats, vectors and textures; 4 for matrices.
        uint8_t rows = 1;
        // 1 for floats and textures; 4 for vectors and matrices.
        uint8_t cols = 1;
        // Non-zero only for texture entries.
        uint8_t textureDimension = 0;
        uint8_t unused = 0;
        int32_t arraySize = 1;
        // Index of the entry's first float in the values.
        int32_t offset = 0;
    };
    static_assert(sizeof(Property) == 16, "entries are 16 bytes");

    // Appends an entry and rows x cols x arraySize floats from `data` (null
    // appends zeros); the same name may occur more than once. A shape with
    // a zero or negative size is refused and nothing is added.
    bool AddProperty(int nameID, const float* data, int rows, int cols, int arraySize)
    {
        if (rows <= 0 || cols <= 0 || arraySize <= 0 || rows > 255 || cols > 255)
            return false;
        Property p;
        p.nameID = nameID;
        p.rows = uint8_t(rows);
        p.cols = uint8_t(cols);
        p.arraySize = arraySize;
        p.offset = int32_t(m_Values.size());
        const size_t count = size_t(rows) * size_t(cols) * size_t(arraySize);
        m_Properties.push_back(p);
        if (data)
            m_Values.insert(m_Values.end(), data, data + count);
        else
            m_Values.resize(m_Values.size() + count, 0.0f);
        return true;
    }
    // A 1 x 1 entry holding the texture ID's bit pattern.
    void AddTexture(int nameID, int dimension, int textureID)
    {
        float value;
        std::memcpy(&value, &textureID, sizeof(value));
        AddProperty(nameID, &value, 1, 1, 1);
        m_Properties.back().textureDimension = uint8_t(dimension);
    }

    // Appending a new entry whatever entries the name already has. A colour
    // is converted to linear (r, g, b) while the colour space is linear.
    void AddFloat(int nameID, float value) { AddProperty(nameID, &value, 1, 1, 1); }
    void AddVector(int nameID, const float value[4]) { AddProperty(nameID, value, 1, 4, 1); }
    void AddMatrix(int nameID, const float value[16]) { AddProperty(nameID, value, 4, 4, 1); }
    void AddColor(int nameID, const float rgba[4]);

    // Overwriting the first entry with the name, which must have the shape
    // written (one row of `cols`, or 1 x 1 for textures, array size 1); a
    // name not yet present is appended, zeros around a component. An entry
    // of another shape is left alone and "The material property is
    // different from already stored property." is reported.
    void SetFloat(int nameID, float value) { SetComponent(nameID, value, 1, 0); }
    void SetComponent(int nameID, float value, int cols, int index);
    // The value is converted to linear while the colour space is linear,
    // whichever component it is.
    void SetColorComponent(int nameID, float value, int cols, int index);
    void SetVector(int nameID, const float value[4]);
    void SetTexture(int nameID, int dimension, int textureID);

    // The first float of the first entry with that name and shape, or null.
    const float* Find(int nameID, int rows, int cols) const
    {
        for (const Property& p : m_Properties)
            if (p.nameID == nameID && p.rows == rows && p.cols == cols)
                return m_Values.data() + p.offset;
        return nullptr;
    }
    const float* GetFloat(int nameID) const { return Find(nameID, 1, 1); }
    const float* GetVector(int nameID) const { return Find(nameID, 1, 4); }
    const float* GetMatrix(int nameID) const { return Find(nameID, 4, 4); }
    // The first 1 x 4 entry into `rgba`, back in gamma space while the colour
    // space is linear; false (nothing written) when there is none.
    bool GetColor(int nameID, float rgba[4]) const;
    // The texture ID of the first texture entry with the name, else 0.
    int GetTexture(int nameID) const
    {
        for (const Property& p : m_Properties)
            if (p.nameID == nameID && p.textureDimension != 0)
            {
                int id;
                std::memcpy(&id, &m_Values[size_t(p.offset)], sizeof(id));
                return id;
            }
        return 0;
    }

    // Empties both arrays, keeping their storage.
    void Clear()
    {
        m_Properties.clear();
        m_Values.clear();
    }
    bool IsEmpty() const { return m_Properties.empty(); }

    const std::vector<Property>& GetProperties() const { return m_Properties; }
    const std::vector<float>& GetValues() const { return m_Values; }
    // Replaces the contents with copies of `other`'s entries and values.
    void CopyFrom(const MaterialPropertyBlock& other)
    {
        m_Properties = other.m_Properties;
        m_Values = other.m_Values;
    }

private:
    // The first entry with the name, or null.
    Property* FindEntry(int nameID);
    // The entry with the name when it has the shape, else null (reported).
    // `exists` tells whether the name has an entry at all.
    Property* FindShaped(int nameID, int rows, int cols, bool& exists);

    std::vector<Property> m_Properties;
    std::vector<float> m_Values;
};
