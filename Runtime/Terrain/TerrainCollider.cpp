#include "Runtime/Terrain/TerrainCollider.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Terrain/TerrainManager.h"
#include "Runtime/Terrain/TerrainTypes.h"

#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(TerrainCollider, &TerrainCollider::InitializeClass, nullptr, &TerrainCollider::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TerrainCollider)

namespace
{
    // Only the exact "data destroyed" value takes the shape away: the
    // height field goes with the data.
    void OnTerrainChangedHandler(void* receiver, int, MessageData& data)
    {
        if (data.GetInt() == kTerrainDataDestroyed)
            static_cast<TerrainCollider*>(receiver)->DestroyShape();
    }
}

TerrainCollider::TerrainCollider(MemoryLabel label, ObjectCreationMode mode) : Collider(label, mode) {}

TerrainCollider::~TerrainCollider() { Unlink(); }

void TerrainCollider::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::TerrainCollider, kOnTerrainChanged, &OnTerrainChangedHandler,
        kOnTerrainChanged.parameterClassID);
}

void TerrainCollider::CleanupClass() {}

void TerrainCollider::Unlink()
{
    if (m_LinkedHeightmap != nullptr)
        m_LinkedHeightmap->RemoveCollider(this);
    m_LinkedHeightmap = nullptr;
}

void TerrainCollider::Create(Rigidbody* ignoreRigidbody)
{
    DestroyShape();
    TerrainData* data = m_TerrainData.Dereference();
    TerrainManager* manager = GetTerrainManager();
    if (data == nullptr || manager == nullptr)
        return;
    Heightmap& heightmap = data->GetHeightmap();
    const NxHeightField* field = static_cast<const NxHeightField*>(manager->GetHeightField(heightmap));
    if (field == nullptr)
        return;
    const Vector3f scale = heightmap.GetScale();
    NxShapeDesc desc;
    desc.type = NX_SHAPE_HEIGHTFIELD;
    desc.heightField = field;
    desc.heightScale = scale.y / 32766.0f;
    desc.rowScale = scale.x;
    desc.columnScale = scale.z;
    const int material = manager->GetMaterialIndex(heightmap);
    desc.materialIndexHighBits = uint16_t(material & ~0x7f);
    desc.materialIndex = uint16_t(material);
    desc.holeMaterial = 1;
    desc.meshFlags = 1;
    FinishCreate(desc, false, ignoreRigidbody);
    if (m_Shape != nullptr)
    {
        Unlink();
        heightmap.AddCollider(this);
        m_LinkedHeightmap = &heightmap;
    }
}

void TerrainCollider::DestroyShape()
{
    Super::DestroyShape();
    Unlink();
}

void TerrainCollider::MoveShapeToTransform()
{
    if (m_Shape == nullptr)
        return;
    const Vector3f position = GetGameObject().GetTransformComponent()->GetPosition();
    m_Shape->setGlobalPose(PoseFromTR(position, Quaternionf::identity()));
}

void TerrainCollider::TransformChanged(int mask)
{
    Super::TransformChanged(mask);
    if (m_Shape != nullptr)
        MoveShapeToTransform();
}

void TerrainCollider::SetTerrainData(PPtr<TerrainData> data)
{
    if (data == m_TerrainData)
        return;
    m_TerrainData = data;
    Create(nullptr);
}

Vector3f TerrainCollider::GetInverseSize() const
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return Vector3f::zero();
    const Vector3f size = data->GetHeightmap().GetSize();
    return Vector3f(size.x != 0.0f ? 1.0f / size.x : 0.0f, 0.0f, size.z != 0.0f ? 1.0f / size.z : 0.0f);
}
