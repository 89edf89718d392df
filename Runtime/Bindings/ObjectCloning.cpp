// Cloning of objects and game-object hierarchies.
#include "Runtime/Bindings/ObjectCloning.h"

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Mono/MonoBehaviour.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ObjectCloningDetail
{
    struct ClonePair;
    void AwakeClonedObjects(const std::vector<ClonePair>& pairs);

    struct ClonePair
    {
        Object* source;
        Object* copy;
    };

    // The game object an object stands for: itself, or a component's; null otherwise.
    GameObject* GameObjectOf(Object& object)
    {
        if (object.IsDerivedFrom(ClassID::GameObject))
            return static_cast<GameObject*>(&object);
        if (object.IsDerivedFrom(ClassID::Component))
            return static_cast<Component*>(&object)->GetGameObjectPtr();
        return nullptr;
    }

    // A script component's copy gets the source's script before any data is
    // read into it, so the stored fields meet the layout they were written in.
    Object* MakeCopyOf(Object& source)
    {
        Object* copy = ProduceObject(source.GetClassID(), 0, source.GetMemoryLabel(), kCreateObjectDefault);
        if (copy != nullptr && source.GetClassID() == ClassID::MonoBehaviour)
            static_cast<MonoBehaviour*>(copy)->CopyScriptFrom(static_cast<MonoBehaviour&>(source));
        return copy;
    }

    // The game objects of root's hierarchy, parents before their children.
    // An explicit work list keeps deep hierarchies off the native stack.
    std::vector<GameObject*> CollectHierarchy(GameObject& root)
    {
        std::vector<GameObject*> order { &root };
        for (size_t i = 0; i < order.size(); ++i)
        {
            Transform* transform = order[i]->GetTransformComponent();
            if (transform == nullptr)
                continue;
            for (int child = 0; child < transform->GetChildrenCount(); ++child)
            {
                Transform* childTransform = transform->GetChild(child);
                if (childTransform != nullptr && childTransform->GetGameObjectPtr() != nullptr)
                    order.push_back(childTransform->GetGameObjectPtr());
            }
        }
        return order;
    }

    void CopyStates(std::vector<ClonePair>& pairs)
    {
        RemapFunctorTempRemapTable::RemapTable table;
        table.reserve(pairs.size());
        for (const ClonePair& pair : pairs)
            table.emplace_back(pair.source->GetInstanceID(), pair.copy->GetInstanceID());
        std::sort(table.begin(), table.end());
        CloneSerializer serializer(table);
        for (ClonePair& pair : pairs)
            serializer.CopyState(*pair.source, *pair.copy);
    }

    void AppendCloneSuffix(Object& copy, Object& source)
    {
        const std::string name = std::string(source.GetName()) + "(Clone)";
        copy.SetName(name.c_str());
    }

    // Where a copy placed by InstantiateObject goes.
    struct Placement
    {
        const Vector3f& position;
        const Quaternionf& rotation;
    };

    Object* CloneHierarchy(GameObject& root, Object& returned, const Placement* placement)
    {
        const std::vector<GameObject*> gameObjects = CollectHierarchy(root);
        std::vector<ClonePair> pairs;
        std::vector<GameObject*> gameObjectCopies;
        for (GameObject* gameObject : gameObjects)
        {
            GameObject* copy = static_cast<GameObject*>(MakeCopyOf(*gameObject));
            gameObjectCopies.push_back(copy);
            pairs.push_back({ gameObject, copy });
            for (int i = 0; i < gameObject->GetComponentCount(); ++i)
            {
                Component* component = gameObject->GetComponentPtrAtIndex(i);
                if (component != nullptr)
                    pairs.push_back({ component, MakeCopyOf(*component) });
            }
        }
        CopyStates(pairs);

        // Every game object copy is made inactive while it has no components
        // and no children, so nothing is deactivated that was never
        // activated and no script awakes while the hierarchy is half built.
        // Once the copies are linked and awoken, one activation pass from
        // the root brings up every copy whose own flag is set, its scripts
        // in their execution order.
        std::vector<char> wasActive;
        for (GameObject* copy : gameObjectCopies)
        {
            wasActive.push_back(copy->IsSelfActive() ? 1 : 0);
            copy->Deactivate();
        }
        GameObject* rootCopy = gameObjectCopies[0];

        // The stored state leaves out the structure: component lists and the
        // Transform links are rebuilt over the copies, in the sources' order.
        Object* result = nullptr;
        for (const ClonePair& pair : pairs)
        {
            if (pair.source == &returned)
                result = pair.copy;
        }
        size_t next = 0;
        for (size_t g = 0; g < gameObjects.size(); ++g)
        {
            GameObject* copy = gameObjectCopies[g];
            ++next;
            for (int i = 0; i < gameObjects[g]->GetComponentCount(); ++i)
            {
                if (gameObjects[g]->GetComponentPtrAtIndex(i) == nullptr)
                    continue;
                Component* componentCopy = static_cast<Component*>(pairs[next++].copy);
                copy->AddComponentInternal(componentCopy);
            }
        }
        for (size_t g = 1; g < gameObjects.size(); ++g)
        {
            Transform* parent = gameObjects[g]->GetTransformComponent()->GetParent();
            const auto found = std::find(gameObjects.begin(), gameObjects.end(), parent->GetGameObjectPtr());
            Transform* parentCopy = gameObjectCopies[static_cast<size_t>(found - gameObjects.begin())]->GetTransformComponent();
            Transform* childCopy = gameObjectCopies[g]->GetTransformComponent();
            childCopy->SetParentInternal(parentCopy);
            parentCopy->AppendChildInternal(childCopy);
        }

        AppendCloneSuffix(*gameObjectCopies[0], root);
        // Placed before anything awakes, so scripts see their final pose. A
        // rect transform is awoken first, so its rect is current and the move
        // folds into its anchored position.
        if (placement != nullptr)
        {
            if (Transform* transform = rootCopy->GetTransformComponent())
            {
                if (transform->GetClassID() == ClassID::RectTransform)
                    transform->AwakeFromLoad(kAwakeDefault);
                transform->SetPosition(placement->position);
                transform->SetRotationSafe(placement->rotation);
            }
        }
        AwakeClonedObjects(pairs);
        // Below an inactive root these only set the own flags.
        for (size_t g = 1; g < gameObjectCopies.size(); ++g)
        {
            if (wasActive[g])
                gameObjectCopies[g]->Activate();
        }
        if (wasActive[0])
            rootCopy->Activate();
        return result;
    }
}

