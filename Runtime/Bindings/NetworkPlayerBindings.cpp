// Internal calls of NuvraEngine.NetworkPlayer: addresses, ports and GUIDs of
// connected players and of this device, from the network manager.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkPing.h"

namespace NetworkPlayerBindingsDetail
{
    MonoString* NetworkPlayer_Internal_GetIPAddress(int index)
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(GetNetworkManager().GetIPAddress(index)); });
    }

    int NetworkPlayer_Internal_GetPort(int index)
    {
        return GuardInternalCall([&] { return GetNetworkManager().GetPort(index); });
    }

    MonoString* NetworkPlayer_Internal_GetExternalIP()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(GetNetworkManager().GetExternalIP()); });
    }

    int NetworkPlayer_Internal_GetExternalPort()
    {
        return GuardInternalCall([&] { return GetNetworkManager().GetExternalPort(); });
    }

    MonoString* NetworkPlayer_Internal_GetLocalIP()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(GetLocalIP()); });
    }

    int NetworkPlayer_Internal_GetLocalPort()
    {
        return GuardInternalCall([&] { return GetNetworkManager().GetInternalPort(); });
    }

    int NetworkPlayer_Internal_GetPlayerIndex()
    {
        return GuardInternalCall([&] { return GetNetworkManager().GetPlayerID(); });
    }

    MonoString* NetworkPlayer_Internal_GetGUID(int index)
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(GetNetworkManager().GetGUID(index)); });
    }

    MonoString* NetworkPlayer_Internal_GetLocalGUID()
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(GetNetworkManager().GetLocalGUID()); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetIPAddress", NetworkPlayer_Internal_GetIPAddress),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetPort", NetworkPlayer_Internal_GetPort),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetExternalIP", NetworkPlayer_Internal_GetExternalIP),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetExternalPort", NetworkPlayer_Internal_GetExternalPort),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetLocalIP", NetworkPlayer_Internal_GetLocalIP),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetLocalPort", NetworkPlayer_Internal_GetLocalPort),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetPlayerIndex", NetworkPlayer_Internal_GetPlayerIndex),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetGUID", NetworkPlayer_Internal_GetGUID),
        NUVRA_BINDING("NuvraEngine.NetworkPlayer::Internal_GetLocalGUID", NetworkPlayer_Internal_GetLocalGUID),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
