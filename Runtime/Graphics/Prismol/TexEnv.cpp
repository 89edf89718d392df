// Texture bindings: registration with the bound texture, the scale/offset
// matrix and the device's binding record.
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Prismol/ParserShader.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <cmath>
#include <cstring>
#include <string>

namespace
{
MaterialStaleHandler g_MaterialStaleHandler = nullptr;
// Indexed by dimension code from 0 to kTexDimAny inclusive, hence the extra element; the two
// accessors below reject other codes.
int g_DefaultTextureIDs[kTexDimAny + 1] = {};
}

void SetMaterialStaleHandler(MaterialStaleHandler handler)
{
    g_MaterialStaleHandler = handler;
}

int DefaultTextureIDForDimension(int dimension)
{
    return dimension >= 0 && dimension <= kTexDimAny ? g_DefaultTextureIDs[dimension] : 0;
}

void SetDefaultTextureIDForDimension(int dimension, int textureID)
{
    if (dimension >= 0 && dimension <= kTexDimAny)
        g_DefaultTextureIDs[dimension] = textureID;
}

TexEnv::TexEnv()
{
    matrix.SetIdentity();
}

TexEnv::TexEnv(int dimensionCode, int texGen, const std::string& defaultTextureName, const std::string& matrixName)
    : dimension(dimensionCode), m_ExpectedDimension(dimensionCode), m_TexGen(texGen)
{
    matrix.SetIdentity();
    if (!defaultTextureName.empty())
        m_DefaultTextureName = FastPropertyName::Intern(defaultTextureName.c_str());
    // A named matrix is looked up only in MakeBinding, so its content is unknown here and the
    // binding must not claim an identity matrix.
    if (!matrixName.empty())
    {
        m_MatrixProperty = FastPropertyName::Intern(matrixName.c_str());
        m_Identity = false;
    }
}

TexEnv::TexEnv(const Prismol::ParserTextureOptions& options)
    : TexEnv(options.dimension, options.texGenMode, options.defaultTexture, options.matrixName)
{
}

// m_Texture and m_UserIndex are not copied: the texture's user list writes them through
// SetUserLink when the copy joins it. A copied index would make two objects claim one place in the
// list. m_Sheet also starts as null.
TexEnv::TexEnv(const TexEnv& other)
    : dimension(other.dimension), textureID(other.textureID), matrix(other.matrix),
      m_ExpectedDimension(other.m_ExpectedDimension), m_EffectiveTextureID(other.m_EffectiveTextureID),
      m_UVScaleX(other.m_UVScaleX), m_UVScaleY(other.m_UVScaleY), m_MipBias(other.m_MipBias),
      m_MatrixProperty(other.m_MatrixProperty), m_ScaleX(other.m_ScaleX), m_ScaleY(other.m_ScaleY),
      m_OffsetX(other.m_OffsetX), m_OffsetY(other.m_OffsetY), m_Identity(other.m_Identity), m_TexGen(other.m_TexGen),
      m_DefaultTextureName(other.m_DefaultTextureName)
{
    if (other.m_Texture)
        other.m_Texture->AddTexEnvUser(this);
}

TexEnv::~TexEnv()
{
    Unregister();
}

// Leaves the old texture's list before joining the new one, because a TexEnv stores one link and
// the index in it is needed to leave. `texture` may be null only if nothing is bound.
void TexEnv::RegisterWith(Texture* texture)
{
    if (texture == m_Texture)
        return;
    Unregister();
    texture->AddTexEnvUser(this);
}

void TexEnv::Unregister()
{
    if (m_Texture)
        m_Texture->RemoveTexEnvUser(this, m_UserIndex);
    m_Texture = nullptr;
    m_UserIndex = 0;
}

void TexEnv::MarkOwnerStale()
{
    // A TexEnv without a sheet, or whose sheet has no owner, has no material to mark.
    if (m_Sheet && m_Sheet->GetOwner() && g_MaterialStaleHandler)
        g_MaterialStaleHandler(m_Sheet->GetOwner());
}

