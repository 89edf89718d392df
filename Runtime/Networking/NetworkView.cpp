/*
 * Sends the state of one observed component to the other players and applies what they send back.
 * SendState sorts the players into those who need a full first state and those who get an update,
 * has WriteState build one message per group, and passes it to the peer. ReceiveState does the
 * reverse. Both go through SerializeObserved, which runs the same field order for writing and
 * reading, so the two directions must change together. In delta mode each end keeps the last image
 * as the baseline for the next update. The rest keeps the view listed with the manager and tracks
 * its owner, group and per-player scope.
 */
#include "Runtime/Networking/NetworkView.h"

#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/NetPeer.h"
#include "PlatformKit/Net/RelayAddress.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkRPC.h"
#include "Runtime/Networking/ValuePacker.h"

#include <cmath>

namespace
{

// Tolerances handed to the packer along with each value. The position one also serves velocity,
// angular velocity and scale, so changing it affects more than positions.
constexpr float kPositionDelta = 1e-5f;
constexpr float kRotationDelta = 1e-4f;
constexpr float kAnimationDelta = 0.01f;

}

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(NetworkView, &NetworkView::InitializeClass, nullptr, &NetworkView::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NetworkView)

void NetworkView::InitializeClass()
{
    // Set at class initialisation, so the hook does not depend on any view existing.
    SetRPCNameHook(&RegisterRPCName);
}

// Both list nodes are members that point back to this view. There are two because a view can be in
// the list of all views and in one of the manager's sync lists at the same time.
NetworkView::NetworkView(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_ManagerNode(this)
    , m_AllViewsNode(this)
{
    // A zero address means no owner address is known. SetViewID and ClearOwnership fall back to
    // the same value.
    m_OwnerAddress.binaryAddress = 0;
}

NetworkView::~NetworkView() = default;

void NetworkView::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    // This entry is separate from the sync lists: RemoveFromManager does not touch it.
    manager->AddView(m_AllViewsNode);
    // Only scene IDs that came from a file take the current level prefix; other IDs keep the one
    // they have.
    if ((mode & kAwakeLoadedFromFile) != 0 && m_ViewID.IsScene())
        m_ViewID.m_LevelPrefix = static_cast<uint32_t>(manager->GetLevelPrefix());
}

void NetworkView::Reset()
{
    Super::Reset();
    // An observed component that is already set is kept. The attachment test comes first because
    // the Transform is looked up on the game object.
    if (GetObserved() == nullptr && IsAttached())
        m_Observed = PPtr<Component>(GetGameObject().QueryComponent<Transform>());
}

void NetworkView::AddToManager()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager == nullptr)
        return;
    // A copied scene object brings its view's scene ID along: the copy
    // takes a free one.
    if (m_ViewID.IsScene())
        m_ViewID = manager->ValidateSceneViewID(m_ViewID, this);
    // The synchronization mode is read here to pick one of two lists. Both use the same node, so
    // RemoveFromManager needs a single unlink whichever list was chosen.
    if (m_StateSynchronization != kNetworkSyncOff)
        manager->AddSyncView(m_ManagerNode);
    else
        manager->AddNonSyncView(m_ManagerNode);
}

void NetworkView::RemoveFromManager()
{
    m_ManagerNode.Unlink();
}

// Resolves the stored reference on each call. The result can be null once the component is gone,
// so callers test it before use.
Component* NetworkView::GetObserved() const
{
    return m_Observed;
}

void NetworkView::SetObserved(Component* component)
{
    m_Observed = PPtr<Component>(component);
}

void NetworkView::SetGroup(int group)
{
    // An out-of-range value is reported and the old group stays: 31 is accepted, 32 and -1 are
    // not.
    if (group < 0 || group > 31)
    {
        ErrorString("Groups must be between 0 and 31.");
        return;
    }
    m_Group = group;
}

