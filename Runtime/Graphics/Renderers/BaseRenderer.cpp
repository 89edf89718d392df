/*
 * Keeps the derived values of a renderer up to date for the render loops. World bounds are rebuilt
 * on demand from two dirty flags, and the lightmap index is packed into one byte. The property
 * hash is a snapshot, so UpdateCustomPropertiesHash has to run again after the block's values
 * change.
 */
#include "Runtime/Graphics/Renderers/BaseRenderer.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Core/Utility/Hash.h"

const AABB& BaseRenderer::GetWorldAABB()
{
    if (m_TransformDirty || m_BoundsDirty)
    {
        // The flags are cleared after this virtual call, so an implementation can still see which
        // one was set.
        UpdateTransformInfo();
        m_TransformDirty = false;
        m_BoundsDirty = false;
    }
    return m_WorldAABB;
}

void BaseRenderer::SetLightmapIndexInt(int index)
{
    if (index == -1)
    {
        m_LightmapIndex = kNoLightmap;
        return;
    }
    if (index < 0 || index > 255)
    {
        ErrorString("Lightmap index must be less than 256");
        m_LightmapIndex = kNoLightmap;
        return;
    }
    m_LightmapIndex = uint8_t(index);
}

void BaseRenderer::UpdateCustomPropertiesHash()
{
    if (m_CustomProperties == nullptr)
    {
        m_CustomPropertiesHash = 0;
        return;
    }
    const std::vector<float>& values = m_CustomProperties->GetValues();
    m_CustomPropertiesHash = MurmurHash2A(values.data(), values.size() * sizeof(float), 0x9747b28c);
}

void BaseRenderer::ApplyCustomProperties(GfxDeviceBase& device) const
{
    if (m_CustomProperties != nullptr)
        device.SetMaterialProperties(*m_CustomProperties);
}
