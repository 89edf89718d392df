// GameObject creation from code and the primitive shapes.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/RenderingServices.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace GameObjectCreationDetail
{
    // Runs the set-up steps shared by both creation functions and returns a GameObject that has no
    // components yet. The separate setHideFlags argument lets a caller leave the flags untouched,
    // which is different from passing 0 and having 0 written.
    GameObject& NewGameObject(const char* name, bool activate, int hideFlags, bool setHideFlags)
    {
        GameObject* gameObject =
            static_cast<GameObject*>(ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault));
        if (setHideFlags)
            gameObject->SetHideFlags(hideFlags);
        gameObject->Reset();
        gameObject->SetName(name);
        gameObject->AwakeFromLoad(kAwakeCreatedFromCode);
        // Before any component exists, so every component joins an active
        // GameObject.
        if (activate)
            gameObject->Activate();
        return *gameObject;
    }

    // A failed add is logged against the GameObject and goes no further, so callers get no result
    // and have to look the component up again if they need it.
    void AddNamed(GameObject& gameObject, const char* className)
    {
        std::string error;
        if (AddComponentByName(gameObject, className, &error) == nullptr)
            ErrorStringObject(error, gameObject.GetInstanceID());
    }

    // The loop stops only at a null pointer, so a list without one reads past its arguments. A
    // null first name adds nothing. The caller keeps the va_start and va_end pair and must not
    // read from names again afterwards.
    void AddNamedList(GameObject& gameObject, const char* firstComponentName, va_list names)
    {
        for (const char* className = firstComponentName; className != nullptr; className = va_arg(names, const char*))
            AddNamed(gameObject, className);
    }

    // Whether this build can make objects of the class.
    bool CanProduce(const char* className)
    {
        const ClassInfo* info = FindClassInfo(StringToClassID(className));
        // Both tests are needed: a class may have an info record and still have no factory to make
        // it with.
        return info != nullptr && info->factory != nullptr;
    }

    Component* FindByClassName(GameObject& gameObject, const char* className)
    {
        const int classID = StringToClassID(className);
        // A negative id means the name is unknown, which ends in null here without a query. The
        // match is exact, so a component of a derived class is not found.
        return classID >= 0 ? gameObject.QueryComponentOfExactClass(classID) : nullptr;
    }
}

GameObject& CreateGameObject(const char* name, const char* firstComponentName, ...)
{
    using namespace GameObjectCreationDetail;
    // With false as the last argument the 0 is ignored and the hide flags stay as production left
    // them.
    GameObject& gameObject = NewGameObject(name, true, 0, false);
    va_list names;
    va_start(names, firstComponentName);
    AddNamedList(gameObject, firstComponentName, names);
    va_end(names);
    return gameObject;
}

GameObject& CreateGameObjectWithComponents(const char* name, bool activate, int hideFlags,
    const char* firstComponentName, ...)
{
    using namespace GameObjectCreationDetail;
    // The flags are written even when hideFlags is 0, and before any component is added.
    GameObject& gameObject = NewGameObject(name, activate, hideFlags, true);
    va_list names;
    va_start(names, firstComponentName);
    AddNamedList(gameObject, firstComponentName, names);
    va_end(names);
    return gameObject;
}

// The awake comes last so that it works on the values left by both reset steps.
void ResetAndAwakeFromLoad(Object& object)
{
    object.Reset();
    object.ResetWithScriptCallback();
    object.AwakeFromLoad(kAwakeDefault);
}

GameObject* CreatePrimitive(int type)
{
    using namespace GameObjectCreationDetail;
    struct Shape
    {
        const char* name;
        const char* mesh;
        const char* collider;
        // Box and mesh colliders are reset so that they fit the mesh now
        // present; capsules get their height from the physics module.
        bool resetCollider;
    };
    // The index is the type argument, so the order of the rows is part of the interface: type 2
    // gives the Cylinder row, which uses a CapsuleCollider.
    static const Shape kShapes[] = {
        { "Sphere", "New-Sphere.fbx", "SphereCollider", false },
        { "Capsule", "New-Capsule.fbx", "CapsuleCollider", false },
        { "Cylinder", "New-Cylinder.fbx", "CapsuleCollider", false },
        { "Cube", "Cube.fbx", "BoxCollider", true },
        { "Plane", "New-Plane.fbx", "MeshCollider", true },
        { "Quad", "Quad.fbx", "MeshCollider", true },
    };
    // The limit follows the table: with six rows, 0 to 5 pass, while -1 and 6 return before
    // anything is created.
    if (type < 0 || type >= static_cast<int>(sizeof(kShapes) / sizeof(kShapes[0])))
        return nullptr;
    const Shape& shape = kShapes[type];
    GameObject& gameObject = CreateGameObject(shape.name, "Transform", nullptr);
    // May be null; the components are then still added, but no mesh or material is assigned.
    RenderingServices* rendering = GetRenderingServices();
    // Only the classes this build registers are added: the mesh filter and
    // the colliders come with their subsystems.
    for (const char* className : { "MeshFilter", shape.collider, "MeshRenderer" })
        if (CanProduce(className))
            AddNamed(gameObject, className);
    // The filter passes its mesh on to the renderer; the collider below
    // sizes itself from it.
    if (Component* filter = FindByClassName(gameObject, "MeshFilter"))
        if (rendering != nullptr)
            rendering->AssignBuiltinMesh(*filter, shape.mesh);
    // Null when the class was left out or its add was refused, and the fitting is then skipped.
    if (Component* collider = FindByClassName(gameObject, shape.collider))
    {
        // Cube, Plane and Quad take the reset; Capsule and Cylinder get height 2 if physics is
        // present; Sphere matches neither branch and keeps its collider as added.
        if (shape.resetCollider)
            ResetAndAwakeFromLoad(*collider);
        else if (std::strcmp(shape.collider, "CapsuleCollider") == 0)
            if (IPhysics* physics = GetIPhysics())
                physics->SetCapsuleColliderHeight(*collider, 2.0f);
    }
    if (Component* renderer = gameObject.QueryComponentOfExactClass(ClassID::MeshRenderer))
        if (rendering != nullptr)
            rendering->AssignDefaultMaterial(*renderer);
    return &gameObject;
}