// Finds the owner's address from the new ID before storing it. Our own ID gives our internal
// address while connected; on the server another player's ID gives that player's address; in the
// remaining cases, such as a client receiving someone else's ID, the address is zero.
void NetworkView::SetViewID(const NetworkViewID& id)
{
    NetworkManager& manager = GetNetworkManager();
    manager.NetLog(2, "Assigning a view ID: old view ID '%s', new view ID '%s'\n", m_ViewID.ToString().c_str(),
        id.ToString().c_str());
    const int owner = manager.GetViewIDAllocator().FindOwner(id);
    if (owner == manager.GetPlayerID() && manager.GetPeerType() != kNetworkDisconnected)
        m_OwnerAddress = manager.GetInternalAddress();
    else if (manager.IsServer() && owner >= 0)
        m_OwnerAddress = manager.GetPlayerAddress(owner);
    else
        m_OwnerAddress.binaryAddress = 0;
    // Slots not seen before start in scope and existing choices are kept: with two entries and
    // five slots, entries 2 to 4 become true.
    if (m_Scope.size() < static_cast<size_t>(manager.GetPlayerSlotCount()))
        m_Scope.resize(static_cast<size_t>(manager.GetPlayerSlotCount()), true);
    // Stored last, as the log line above still prints the old ID.
    m_ViewID = id;
}

// Translates a player index into the scope slot that the per-player vectors use. An unknown
// player, or one without a slot, is reported and changes nothing.
bool NetworkView::SetScope(int playerIndex, bool inScope)
{
    NetworkManager& manager = GetNetworkManager();
    const NetworkPlayerRecord* player = manager.FindPlayerByIndex(playerIndex);
    if (player == nullptr || player->scopeSlot < 0)
    {
        manager.NetError("Player index %d not found when setting scope in network view %s", playerIndex,
            m_ViewID.ToString().c_str());
        return false;
    }
    SetScopeBySlot(player->scopeSlot, inScope);
    return true;
}

void NetworkView::SetScopeBySlot(int slot, bool inScope)
{
    if (slot < 0)
        return;
    NetworkManager* manager = GetNetworkManagerPtr();
    const size_t index = static_cast<size_t>(slot);
    // Remembered before the resize, because the log text below depends on it.
    const bool grown = index >= m_Scope.size();
    if (grown)
        m_Scope.resize(index + 1, false);
    m_Scope[index] = inScope;
    if (manager != nullptr)
        manager->NetLog(1, grown ? "New scope index %d is now %s scope for %s" : "Scope index %d is now %s scope for %s",
            slot, inScope ? "in" : "out of", m_ViewID.ToString().c_str());
}

// Not const: asking about a slot beyond the end grows the vector and answers true, so players are
// in scope until told otherwise. A negative slot is never in scope.
bool NetworkView::IsInScope(int slot)
{
    if (slot < 0)
        return false;
    const size_t index = static_cast<size_t>(slot);
    if (index >= m_Scope.size())
        m_Scope.resize(index + 1, true);
    return m_Scope[index];
}

void NetworkView::SetInitialStateSent(int slot, bool sent)
{
    if (slot < 0)
        return;
    const size_t index = static_cast<size_t>(slot);
    // Slots skipped by the growth stay false, so those players still count as needing an initial
    // state.
    if (index >= m_InitialStateSent.size())
        m_InitialStateSent.resize(index + 1, false);
    m_InitialStateSent[index] = sent;
}

void NetworkView::ClearOwnership()
{
    // With the flags gone, the next SendState treats each player it selects as new and sends a
    // full state.
    m_InitialStateSent.clear();
    m_OwnerAddress = plat::SystemAddress();
    m_OwnerAddress.binaryAddress = 0;
}

