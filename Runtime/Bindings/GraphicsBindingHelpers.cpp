/*
 * Turns instance IDs into managed object arrays, makes ready-to-use meshes, and keeps the single
 * process-wide flag that the screen-read getter and setter share.
 */
#include "Runtime/Bindings/GraphicsBindingHelpers.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Mesh/Mesh.h"

#include "Runtime/Core/Transfer/PPtr.h"

MonoArray* InstanceIDsToScriptingArray(MonoClass* elementClass, const std::vector<int>& instanceIDs)
{
    std::vector<Object*> objects;
    objects.reserve(instanceIDs.size());
    // A missing object is pushed as null, not skipped, so objects[i] stays paired with
    // instanceIDs[i].
    for (int id : instanceIDs)
        objects.push_back(PPtr<Object>(id).Dereference());
    return CreateScriptingArrayOfObjects(elementClass, objects);
}

Mesh* CreateMeshObject(AwakeFromLoadMode mode, MemoryLabel label)
{
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, label, kCreateObjectDefault));
    if (mesh == nullptr)
        return nullptr;
    // Reset fills in the defaults first; AwakeFromLoad then runs on an initialised mesh.
    mesh->Reset();
    mesh->AwakeFromLoad(mode);
    return mesh;
}

namespace GraphicsBindingHelpersDetail
{
    bool g_ScreenReadAllowed = true;
}

bool IsScreenReadAllowed() { return GraphicsBindingHelpersDetail::g_ScreenReadAllowed; }
void SetScreenReadAllowed(bool allowed) { GraphicsBindingHelpersDetail::g_ScreenReadAllowed = allowed; }
