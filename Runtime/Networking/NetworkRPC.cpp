#include "Runtime/Networking/NetworkRPC.h"

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetPeer.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"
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
bool DecodeParameters(MonoMethod* method, plat::NetBitStream& stream, DecodedArguments& out)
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
               const plat::SystemAddress&, const NetworkViewID&, double)
{
    const size_t start = stream.GetReadOffset();
    NetworkManager& manager = GetNetworkManager();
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
        if (!DecodeParameters(method, stream, arguments))
        {
            manager.NetError("Failed to invoke RPC '%s' in '%s': its parameters do not match the declaration",
                StripControlCharacters(name).c_str(), object.GetName());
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
            manager.NetError("RPC '%s' asks to be passed on, which this player does not do", StripControlCharacters(name).c_str());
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
    if (!view->IsAttached())
        return;
    const double timestamp = call.hasTimestamp ? static_cast<double>(call.timestamp) / 1000.0 : -1.0;
    InvokeRPC(view->GetGameObject(), name, stream, call.sender, id, timestamp);
}