// One routine for both directions: the packer either writes the values or fills them in. False
// means the component cannot be synchronized, through its kind, a missing module or a script that
// did not take the call. Malformed input is not reported this way; the caller asks the packer's
// IsOk.
bool NetworkView::SerializeObserved(ValuePacker& packer, Component& observed, double timestamp, int sender)
{
    // Kinds in this order: rigid body, transform, legacy animation, script.
    if (observed.IsDerivedFrom(ClassID::Rigidbody))
    {
        IPhysics* physics = GetIPhysics();
        if (physics == nullptr)
            return false;
        RigidbodyStateRecord state {};
        // When reading, the record starts zeroed and the body is changed only after all four
        // values were read without error.
        if (!packer.IsReading())
            physics->GetRigidbodyState(observed, state);
        packer.SerializeVector3(state.position, kPositionDelta);
        packer.SerializeQuaternion(state.rotation, kRotationDelta);
        packer.SerializeVector3(state.velocity, kPositionDelta);
        packer.SerializeVector3(state.angularVelocity, kPositionDelta);
        if (packer.IsReading() && packer.IsOk())
            physics->SetRigidbodyState(observed, state);
        return true;
    }
    if (observed.IsDerivedFrom(ClassID::Animation))
    {
        IAnimationStateNetworkProvider* provider = GetIAnimationStateNetworkProvider();
        if (provider == nullptr)
            return false;
        // The count is taken from the local component and is not sent. Both ends must therefore
        // have the same number of states in the same order: three states mean nine values on each
        // side.
        const int count = provider->GetStateCount(observed);
        std::vector<AnimationStateSyncRecord> states(static_cast<size_t>(count > 0 ? count : 0));
        if (!packer.IsReading() && !states.empty())
            provider->GetStates(observed, states.data(), count);
        for (AnimationStateSyncRecord& state : states)
        {
            packer.SerializeBool(state.enabled);
            packer.SerializeFloat(state.weight, kAnimationDelta);
            packer.SerializeFloat(state.time, kAnimationDelta);
        }
        if (packer.IsReading() && packer.IsOk() && !states.empty())
            provider->SetStates(observed, states.data(), count);
        return true;
    }
    if (observed.GetClassID() == ClassID::MonoBehaviour)
    {
        NetworkMessageInfoRecord info { timestamp, sender, m_ViewID };
        return SerializeScriptState(static_cast<MonoBehaviour&>(observed), packer, info);
    }
    if (observed.IsDerivedFrom<Transform>())
    {
        Transform& transform = static_cast<Transform&>(observed);
        Vector3f position = transform.GetLocalPosition();
        Quaternionf rotation = transform.GetLocalRotation();
        Vector3f scale = transform.GetLocalScale();
        packer.SerializeVector3(position, kPositionDelta);
        packer.SerializeQuaternion(rotation, kRotationDelta);
        packer.SerializeVector3(scale, kPositionDelta);
        if (packer.IsReading() && packer.IsOk())
        {
            // A received rotation is brought to unit length before it reaches the transform: (0,
            // 0, 0, 2) has length 2 and becomes (0, 0, 0, 1). A length near zero would blow up in
            // the division, so it becomes the identity.
            const float length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y +
                                           rotation.z * rotation.z + rotation.w * rotation.w);
            if (length < 1e-5f)
                rotation = Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
            else
                rotation = Quaternionf(rotation.x / length, rotation.y / length, rotation.z / length,
                                       rotation.w / length);
            transform.SetLocalTRS(position, rotation, scale);
        }
        return true;
    }
    return false;
}

