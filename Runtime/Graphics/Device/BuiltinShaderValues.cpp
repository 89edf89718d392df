// Start values of the built-in shader parameters.
#include "Runtime/Graphics/Device/BuiltinShaderValues.h"

#include "Runtime/Graphics/Device/DrawStateVersion.h"

#include <atomic>

namespace BuiltinShaderValuesDetail
{
// Shared by all instances, so no two changes get the same number. The first one given is 1.
std::atomic<uint64_t> g_LastMatrixVersion{0};
std::atomic<uint64_t> g_LastValuesVersion{0};
}

void BuiltinShaderValues::MatricesChanged()
{
    // Relaxed order is enough, as only the uniqueness of the number matters.
    m_MatrixVersion = BuiltinShaderValuesDetail::g_LastMatrixVersion.fetch_add(1, std::memory_order_relaxed) + 1;
    // A matrix change also counts as a change of the values as a whole.
    ValuesChanged();
}

void BuiltinShaderValues::ValuesChanged()
{
    m_ValuesVersion = BuiltinShaderValuesDetail::g_LastValuesVersion.fetch_add(1, std::memory_order_relaxed) + 1;
    DrawStateChanged();
}

BuiltinShaderValues::BuiltinShaderValues()
    : m_InstanceScale(0.0f, 0.0f, 0.0f, 0.0f)
{
    for (Vector4f& v : m_Vectors)
        v = Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
    for (Matrix4x4f& m : m_Matrices)
        m.SetZero();
    for (int i = 0; i < 8; ++i)
        m_Vectors[BuiltinShaderParam::kVectorLightPosition0 + i].x = 1.0f;
    // Moves both versions off 0, so a new object has numbers of its own.
    MatricesChanged();
}
