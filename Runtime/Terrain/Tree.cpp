/*
 * Passes wind to a tree's renderer by way of a message: InitializeClass registers a handler that
 * casts the receiver back to Tree and calls OnWillRenderObject. The vector is worked out afresh
 * for each message and stored in a property block on the renderer, so the component itself keeps
 * no state.
 */
#include "Runtime/Terrain/Tree.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Scene/WindZone.h"

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Tree, &Tree::InitializeClass, nullptr, &Tree::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Tree)

namespace
{
    void OnWillRenderObjectHandler(void* receiver, int, MessageData&) { static_cast<Tree*>(receiver)->OnWillRenderObject(); }
}

Tree::Tree(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

void Tree::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Tree, kOnWillRenderObject, &OnWillRenderObjectHandler,
        kOnWillRenderObject.parameterClassID);
}

void Tree::CleanupClass() {}

void Tree::OnWillRenderObject()
{
    if (!IsAttached())
        return;
    // Exactly a mesh renderer: skinned trees take no wind here.
    MeshRenderer* renderer = nullptr;
    GameObject& gameObject = GetGameObject();
    // The search stops at the first match, so with several mesh renderers on the object only that
    // one gets the wind. The class ID test is what makes the static_cast valid.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        if (gameObject.GetComponentClassIDAtIndex(i) == ClassID::MeshRenderer)
        {
            renderer = static_cast<MeshRenderer*>(&gameObject.GetComponentAtIndex(i));
            break;
        }
    if (renderer == nullptr)
        return;
    const Vector4f force = WindManager::ComputeWindForce(renderer->GetWorldAABB());
    Transform* transform = gameObject.GetTransformComponent();
    // Only x, y and z are turned into local space; w is passed on unchanged. Without a transform
    // the world vector is used as it is.
    const Vector3f local = transform != nullptr
        ? transform->InverseTransformDirection(Vector3f(force.x, force.y, force.z))
        : Vector3f(force.x, force.y, force.z);
    MaterialPropertyBlock block;
    const float wind[4] = { local.x, local.y, local.z, force.w };
    block.AddVector(FastPropertyName::Intern("_Wind"), wind);
    renderer->SetPropertyBlock(block);
}