// Builds a whole message: proxy marker if needed, time stamp, message number, view ID, then the
// state. A null newState means no image is kept, and an empty previous means there is no baseline
// to compare with. False tells the caller that there is no complete, changed state to send.
bool NetworkView::WriteState(plat::NetBitStream& stream, std::vector<uint8_t>* newState,
                             const std::vector<uint8_t>& previous, uint8_t messageID)
{
    NetworkManager& manager = GetNetworkManager();
    // SendState uses one stream for both of its messages, so the earlier contents must go first.
    stream.Reset();
    if (manager.IsClient() && manager.GetUseProxy())
        stream.WriteU8(plat::kNetProxyClientMessage);
    stream.WriteU8(plat::kNetTimestamp);
    stream.WriteU64(manager.GetPeer().GetTime());
    stream.WriteU8(messageID);
    if (!m_ViewID.Write(stream))
    {
        manager.NetError("View ID %s cannot be sent: it is outside the encodable range", m_ViewID.ToString().c_str());
        return false;
    }
    Component* observed = GetObserved();
    if (observed == nullptr)
        return false;
    ValuePacker packer(stream, newState, previous.empty() ? nullptr : previous.data(),
                       static_cast<uint32_t>(previous.size()), false);
    if (!SerializeObserved(packer, *observed, manager.GetTime(), manager.GetPlayerID()))
    {
        manager.NetError("Network View synchronization of  %s is not supported. Pack the state manually from a script.",
            observed->GetClassName());
        return false;
    }
    // An unchanged state gives false; SendState then sends no update and keeps its baseline.
    return packer.HasChanged() && packer.IsEncodable();
}

// On the server, broadcast means everyone except target, and no broadcast means target alone. With
// players A, B and C and target A, that is B and C, or just A. On a client neither argument
// filters the players.
void NetworkView::SendState(const plat::SystemAddress& target, bool broadcast)
{
    NetworkManager& manager = GetNetworkManager();
    std::vector<const NetworkPlayerRecord*> updates;
    std::vector<const NetworkPlayerRecord*> initial;
    for (const NetworkPlayerRecord& player : manager.GetPlayers())
    {
        if (player.disconnecting)
            continue;
        if (manager.IsServer())
        {
            if (broadcast ? player.address == target : player.address != target)
                continue;
            if (!manager.IsSendingGroupEnabled(player.address, m_Group))
                continue;
        }
        // This also drops negative slots, which the cast to an unsigned index below relies on.
        if (!IsInScope(player.scopeSlot))
            continue;
        const size_t slot = static_cast<size_t>(player.scopeSlot);
        if (slot < m_InitialStateSent.size() && m_InitialStateSent[slot])
            updates.push_back(&player);
        else
        {
            if (slot < m_InitialStateSent.size())
                manager.NetLog(1, "Initial state being sent to index %d", player.scopeSlot);
            // Marked while sorting, so the next call puts this player among the updates.
            SetInitialStateSent(player.scopeSlot, true);
            initial.push_back(&player);
        }
    }

    const bool delta = m_StateSynchronization == kNetworkSyncReliableDeltaCompressed;
    // A delta can only be decoded on top of the one before it, so none may be lost or reordered.
    // Without deltas each message holds the full state, and a lost one is made up for by the next.
    const plat::NetReliability reliability = delta ? plat::kNetReliableOrdered : plat::kNetUnreliableSequenced;
    plat::NetBitStream stream;
    auto sendTo = [&](const NetworkPlayerRecord& player, plat::NetReliability how, const char* failure,
                      const char* relayFailure) {
        if (player.relayed)
        {
            // The finished message is wrapped unchanged behind a marker and the final player's
            // address, then sent to the proxy.
            plat::NetBitStream relay;
            relay.WriteU8(plat::kNetProxyServerMessage);
            plat::WriteRelayAddress(relay, player.address);
            relay.WriteBytes(stream.GetData(), stream.GetNumberOfBytesUsed());
            // Relayed players are reached through the proxy.
            if (!manager.GetPeer().Send(relay, how, 0, manager.GetProxyAddress(), false))
                ErrorString(relayFailure);
            return;
        }
        if (!manager.GetPeer().Send(stream, how, 0, player.address, false))
            ErrorString(failure);
    };

    // Updates go before initial states, as the block below replaces m_LastSentState. In the other
    // order, these players would get a delta against an image they never received.
    if (!updates.empty())
    {
        std::vector<uint8_t> image;
        const std::vector<uint8_t> none;
        if (WriteState(stream, delta ? &image : nullptr, delta ? m_LastSentState : none, plat::kNetStateUpdate))
        {
            for (const NetworkPlayerRecord* player : updates)
                sendTo(*player, reliability, "Failed to send state update", "Failed to send relayed state update");
            manager.NetLog(2, "Sending generic state update, broadcast %s, view ID '%s'\n", broadcast ? "on" : "off",
                m_ViewID.ToString().c_str());
            // Moved only after a successful write, so the baseline matches what was sent. Outside
            // delta mode the image is empty and this clears it.
            m_LastSentState = std::move(image);
        }
    }
    if (!initial.empty())
    {
        std::vector<uint8_t> image;
        const std::vector<uint8_t> none;
        // Written without a baseline, since the new players have nothing to apply a delta to. It
        // is sent reliably in either mode.
        WriteState(stream, delta ? &image : nullptr, none, plat::kNetInitialState);
        if (stream.GetNumberOfBitsUsed() > 0 && m_ViewID.IsEncodable())
        {
            for (const NetworkPlayerRecord* player : initial)
                sendTo(*player, plat::kNetReliableOrdered, "Failed to send initial update",
                    "Failed to send relayed initial update");
            manager.NetLog(2, "Sending generic initial state update, broadcast %s, view ID '%s'\n",
                broadcast ? "on" : "off", m_ViewID.ToString().c_str());
            m_LastSentState = std::move(image);
        }
    }
}

