/*
 * Converts an animated hierarchy between a flat form, with few objects, and a full one with an
 * object per skeleton node. Optimising detaches the skinned meshes, flattens everything under the
 * avatar root and prunes what is not needed; deoptimising recreates and places the nodes from the
 * avatar's skeleton and default pose, then looks the bones up again by name hash. Each direction
 * starts at SwitchableAnimator, which turns away an animator not in the expected form, and ends by
 * setting the animator's hierarchy flag.
 */
#include "Runtime/Animation/AnimatorUtility.h"

#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/Skeleton.h"

#include <map>

namespace
{
// The animator that may switch form, with its avatar root; null when none,
// without an avatar, or already in the other form.
Animator* SwitchableAnimator(GameObject& gameObject, bool wantHierarchy, Transform*& root)
{
    // root is written only on success, so callers start it at null and test both results.
    Animator* animator = gameObject.QueryComponent<Animator>();
    if (animator == nullptr || !animator->IsOptimizable() || animator->GetHasTransformHierarchy() != wantHierarchy)
        return nullptr;
    root = &animator->GetAvatarRoot();
    return animator;
}

std::vector<SkinnedMeshRenderer*> SkinnedMeshesBelow(GameObject& gameObject)
{
    std::vector<Component*> found;
    GetComponentsInChildrenRecursive(gameObject, true, ClassID::SkinnedMeshRenderer, found);
    std::vector<SkinnedMeshRenderer*> renderers;
    for (Component* component : found)
        renderers.push_back(static_cast<SkinnedMeshRenderer*>(component));
    return renderers;
}

std::string PathOfNode(const Avatar& avatar, const kinovar::Skeleton& skeleton, std::uint32_t node)
{
    // The skeleton holds only hashes; the avatar's name table turns them into paths. A hash the
    // table lacks gives an empty path. node must be below the skeleton's count, as it is not
    // checked here.
    const auto found = avatar.GetTOS().find(skeleton.m_ID[node]);
    return found != avatar.GetTOS().end() ? found->second : std::string();
}

// The path of the skeleton node with that hash, or false when none has it.
bool PathOfHash(const Avatar& avatar, const kinovar::Skeleton& skeleton, std::uint32_t hash, std::string& path)
{
    for (std::uint32_t i = 0; i < skeleton.m_Count; ++i)
        if (skeleton.m_ID[i] == hash)
        {
            path = PathOfNode(avatar, skeleton, i);
            return true;
        }
    return false;
}

Transform* FindByPathBelow(Transform& root, const std::string& path)
{
    // The empty path stands for the root itself.
    return path.empty() ? &root : root.FindByPath(path.c_str());
}
}

