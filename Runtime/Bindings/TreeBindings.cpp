// Internal-call bodies of NuvraEngine.Tree: its data, which holds nothing at
// run time (reads null, writes are dropped) but needs a live component.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Terrain/Tree.h"

namespace TreeBindingsDetail
{
    MonoObject* get_data(MonoObject* self)
    {
        ResolveNativeObjectOrThrow<Tree>(self);
        return nullptr;
    }

    void set_data(MonoObject* self, MonoObject* data)
    {
        if (ResolveNativeObjectOrThrow<Tree>(self) != nullptr)
            (void)GetInstanceIDOfReference(data);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Tree::get_data", get_data),
        NUVRA_BINDING("NuvraEngine.Tree::set_data", set_data),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
