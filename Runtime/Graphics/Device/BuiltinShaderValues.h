// The values of the built-in shader parameters the device feeds itself,
// indexed by the built-in name tables: vectors, matrices, texture bindings
// and the per-draw scale vector.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"

class Texture;

// A built-in texture's binding as the fixed-function and shader paths read it.
struct TexEnv
{
    // Texture dimension code meaning "any dimension".
    enum { kTexDimAny = 5 };

    int textureID = 0;
    int dimension = kTexDimAny;
    float scaleX = 1.0f, scaleY = 1.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    Matrix4x4f matrix;
    Texture* owner = nullptr;

    TexEnv() { matrix.SetIdentity(); }
};

class BuiltinShaderValues
{
public:
    // All vectors and matrices zero, except x = 1 in each of the eight light
    // positions; every texture an empty binding; the scale vector zero.
    BuiltinShaderValues();

    const Vector4f& GetVector(int index) const { return m_Vectors[index]; }
    void SetVector(int index, const Vector4f& value) { m_Vectors[index] = value; }
    const Matrix4x4f& GetMatrix(int index) const { return m_Matrices[index]; }
    Matrix4x4f& GetWritableMatrix(int index) { return m_Matrices[index]; }
    void SetMatrix(int index, const Matrix4x4f& value) { m_Matrices[index] = value; }
    const TexEnv& GetTexEnv(int index) const { return m_TexEnvs[index]; }
    TexEnv& GetWritableTexEnv(int index) { return m_TexEnvs[index]; }
    // nuvra_Scale: (0, 0, 0, inverse scale).
    const Vector4f& GetInstanceScale() const { return m_InstanceScale; }
    void SetInverseScale(float s) { m_InstanceScale = Vector4f(0.0f, 0.0f, 0.0f, s); }

private:
    Vector4f m_Vectors[BuiltinShaderParam::kVectorCount];
    Matrix4x4f m_Matrices[BuiltinShaderParam::kMatrixCount];
    TexEnv m_TexEnvs[BuiltinShaderParam::kTextureCount];
    Vector4f m_InstanceScale;
};
