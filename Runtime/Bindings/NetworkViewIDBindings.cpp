// Internal calls of NuvraEngine.NetworkViewID: the unassigned ID, ownership
// through the network manager's allocator, the text form and equality.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkViewID.h"

namespace NetworkViewIDBindingsDetail
{
    NetworkViewID NetworkViewID_get_unassigned()
    {
        // The ID goes back by value, so the caller gets its own copy. Neither the network manager
        // nor a guard is involved.
        return NetworkViewID::Unassigned();
    }

    MonoBoolean NetworkViewID_Internal_IsMine(const NetworkViewID* id)
    {
        // The manager is looked up inside the lambda, so both the lookup and the ownership
        // question run under GuardInternalCall. The explicit return type turns the answer into the
        // MonoBoolean that the signature promises.
        return GuardInternalCall([&]() -> MonoBoolean { return GetNetworkManager().WasViewIdAllocatedByMe(*id); });
    }

    void NetworkViewID_Internal_GetOwner(const NetworkViewID* id, int32_t* player)
    {
        // The owner goes out through the pointer instead of a return value. The assignment is the
        // last step, so if the lookup does not complete, *player keeps what the caller had put
        // there.
        GuardInternalCall([&] { *player = GetNetworkManager().GetViewIDOwner(*id); });
    }

    MonoString* NetworkViewID_Internal_GetString(const NetworkViewID* id)
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(id->ToString()); });
    }

    MonoBoolean NetworkViewID_Internal_Compare(const NetworkViewID* lhs, const NetworkViewID* rhs)
    {
        // Both pointers must refer to real IDs, since they are dereferenced directly.
        return *lhs == *rhs;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.NetworkViewID::get_unassigned", NetworkViewID_get_unassigned),
        NUVRA_BINDING("NuvraEngine.NetworkViewID::INTERNAL_CALL_Internal_IsMine", NetworkViewID_Internal_IsMine),
        NUVRA_BINDING("NuvraEngine.NetworkViewID::INTERNAL_CALL_Internal_GetOwner", NetworkViewID_Internal_GetOwner),
        NUVRA_BINDING("NuvraEngine.NetworkViewID::INTERNAL_CALL_Internal_GetString", NetworkViewID_Internal_GetString),
        NUVRA_BINDING("NuvraEngine.NetworkViewID::INTERNAL_CALL_Internal_Compare", NetworkViewID_Internal_Compare),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