namespace ObjectCloningDetail
{
    // Copies come out with no hide flags and are awoken through one awake
    // queue, so script components awake in their execution order after the
    // other components.
    void AwakeClonedObjects(const std::vector<ClonePair>& pairs)
    {
        LoadedObjectAwakeQueue queue;
        for (const ClonePair& pair : pairs)
        {
            pair.copy->SetHideFlags(0);
            queue.Add(pair.copy);
        }
        queue.AwakeAll(kAwakeCreatedFromCode);
    }
}

namespace ObjectCloningDetail
{
    Object* CloneObjectImpl(Object* source, const Placement* placement)
    {
        if (source == nullptr)
            return nullptr;
        if (GameObject* root = GameObjectOf(*source))
            return CloneHierarchy(*root, *source, placement);

        std::vector<ClonePair> pairs { { source, MakeCopyOf(*source) } };
        CopyStates(pairs);
        AppendCloneSuffix(*pairs[0].copy, *source);
        AwakeClonedObjects(pairs);
        return pairs[0].copy;
    }
}

Object* CloneObject(Object* source)
{
    return ObjectCloningDetail::CloneObjectImpl(source, nullptr);
}

Object* InstantiateObject(Object* source, const Vector3f& position, const Quaternionf& rotation)
{
    const ObjectCloningDetail::Placement placement { position, rotation };
    return ObjectCloningDetail::CloneObjectImpl(source, &placement);
}