void TexEnv::SetTexture(int id, int dimensionCode, Texture* texture, float* scaleOffset, bool reportMismatch)
{
    m_ScaleOffsetValue = scaleOffset;
    textureID = id;
    // The effective ID is settled here, at bind time: the given ID, else that of the default
    // texture, else 0. It is a snapshot, so a default that changes later is seen only at the next
    // SetTexture.
    if (id != 0)
        m_EffectiveTextureID = id;
    else if (m_DefaultTextureName == -1)
        m_EffectiveTextureID = 0;
    else if (!FastPropertyName::IsBuiltin(m_DefaultTextureName))
    {
        const TexEnv* fallback = Prismol::GetGlobalProperties().FindTexture(m_DefaultTextureName);
        m_EffectiveTextureID = fallback ? fallback->m_EffectiveTextureID : 0;
    }
    else
    {
        // A built-in name carries its kind and its index in the bits of the ID. A name that is not
        // a texture, an index past the table or a missing device all give 0.
        const unsigned index = unsigned(m_DefaultTextureName) & FastPropertyName::kBuiltinIndexMask;
        GfxDeviceBase* device = GetGfxDeviceBase();
        const bool isTexture = (unsigned(m_DefaultTextureName) & FastPropertyName::kBuiltinFlagMask) ==
            FastPropertyName::kBuiltinTextureFlag;
        m_EffectiveTextureID = device && isTexture && index < unsigned(BuiltinShaderParam::kTextureCount)
            ? device->GetBuiltinParamValues().GetTexEnv(int(index)).m_EffectiveTextureID
            : 0;
    }
    dimension = dimensionCode;
    m_UVScaleX = 1.0f;
    m_UVScaleY = 1.0f;
    m_MipBias = 0.0f;
    if (!texture)
    {
        // A binding without a texture object must not keep receiving the
        // previous texture's mip bias and UV scale.
        Unregister();
        return;
    }
    m_UVScaleX = texture->GetUVScaleX();
    m_UVScaleY = texture->GetUVScaleY();
    m_MipBias = texture->GetMipMapBias();
    RegisterWith(texture);
    // The check uses the texture's own dimension, not the code passed in, and comes after
    // registration because it reports without undoing the binding.
    if (reportMismatch && m_ExpectedDimension != kTexDimAny && m_ExpectedDimension != texture->GetDimension())
        ErrorString(std::string("Error assigning ") + GetTextureDimensionName(texture->GetDimension()) + " texture to " +
            GetTextureDimensionName(m_ExpectedDimension) + " texture property: Dimensions must match");
}

void TexEnv::SetTextureWithTexelSize(Texture* texture, float* out, int builtinIndex)
{
    // Clearing leaves both `out` and the device's built-in vector with their previous texel size.
    if (!texture)
    {
        SetTexture(0, 0, nullptr, nullptr);
        return;
    }
    SetTexture(texture->GetTextureID(), texture->GetDimension(), texture, nullptr);
    const Vector4f texelSize(texture->GetTexelSizeX(), texture->GetTexelSizeY(), float(texture->GetGLWidth()),
        float(texture->GetGLHeight()));
    if (out)
        std::memcpy(out, &texelSize, sizeof(texelSize));
    if (builtinIndex >= 0 && builtinIndex < BuiltinShaderParam::kVectorCount)
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->GetBuiltinParamValues().SetVector(builtinIndex, texelSize);
}

// Changes the effective ID but not textureID or dimension. Unregistering keeps the former texture
// from later pushing its own mip bias and UV scale over the values set here.
void TexEnv::SetRawTexture(int id, float uvScaleX, float uvScaleY)
{
    m_EffectiveTextureID = id;
    m_MipBias = 0.0f;
    Unregister();
    m_UVScaleX = uvScaleX;
    m_UVScaleY = uvScaleY;
    m_ScaleOffsetValue = nullptr;
}

// Both values must be near neutral to count: a scale of (1, 2) clears the identity flag, while
// (1.0000005, 1) is stored as (1, 1). Elements 0 and 5 hold the scale, 12 and 13 the offset.
void TexEnv::SetMatrixPair(float x, float y, float neutral, float& storedX, float& storedY, int elementX, int elementY)
{
    // Values within 1e-6 of the neutral pair are stored as exactly that pair
    // and leave the identity flag as it is.
    if (std::fabs(x - neutral) < 1e-6f && std::fabs(y - neutral) < 1e-6f)
        x = y = neutral;
    else
        m_Identity = false;
    storedX = x;
    storedY = y;
    matrix[elementX] = x;
    matrix[elementY] = y;
}

