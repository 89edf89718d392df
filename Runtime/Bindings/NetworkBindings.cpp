// Internal calls of NuvraEngine.Network: servers and connections, players,
// view IDs, network destruction, buffered calls, groups, time and the
// network manager's settings.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ObjectCloning.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkPing.h"
#include "Runtime/Networking/NetworkViewID.h"

#include <cerrno>
#include <cstdlib>

namespace NetworkBindingsDetail
{
    NetworkManager& Manager() { return GetNetworkManager(); }

    int Network_InitializeServer(int connections, int listenPort, MonoBoolean useNat)
    {
        return GuardInternalCall([&] { return Manager().InitializeServer(connections, listenPort, useNat != 0); });
    }

    int Network_Internal_InitializeServerDeprecated(int connections, int listenPort)
    {
        return GuardInternalCall([&] { return Manager().InitializeServer(connections, listenPort, false); });
    }

    MonoString* Network_get_incomingPassword()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(Manager().GetIncomingPassword()); });
    }

    void Network_set_incomingPassword(MonoString* password)
    {
        GuardInternalCall([&] { Manager().SetIncomingPassword(ScriptingStringToStdString(password)); });
    }

    int Network_get_logLevel() { return GuardInternalCall([&] { return Manager().GetDebugLevel(); }); }
    void Network_set_logLevel(int level) { GuardInternalCall([&] { Manager().SetDebugLevel(level); }); }
    void Network_InitializeSecurity() { GuardInternalCall([&] { Manager().InitializeSecurity(); }); }

    int Network_Internal_ConnectToSingleIP(MonoString* ip, int remotePort, int localPort, MonoString* password)
    {
        return GuardInternalCall([&] {
            return Manager().Connect(ScriptingStringToStdString(ip), remotePort, localPort,
                ScriptingStringToStdString(password));
        });
    }

    int Network_Internal_ConnectToGuid(MonoString* guid, MonoString* password)
    {
        return GuardInternalCall([&] {
            const std::string text = ScriptingStringToStdString(guid);
            errno = 0;
            char* end = nullptr;
            const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
            if (text.empty() || end == nullptr || *end != '\0' || errno != 0)
            {
                ErrorString("The GUID to connect to is not a decimal number.");
                return -3;
            }
            return Manager().ConnectToGuid(value, 0, ScriptingStringToStdString(password));
        });
    }

    int Network_Internal_ConnectToIPs(MonoArray* ips, int remotePort, int localPort, MonoString* password)
    {
        return GuardInternalCall([&] {
            std::vector<std::string> list;
            const size_t count = GetScriptingArrayLength(ips);
            for (size_t i = 0; i < count; ++i)
                list.push_back(ScriptingStringToStdString(GetScriptingArrayStringElement(ips, i)));
            return Manager().ConnectToIPs(list, remotePort, localPort, ScriptingStringToStdString(password));
        });
    }

    void Network_Disconnect(int timeout) { GuardInternalCall([&] { Manager().Disconnect(timeout, true); }); }

    void Network_CloseConnection(int player, MonoBoolean notify)
    {
        GuardInternalCall([&] { Manager().CloseConnection(player, notify != 0); });
    }

    MonoArray* Network_get_connections()
    {
        return GuardInternalCall([&]() -> MonoArray* {
            const std::vector<int> players = Manager().GetPlayerIndices();
            MonoClass* klass = GetMonoManager().GetEngineClass("NetworkPlayer", true);
            MonoArray* array = CreateScriptingArray(klass, players.size());
            for (size_t i = 0; array != nullptr && i < players.size(); ++i)
                *GetScriptingArrayElementPtr<int32_t>(array, i) = players[i];
            return array;
        });
    }

    int Network_Internal_GetPlayer() { return GuardInternalCall([&] { return Manager().GetPlayerID(); }); }

    void Network_Internal_AllocateViewID(NetworkViewID* id)
    {
        GuardInternalCall([&] { *id = Manager().AllocateViewID(); });
    }

    MonoObject* Network_Instantiate(MonoObject* prefab, const Vector3f* position, const Quaternionf* rotation, int group)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Object* source = ResolveNativeObjectOrThrow<Object>(prefab);
            if (source == nullptr)
                return nullptr;
            return GetOrCreateManagedObject(Manager().Instantiate(*source, *position, *rotation, group));
        });
    }

    void Network_Destroy(const NetworkViewID* id) { GuardInternalCall([&] { Manager().DestroyByViewID(*id); }); }

    void Network_DestroyPlayerObjects(int player)
    {
        GuardInternalCall([&] { Manager().DestroyPlayerObjects(player); });
    }

    void Network_Internal_RemoveRPCs(int player, const NetworkViewID* id, uint32_t mask)
    {
        GuardInternalCall([&] { Manager().RemoveRPCs(player, *id, mask); });
    }

    MonoBoolean Network_get_isClient() { return GuardInternalCall([&]() -> MonoBoolean { return Manager().IsClient(); }); }
    MonoBoolean Network_get_isServer() { return GuardInternalCall([&]() -> MonoBoolean { return Manager().IsServer(); }); }
    int Network_get_peerType() { return GuardInternalCall([&] { return Manager().GetPeerType(); }); }
    void Network_SetLevelPrefix(int prefix) { GuardInternalCall([&] { Manager().SetLevelPrefix(prefix); }); }
    int Network_GetLastPing(int player) { return GuardInternalCall([&] { return Manager().GetLastPing(player); }); }
    int Network_GetAveragePing(int player) { return GuardInternalCall([&] { return Manager().GetAveragePing(player); }); }
    float Network_get_sendRate() { return GuardInternalCall([&] { return Manager().GetSendRate(); }); }
    void Network_set_sendRate(float rate) { GuardInternalCall([&] { Manager().SetSendRate(rate); }); }

    MonoBoolean Network_get_isMessageQueueRunning()
    {
        return GuardInternalCall([&]() -> MonoBoolean { return Manager().GetMessageQueueRunning(); });
    }

    void Network_set_isMessageQueueRunning(MonoBoolean running)
    {
        GuardInternalCall([&] { Manager().SetMessageQueueRunning(running != 0); });
    }

    void Network_SetReceivingEnabled(int player, int group, MonoBoolean enabled)
    {
        GuardInternalCall([&] { Manager().SetReceivingEnabled(player, group, enabled != 0); });
    }

    void Network_Internal_SetSendingGlobal(int group, MonoBoolean enabled)
    {
        GuardInternalCall([&] { Manager().SetSendingGlobal(group, enabled != 0); });
    }

    void Network_Internal_SetSendingSpecific(int player, int group, MonoBoolean enabled)
    {
        GuardInternalCall([&] { Manager().SetSendingSpecific(player, group, enabled != 0); });
    }

    void Network_Internal_GetTime(double* time) { GuardInternalCall([&] { *time = Manager().GetTime(); }); }

    int Network_get_minimumAllocatableViewIDs()
    {
        return GuardInternalCall([&] { return Manager().GetMinimumAllocatableViewIDs(); });
    }

    void Network_set_minimumAllocatableViewIDs(int count)
    {
        GuardInternalCall([&] { Manager().SetMinimumAllocatableViewIDs(count); });
    }

    MonoBoolean Network_get_useNat() { return GuardInternalCall([&]() -> MonoBoolean { return Manager().GetUseNat(); }); }
    void Network_set_useNat(MonoBoolean use) { GuardInternalCall([&] { Manager().SetUseNat(use != 0); }); }

    MonoString* Network_get_natFacilitatorIP()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(Manager().GetFacilitatorIP()); });
    }

    void Network_set_natFacilitatorIP(MonoString* ip)
    {
        GuardInternalCall([&] {
            NetworkManager& manager = Manager();
            manager.SetFacilitatorAddress(ScriptingStringToStdString(ip), manager.GetFacilitatorPort());
        });
    }

    int Network_get_natFacilitatorPort()
    {
        return GuardInternalCall([&] {
            NetworkManager& manager = Manager();
            manager.GetFacilitatorIP();
            return manager.GetFacilitatorPort();
        });
    }

    void Network_set_natFacilitatorPort(int port)
    {
        GuardInternalCall([&] {
            NetworkManager& manager = Manager();
            manager.SetFacilitatorAddress(manager.GetFacilitatorIP(), port);
        });
    }

    MonoBoolean Network_HavePublicAddress() { return GuardInternalCall([&]() -> MonoBoolean { return HavePublicAddress(); }); }
    int Network_get_maxConnections() { return GuardInternalCall([&] { return Manager().GetMaxConnections(); }); }
    void Network_set_maxConnections(int count) { GuardInternalCall([&] { Manager().SetMaxConnections(count); }); }

    MonoString* Network_get_proxyIP()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(Manager().GetProxyIP()); });
    }

    void Network_set_proxyIP(MonoString* ip)
    {
        GuardInternalCall([&] {
            NetworkManager& manager = Manager();
            manager.SetProxyAddress(ScriptingStringToStdString(ip), manager.GetProxyPort());
        });
    }

    int Network_get_proxyPort() { return GuardInternalCall([&] { return Manager().GetProxyPort(); }); }

    void Network_set_proxyPort(int port)
    {
        GuardInternalCall([&] {
            NetworkManager& manager = Manager();
            manager.SetProxyAddress(manager.GetProxyIP(), port);
        });
    }

    MonoBoolean Network_get_useProxy() { return GuardInternalCall([&]() -> MonoBoolean { return Manager().GetUseProxy(); }); }
    void Network_set_useProxy(MonoBoolean use) { GuardInternalCall([&] { Manager().SetUseProxy(use != 0); }); }

    MonoString* Network_get_proxyPassword()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(Manager().GetProxyPassword()); });
    }

    void Network_set_proxyPassword(MonoString* password)
    {
        GuardInternalCall([&] { Manager().SetProxyPassword(ScriptingStringToStdString(password)); });
    }

    int Network_TestConnection(MonoBoolean force)
    {
        return GuardInternalCall([&] { return Manager().TestConnection(false, force != 0); });
    }

    int Network_TestConnectionNAT(MonoBoolean force)
    {
        return GuardInternalCall([&] { return Manager().TestConnection(true, force != 0); });
    }

    MonoString* Network_get_connectionTesterIP()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(Manager().GetConnectionTesterIP()); });
    }

    void Network_set_connectionTesterIP(MonoString* ip)
    {
        GuardInternalCall([&] {
            NetworkManager& manager = Manager();
            manager.SetConnectionTesterAddress(ScriptingStringToStdString(ip), manager.GetConnectionTesterPort());
        });
    }

    int Network_get_connectionTesterPort() { return GuardInternalCall([&] { return Manager().GetConnectionTesterPort(); }); }

    void Network_set_connectionTesterPort(int port)
    {
        GuardInternalCall([&] {
            NetworkManager& manager = Manager();
            manager.SetConnectionTesterAddress(manager.GetConnectionTesterIP(), port & 0xFFFF);
        });
    }

