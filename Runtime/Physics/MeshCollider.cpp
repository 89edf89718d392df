/*
 * Builds a physics shape from a mesh asset and keeps it in step with the asset, the flags and the
 * transform. Create chooses between the mesh's shared cooked data and a private copy, and
 * CreateShapeFromKitMesh turns either into a shape. Setters, loading and scale changes come back
 * to Create, while RecreateShape reuses the cooked mesh that the shape already has. DestroyShape
 * undoes the work: it leaves the mesh's user list, then drops the shape and after it the private
 * mesh.
 */
#include "Runtime/Physics/MeshCollider.h"

#include "PlatformKit/Physics/PhysicsKitMesh.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics/MeshCooking.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/Rigidbody.h"

#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(MeshCollider, &MeshCollider::InitializeClass, nullptr,
    &MeshCollider::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(MeshCollider)

namespace MeshColliderDetail
{
    // Runs for kOnDidModifyMeshDelete, as registered in InitializeClass. The receiver arrives as
    // an untyped pointer, so it is read as Object first and then cast down one class at a time.
    void OnDidModifyMeshDeleteHandler(void* receiver, int, MessageData&)
    {
        static_cast<MeshCollider*>(static_cast<Component*>(static_cast<Object*>(receiver)))->DestroyShape();
    }
}

MeshCollider::MeshCollider(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_SmoothSphereCollisions(false), m_Convex(false), m_SharesMeshData(false),
      m_BuiltFromMesh(0), m_PrivateMesh(nullptr), m_MeshUserNode(this)
{
}

MeshCollider::~MeshCollider()
{
    // Virtual calls no longer reach derived classes in a destructor; the qualified name states
    // that this class's version runs, which also unlinks the node and releases the private mesh.
    MeshCollider::DestroyShape();
}

void MeshCollider::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::MeshCollider, kOnDidModifyMeshDelete,
        &MeshColliderDetail::OnDidModifyMeshDeleteHandler, kOnDidModifyMeshDelete.parameterClassID);
}

void MeshCollider::CleanupClass() {}

Object* MeshCollider::GetSharedMesh() const
{
    Object* object = m_Mesh.GetInstanceID() != 0 ? InstanceIDToObjectThreadSafe(m_Mesh.GetInstanceID()) : nullptr;
    // The stored ID may belong to an object of another class, so the type is checked before the
    // result is used as a mesh.
    return object != nullptr && object->IsDerivedFrom(ClassID::Mesh) ? object : nullptr;
}

void MeshCollider::Reset()
{
    Super::Reset();
    if (IsAttached() && m_Mesh.IsNull() && GetRenderingServices() != nullptr)
        if (Object* mesh = GetRenderingServices()->GetMeshFilterMesh(GetGameObject()))
        {
            m_Mesh.SetInstanceID(mesh->GetInstanceID());
            if (IsActiveAndEnabled())
                Create(nullptr);
        }
    m_SmoothSphereCollisions = false;
    m_Convex = false;
}

void MeshCollider::SetSharedMesh(int meshInstanceID)
{
    // Needs both conditions: with the same ID but no shape, for instance after a failed cook, the
    // call goes on and tries again.
    if (meshInstanceID == m_BuiltFromMesh && m_Shape != nullptr)
        return;
    m_Mesh.SetInstanceID(meshInstanceID);
    if (IsAttached() && IsActiveAndEnabled())
        Create(nullptr);
}

void MeshCollider::SetConvex(bool convex)
{
    m_Convex = convex;
    // Without a shape only the flag is stored, and the next Create reads it.
    if (m_Shape != nullptr)
        Create(nullptr);
}

void MeshCollider::SetSmoothSphereCollisions(bool smooth)
{
    m_SmoothSphereCollisions = smooth;
    if (m_Shape != nullptr)
        Create(nullptr);
}

void MeshCollider::AwakeFromLoad(AwakeFromLoadMode mode)
{
    // Loading writes the fields directly, past the setters, so each one is compared with what the
    // live shape was built from. A Create here reads all the current fields, so one rebuild
    // normally satisfies the tests below it; m_Shape is tested again each time because Create may
    // leave none.
    if (m_Shape != nullptr && m_Convex != (m_Shape->getType() == NX_SHAPE_CONVEX))
        Create(nullptr);
    if (m_Shape != nullptr &&
        ((m_Shape->getMeshFlags() & NX_MESH_SMOOTH_SPHERE_COLLISIONS) != 0) != m_SmoothSphereCollisions)
        Create(nullptr);
    if (m_Shape != nullptr && m_Mesh.GetInstanceID() != m_BuiltFromMesh)
        Create(nullptr);
    Super::AwakeFromLoad(mode);
}

void MeshCollider::ReleasePrivateMesh()
{
    if (m_PrivateMesh != nullptr)
        MeshCooking::ReleaseMesh(m_PrivateMesh);
    m_PrivateMesh = nullptr;
}

