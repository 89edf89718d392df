// Internal calls of NuvraEngine.Ping: a native ping record shared with the
// network manager's ping thread. A record that cannot be made, or a manager
// that is missing, still ends the ping: done with -1, so no script waits.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkPing.h"

#include <new>

namespace PingBindingsDetail
{
    Ping* Record(MonoObject* self) { return static_cast<Ping*>(ReadNativeStructurePointer(self)); }

    void Ping_ctor(MonoObject* self, MonoString* address)
    {
        GuardInternalCall([&] {
            Ping* ping = new (std::nothrow) Ping(ScriptingStringToStdString(address));
            SetNativeStructurePointer(self, ping);
            if (ping == nullptr)
                return;
            if (NetworkManager* manager = GetNetworkManagerPtr())
                manager->PingWrapper(ping);
            else
            {
                ping->Retain();
                Ping::PingThread(ping);
            }
        });
    }

    void Ping_DestroyPing(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (Ping* ping = Record(self))
            {
                SetNativeStructurePointer(self, nullptr);
                ping->Release();
            }
        });
    }

    MonoBoolean Ping_get_isDone(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            // Without a record nothing will ever answer: the ping counts as
            // done (time -1) so no script waits on it.
            Ping* ping = Record(self);
            return ping == nullptr || ping->GetIsDone();
        });
    }

    int Ping_get_time(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Ping* ping = Record(self);
            return ping != nullptr ? ping->GetTime() : -1;
        });
    }

    MonoString* Ping_get_ip(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Ping* ping = Record(self);
            return StdStringToScriptingString(ping != nullptr ? ping->GetIP() : std::string());
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Ping::.ctor", Ping_ctor),
        NUVRA_BINDING("NuvraEngine.Ping::DestroyPing", Ping_DestroyPing),
        NUVRA_BINDING("NuvraEngine.Ping::get_isDone", Ping_get_isDone),
        NUVRA_BINDING("NuvraEngine.Ping::get_time", Ping_get_time),
        NUVRA_BINDING("NuvraEngine.Ping::get_ip", Ping_get_ip),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