namespace AnimatorUtility
{
void FlattenTransformHierarchy(Transform& transform, Transform& root)
{
    // Depth first with an explicit stack; each child moves under the root
    // before its own children are flattened.
    std::vector<Transform*> pending { &transform };
    while (!pending.empty())
    {
        Transform* next = pending.back();
        pending.pop_back();
        // The root and its direct children stay where they are, so running this on a flat
        // hierarchy moves nothing.
        if (next != &root && next->GetParent() != &root)
            next->SetParent(&root, kWorldPositionStays);
        // Copied out first, because each child leaves this list when it is moved under the root in
        // its own turn.
        std::vector<Transform*> children;
        for (int i = 0; i < next->GetChildrenCount(); ++i)
            if (Transform* child = next->GetChild(i))
                children.push_back(child);
        // Pushed in reverse, so that the first child is popped first and siblings are handled in
        // their own order.
        for (size_t i = children.size(); i-- > 0;)
            pending.push_back(children[i]);
    }
}

void PruneTransformHierarchy(GameObject& gameObject, const std::vector<std::string>& names)
{
    Transform* top = gameObject.GetTransformComponent();
    if (top == nullptr)
        return;
    std::vector<Component*> listed;
    GetComponentsInChildrenRecursive(gameObject, true, ClassID::Transform, listed);
    std::map<Transform*, bool> keep;
    // The Transform itself counts as one component, so more than one means the object carries
    // something else and has to stay.
    for (Component* component : listed)
        keep[static_cast<Transform*>(component)] = component->GetGameObject().GetComponentCount() > 1;
    for (const std::string& name : names)
    {
        // A name that matches nothing gives a Transform the map does not hold, and is ignored.
        Transform* found = FindByPathBelow(*top, name);
        auto entry = keep.find(found);
        if (entry != keep.end())
            entry->second = true;
    }
    // Parents come before their descendants: walking backwards keeps every
    // kept Transform's parent chain.
    for (size_t i = listed.size(); i-- > 0;)
    {
        Transform* transform = static_cast<Transform*>(listed[i]);
        if (!keep[transform])
            continue;
        auto parent = keep.find(transform->GetParent());
        if (parent != keep.end())
            parent->second = true;
    }
    // Instance ids rather than pointers: an id whose object is already gone by its turn
    // dereferences to null and is skipped.
    std::vector<int> doomed;
    for (size_t i = listed.size(); i-- > 0;)
    {
        Transform* transform = static_cast<Transform*>(listed[i]);
        if (!keep[transform])
            doomed.push_back(transform->GetGameObject().GetInstanceID());
    }
    // Children before parents, so nothing is destroyed twice.
    for (int id : doomed)
        if (Object* object = PPtr<Object>(id).Dereference())
            DestroyObjectChecked(object);
}

void OptimizeTransformHierarchy(GameObject& gameObject, const std::vector<std::string>& exposedPaths)
{
    Transform* root = nullptr;
    Animator* animator = SwitchableAnimator(gameObject, true, root);
    if (animator == nullptr || root == nullptr)
        return;
    GameObject& rootObject = root->GetGameObject();
    for (SkinnedMeshRenderer* renderer : SkinnedMeshesBelow(rootObject))
    {
        // Done before flattening and pruning, while the root bone still exists: the renderer's own
        // Transform takes over the bone's world placement, and the links to bones that may be
        // destroyed are then cut.
        if (Transform* bone = renderer->GetRootBone().Dereference())
            renderer->GetGameObject().GetTransformComponent()->SetPositionAndRotation(bone->GetPosition(), bone->GetRotation());
        renderer->SetRootBone(PPtr<Transform>());
        renderer->SetBones({});
    }
    Transform& top = *rootObject.GetTransformComponent();
    // Gathered up front, since flattening adds new children to top while the loop below runs.
    std::vector<Transform*> children;
    for (int i = 0; i < top.GetChildrenCount(); ++i)
        if (Transform* child = top.GetChild(i))
            children.push_back(child);
    for (Transform* child : children)
        FlattenTransformHierarchy(*child, top);
    std::vector<std::string> names;
    // Once flat, a Transform no longer has its old path, so only the last component can find it:
    // \"Hips/Spine/Head\" is looked up as \"Head\".
    for (const std::string& path : exposedPaths)
        names.push_back(GetLastPathNameComponent(path));
    PruneTransformHierarchy(gameObject, names);
    // Set last, so that the animator rebinds to the finished hierarchy.
    animator->SetHasTransformHierarchy(false);
}

void DeoptimizeTransformHierarchy(GameObject& gameObject)
{
    Transform* root = nullptr;
    Animator* animator = SwitchableAnimator(gameObject, false, root);
    if (animator == nullptr || root == nullptr)
        return;
    Transform& top = *root->GetGameObject().GetTransformComponent();
    Avatar* avatar = animator->GetAvatar();
    const kinovar::AvatarConstant* constant = avatar != nullptr ? avatar->GetAvatarConstant() : nullptr;
    if (constant != nullptr && !constant->m_AvatarSkeleton.IsNull() && !constant->m_DefaultPose.IsNull())
    {
        const kinovar::Skeleton& skeleton = *constant->m_AvatarSkeleton;
        const kinovar::SkeletonPose& pose = *constant->m_DefaultPose;
        // Node 0 is skipped because top takes its place. Parents have to precede their children in
        // the skeleton, since each parent is looked up by path among the Transforms already
        // placed.
        for (std::uint32_t i = 1; i < skeleton.m_Count && i < pose.m_Count; ++i)
        {
            const std::string path = PathOfNode(*avatar, skeleton, i);
            const std::string leaf = GetLastPathNameComponent(path);
            // A Transform that survived optimising is reused by name, which keeps its other
            // components; only missing ones are created.
            Transform* node = top.FindDescendantByName(leaf.c_str());
            if (node == nullptr)
                node = CreateGameObjectWithComponents(leaf.c_str(), true, 0, "Transform", nullptr).GetTransformComponent();
            // \"Hips\" has no slash and goes under top; \"Hips/Spine\" goes under the Transform
            // found at \"Hips\".
            Transform* parent = path.find('/') == std::string::npos ? &top : FindByPathBelow(top, DeleteLastPathNameComponent(path));
            if (node == nullptr || parent == nullptr)
                continue;
            node->SetParent(parent, kWorldPositionStays);
            const kinovar::xform& x = pose.m_X[i];
            // The local pose replaces whatever placement the change of parent preserved.
            node->SetLocalPosition(Vector3f(x.t.x, x.t.y, x.t.z));
            node->SetLocalRotation(Quaternionf(x.q.x, x.q.y, x.q.z, x.q.w));
            node->SetLocalScale(Vector3f(x.s.x, x.s.y, x.s.z));
        }
        // A second pass, because a bone can be found by its path only after all nodes are in
        // place.
        for (SkinnedMeshRenderer* renderer : SkinnedMeshesBelow(root->GetGameObject()))
        {
            Mesh* mesh = renderer->GetMesh();
            Transform* bone = nullptr;
            std::string path;
            // A hash of 0 means that the mesh names no root bone; bone then stays null and the
            // renderer's root bone is cleared.
            if (mesh != nullptr && mesh->GetRootBoneNameHash() != 0 && PathOfHash(*avatar, skeleton, mesh->GetRootBoneNameHash(), path))
                bone = FindByPathBelow(top, path);
            if (bone != renderer->GetGameObject().GetTransformComponent())
                renderer->SetRootBone(PPtr<Transform>(bone));
            if (mesh == nullptr)
                continue;
            std::vector<PPtr<Transform>> bones;
            for (std::uint32_t hash : mesh->GetBoneNameHashes())
            {
                // An unknown hash still adds a null entry, so that each bone keeps the index of
                // its hash in the mesh.
                Transform* found = PathOfHash(*avatar, skeleton, hash, path) ? FindByPathBelow(top, path) : nullptr;
                bones.push_back(PPtr<Transform>(found));
            }
            renderer->SetBones(bones);
        }
    }
    animator->SetHasTransformHierarchy(true);
}
}
