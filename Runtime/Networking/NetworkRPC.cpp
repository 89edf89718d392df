#include "Runtime/Networking/NetworkRPC.h"

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetPeer.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkView.h"
#include "Runtime/Networking/ValuePacker.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/class.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
std::vector<std::string> g_RPCNames;

enum FindResult
{
    kRPCError = -1,
    kRPCNotFound = 0,
    kRPCFound = 1,
};

// The method of that name on the script's class or a base below
// MonoBehaviour.
FindResult FindRPCMethod(MonoBehaviour& script, const std::string& name, MonoMethod*& method)
{
    method = nullptr;
    MonoClass* klass = script.GetClass();
    if (klass == nullptr || script.GetInstance() == nullptr)
    {
        NetworkManager& manager = GetNetworkManager();
        manager.NetError("RPC call failed because the script couldn't be loaded. The function was '%s'.", name.c_str());
        return kRPCError;
    }
    for (MonoClass* at = klass; at != nullptr && method == nullptr; at = mono_class_get_parent(at))
        method = mono_class_get_method_from_name(at, name.c_str(), -1);
    if (method == nullptr)
        return kRPCNotFound;
    MonoClass* attribute = GetMonoManager().GetEngineClass("RPC", true);
    bool marked = false;
    if (MonoCustomAttrInfo* attributes = mono_custom_attrs_from_method(method))
    {
        marked = attribute != nullptr && mono_custom_attrs_has_attr(attributes, attribute) != 0;
        mono_custom_attrs_free(attributes);
    }
    if (!marked)
    {
        GetNetworkManager().NetError("RPC call failed because the function '%s' in '%s' does not have the RPC attribute. You need to add the RPC attribute in front of the function declaration",
            name.c_str(), mono_class_get_name(klass));
        return kRPCError;
    }
    return kRPCFound;
}

bool IsEngineValueType(MonoClass* klass, const char* name)
{
    return klass != nullptr && std::strcmp(mono_class_get_name(klass), name) == 0 &&
        std::strcmp(mono_class_get_namespace(klass), "NuvraEngine") == 0;
}

// What the receiving method's trailing NetworkMessageInfo parameter holds.
struct MessageInfoContext
{
    double timestamp = 0.0;
    int sender = -1;
    NetworkViewID viewID;
};

// The element size of a supported array element class, 0 otherwise.
int SupportedElementSize(MonoClass* element)
{
    switch (mono_type_get_type(mono_class_get_type(element)))
    {
        case MONO_TYPE_BOOLEAN:
        case MONO_TYPE_U1:
            return 1;
        case MONO_TYPE_I4:
        case MONO_TYPE_R4:
            return 4;
        case MONO_TYPE_VALUETYPE:
            if (IsEngineValueType(element, "Vector3"))
                return 12;
            if (IsEngineValueType(element, "Quaternion"))
                return 16;
            if (IsEngineValueType(element, "NetworkPlayer"))
                return 4;
            if (IsEngineValueType(element, "NetworkViewID"))
                return 12;
            return 0;
        default:
            return 0;
    }
}

// Decoded values of one call; freed after the invocation.
struct DecodedArguments
{
    std::vector<std::unique_ptr<uint8_t[]>> storage;
    std::vector<void*> pointers;

    void* Add(size_t size)
    {
        storage.emplace_back(new uint8_t[size < 4 ? 4 : size]());
        return storage.back().get();
    }
};

