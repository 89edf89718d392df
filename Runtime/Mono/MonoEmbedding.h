// Small pieces the engine adds to the hosted runtime: the embedding host's
// name and the socket-security switch that the class libraries ask the host
// for, the log writer through which managed text reaches the standard output,
// and two class queries used by script field serialization.
#pragma once

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

// Stores the process-wide socket-security flag (0 at start; start-up stores 0).
void runtime_set_socket_security_enabled(int enabled);

// True when the class is an interface (type attribute 0x20) or stands for a
// generic parameter of a type or a method.
bool class_is_interface_or_generic_parameter(MonoClass* klass);
// True when the class is abstract (type attribute 0x80).
bool class_is_abstract(MonoClass* klass);

// Internal call bodies, registered as "System.Environment::get_EmbeddingHostName",
// "System.Environment::get_SocketSecurityEnabled" and
// "System.IO.NuvraLogWriter::WriteStringToNuvraLog".
// A new managed string "mono" on every call.
MonoString* Environment_get_EmbeddingHostName();
MonoBoolean Environment_get_SocketSecurityEnabled();
// Writes the text unchanged to the standard output and flushes it.
void NuvraLogWriter_WriteStringToNuvraLog(MonoString* text);

// Records the three internal calls (InitializeManagedRuntime calls it).
void RegisterEmbeddingInternalCalls();
