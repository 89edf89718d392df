// TexEnv: the binding of one texture property (or one of the device's
// built-in textures) to a texture: the bound texture and its dimension, the
// default texture used when none is bound, the property's scale and offset
// with the texture matrix made from them, the texture's UV scale and mip
// bias, and the texture-coordinate generation mode. A property sheet owns one
// per texture entry; the bound texture lists it as a user and pushes mip-bias
// and UV-scale changes into it. MakeBinding gives the device's form.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"

#include <string>

class Texture;
struct TexEnvBinding;
class Material;

namespace Prismol
{
class PropertySheet;
struct ParserTextureOptions;
}

class TexEnv
{
public:
    // Dimension code meaning "any dimension".
    enum { kTexDimAny = 5 };

    // No texture, expected dimension any, UV scale and scale 1, offset 0,
    // identity matrix, no default texture.
    TexEnv();
    // A declared texture property: both dimensions are `dimension`; the
    // default texture and matrix names are interned (empty: none). A matrix
    // name replaces the texture matrix at binding time.
    TexEnv(int dimension, int texGen, const std::string& defaultTextureName, const std::string& matrixName);
    // A texture property as the parser read it.
    explicit TexEnv(const Prismol::ParserTextureOptions& options);
    // Copies every value and registers with the same texture; the
    // scale/offset companion is left unset for the copying sheet to set.
    TexEnv(const TexEnv& other);
    TexEnv& operator=(const TexEnv&) = delete;
    // Leaves the bound texture's user list.
    ~TexEnv();

    // Binds a texture ID with its dimension; `texture` (may be null) gives
    // the UV scale and mip bias and is registered with. Without an ID the
    // default texture's ID is used as the effective one. A texture whose
    // dimension the property does not accept is still bound; the mismatch is
    // reported unless reportMismatch is false (a sheet reports it itself,
    // with the property's name).
    void SetTexture(int textureID, int dimension, Texture* texture, float* scaleOffset, bool reportMismatch = true);
    // Binds `texture` (or nothing) and writes its texel size vector to `out`
    // when given and to the device's built-in vector `builtinIndex` unless -1.
    void SetTextureWithTexelSize(Texture* texture, float* out, int builtinIndex);
    // Engine-made textures known only by ID.
    void SetRawTexture(int textureID, float uvScaleX, float uvScaleY);

    void SetScale(float x, float y);
    void SetOffset(float x, float y);
    // Component 0-3 of (scale x, scale y, offset x, offset y).
    void SetScaleOffsetComponent(int index, float value);
    void SetMatrix(const float matrix[16]);
    void SetTexGen(int mode) { m_TexGen = mode; }
    // Places the texture by the matrix property `id` instead of its own
    // scale and offset.
    void SetMatrixProperty(int id)
    {
        m_MatrixProperty = id;
        m_Identity = false;
    }

    // From the bound texture.
    void SetMipBias(float bias);
    void SetTexelScale(float x, float y);

    // The device's binding record: the effective texture (the default
    // texture of the expected dimension when none), mip bias, dimension,
    // TexGen and the texture matrix. matrixOverride (-1 = none) names a
    // matrix property of `sheet` that replaces the texture matrix.
    void MakeBinding(int unit, int matrixOverride, const Prismol::PropertySheet* sheet, TexEnvBinding& out) const;

    // Written by the texture's user list.
    void SetUserLink(Texture* texture, int index)
    {
        m_Texture = texture;
        m_UserIndex = index;
    }
    Texture* GetTexture() const { return m_Texture; }
    int GetUserIndex() const { return m_UserIndex; }

    void SetSheet(Prismol::PropertySheet* sheet) { m_Sheet = sheet; }
    void SetScaleOffsetValue(float* value) { m_ScaleOffsetValue = value; }
    float* GetScaleOffsetValue() const { return m_ScaleOffsetValue; }

    int GetDimension() const { return dimension; }
    int GetExpectedDimension() const { return m_ExpectedDimension; }
    void SetExpectedDimension(int value) { m_ExpectedDimension = value; }
    int GetTextureID() const { return textureID; }
    int GetEffectiveTextureID() const { return m_EffectiveTextureID; }
    float GetUVScaleX() const { return m_UVScaleX; }
    float GetUVScaleY() const { return m_UVScaleY; }
    float GetMipBias() const { return m_MipBias; }
    float GetScaleX() const { return m_ScaleX; }
    float GetScaleY() const { return m_ScaleY; }
    float GetOffsetX() const { return m_OffsetX; }
    float GetOffsetY() const { return m_OffsetY; }
    bool IsIdentity() const { return m_Identity; }
    int GetMatrixProperty() const { return m_MatrixProperty; }
    int GetTexGen() const { return m_TexGen; }
    int GetDefaultTextureName() const { return m_DefaultTextureName; }

    // Read by the device as the built-in textures' state.
    int dimension = kTexDimAny;
    int textureID = 0;
    Matrix4x4f matrix;

private:
    void SetMatrixPair(float x, float y, float neutral, float& storedX, float& storedY, int elementX, int elementY);
    void RegisterWith(Texture* texture);
    void Unregister();
    void MarkOwnerStale();

    int m_ExpectedDimension = kTexDimAny;
    int m_EffectiveTextureID = 0;
    Texture* m_Texture = nullptr;
    int m_UserIndex = 0;
    Prismol::PropertySheet* m_Sheet = nullptr;
    float* m_ScaleOffsetValue = nullptr;
    float m_UVScaleX = 1.0f;
    float m_UVScaleY = 1.0f;
    float m_MipBias = 0.0f;
    int m_MatrixProperty = -1;
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    float m_OffsetX = 0.0f;
    float m_OffsetY = 0.0f;
    bool m_Identity = true;
    int m_TexGen = 0;
    int m_DefaultTextureName = -1;
};

// Marks a material's pass state stale when a texture it binds changes its
// mip bias or UV scale; installed by the material code (null: nothing).
using MaterialStaleHandler = void (*)(Material* material);
void SetMaterialStaleHandler(MaterialStaleHandler handler);

// The device's default texture ID per dimension (the built-in textures fill
// it when they are made); 0 where none is set.
int DefaultTextureIDForDimension(int dimension);
void SetDefaultTextureIDForDimension(int dimension, int textureID);