// Reads every declared parameter; false on a mismatch.
bool DecodeParameters(MonoMethod* method, plat::NetBitStream& stream, const MessageInfoContext& info,
                      DecodedArguments& out)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    void* iterator = nullptr;
    ValuePacker packer(stream, true);
    MonoDomain* domain = mono_domain_get();
    while (MonoType* type = mono_signature_get_params(signature, &iterator))
    {
        switch (mono_type_get_type(type))
        {
            case MONO_TYPE_BOOLEAN:
            {
                bool value = false;
                packer.SerializeBool(value);
                *static_cast<MonoBoolean*>(out.Add(sizeof(MonoBoolean))) = value ? 1 : 0;
                out.pointers.push_back(out.storage.back().get());
                break;
            }
            case MONO_TYPE_I4:
            {
                int32_t* value = static_cast<int32_t*>(out.Add(4));
                packer.SerializeInt(*value);
                out.pointers.push_back(value);
                break;
            }
            case MONO_TYPE_R4:
            {
                float* value = static_cast<float*>(out.Add(4));
                packer.SerializeFloat(*value, 0.0f);
                out.pointers.push_back(value);
                break;
            }
            case MONO_TYPE_STRING:
            {
                std::string text;
                packer.SerializeString(text);
                out.pointers.push_back(mono_string_new_len(domain, text.data(), static_cast<unsigned>(text.size())));
                break;
            }
            case MONO_TYPE_VALUETYPE:
            {
                MonoClass* klass = mono_class_from_mono_type(type);
                if (IsEngineValueType(klass, "Vector3"))
                {
                    Vector3f* value = static_cast<Vector3f*>(out.Add(sizeof(Vector3f)));
                    packer.SerializeVector3(*value, 0.0f);
                    out.pointers.push_back(value);
                }
                else if (IsEngineValueType(klass, "Quaternion"))
                {
                    Quaternionf* value = static_cast<Quaternionf*>(out.Add(sizeof(Quaternionf)));
                    packer.SerializeQuaternion(*value, 0.0f);
                    out.pointers.push_back(value);
                }
                else if (IsEngineValueType(klass, "NetworkPlayer"))
                {
                    int32_t* value = static_cast<int32_t*>(out.Add(4));
                    packer.SerializeInt(*value);
                    out.pointers.push_back(value);
                }
                else if (IsEngineValueType(klass, "NetworkViewID"))
                {
                    NetworkViewID* value = static_cast<NetworkViewID*>(out.Add(sizeof(NetworkViewID)));
                    packer.SerializeViewID(*value);
                    out.pointers.push_back(value);
                }
                else if (IsEngineValueType(klass, "NetworkMessageInfo"))
                {
                    NetworkMessageInfoRecord* value =
                        static_cast<NetworkMessageInfoRecord*>(out.Add(sizeof(NetworkMessageInfoRecord)));
                    value->timestamp = info.timestamp;
                    value->sender = info.sender;
                    value->viewID = info.viewID;
                    out.pointers.push_back(value);
                }
                else
                    return false;
                break;
            }
            case MONO_TYPE_SZARRAY:
            {
                MonoClass* arrayClass = mono_class_from_mono_type(type);
                MonoClass* element = mono_class_get_element_class(arrayClass);
                const int size = SupportedElementSize(element);
                int32_t count = 0;
                packer.SerializeInt(count);
                // The count must fit the bytes that are left before
                // anything is made for it.
                if (size == 0 || !packer.IsOk() || count < 0 ||
                    static_cast<uint64_t>(count) * static_cast<uint64_t>(size) > stream.GetNumberOfUnreadBits() / 8)
                    return false;
                MonoArray* array = mono_array_new(domain, element, static_cast<uintptr_t>(count));
                packer.SerializeBytes(reinterpret_cast<uint8_t*>(mono_array_addr_with_size(array, size, 0)),
                    static_cast<size_t>(count) * static_cast<size_t>(size));
                out.pointers.push_back(array);
                break;
            }
            default:
                return false;
        }
        if (!packer.IsOk())
            return false;
    }
    return packer.IsOk();
}
}

void RegisterRPCName(const char* name)
{
    if (name == nullptr || std::find(g_RPCNames.begin(), g_RPCNames.end(), name) != g_RPCNames.end())
        return;
    g_RPCNames.emplace_back(name);
    if (NetworkManager* manager = GetNetworkManagerPtr())
        manager->GetPeer().RegisterRPC(name, &ReceiveRPC);
}

const std::vector<std::string>& GetRegisteredRPCNames()
{
    return g_RPCNames;
}

void RegisterRPCNamesWithPeer(plat::NetPeer& peer)
{
    for (const std::string& name : g_RPCNames)
        peer.RegisterRPC(name, &ReceiveRPC);
}

