// Internal calls of NuvraEngine.NetworkView: remote calls, the observed
// component, synchronisation mode, view ID, group, scope and the look-up by
// view ID.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkView.h"

namespace NetworkViewBindingsDetail
{
    NetworkView* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<NetworkView>(self); }

    void NetworkView_Internal_RPC(MonoObject* view, MonoString* name, int mode, MonoArray* arguments)
    {
        GuardInternalCall([&] {
            if (NetworkView* native = Self(view))
                native->RPC(ScriptingStringToStdString(name), mode, arguments);
        });
    }

    void NetworkView_Internal_RPC_Target(MonoObject* view, MonoString* name, int target, MonoArray* arguments)
    {
        GuardInternalCall([&] {
            if (NetworkView* native = Self(view))
                native->RPCToPlayer(ScriptingStringToStdString(name), target, arguments);
        });
    }

    MonoObject* NetworkView_get_observed(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            NetworkView* view = Self(self);
            return view != nullptr ? GetOrCreateManagedObject(view->GetObserved()) : nullptr;
        });
    }

    void NetworkView_set_observed(MonoObject* self, MonoObject* component)
    {
        GuardInternalCall([&] {
            if (NetworkView* view = Self(self))
                view->SetObserved(ResolveNativeObject<Component>(component));
        });
    }

    int NetworkView_get_stateSynchronization(MonoObject* self)
    {
        return GuardInternalCall([&] {
            NetworkView* view = Self(self);
            return view != nullptr ? view->GetStateSynchronization() : 0;
        });
    }

    void NetworkView_set_stateSynchronization(MonoObject* self, int mode)
    {
        GuardInternalCall([&] {
            if (NetworkView* view = Self(self))
                view->SetStateSynchronization(mode);
        });
    }

    void NetworkView_Internal_GetViewID(MonoObject* self, NetworkViewID* id)
    {
        GuardInternalCall([&] {
            if (NetworkView* view = Self(self))
                *id = view->GetViewID();
        });
    }

    void NetworkView_Internal_SetViewID(MonoObject* self, const NetworkViewID* id)
    {
        GuardInternalCall([&] {
            if (NetworkView* view = Self(self))
                view->SetViewID(*id);
        });
    }

    int NetworkView_get_group(MonoObject* self)
    {
        return GuardInternalCall([&] {
            NetworkView* view = Self(self);
            return view != nullptr ? view->GetGroup() : 0;
        });
    }

    void NetworkView_set_group(MonoObject* self, int group)
    {
        GuardInternalCall([&] {
            if (NetworkView* view = Self(self))
                view->SetGroup(group);
        });
    }

    MonoBoolean NetworkView_SetScope(MonoObject* self, int player, MonoBoolean relevancy)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NetworkView* view = Self(self);
            return view != nullptr && view->SetScope(player, relevancy != 0);
        });
    }

    MonoObject* NetworkView_Find(const NetworkViewID* id)
    {
        return GuardInternalCall([&] { return GetOrCreateManagedObject(GetNetworkManager().FindNetworkView(*id)); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.NetworkView::Internal_RPC", NetworkView_Internal_RPC),
        NUVRA_BINDING("NuvraEngine.NetworkView::Internal_RPC_Target", NetworkView_Internal_RPC_Target),
        NUVRA_BINDING("NuvraEngine.NetworkView::get_observed", NetworkView_get_observed),
        NUVRA_BINDING("NuvraEngine.NetworkView::set_observed", NetworkView_set_observed),
        NUVRA_BINDING("NuvraEngine.NetworkView::get_stateSynchronization", NetworkView_get_stateSynchronization),
        NUVRA_BINDING("NuvraEngine.NetworkView::set_stateSynchronization", NetworkView_set_stateSynchronization),
        NUVRA_BINDING("NuvraEngine.NetworkView::Internal_GetViewID", NetworkView_Internal_GetViewID),
        NUVRA_BINDING("NuvraEngine.NetworkView::INTERNAL_CALL_Internal_SetViewID", NetworkView_Internal_SetViewID),
        NUVRA_BINDING("NuvraEngine.NetworkView::get_group", NetworkView_get_group),
        NUVRA_BINDING("NuvraEngine.NetworkView::set_group", NetworkView_set_group),
        NUVRA_BINDING("NuvraEngine.NetworkView::SetScope", NetworkView_SetScope),
        NUVRA_BINDING("NuvraEngine.NetworkView::INTERNAL_CALL_Find", NetworkView_Find),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
