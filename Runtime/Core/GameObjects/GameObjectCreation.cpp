// GameObject creation from code and the primitive shapes.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdarg>
#include <string>

namespace GameObjectCreationDetail
{
    GameObject& NewActiveGameObject(const char* name)
    {
        GameObject* gameObject =
            static_cast<GameObject*>(ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault));
        gameObject->Reset();
        gameObject->SetName(name);
        gameObject->AwakeFromLoad(kAwakeCreatedFromCode);
        gameObject->Activate();
        return *gameObject;
    }

    void AddNamed(GameObject& gameObject, const char* className)
    {
        std::string error;
        if (AddComponentByName(gameObject, className, &error) == nullptr)
            ErrorStringObject(error, gameObject.GetInstanceID());
    }

    // Whether this build can make objects of the class.
    bool CanProduce(const char* className)
    {
        const ClassInfo* info = FindClassInfo(StringToClassID(className));
        return info != nullptr && info->factory != nullptr;
    }
}

GameObject& CreateGameObject(const char* name, const char* firstComponentName, ...)
{
    GameObject& gameObject = GameObjectCreationDetail::NewActiveGameObject(name);
    va_list names;
    va_start(names, firstComponentName);
    for (const char* className = firstComponentName; className != nullptr; className = va_arg(names, const char*))
        GameObjectCreationDetail::AddNamed(gameObject, className);
    va_end(names);
    return gameObject;
}

GameObject* CreatePrimitive(int type)
{
    struct Shape
    {
        const char* name;
        const char* collider;
    };
    static const Shape kShapes[] = {
        { "Sphere", "SphereCollider" }, { "Capsule", "CapsuleCollider" }, { "Cylinder", "CapsuleCollider" },
        { "Cube", "BoxCollider" }, { "Plane", "MeshCollider" }, { "Quad", "MeshCollider" },
    };
    if (type < 0 || type >= static_cast<int>(sizeof(kShapes) / sizeof(kShapes[0])))
        return nullptr;
    const Shape& shape = kShapes[type];
    GameObject& gameObject = CreateGameObject(shape.name, "Transform", nullptr);
    // Only the classes this build registers are added, so the shape is a
    // bare GameObject with its Transform until the mesh, physics and renderer
    // classes exist. The built-in mesh, the collider fitting and the default
    // material need those classes too and are not applied yet.
    for (const char* className : { "MeshFilter", shape.collider, "MeshRenderer" })
        if (GameObjectCreationDetail::CanProduce(className))
            GameObjectCreationDetail::AddNamed(gameObject, className);
    return &gameObject;
}