void MeshCollider::Create(Rigidbody* ignoreRigidbody)
{
    DestroyShape();
    Object* mesh = GetSharedMesh();
    RenderingServices* rendering = GetRenderingServices();
    if (mesh == nullptr || rendering == nullptr)
    {
        m_BuiltFromMesh = 0;
        return;
    }
    // Recorded before cooking, so it names the mesh of the last attempt even when no shape comes
    // out of it.
    m_BuiltFromMesh = mesh->GetInstanceID();
    Matrix4x4f scale;
    // 0 means no scale to bake in. Any other value is passed on as the cooking flags, where bit
    // 0x4 flips the triangles.
    const int scaleKind = GetGameObject().GetTransformComponent()->GetWorldScaleMatrix(scale);
    void* kitMesh = nullptr;
    // A mesh whose shared shapes no longer match it, or a scaled one, is
    // cooked for this collider alone.
    if (scaleKind != 0 || !rendering->MeshSharesCollisionData(*mesh))
    {
        m_SharesMeshData = false;
        kitMesh = MeshCooking::CreateMeshFromMesh(*mesh, m_Convex ? 1 : 0, scale, scaleKind);
        // Only a private mesh is remembered here, as DestroyShape must release it; a shared one
        // leaves this pointer null.
        m_PrivateMesh = kitMesh;
    }
    else
    {
        m_SharesMeshData = true;
        kitMesh = rendering->GetSharedCollisionMesh(*mesh, m_Convex ? 1 : 0);
    }
    if (kitMesh == nullptr)
        return;
    // Joins the mesh's list of users only once there is a kit mesh to build from; DestroyShape
    // takes the node out again.
    rendering->AddCollisionMeshUser(*mesh, m_MeshUserNode);
    CreateShapeFromKitMesh(kitMesh, ignoreRigidbody);
}

void MeshCollider::CreateShapeFromKitMesh(void* kitMesh, Rigidbody* ignoreRigidbody)
{
    if (kitMesh == nullptr)
        return;
    NxShapeDesc desc;
    // The shape type must match the kind the mesh was cooked as. Create derives both from
    // m_Convex, and SetConvex rebuilds an existing shape.
    desc.type = m_Convex ? NX_SHAPE_CONVEX : NX_SHAPE_MESH;
    desc.mesh = kitMesh;
    desc.meshFlags = m_SmoothSphereCollisions ? NX_MESH_SMOOTH_SPHERE_COLLISIONS : 0;
    desc.meshPagingMode = 0;
    FinishCreate(desc, true, ignoreRigidbody);
}

void MeshCollider::DestroyShape()
{
    // The shape holds its kit mesh itself: letting the private hold go here
    // frees the mesh with the shape.
    m_MeshUserNode.Unlink();
    Collider::DestroyShape();
    ReleasePrivateMesh();
}

void MeshCollider::RecreateShape()
{
    if (m_Shape == nullptr)
        return;
    // Keep the cooked mesh alive across the base's release of the shape.
    NxCollisionMesh* kitMesh = m_Shape->getMesh();
    kitMesh->retain();
    // The base version is called on purpose: this class's own DestroyShape would also unlink the
    // collider from the mesh's list and release the private mesh, which the new shape still needs.
    Collider::DestroyShape();
    CreateShapeFromKitMesh(kitMesh, nullptr);
    kitMesh->release();
}

Vector2f MeshCollider::GetRaycastTexCoord(const Vector2f& uv, const Vector3f&, uint32_t face, bool secondSet) const
{
    Object* mesh = GetSharedMesh();
    RenderingServices* rendering = GetRenderingServices();
    Vector2f corners[3];
    if (m_Convex || mesh == nullptr || rendering == nullptr ||
        !rendering->GetMeshFaceTexCoords(*mesh, face, secondSet, corners))
        return Vector2f(0.0f, 0.0f);
    // The uv values are the weights of corners 1 and 2, and corner 0 gets the rest. For uv (0.25,
    // 0.5) and corners (0, 0), (2, 0), (0, 4) the weights are 0.25, 0.25 and 0.5, giving (0.5, 2).
    const float w = 1.0f - uv.x - uv.y;
    return Vector2f(w * corners[0].x + uv.x * corners[1].x + uv.y * corners[2].x,
        w * corners[0].y + uv.x * corners[1].y + uv.y * corners[2].y);
}

void MeshCollider::TransformChanged(int mask)
{
    Collider::TransformChanged(mask);
    if (m_Shape == nullptr)
    {
        // A transform change is another chance to build a shape that is absent. Create reads the
        // current scale, so nothing below is needed afterwards.
        if (IsActiveAndEnabled())
            Create(nullptr);
        return;
    }
    if (Rigidbody* body = GetAttachedRigidbody())
    {
        Matrix4x4f relative;
        Transform& own = *GetGameObject().GetTransformComponent();
        Transform& bodyTransform = *body->GetGameObject().GetTransformComponent();
        if (GetRelativePose(own, bodyTransform, relative))
            m_Shape->setLocalPose(ToNx(relative));
        // A collider on the body's own object keeps its place relative to the body when that
        // object merely moves, so its mass is updated only for a scale change. On any other object
        // a move shifts the shape within the body.
        if (&body->GetGameObject() != &GetGameObject() || (mask & kScaleChanged))
            UpdateAttachedRigidbodyMass();
    }
    else
    {
        MoveShapeToTransform();
    }
    // Scale is baked into the cooked vertices and also decides whether the shared mesh may be
    // used, so a new pose alone cannot carry it.
    if (mask & kScaleChanged)
        Create(nullptr);
}