#define NETWORK_BINDING(name) NUVRA_BINDING("NuvraEngine.Network::" #name, Network_##name)
    const BindingEntry kBindings[] = {
        NETWORK_BINDING(InitializeServer),
        NETWORK_BINDING(Internal_InitializeServerDeprecated),
        NETWORK_BINDING(get_incomingPassword),
        NETWORK_BINDING(set_incomingPassword),
        NETWORK_BINDING(get_logLevel),
        NETWORK_BINDING(set_logLevel),
        NETWORK_BINDING(InitializeSecurity),
        NETWORK_BINDING(Internal_ConnectToSingleIP),
        NETWORK_BINDING(Internal_ConnectToGuid),
        NETWORK_BINDING(Internal_ConnectToIPs),
        NETWORK_BINDING(Disconnect),
        NETWORK_BINDING(CloseConnection),
        NETWORK_BINDING(get_connections),
        NETWORK_BINDING(Internal_GetPlayer),
        NETWORK_BINDING(Internal_AllocateViewID),
        NUVRA_BINDING("NuvraEngine.Network::INTERNAL_CALL_Instantiate", Network_Instantiate),
        NUVRA_BINDING("NuvraEngine.Network::INTERNAL_CALL_Destroy", Network_Destroy),
        NETWORK_BINDING(DestroyPlayerObjects),
        NUVRA_BINDING("NuvraEngine.Network::INTERNAL_CALL_Internal_RemoveRPCs", Network_Internal_RemoveRPCs),
        NETWORK_BINDING(get_isClient),
        NETWORK_BINDING(get_isServer),
        NETWORK_BINDING(get_peerType),
        NETWORK_BINDING(SetLevelPrefix),
        NETWORK_BINDING(GetLastPing),
        NETWORK_BINDING(GetAveragePing),
        NETWORK_BINDING(get_sendRate),
        NETWORK_BINDING(set_sendRate),
        NETWORK_BINDING(get_isMessageQueueRunning),
        NETWORK_BINDING(set_isMessageQueueRunning),
        NETWORK_BINDING(SetReceivingEnabled),
        NETWORK_BINDING(Internal_SetSendingGlobal),
        NETWORK_BINDING(Internal_SetSendingSpecific),
        NETWORK_BINDING(Internal_GetTime),
        NETWORK_BINDING(get_minimumAllocatableViewIDs),
        NETWORK_BINDING(set_minimumAllocatableViewIDs),
        NETWORK_BINDING(get_useNat),
        NETWORK_BINDING(set_useNat),
        NETWORK_BINDING(get_natFacilitatorIP),
        NETWORK_BINDING(set_natFacilitatorIP),
        NETWORK_BINDING(get_natFacilitatorPort),
        NETWORK_BINDING(set_natFacilitatorPort),
        NETWORK_BINDING(HavePublicAddress),
        NETWORK_BINDING(TestConnection),
        NETWORK_BINDING(TestConnectionNAT),
        NETWORK_BINDING(get_connectionTesterIP),
        NETWORK_BINDING(set_connectionTesterIP),
        NETWORK_BINDING(get_connectionTesterPort),
        NETWORK_BINDING(set_connectionTesterPort),
        NETWORK_BINDING(get_maxConnections),
        NETWORK_BINDING(set_maxConnections),
        NETWORK_BINDING(get_proxyIP),
        NETWORK_BINDING(set_proxyIP),
        NETWORK_BINDING(get_proxyPort),
        NETWORK_BINDING(set_proxyPort),
        NETWORK_BINDING(get_useProxy),
        NETWORK_BINDING(set_useProxy),
        NETWORK_BINDING(get_proxyPassword),
        NETWORK_BINDING(set_proxyPassword),
    };
#undef NETWORK_BINDING
    inline const BindingTableRegistrar g_Registrar(kBindings);

    // Network instantiation copies prefabs as Object.Instantiate does.
    struct InstantiateInstaller
    {
        InstantiateInstaller() { SetNetworkInstantiateFunction(&InstantiateObject); }
    };
    inline const InstantiateInstaller g_InstantiateInstaller;
}
