#include "Runtime/Bindings/GraphicsBindingHelpers.h"

#include "Runtime/Core/Transfer/PPtr.h"

MonoArray* InstanceIDsToScriptingArray(MonoClass* elementClass, const std::vector<int>& instanceIDs)
{
    std::vector<Object*> objects;
    objects.reserve(instanceIDs.size());
    for (int id : instanceIDs)
        objects.push_back(PPtr<Object>(id).Dereference());
    return CreateScriptingArrayOfObjects(elementClass, objects);
}
