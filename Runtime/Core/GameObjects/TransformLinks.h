// What game objects need of their transform's hierarchy: the parent, the
// children, unlinking for destruction and the merge of a duplicate transform.
// Private to this folder; it keeps GameObject's code independent of the
// Transform class's layout.
#pragma once

class Component;
class GameObject;
class Transform;

namespace TransformLinks
{
    // The transform's parent transform, null for a root.
    Transform* GetParent(Transform& transform);
    int GetChildCount(Transform& transform);
    // The resolved child; null when the slot names nothing.
    Transform* GetChild(Transform& transform, int index);
    // The GameObject of the transform (null when detached).
    GameObject* GetGameObject(Transform& transform);
    Component& AsComponent(Transform& transform);
    // Unlinks a transform that is being destroyed from its parent, with the
    // notifications.
    void RemoveFromParent(Transform& transform);
    // Moves from's place under its parent and from's children to `to`;
    // with copyPose also the local position, rotation and scale.
    void TransferTransformHierarchy(Transform& from, Transform& to, bool copyPose);
}
