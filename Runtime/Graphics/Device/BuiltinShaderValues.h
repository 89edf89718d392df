// The values of the built-in shader parameters the device feeds itself,
// indexed by the built-in name tables: vectors, matrices, texture bindings
// (TexEnv records, one per built-in texture) and the per-draw scale vector.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"

class BuiltinShaderValues
{
public:
    // All vectors and matrices zero, except x = 1 in each of the eight light
    // positions; every texture an empty binding; the scale vector zero.
    BuiltinShaderValues();

    const Vector4f& GetVector(int index) const { return m_Vectors[index]; }
    void SetVector(int index, const Vector4f& value) { m_Vectors[index] = value; }
    Vector4f& GetWritableVector(int index) { return m_Vectors[index]; }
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
