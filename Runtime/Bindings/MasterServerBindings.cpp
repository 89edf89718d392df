// Internal calls of NuvraEngine.MasterServer: the master-server interface's
// settings, registration and host lists. Without the interface (main data
// that lacks it) calls change nothing and read defaults.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Networking/MasterServerInterface.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace MasterServerBindingsDetail
{
    // Runs the body only when the interface pointer is non-null, so the setters and commands below
    // need no null test of their own. It hands nothing back, which is why the getters and
    // PollHostList do the lookup themselves and pick a default. The pointer is fetched afresh on
    // each call and not kept between calls.
    template<class Body>
    void WithInterface(Body&& body)
    {
        GuardInternalCall([&] {
            if (MasterServerInterface* master = GetMasterServerInterfacePtr())
                body(*master);
        });
    }

    MonoString* MasterServer_get_ipAddress()
    {
        return GuardInternalCall([&] {
            MasterServerInterface* master = GetMasterServerInterfacePtr();
            return StdStringToScriptingString(master != nullptr ? master->GetIPAddress() : std::string());
        });
    }

    void MasterServer_set_ipAddress(MonoString* address)
    {
        // The string is converted inside the body, so without an interface the managed string is
        // not read at all.
        WithInterface([&](MasterServerInterface& master) { master.SetIPAddress(ScriptingStringToStdString(address)); });
    }

    int MasterServer_get_port()
    {
        return GuardInternalCall([&] {
            MasterServerInterface* master = GetMasterServerInterfacePtr();
            // The cast turns the constant into a plain int, so both arms have the type the script
            // receives.
            return master != nullptr ? master->GetPort() : static_cast<int>(MasterServerInterface::kDefaultPort);
        });
    }

    void MasterServer_set_port(int port)
    {
        WithInterface([&](MasterServerInterface& master) { master.SetPort(port); });
    }

    void MasterServer_RequestHostList(MonoString* type)
    {
        // Returns nothing to the script; the records are read separately through PollHostList.
        WithInterface([&](MasterServerInterface& master) { master.QueryHostList(ScriptingStringToStdString(type)); });
    }

    // Writes one managed field by name and skips a name the class does not have. Mono reads value
    // differently by field type: for a value-type field it is the address of the data to copy, for
    // a reference field it is the object pointer itself. That is why PollHostList passes &nat but
    // passes strings and arrays directly.
    void SetField(MonoObject* object, MonoClass* klass, const char* name, void* value)
    {
        if (MonoClassField* field = mono_class_get_field_from_name(klass, name))
            mono_field_set_value(object, field, value);
    }

    MonoArray* MasterServer_PollHostList()
    {
        return GuardInternalCall([&]() -> MonoArray* {
            MonoClass* klass = GetMonoManager().GetEngineClass("HostData", true);
            MasterServerInterface* master = GetMasterServerInterfacePtr();
            // The loop works on a vector of its own, so it does not depend on the interface's list
            // staying unchanged while managed objects are created.
            const std::vector<HostRecord> hosts = master != nullptr ? master->GetHostList() : std::vector<HostRecord>();
            // Null is returned only if the class or the array could not be had. A missing
            // interface or an empty host list asks for an array of length 0 instead.
            MonoArray* array = klass != nullptr ? CreateScriptingArray(klass, hosts.size()) : nullptr;
            for (size_t i = 0; array != nullptr && i < hosts.size(); ++i)
            {
                const HostRecord& host = hosts[i];
                MonoObject* data = mono_object_new(mono_domain_get(), klass);
                // mono_object_new only allocates; this runs the default constructor. It has to
                // come before the SetField calls, or the constructor could overwrite the values
                // they store.
                mono_runtime_object_init(data);
                // Mono copies from these addresses, so each value needs a local of the managed
                // field's width. The password flag is widened to an int of 0 or 1 for the same
                // reason.
                int nat = host.useNat, connected = host.connectedPlayers, limit = host.playerLimit, port = host.port;
                int password = host.passwordProtected ? 1 : 0;
                SetField(data, klass, "m_Nat", &nat);
                SetField(data, klass, "m_GameType", StdStringToScriptingString(host.gameType));
                SetField(data, klass, "m_GameName", StdStringToScriptingString(host.gameName));
                SetField(data, klass, "m_ConnectedPlayers", &connected);
                SetField(data, klass, "m_PlayerLimit", &limit);
                SetField(data, klass, "m_IP", CreateScriptingStringArray(host.ip));
                SetField(data, klass, "m_Port", &port);
                SetField(data, klass, "m_PasswordProtected", &password);
                SetField(data, klass, "m_Comment", StdStringToScriptingString(host.comment));
                SetField(data, klass, "m_GUID", StdStringToScriptingString(host.guid));
                SetScriptingArrayObjectElement(array, i, data);
            }
            return array;
        });
    }

    void MasterServer_RegisterHost(MonoString* type, MonoString* name, MonoString* comment)
    {
        WithInterface([&](MasterServerInterface& master) {
            master.RegisterHost(ScriptingStringToStdString(type), ScriptingStringToStdString(name),
                ScriptingStringToStdString(comment));
        });
    }

    void MasterServer_UnregisterHost()
    {
        WithInterface([&](MasterServerInterface& master) { master.UnregisterHost(); });
    }

    void MasterServer_ClearHostList()
    {
        WithInterface([&](MasterServerInterface& master) { master.ClearHostList(); });
    }

    int MasterServer_get_updateRate()
    {
        return GuardInternalCall([&] {
            MasterServerInterface* master = GetMasterServerInterfacePtr();
            // 10 is what a script reads as the rate when there is no interface.
            return master != nullptr ? master->GetUpdateRate() : 10;
        });
    }

    void MasterServer_set_updateRate(int rate)
    {
        WithInterface([&](MasterServerInterface& master) { master.SetUpdateRate(rate); });
    }

    MonoBoolean MasterServer_get_dedicatedServer()
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            MasterServerInterface* master = GetMasterServerInterfacePtr();
            return master != nullptr && master->GetDedicatedServer();
        });
    }

    void MasterServer_set_dedicatedServer(MonoBoolean dedicated)
    {
        WithInterface([&](MasterServerInterface& master) { master.SetDedicatedServer(dedicated != 0); });
    }

// Builds both the script name and the function name from one word: get_port gives
// "NuvraEngine.MasterServer::get_port" and MasterServer_get_port. A function that breaks this
// naming pattern cannot be listed through the macro.
#define MASTER_BINDING(name) NUVRA_BINDING("NuvraEngine.MasterServer::" #name, MasterServer_##name)
    const BindingEntry kBindings[] = {
        MASTER_BINDING(get_ipAddress),
        MASTER_BINDING(set_ipAddress),
        MASTER_BINDING(get_port),
        MASTER_BINDING(set_port),
        MASTER_BINDING(RequestHostList),
        MASTER_BINDING(PollHostList),
        MASTER_BINDING(RegisterHost),
        MASTER_BINDING(UnregisterHost),
        MASTER_BINDING(ClearHostList),
        MASTER_BINDING(get_updateRate),
        MASTER_BINDING(set_updateRate),
        MASTER_BINDING(get_dedicatedServer),
        MASTER_BINDING(set_dedicatedServer),
    };
#undef MASTER_BINDING
    // Being inline, this variable has external linkage, so the enclosing namespace is what keeps
    // it apart from the g_Registrar of the other binding files.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
