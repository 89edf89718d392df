// libFuzzer target: engine packets handed to the real network manager as if
// they had just arrived from a peer, in the managed runtime with a scene
// that holds a network view and scripts with remote procedure calls: the
// message number picks the handler (connection events, client
// initialisation, remote procedure calls and their parameters, state
// updates, relayed and proxied messages, NAT and master-server messages).
//
//   byte 0: which sender the packet comes from (one of four loopback ports)
//   rest:   the packet, its first byte the message number
//
// Any crash, hang, sanitizer report or read outside the input is a fault; a
// packet refused with a log line is an expected outcome. The target runs as
// a server bound to a loopback port of its own.
#include "PlatformKit/Net/NetPeer.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkView.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Mono/Support/ScriptingRuntimeStart.h"

#include <mono/metadata/mono-gc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_LevelGameManager();
void RecordClassCallbacks_TimeManager();
void RecordClassCallbacks_DelayedCallManager();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_NetworkManager();
void RecordClassCallbacks_NetworkView();
void RecordClassCallbacks_MasterServerInterface();
void RecordClassCallbacks_PhysicsManager();
void RecordClassCallbacks_Collider();
void RecordClassCallbacks_Rigidbody();
void RecordClassCallbacks_Motion();
void RecordClassCallbacks_AnimationClip();
void RecordClassCallbacks_Animation();

namespace NetworkPacketFuzzerDetail
{
    // Collections between inputs keep the managed heap small.
    constexpr int kInputsPerCollection = 256;
    bool s_Ready = false;
    int s_Inputs = 0;

    void AttachScript(GameObject& gameObject, const char* className)
    {
        MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(gameObject);
        MonoClass* klass = GetMonoManager().FindClass(className, "NuvraTests");
        if (klass != nullptr)
            CreateScriptInstance(*behaviour, klass);
    }

    bool Start()
    {
        ScriptingRuntimeStart::Folders folders;
        std::string error;
        auto recordMore = [] {
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_Texture2D();
            RecordClassCallbacks_EditorExtension();
            RecordClassCallbacks_Component();
            RecordClassCallbacks_Behaviour();
            RecordClassCallbacks_GameObject();
            RecordClassCallbacks_Transform();
            RecordClassCallbacks_LevelGameManager();
            RecordClassCallbacks_TimeManager();
            RecordClassCallbacks_DelayedCallManager();
            RecordClassCallbacks_NetworkManager();
            RecordClassCallbacks_NetworkView();
            RecordClassCallbacks_MasterServerInterface();
            RecordClassCallbacks_PhysicsManager();
            RecordClassCallbacks_Collider();
            RecordClassCallbacks_Rigidbody();
            RecordClassCallbacks_Motion();
            RecordClassCallbacks_AnimationClip();
            RecordClassCallbacks_Animation();
        };
        if (!ScriptingRuntimeStart::Start("nuvra-network-fuzz", folders, error, recordMore))
        {
            std::fprintf(stderr, "NetworkPacketFuzzer: %s\n", error.c_str());
            return false;
        }
        AnimationState::InstallClipCallback();
        if (GetScriptingServices() == nullptr)
            RegisterMonoModule();
        MonoManager* manager =
            static_cast<MonoManager*>(ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
        manager->SetAssemblyNames(
            { ScriptingRuntimeStart::kEngineAssembly, "NuvraEngine.UI.dll", ScriptingRuntimeStart::kScriptAssembly });
        SetGameManagerByIndex(kMonoManagerSlot, manager);
        manager->AwakeFromLoad(kAwakeLoadedFromFile);
        CreateBehaviourManagers();
        GameObject::InitializeClass();
        GameObject::InitializeMessageIdentifiers();
        MonoBehaviour::InitializeClass();
        GameObject::InitializeMessageHandlers();
        GetManagerContext().InitializeClassIDs();
        SetGameManagerByIndex(kNetworkManagerSlot, CreateGameManagerFromCode(ClassID::NetworkManager));
        SetGameManagerByIndex(kMasterServerInterfaceSlot, CreateGameManagerFromCode(ClassID::MasterServerInterface));
        plat::NetPeer::SetDefaultTimeouts({ 2000, 1500 });

        // The scene the packets reach: a listener of the connection events,
        // and an object with a network view and scripts with calls.
        GameObject* listener = SceneBuilding::NewGameObject("Listener", false);
        SceneBuilding::Attach<Transform>(*listener);
        AttachScript(*listener, "NetworkListener");
        listener->Activate();
        GameObject* target = SceneBuilding::NewGameObject("Target", false);
        SceneBuilding::Attach<Transform>(*target);
        SceneBuilding::Attach<NetworkView>(*target);
        AttachScript(*target, "RPCReceiver");
        AttachScript(*target, "ScriptedCalls");
        target->Activate();

        if (GetNetworkManager().InitializeServer(8, 0, false) != 0)
        {
            std::fprintf(stderr, "NetworkPacketFuzzer: the server did not start\n");
            return false;
        }
        return true;
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace NetworkPacketFuzzerDetail;
    SetLogOutputStream(nullptr);
    s_Ready = Start();
    if (!s_Ready)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace NetworkPacketFuzzerDetail;
    if (!s_Ready || size < 2)
        return 0;
    plat::NetPacket packet;
    plat::SystemAddress::FromDottedText("127.0.0.1", static_cast<uint16_t>(4000 + (data[0] & 3)), packet.systemAddress);
    packet.guid.value = 1000 + (data[0] & 3);
    packet.data.assign(data + 1, data + size);
    GetNetworkManager().ProcessPacket(packet);
    if (++s_Inputs % kInputsPerCollection == 0)
        mono_gc_collect(mono_gc_max_generation());
    return 0;
}
