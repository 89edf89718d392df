// The host's additions to the runtime. The system class libraries of this
// runtime declare no host calls of their own, so the switch and the host name
// are engine globals reached through internal calls under the class libraries'
// names; the log writer is a managed TextWriter in the engine assembly.
#include "Runtime/Mono/MonoEmbedding.h"

#include "Runtime/Mono/MonoRuntime.h"

#include <mono/metadata/metadata.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace MonoEmbeddingDetail
{
    std::atomic<int> g_SocketSecurityEnabled { 0 };
    // Made on the first call and kept for the process.
    const char* g_HostName = nullptr;

    enum
    {
        kTypeAttributeInterface = 0x20,
        kTypeAttributeAbstract = 0x80,
    };
}

void runtime_set_socket_security_enabled(int enabled)
{
    MonoEmbeddingDetail::g_SocketSecurityEnabled.store(enabled);
}

bool class_is_interface_or_generic_parameter(MonoClass* klass)
{
    if (klass == nullptr)
        return false;
    if (mono_class_get_flags(klass) & MonoEmbeddingDetail::kTypeAttributeInterface)
        return true;
    const int typeCode = mono_type_get_type(mono_class_get_type(klass));
    return typeCode == MONO_TYPE_VAR || typeCode == MONO_TYPE_MVAR;
}

bool class_is_abstract(MonoClass* klass)
{
    return klass != nullptr && (mono_class_get_flags(klass) & MonoEmbeddingDetail::kTypeAttributeAbstract) != 0;
}

MonoString* Environment_get_EmbeddingHostName()
{
    static const std::string* hostName = new std::string("mono");
    MonoEmbeddingDetail::g_HostName = hostName->c_str();
    return mono_string_new_wrapper(MonoEmbeddingDetail::g_HostName);
}

MonoBoolean Environment_get_SocketSecurityEnabled()
{
    return MonoEmbeddingDetail::g_SocketSecurityEnabled.load() != 0;
}

void NuvraLogWriter_WriteStringToNuvraLog(MonoString* text)
{
    const std::string utf8 = ManagedStringToUTF8(text);
    // Written as it is: the text is never a format.
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void RegisterEmbeddingInternalCalls()
{
    RegisterInternalCall("System.Environment::get_EmbeddingHostName",
        reinterpret_cast<const void*>(&Environment_get_EmbeddingHostName));
    RegisterInternalCall("System.Environment::get_SocketSecurityEnabled",
        reinterpret_cast<const void*>(&Environment_get_SocketSecurityEnabled));
    RegisterInternalCall("System.IO.NuvraLogWriter::WriteStringToNuvraLog",
        reinterpret_cast<const void*>(&NuvraLogWriter_WriteStringToNuvraLog));
}
