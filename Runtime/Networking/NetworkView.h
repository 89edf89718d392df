// The component that makes a game object known on the network: its view
// ID, the component whose state it synchronises (the observed component),
// how that state travels (reliable and delta compressed, unreliable, or not
// at all), a group 0 to 31 that switches whole sets of views off, and per
// player slot whether the player is in scope and has had the full initial
// state. The network manager keeps the views in its lists, asks them to
// write their state at the send rate and hands them incoming state.
//
// Main thread only.
#pragma once

#include "PlatformKit/Net/SystemAddress.h"
#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Utility/IntrusiveList.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Networking/NetworkViewID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat { class NetBitStream; }
class ValuePacker;
typedef struct _MonoArray MonoArray;

enum NetworkStateSynchronization
{
    kNetworkSyncOff = 0,
    kNetworkSyncReliableDeltaCompressed = 1,
    kNetworkSyncUnreliable = 2,
};

// The stored form of a view ID: the level prefix is not stored.
struct StoredNetworkViewID
{
    static const char* GetTypeString() { return "NetworkViewID"; }
    uint32_t m_ID = 0;
    uint32_t m_Type = 0;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_Type, "m_Type");
    }
};

class NetworkView : public Behaviour
{
    NUVRA_OBJECT_CLASS(NetworkView, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    NetworkView(MemoryLabel label, ObjectCreationMode mode);
    ~NetworkView() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Class set-up: script methods marked as RPCs register their names from
    // now on.
    static void InitializeClass();
    static void CleanupClass() {}

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    const NetworkViewID& GetViewID() const { return m_ViewID; }
    // Assigns the ID, the owner address and the scope size.
    void SetViewID(const NetworkViewID& id);
    int GetGroup() const { return m_Group; }
    // 0 to 31; anything else is refused with an error.
    void SetGroup(int group);
    int GetStateSynchronization() const { return m_StateSynchronization; }
    void SetStateSynchronization(int mode) { m_StateSynchronization = mode; }
    Component* GetObserved() const;
    void SetObserved(Component* component);
    const plat::SystemAddress& GetOwnerAddress() const { return m_OwnerAddress; }

    // By player index; false with an error for an unknown player.
    bool SetScope(int playerIndex, bool inScope);
    void SetScopeBySlot(int slot, bool inScope);
    // A slot beyond the set is first added in scope.
    bool IsInScope(int slot);
    void SetInitialStateSent(int slot, bool sent);
    // The manager's reset: initial-state bits and the owner address go.
    void ClearOwnership();

    // Calls the scripts' method of that name on every copy of this object
    // the mode names (RPCMode), or on one player; arguments is the managed
    // object[] of the call. Refusals are logged and send nothing.
    void RPC(const std::string& name, int mode, MonoArray* arguments);
    void RPCToPlayer(const std::string& name, int target, MonoArray* arguments);

    // Sends the current state: to target only, or with broadcast to every
    // player but target. Players that never had the initial state get 128.
    void SendState(const plat::SystemAddress& target, bool broadcast);
    void SendStateToAllButOwner() { SendState(m_OwnerAddress, true); }
    // Writes one state message; true when it must go out.
    bool WriteState(plat::NetBitStream& stream, std::vector<uint8_t>* newState, const std::vector<uint8_t>& previous,
                    uint8_t messageID);
    // Applies an incoming state; stream is positioned after the view ID.
    void ReceiveState(plat::NetBitStream& stream, double timestamp, const plat::SystemAddress& sender, uint8_t messageID);

private:
    // The observed component's state through the packer; false when its
    // kind cannot be synchronised.
    bool SerializeObserved(ValuePacker& packer, Component& observed, double timestamp, int sender);

    NetworkViewID m_ViewID;
    PPtr<Component> m_Observed;
    plat::SystemAddress m_OwnerAddress;
    int m_Group = 0;
    int m_StateSynchronization = kNetworkSyncReliableDeltaCompressed;
    std::vector<uint8_t> m_LastSentState;
    std::vector<uint8_t> m_LastReceivedState;
    std::vector<bool> m_InitialStateSent;
    std::vector<bool> m_Scope;
    IntrusiveListNode<NetworkView> m_ManagerNode;
    IntrusiveListNode<NetworkView> m_AllViewsNode;
    bool m_HasReceivedInitialState = false;
};

template<class TransferFunction>
void NetworkView::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_StateSynchronization, "m_StateSynchronization");
    transfer.Transfer(m_Observed, "m_Observed");
    StoredNetworkViewID stored { m_ViewID.m_ID, m_ViewID.m_Type };
    transfer.Transfer(stored, "m_ViewID");
    if constexpr (TransferFunction::IsReading())
    {
        m_ViewID.m_ID = stored.m_ID;
        m_ViewID.m_Type = stored.m_Type;
    }
}
