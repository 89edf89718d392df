// Internal call of NuvraEngine.NetworkMessageInfo: the null view of a message
// that names none.
#include "Runtime/Bindings/BindingHelpers.h"

namespace NetworkMessageInfoBindingsDetail
{
    MonoObject* NetworkMessageInfo_NullNetworkView()
    {
        return nullptr;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.NetworkMessageInfo::NullNetworkView", NetworkMessageInfo_NullNetworkView),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
