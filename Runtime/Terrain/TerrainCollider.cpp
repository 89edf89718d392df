/*
 * Builds the height-field shape of a terrain and the capsules of its trees, and takes them down
 * together. Create always starts with DestroyShape, so it serves for the first build as well as
 * for rebuilds and for switching data. Once the shape exists, the collider registers with the
 * heightmap and remembers it in m_LinkedHeightmap, which must be undone before either goes away. A
 * message that the terrain data was destroyed also ends in DestroyShape.
 */
#include "Runtime/Terrain/TerrainCollider.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Terrain/TerrainManager.h"
#include "Runtime/Terrain/TerrainTypes.h"

#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"

#include <algorithm>
#include <cmath>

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

// Unlinking keeps the heightmap from holding a pointer to a dead collider.
TerrainCollider::~TerrainCollider()
{
    ReleaseTreeColliders();
    Unlink();
}

void TerrainCollider::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::TerrainCollider, kOnTerrainChanged, &OnTerrainChangedHandler,
        kOnTerrainChanged.parameterClassID);
}

void TerrainCollider::CleanupClass() {}

// Works from the remembered heightmap, not from m_TerrainData, which SetTerrainData has already
// replaced by the time the old link is cut. Calling it twice does no harm, as the pointer is null
// after the first time.
void TerrainCollider::Unlink()
{
    if (m_LinkedHeightmap != nullptr)
        m_LinkedHeightmap->RemoveCollider(this);
    m_LinkedHeightmap = nullptr;
}

void TerrainCollider::Create(Rigidbody* ignoreRigidbody)
{
    // Comes before the checks, so a collider whose data is gone or has no height field ends up
    // with no shape instead of the old one.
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
    // Height samples are integers in which 32766 stands for the full scale.y. With scale.y = 600 a
    // sample of 16383 lies at 300.
    desc.heightScale = scale.y / 32766.0f;
    desc.rowScale = scale.x;
    desc.columnScale = scale.z;
    const int material = manager->GetMaterialIndex(heightmap);
    // A height-field sample has room for only seven bits of material index, so the rest comes from
    // this field, whose low seven bits must be zero. Index 300 gives 256 here; an index below 128
    // gives 0.
    desc.materialIndexHighBits = uint16_t(material & ~0x7f);
    desc.materialIndex = uint16_t(material);
    desc.holeMaterial = 1;
    desc.meshFlags = 1;
    FinishCreate(desc, false, ignoreRigidbody);
    // Linked only when a shape was really made, so the heightmap doesn't list a collider that has
    // nothing in the scene.
    if (m_Shape != nullptr)
    {
        Unlink();
        heightmap.AddCollider(this);
        m_LinkedHeightmap = &heightmap;
    }
    if (m_Shape != nullptr && m_CreateTreeColliders && IsInPlayMode())
        CreateTreeColliders();
}