void NetworkView::ReceiveState(plat::NetBitStream& stream, double timestamp, const plat::SystemAddress& sender,
                               uint8_t messageID)
{
    NetworkManager& manager = GetNetworkManager();
    const bool delta = m_StateSynchronization == kNetworkSyncReliableDeltaCompressed;
    // Without an initial state there is no baseline for a delta. Full updates in the other modes
    // do not need one and pass.
    if (messageID == plat::kNetStateUpdate && delta && !m_HasReceivedInitialState)
    {
        manager.NetError("Received state update for view ID %s but no initial state has ever been sent. Ignoring message.\n",
            m_ViewID.ToString().c_str());
        return;
    }
    Component* observed = GetObserved();
    if (observed == nullptr)
    {
        LogString("Receiving state for an object whose network view exists but the observed object no longer exists");
        return;
    }
    std::vector<uint8_t> image;
    const std::vector<uint8_t> empty;
    // An initial state is decoded from nothing, even if an older image exists. This is a
    // reference, so m_LastReceivedState must stay untouched until the packer has finished.
    const std::vector<uint8_t>& previous = messageID == plat::kNetInitialState ? empty : m_LastReceivedState;
    // The observed component takes the values only when every one of them
    // read cleanly.
    ValuePacker packer(stream, delta ? &image : nullptr, previous.empty() ? nullptr : previous.data(),
                       static_cast<uint32_t>(previous.size()), true);
    if (!SerializeObserved(packer, *observed, timestamp, manager.FindPlayerIndex(sender)))
    {
        ErrorString("Network View synchronization error. Received packet but the observed class is not supported as a synchronization type");
        return;
    }
    // Leaves before the flag and the baseline change, so a malformed message does not disturb the
    // decoding of later ones.
    if (!packer.IsOk())
    {
        manager.NetError("Malformed state update for view ID %s was ignored", m_ViewID.ToString().c_str());
        return;
    }
    if (messageID == plat::kNetInitialState)
        m_HasReceivedInitialState = true;
    manager.NetLog(2, "Received state update for view ID %s\n", m_ViewID.ToString().c_str());
    // The image just decoded becomes the baseline for the next delta, mirroring m_LastSentState on
    // the sending side. Outside delta mode it is emptied.
    m_LastReceivedState = delta ? std::move(image) : std::vector<uint8_t>();
}