bool InvokeRPC(GameObject& object, const std::string& name, plat::NetBitStream& stream,
               const plat::SystemAddress& sender, const NetworkViewID& viewID, double timestamp)
{
    const size_t start = stream.GetReadOffset();
    NetworkManager& manager = GetNetworkManager();
    MessageInfoContext info;
    info.timestamp = timestamp;
    info.sender = manager.FindPlayerIndex(sender);
    info.viewID = viewID;
    for (int i = 0; i < object.GetComponentCount(); ++i)
    {
        if (object.GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
            continue;
        MonoBehaviour& script = static_cast<MonoBehaviour&>(object.GetComponentAtIndex(i));
        MonoMethod* method = nullptr;
        const FindResult found = FindRPCMethod(script, name, method);
        if (found == kRPCError)
            return false;
        if (found == kRPCNotFound)
            continue;
        stream.SetReadOffset(start);
        DecodedArguments arguments;
        if (!DecodeParameters(method, stream, info, arguments))
        {
            manager.NetError("Failed to invoke arriving RPC method because the parameters didn't match the function declaration. '%s' of '%s'.",
                StripControlCharacters(name).c_str(), mono_class_get_name(script.GetClass()));
            continue;
        }
        MonoObject* exception = nullptr;
        mono_runtime_invoke(method, script.GetInstance(), arguments.pointers.data(), &exception);
        if (exception == nullptr)
            return true;
        ReportManagedException(exception, script.GetInstanceID(), nullptr);
    }
    manager.NetError("RPC call failed because the function '%s' does not exist in any script attached to'%s'",
        StripControlCharacters(name).c_str(), object.GetName());
    return false;
}

void ReceiveRPC(plat::NetRPCCall& call)
{
    NetworkManager& manager = GetNetworkManager();
    const std::string& name = *call.name;
    plat::NetBitStream stream(call.input, (call.numberOfBits + 7) / 8);
    NetworkViewID id;
    uint64_t mode = 0;
    if (!id.Read(stream) || !stream.ReadBits(mode, 3))
    {
        manager.NetError("Malformed RPC '%s' from %s", StripControlCharacters(name).c_str(), call.sender.ToString().c_str());
        return;
    }
    manager.NetLog(2, "Received RPC '%s'- mode %d - sender %s", StripControlCharacters(name).c_str(),
        static_cast<int>(mode & 3), call.sender.ToString().c_str());
    if ((mode & 3) == kRPCModeTarget)
    {
        bool relay = false;
        if (stream.GetNumberOfUnreadBits() > 0 && stream.ReadBool(relay) && relay)
        {
            int32_t target = 0;
            if (!manager.IsServer() || !stream.ReadI32(target))
            {
                manager.NetError("RPC '%s' from %s asks to be passed on, which only a server does",
                    StripControlCharacters(name).c_str(), call.sender.ToString().c_str());
                return;
            }
            manager.NetLog(2, "Relaying RPC '%s' to player %d", StripControlCharacters(name).c_str(), target);
            plat::NetBitStream relayed;
            if (!id.Write(relayed))
                return;
            relayed.WriteBits(mode, 3);
            relayed.WriteBool(false);
            // Only the call's own bits travel on, not the padding of its
            // last byte.
            const size_t end = call.numberOfBits;
            for (size_t bit = stream.GetReadOffset(); bit < end; ++bit)
            {
                uint64_t value;
                stream.ReadBits(value, 1);
                relayed.WriteBits(value, 1);
            }
            manager.RelayRPCToPlayer(name, relayed, target);
            return;
        }
    }
    NetworkView* view = manager.FindNetworkView(id);
    if (view == nullptr)
    {
        manager.NetError("Could't invoke RPC function '%s' because the networkView '%s' doesn't exist",
            StripControlCharacters(name).c_str(), id.ToString().c_str());
        return;
    }
    if (!manager.IsReceivingGroupEnabled(call.sender, view->GetGroup()))
    {
        manager.NetLog(1, "RPC %s is ignored since the group of the network view is disabled.",
            StripControlCharacters(name).c_str());
        return;
    }
    const double timestamp = call.hasTimestamp ? static_cast<double>(call.timestamp) / 1000.0 : -1.0;
    if (manager.IsServer())
        manager.RelayRPC(name, static_cast<int>(mode), id, view->GetGroup(), call.hasTimestamp ? &call.timestamp : nullptr,
            call.sender, CopyBitsToStream(call.input, call.numberOfBits));
    if (!view->IsAttached())
        return;
    InvokeRPC(view->GetGameObject(), name, stream, call.sender, id, timestamp);
}

// The sending side.

namespace
{
const char* ClassNameOf(MonoClass* klass)
{
    return klass != nullptr ? mono_class_get_name(klass) : "null";
}

// Whether the arguments fit the method's declaration; written when write
// is set.
bool PackRPCParameterList(MonoMethod* method, const std::string& name, plat::NetBitStream& stream,
                          MonoArray* arguments, bool write)
{
    NetworkManager& manager = GetNetworkManager();
    const std::string shown = StripControlCharacters(name);
    MonoMethodSignature* signature = mono_method_signature(method);
    const int declared = static_cast<int>(mono_signature_get_param_count(signature));
    const int supplied = arguments != nullptr ? static_cast<int>(mono_array_length(arguments)) : 0;
    if (supplied != declared && supplied + 1 != declared)
    {
        manager.NetError("Sending RPC '%s' failed because the number of supplied parameters doesn't match the rpc declaration. Expected %d but got %d parameters.",
            shown.c_str(), declared, supplied);
        return false;
    }
    ValuePacker packer(stream, false);
    void* iterator = nullptr;
    int i = 0;
    while (MonoType* type = mono_signature_get_params(signature, &iterator))
    {
        MonoClass* declaredClass = mono_class_from_mono_type(type);
        const int declaredCode = mono_type_get_type(type);
        if (i == supplied)
        {
            if (declaredCode == MONO_TYPE_VALUETYPE && IsEngineValueType(declaredClass, "NetworkMessageInfo"))
                return true;
            manager.NetError("Sending RPC '%s' failed because the number of supplied parameters doesn't match the RPC declaration. Expected %d but got %d parameters.",
                shown.c_str(), declared, supplied);
            return false;
        }
        MonoObject* argument = mono_array_get(arguments, MonoObject*, i);
        if (argument == nullptr)
        {
            manager.NetError("Sending RPC failed because '%s' parameter %d was null", shown.c_str(), i);
            return false;
        }
        MonoClass* argumentClass = mono_object_get_class(argument);
        const int argumentCode = mono_type_get_type(mono_class_get_type(argumentClass));
        // Value types and arrays must be of the declared class: the receiver
        // reads by its declaration.
        const bool classMatters = declaredCode == MONO_TYPE_VALUETYPE || declaredCode == MONO_TYPE_SZARRAY;
        if (argumentCode != declaredCode || (classMatters && argumentClass != declaredClass))
        {
            manager.NetError("Sending RPC failed because '%s' parameter %d didn't match the RPC declaration. Expected '%s' but got '%s'",
                shown.c_str(), i, ClassNameOf(declaredClass), ClassNameOf(argumentClass));
            return false;
        }
        void* data = declaredCode != MONO_TYPE_STRING && declaredCode != MONO_TYPE_SZARRAY ? mono_object_unbox(argument) : nullptr;
        bool supported = true;
        switch (declaredCode)
        {
            case MONO_TYPE_BOOLEAN:
                if (write)
                {
                    bool value = *static_cast<MonoBoolean*>(data) != 0;
                    packer.SerializeBool(value);
                }
                break;
            case MONO_TYPE_I4:
                if (write)
                    packer.SerializeInt(*static_cast<int32_t*>(data));
                break;
            case MONO_TYPE_R4:
                if (write)
                    packer.SerializeFloat(*static_cast<float*>(data), 0.0f);
                break;
            case MONO_TYPE_STRING:
                if (write)
                {
                    std::string text = ScriptingStringToStdString(reinterpret_cast<MonoString*>(argument));
                    if (text.size() > 4095)
                        manager.NetError("Strings sent via RPC calls may not be larger than 4096 UTF8 characters");
                    packer.SerializeString(text);
                }
                break;
            case MONO_TYPE_VALUETYPE:
                if (IsEngineValueType(declaredClass, "Vector3"))
                {
                    if (write)
                        packer.SerializeVector3(*static_cast<Vector3f*>(data), 0.0f);
                }
                else if (IsEngineValueType(declaredClass, "Quaternion"))
                {
                    if (write)
                        packer.SerializeQuaternion(*static_cast<Quaternionf*>(data), 0.0f);
                }
                else if (IsEngineValueType(declaredClass, "NetworkPlayer"))
                {
                    if (write)
                        packer.SerializeInt(*static_cast<int32_t*>(data));
                }
                else if (IsEngineValueType(declaredClass, "NetworkViewID"))
                {
                    if (write)
                        packer.SerializeViewID(*static_cast<NetworkViewID*>(data));
                }
                else
                    supported = false;
                break;
            case MONO_TYPE_SZARRAY:
            {
                const int size = SupportedElementSize(mono_class_get_element_class(declaredClass));
                if (size == 0)
                {
                    supported = false;
                    break;
                }
                if (write)
                {
                    MonoArray* array = reinterpret_cast<MonoArray*>(argument);
                    int32_t count = static_cast<int32_t>(mono_array_length(array));
                    packer.SerializeInt(count);
                    packer.SerializeBytes(reinterpret_cast<uint8_t*>(mono_array_addr_with_size(array, size, 0)),
                        static_cast<size_t>(count) * static_cast<size_t>(size));
                }
                break;
            }
            default:
                supported = false;
                break;
        }
        if (!supported)
        {
            manager.NetError("Sending RPC failed because '%s' parameter %d (%s) is not supported.", shown.c_str(), i,
                ClassNameOf(argumentClass));
            return false;
        }
        ++i;
    }
    if (!packer.IsEncodable())
    {
        manager.NetError("Sending RPC '%s' failed because a view ID parameter cannot be encoded", shown.c_str());
        return false;
    }
    return true;
}

// Checks the arguments against every script of the object with the
// method and writes them once.
bool PackRPCParameters(GameObject& object, const std::string& name, plat::NetBitStream& stream, MonoArray* arguments)
{
    bool found = false;
    for (int i = 0; i < object.GetComponentCount(); ++i)
    {
        if (object.GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
            continue;
        MonoBehaviour& script = static_cast<MonoBehaviour&>(object.GetComponentAtIndex(i));
        MonoMethod* method = nullptr;
        const FindResult result = FindRPCMethod(script, name, method);
        if (result == kRPCError)
            return false;
        if (result == kRPCNotFound)
            continue;
        if (!PackRPCParameterList(method, name, stream, arguments, !found))
            return false;
        found = true;
    }
    if (!found)
        GetNetworkManager().NetError("RPC call failed because the function '%s' does not exist in the any script attached to'%s'",
            StripControlCharacters(name).c_str(), object.GetName());
    return found;
}

// The header every call starts with; false when the view's ID cannot be
// encoded.
bool StartRPCStream(NetworkView& view, plat::NetBitStream& stream, int mode)
{
    if (!view.GetViewID().Write(stream))
    {
        GetNetworkManager().NetError("View ID %s cannot be sent: it is outside the encodable range",
            view.GetViewID().ToString().c_str());
        return false;
    }
    stream.WriteBits(static_cast<uint64_t>(mode) & 7u, 3);
    return true;
}
}

void NetworkView::RPC(const std::string& name, int mode, MonoArray* arguments)
{
    NetworkManager& manager = GetNetworkManager();
    if (manager.GetPeerType() == kNetworkDisconnected)
    {
        ErrorString("Can't send RPC function since no connection was started.");
        return;
    }
    if (!manager.GetSendingGlobal(m_Group))
    {
        manager.NetLog(1, "RPC %s is ignored since the group of its network view is disabled.",
            StripControlCharacters(name).c_str());
        return;
    }
    if (!IsAttached())
        return;
    plat::NetBitStream stream;
    if (!StartRPCStream(*this, stream, mode))
        return;
    const size_t parametersStart = stream.GetNumberOfBitsUsed();
    if (!PackRPCParameters(GetGameObject(), name, stream, arguments))
        return;
    if ((mode & 3) == kRPCModeAll)
    {
        stream.SetReadOffset(parametersStart);
        InvokeRPC(GetGameObject(), name, stream, manager.GetInternalAddress(), m_ViewID, manager.GetTime());
    }
    manager.SendRPC(name, mode, stream, m_ViewID, m_Group);
}

void NetworkView::RPCToPlayer(const std::string& name, int target, MonoArray* arguments)
{
    NetworkManager& manager = GetNetworkManager();
    if (manager.GetPeerType() == kNetworkDisconnected)
    {
        ErrorString("Can't send RPC function since no connection was started.");
        return;
    }
    if (!manager.GetSendingGlobal(m_Group))
    {
        manager.NetLog(1, "RPC %s is ignored since the group of its network view is disabled.",
            StripControlCharacters(name).c_str());
        return;
    }
    if (!IsAttached())
        return;
    plat::NetBitStream stream;
    if (!StartRPCStream(*this, stream, kRPCModeTarget))
        return;
    const NetworkPlayerRecord* destination = manager.FindPlayerByIndex(target);
    if (destination != nullptr)
        stream.WriteBool(false);
    else if (manager.IsClient() && (destination = manager.FindPlayerByIndex(0)) != nullptr)
    {
        stream.WriteBool(true);
        stream.WriteI32(target);
    }
    else
    {
        ErrorString("Can't send RPC function because the target is not connected to the server.");
        return;
    }
    if (!PackRPCParameters(GetGameObject(), name, stream, arguments))
        return;
    manager.SendRPCToPlayer(name, *destination, stream, m_Group);
}

bool SerializeScriptState(MonoBehaviour& script, ValuePacker& packer, const NetworkMessageInfoRecord& info)
{
    MonoClass* klass = script.GetClass();
    MonoObject* instance = script.GetInstance();
    MonoClass* streamClass = GetMonoManager().GetEngineClass("BitStream", true);
    if (klass == nullptr || instance == nullptr || streamClass == nullptr)
        return false;
    MonoMethod* method = nullptr;
    for (MonoClass* at = klass; at != nullptr && method == nullptr; at = mono_class_get_parent(at))
        method = mono_class_get_method_from_name(at, "OnSerializeNetworkView", 2);
    if (method == nullptr)
        return false;
    MonoObject* stream = mono_object_new(mono_domain_get(), streamClass);
    SetNativeStructurePointer(stream, &packer);
    NetworkMessageInfoRecord copy = info;
    void* arguments[] = { stream, &copy };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(method, instance, arguments, &exception);
    // A stream the script kept must not reach the packer after this call.
    SetNativeStructurePointer(stream, nullptr);
    if (exception != nullptr)
        ReportManagedException(exception, script.GetInstanceID(), nullptr);
    return true;
}

void CallOnNetworkInstantiate(MonoBehaviour& script, const NetworkMessageInfoRecord& info)
{
    MonoClass* klass = script.GetClass();
    if (klass == nullptr || script.GetInstance() == nullptr)
    {
        const char* name = script.IsAttached() ? script.GetGameObject().GetName() : "";
        ErrorStringObject(("Network instantiated object, " + std::string(name) + ", has a missing script component attached").c_str(),
            script.IsAttached() ? script.GetGameObject().GetInstanceID() : 0);
        return;
    }
    MonoMethod* method = nullptr;
    for (MonoClass* at = klass; at != nullptr && method == nullptr; at = mono_class_get_parent(at))
        method = mono_class_get_method_from_name(at, "OnNetworkInstantiate", 1);
    if (method == nullptr)
        return;
    NetworkMessageInfoRecord copy = info;
    void* arguments[] = { &copy };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(method, script.GetInstance(), arguments, &exception);
    if (exception != nullptr)
        ReportManagedException(exception, script.GetInstanceID(), nullptr);
}
