// The values of the built-in shader parameters the device feeds itself,
// indexed by the built-in name tables: vectors, matrices, texture bindings
// (TexEnv records, one per built-in texture) and the per-draw scale vector.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include <cstdint>
#include <cstring>

class BuiltinShaderValues
{
public:
    // All vectors and matrices zero, except x = 1 in each of the eight light
    // positions; every texture an empty binding; the scale vector zero.
    BuiltinShaderValues();

    const Vector4f& GetVector(int index) const { return m_Vectors[index]; }
    void SetVector(int index, const Vector4f& value)
    {
        // By bits: a NaN written again is no change, -0 over +0 is one.
        if (std::memcmp(&m_Vectors[index], &value, sizeof(Vector4f)) == 0)
            return;
        m_Vectors[index] = value;
        ValuesChanged();
    }
    // Counts as a change: the caller writes through it now.
    Vector4f& GetWritableVector(int index)
    {
        ValuesChanged();
        return m_Vectors[index];
    }
    const Matrix4x4f& GetMatrix(int index) const { return m_Matrices[index]; }
    // Counts as a change of the matrices: the caller writes through it now.
    Matrix4x4f& GetWritableMatrix(int index)
    {
        MatricesChanged();
        return m_Matrices[index];
    }
    void SetMatrix(int index, const Matrix4x4f& value)
    {
        m_Matrices[index] = value;
        MatricesChanged();
    }
    const TexEnv& GetTexEnv(int index) const { return m_TexEnvs[index]; }
    TexEnv& GetWritableTexEnv(int index)
    {
        ValuesChanged();
        return m_TexEnvs[index];
    }
    // nuvra_Scale: (0, 0, 0, inverse scale).
    const Vector4f& GetInstanceScale() const { return m_InstanceScale; }
    void SetInverseScale(float s)
    {
        if (s == m_InstanceScale.w && m_InstanceScale.x == 0.0f && m_InstanceScale.y == 0.0f && m_InstanceScale.z == 0.0f)
            return;
        m_InstanceScale = Vector4f(0.0f, 0.0f, 0.0f, s);
        MatricesChanged();
    }
    // Identifies the matrices and the scale vector as they are now: every
    // change gives a number never given before in this process, so equal
    // numbers (also across copies) mean equal values.
    uint64_t GetMatrixVersion() const { return m_MatrixVersion; }
    // The same for everything held here: vectors, matrices, textures and
    // the scale vector.
    uint64_t GetValuesVersion() const { return m_ValuesVersion; }

private:
    void MatricesChanged();
    void ValuesChanged();

    uint64_t m_MatrixVersion = 0;
    uint64_t m_ValuesVersion = 0;
    Vector4f m_Vectors[BuiltinShaderParam::kVectorCount];
    Matrix4x4f m_Matrices[BuiltinShaderParam::kMatrixCount];
    TexEnv m_TexEnvs[BuiltinShaderParam::kTextureCount];
    Vector4f m_InstanceScale;
};
