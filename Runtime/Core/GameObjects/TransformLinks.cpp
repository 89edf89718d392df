// The transform hierarchy as game objects see it. Until the Transform class is
// registered no object of class Transform or RectTransform can exist, so every
// GameObject is a root without children.
#include "Runtime/Core/GameObjects/TransformLinks.h"

#include "Runtime/Core/GameObjects/Component.h"

namespace TransformLinks
{
    Transform* GetParent(Transform&) { return nullptr; }
    int GetChildCount(Transform&) { return 0; }
    Transform* GetChild(Transform&, int) { return nullptr; }
    Component& AsComponent(Transform& transform) { return *reinterpret_cast<Component*>(&transform); }
    GameObject* GetGameObject(Transform& transform) { return AsComponent(transform).GetGameObjectPtr(); }
    void RemoveFromParent(Transform&) {}
    void TransferTransformHierarchy(Transform&, Transform&, bool) {}
}