// Creates one actor per usable tree, all or none: a failure part way releases those already made.
// Trees with an index outside the prototypes, without a prefab or without a capsule are skipped
// and don't count as failures.
void TerrainCollider::CreateTreeColliders()
{
    TerrainData* data = m_TerrainData.Dereference();
    TerrainManager* manager = GetTerrainManager();
    NxScene* scene = GetPhysicsScene();
    if (data == nullptr || manager == nullptr || scene == nullptr)
        return;
    const std::vector<TreePrototype>& prototypes = data->GetTreeDatabase().GetTreePrototypes();
    const Vector3f size = manager->GetHeightmapSize(data->GetHeightmap());
    const Vector3f position = GetGameObject().GetTransformComponent()->GetPosition();
    const uint32_t messages = GetGameObject().GetSupportedMessages();
    // The group follows the collision messages the game object handles: 2 if it wants stay
    // messages, 1 for only enter or exit, 0 for neither. Stay is tested first, so it wins when
    // both are present.
    const uint16_t actorGroup = (messages & kHasCollisionStay) ? 2 : ((messages & kHasCollisionEnterExit) ? 1 : 0);
    for (const TreeInstance& tree : data->GetTreeDatabase().GetInstances())
    {
        if (tree.index < 0 || tree.index >= int(prototypes.size()))
            continue;
        GameObject* prefab = prototypes[size_t(tree.index)].prefab.Dereference();
        CapsuleCollider* capsule = prefab != nullptr ? prefab->QueryComponent<CapsuleCollider>() : nullptr;
        if (capsule == nullptr)
            continue;
        const float r = capsule->GetRadius(), h = capsule->GetHeight();
        const Vector3f c = capsule->GetCenter();
        NxShapeDesc desc;
        desc.type = NX_SHAPE_CAPSULE;
        desc.group = uint16_t(prefab->GetLayer());
        desc.materialIndex = uint16_t(GetMaterialIndex());
        desc.density = 1.0f;
        desc.mass = -1.0f;
        desc.skinWidth = -1.0f;
        // Ties the capsule to this terrain collider, not to the prefab's capsule, which serves
        // only as a pattern.
        desc.userData = this;
        // The absolute value keeps the radius positive for a mirrored tree with negative scale.
        const float scaledRadius = std::fabs(tree.widthScale * r);
        desc.radius = std::max(0.00001f, scaledRadius);
        // The physics capsule's height excludes its round ends, while the collider's height
        // includes them, hence the two radii taken off. Height 4 scaled by 2 with a scaled radius
        // of 0.75 gives 8 - 1.5 = 6.5. A capsule wider than tall would come out negative and is
        // held at 0.00001.
        desc.height = std::max(0.00001f, std::max(0.00001f, std::fabs(tree.heightScale * h)) - 2.0f * scaledRadius);
        NxActorDesc actorDesc;
        // Tree positions are fractions of the terrain size: x = 0.5 on a terrain 1000 wide
        // standing at 100 gives 600, plus the capsule centre scaled like the tree.
        actorDesc.globalPose = PoseFromTR(Vector3f(tree.position.x * size.x + position.x + c.x * tree.widthScale,
                                              tree.position.y * size.y + position.y + c.y * tree.heightScale,
                                              tree.position.z * size.z + position.z + c.z * tree.widthScale),
            Quaternionf::identity());
        actorDesc.group = actorGroup;
        actorDesc.shapes.push_back(&desc);
        NxActor* actor = scene->createActor(actorDesc);
        if (actor == nullptr || actor->getNbShapes() == 0)
        {
            // An actor without shapes isn't in m_TreeShapes yet, so ReleaseTreeColliders would
            // miss it and it is released here.
            if (actor != nullptr)
                scene->releaseActor(*actor);
            ErrorStringObject("Could not create tree colliders. Maybe there are more Trees then PhysX can handle?",
                GetInstanceID());
            ReleaseTreeColliders();
            return;
        }
        // Only the shape is kept; its actor is reached through getActor when it is time to release
        // it.
        m_TreeShapes.push_back(actor->getShapes()[0]);
    }
}

// Each tree shape has an actor of its own, and releasing the actor takes the shape with it. The
// list is emptied even without a scene, so no stale pointers remain.
void TerrainCollider::ReleaseTreeColliders()
{
    NxScene* scene = GetPhysicsScene();
    for (NxShape* shape : m_TreeShapes)
        if (scene != nullptr)
            scene->releaseActor(shape->getActor());
    m_TreeShapes.clear();
}

void TerrainCollider::DestroyShape()
{
    Super::DestroyShape();
    ReleaseTreeColliders();
    Unlink();
}

void TerrainCollider::MoveShapeToTransform()
{
    if (m_Shape == nullptr)
        return;
    const Vector3f position = GetGameObject().GetTransformComponent()->GetPosition();
    m_Shape->setGlobalPose(PoseFromTR(position, Quaternionf::identity()));
}

// The mask isn't looked at here: with a shape present, any transform change sets the pose anew.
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
    // Stored before Create, which reads m_TerrainData. Null data is allowed and simply leaves the
    // collider without a shape.
    m_TerrainData = data;
    Create(nullptr);
}

// Uses only the hit point; the other arguments are ignored. On a terrain at x = 100 with size
// 1000, a hit at x = 350 gives 0.25.
Vector2f TerrainCollider::GetRaycastTexCoord(const Vector2f&, const Vector3f& point, uint32_t, bool) const
{
    const Vector3f inverse = GetInverseSize();
    const Vector3f position = const_cast<TerrainCollider*>(this)->GetGameObject().GetTransformComponent()->GetPosition();
    return Vector2f((point.x - position.x) * inverse.x, (point.z - position.z) * inverse.z);
}

Vector3f TerrainCollider::GetInverseSize() const
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return Vector3f::zero();
    const Vector3f size = data->GetHeightmap().GetSize();
    // A zero size gives 0 in place of a division by zero, so texture coordinates come out as 0.
    // The y part is always 0, as height plays no role in them.
    return Vector3f(size.x != 0.0f ? 1.0f / size.x : 0.0f, 0.0f, size.z != 0.0f ? 1.0f / size.z : 0.0f);
}