void TexEnv::SetScale(float x, float y)
{
    SetMatrixPair(x, y, 1.0f, m_ScaleX, m_ScaleY, 0, 5);
}

void TexEnv::SetOffset(float x, float y)
{
    SetMatrixPair(x, y, 0.0f, m_OffsetX, m_OffsetY, 12, 13);
}

void TexEnv::SetScaleOffsetComponent(int index, float value)
{
    if (index < 0 || index > 3)
        return;
    m_Identity = false;
    float* components[] = {&m_ScaleX, &m_ScaleY, &m_OffsetX, &m_OffsetY};
    *components[index] = value;
    // All four elements are written again, so scale and offset values replace what SetMatrix may
    // have put there.
    matrix[0] = m_ScaleX;
    matrix[5] = m_ScaleY;
    matrix[12] = m_OffsetX;
    matrix[13] = m_OffsetY;
}

void TexEnv::SetMatrix(const float values[16])
{
    // MakeBinding prefers a matrix property to the stored matrix, so the property has to go for
    // these values to take effect.
    m_MatrixProperty = -1;
    std::memcpy(matrix.m_Data, values, sizeof(matrix.m_Data));
    m_Identity = false;
}

void TexEnv::SetMipBias(float bias)
{
    m_MipBias = bias;
    MarkOwnerStale();
}

void TexEnv::SetTexelScale(float x, float y)
{
    m_UVScaleX = x;
    m_UVScaleY = y;
    // Keeps the sheet's scale/offset vector in step with the texture: a UV scale of 0.5 with a
    // property scale of 2 stores 1.
    if (m_ScaleOffsetValue)
    {
        m_ScaleOffsetValue[0] = x * m_ScaleX;
        m_ScaleOffsetValue[1] = y * m_ScaleY;
        m_ScaleOffsetValue[2] = m_OffsetX;
        m_ScaleOffsetValue[3] = m_OffsetY;
    }
    MarkOwnerStale();
}

void TexEnv::MakeBinding(int unit, int matrixOverride, const Prismol::PropertySheet* sheet, TexEnvBinding& out) const
{
    out = TexEnvBinding();
    int boundID = m_EffectiveTextureID;
    int boundDimension = dimension;
    if (boundID == 0)
    {
        // The device's default texture stands in, with its dimension.
        boundDimension = m_ExpectedDimension == kTexDimNone || m_ExpectedDimension == kTexDimAny ? kTexDim2D
                                                                                                 : m_ExpectedDimension;
        boundID = DefaultTextureIDForDimension(boundDimension);
    }
    out.textureID = boundID;
    out.unit = unit;
    out.mipBias = m_MipBias;
    out.flags = unsigned(boundDimension & TexEnvBinding::kDimensionMask) |
        (unsigned(m_TexGen << TexEnvBinding::kTexGenShift) & TexEnvBinding::kTexGenMask);

    // The order of preference is the caller's override, then the property's own matrix name, then
    // the stored matrix. The identity flag can be set only in the last case.
    const int matrixName = matrixOverride != -1 ? matrixOverride : m_MatrixProperty;
    if (matrixName == -1)
    {
        out.matrix = matrix;
        if (m_Identity)
            out.flags |= TexEnvBinding::kIdentityMatrixFlag;
    }
    else
    {
        int count = 0;
        int source = 0;
        const float* values = Prismol::ResolvePropertyMatrix(sheet, matrixName, 16, count, source);
        out.matrix.SetIdentity();
        // A property with fewer than 16 floats replaces just the leading elements; the rest stay
        // identity. Longer ones are cut at 16.
        std::memcpy(out.matrix.m_Data, values, sizeof(float) * size_t(count < 16 ? count : 16));
    }
    // Scales the elements that yield the resulting x (0, 4, 8, 12) and y (1, 5, 9, 13), so the
    // offset shrinks too: with a UV scale of 0.5, an offset of 0.25 becomes 0.125. The result is
    // no longer identity, so the flag is withdrawn.
    if (m_UVScaleX != 1.0f || m_UVScaleY != 1.0f)
    {
        for (int i = 0; i < 16; i += 4)
        {
            out.matrix[i] *= m_UVScaleX;
            out.matrix[i + 1] *= m_UVScaleY;
        }
        out.flags &= ~unsigned(TexEnvBinding::kIdentityMatrixFlag);
    }
}
