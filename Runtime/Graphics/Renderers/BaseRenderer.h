// The render-queue item that culling and the render loops see: a transform
// snapshot (drawing matrix, world and local bounds), lightmap and shadow
// settings, a custom property block with its hash and the sorting key.
// Renderer components and the transient draw-mesh renderers implement it.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <cstdint>

class GfxDeviceBase;
class Material;
class MaterialPropertyBlock;
struct VertexChannelMap;

enum RendererType : uint8_t
{
    kRendererUnknown = 0,
    kRendererMesh = 1,
    kRendererSkinnedMesh = 2,
    kRendererCloth = 3,
    kRendererSprite = 4,
    kRendererParticle = 5,
    kRendererTrail = 6,
    kRendererLine = 7,
    kRendererParticleSystem = 8,
    kRendererIntermediate = 9,
};

constexpr uint8_t kNoLightmap = 255;

class BaseRenderer
{
public:
    explicit BaseRenderer(RendererType type) : m_RendererType(type) { m_WorldMatrix.SetIdentity(); }
    virtual ~BaseRenderer() = default;
    BaseRenderer(const BaseRenderer&) = delete;
    BaseRenderer& operator=(const BaseRenderer&) = delete;

    virtual void Render(int subsetIndex, const VertexChannelMap& channels) = 0;
    virtual void UpdateTransformInfo() = 0;
    virtual void RendererBecameVisible() { m_IsVisibleInScene = true; }
    virtual void RendererBecameInvisible() { m_IsVisibleInScene = false; }
    virtual int GetLayer() const = 0;
    virtual float GetSortingFudge() const { return 0.0f; }
    virtual int GetMaterialCount() const = 0;
    virtual PPtr<Material> GetMaterial(int index) const = 0;
    virtual int GetSubsetIndex(int index) const { return index; }
    virtual int GetStaticBatchMeshID() const { return 0; }
    virtual int GetMeshInternalID() const { return 0; }
    virtual int GetDistanceSortingOrder() const { return 0; }

    // Rebuilds the snapshot when either dirty flag is set, then clears both.
    const AABB& GetWorldAABB();
    const Matrix4x4f& GetWorldMatrix() const { return m_WorldMatrix; }
    const AABB& GetLocalAABB() const { return m_LocalAABB; }
    float GetInvScale() const { return m_InvScale; }
    int GetTransformType() const { return m_TransformType; }

    // -1 stands for none (stored 255); values outside 0..255 store 255 with
    // "Lightmap index must be less than 256".
    void SetLightmapIndexInt(int index);
    int GetLightmapIndexInt() const { return m_LightmapIndex == kNoLightmap ? -1 : m_LightmapIndex; }
    bool IsLightmappedForRendering() const { return m_LightmapIndex < 254; }
    bool IsLightmapped() const { return m_LightmapIndex != kNoLightmap; }
    const Vector4f& GetLightmapST() const { return m_LightmapTilingOffset; }

    RendererType GetRendererType() const { return RendererType(m_RendererType); }
    bool GetCastShadows() const { return m_CastShadows; }
    bool GetReceiveShadows() const { return m_ReceiveShadows; }
    bool IsVisibleInScene() const { return m_IsVisibleInScene; }
    uint32_t GetSortingKey() const { return m_SortingKey; }
    const MaterialPropertyBlock* GetCustomProperties() const { return m_CustomProperties; }
    uint32_t GetCustomPropertiesHash() const { return m_CustomPropertiesHash; }
    // 0 without a block; else MurmurHash2A of the block's float values.
    void UpdateCustomPropertiesHash();
    // Hands the renderer's property block, when it has one, to the device
    // for the draws that follow.
    void ApplyCustomProperties(GfxDeviceBase& device) const;

    bool m_NeedsForwardPass = false;

protected:
    Vector4f m_LightmapTilingOffset{1.0f, 1.0f, 0.0f, 0.0f};
    uint8_t m_RendererType;
    uint8_t m_LightmapIndex = kNoLightmap;
    bool m_CastShadows = true;
    bool m_ReceiveShadows = true;
    bool m_IsVisibleInScene = false;
    bool m_TransformDirty = true;
    bool m_BoundsDirty = true;
    Matrix4x4f m_WorldMatrix;
    AABB m_WorldAABB;
    AABB m_LocalAABB;
    float m_InvScale = 1.0f;
    int m_TransformType = 0;
    MaterialPropertyBlock* m_CustomProperties = nullptr;
    uint32_t m_CustomPropertiesHash = 0;
    uint32_t m_SortingKey = 0;
};
