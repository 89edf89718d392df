// Internal calls of NuvraEngine.MeshFilter: the mesh it hands its renderer,
// shared as stored or the filter's own copy.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"

namespace MeshFilterBindingsDetail
{
    MonoObject* MeshFilter_get_mesh(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            MeshFilter* filter = ResolveNativeObjectOrThrow<MeshFilter>(self);
            return filter != nullptr ? GetOrCreateManagedObject(filter->GetInstantiatedMesh()) : nullptr;
        });
    }

    // Assigning is the same for both: the given mesh becomes the filter's.
    void MeshFilter_set_mesh(MonoObject* self, MonoObject* mesh)
    {
        GuardInternalCall([&] {
            if (MeshFilter* filter = ResolveNativeObjectOrThrow<MeshFilter>(self))
                filter->SetSharedMesh(PPtr<Mesh>(ResolveNativeObject<Mesh>(mesh)));
        });
    }

    MonoObject* MeshFilter_get_sharedMesh(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            MeshFilter* filter = ResolveNativeObjectOrThrow<MeshFilter>(self);
            return filter != nullptr ? GetOrCreateManagedObject(filter->GetSharedMesh().Dereference()) : nullptr;
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.MeshFilter::get_mesh", MeshFilter_get_mesh),
        NUVRA_BINDING("NuvraEngine.MeshFilter::set_mesh", MeshFilter_set_mesh),
        NUVRA_BINDING("NuvraEngine.MeshFilter::get_sharedMesh", MeshFilter_get_sharedMesh),
        NUVRA_BINDING("NuvraEngine.MeshFilter::set_sharedMesh", MeshFilter_set_mesh),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
