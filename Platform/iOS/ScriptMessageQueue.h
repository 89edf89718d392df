// Messages from native code to named script objects: any thread queues an
// object name, a method name and a text; the player loop delivers them once
// per frame on the main thread, in arrival order, through the engine seam.
#pragma once

#include "Platform/iOS/PlayerEngine.h"

// A null object name counts as empty; the text must not be null.
void QueueScriptSendMessage(const char* objectName, const char* methodName, const char* text);
// Delivers every queued message, including those queued by a receiver during
// the pass, then empties the queue.
void DispatchScriptSendMessages();
// Messages waiting (tests and diagnostics).
int GetQueuedScriptMessageCount();
// The nesting limit beyond which an argument converts to null.
enum { kMaxScriptArgumentDepth = 10 };
// The managed value of an argument, made in the calling thread's domain:
// boxed int (2), boxed float (3), string (4; empty when it cannot be made),
// object array (5); null for any other kind, without a domain, and for
// arguments nested deeper than the limit.
struct _MonoObject;
_MonoObject* ConvertMessageArgument(const ScriptMessageArgument& argument);
// Whether the argument (with its elements) is within the nesting limit.
bool IsScriptArgumentWithinDepth(const ScriptMessageArgument& argument, int depth = 1);
