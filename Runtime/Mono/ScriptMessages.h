// Calling script methods by name: messages (SendMessage, SendMessageUpwards,
// BroadcastMessage), which call a named method on every script component of a
// GameObject, of its ancestors or of its subtree, and the callback of a
// behaviour's timed calls (MonoBehaviour::InvokeRepeating and its neighbours
// in MonoBehaviour.h schedule them on the delayed-call manager).
//
// The internal-call bodies convert the managed arguments and call these.
// Main thread only.
#pragma once

#include <mono/metadata/object.h>

class GameObject;
class Object;

// The delayed-call callback of timed calls: finds the parameterless method
// named by userData (a C string) on the behaviour's script class or a base
// and calls it without the activity test; an exception is logged and the
// call stays scheduled. Nothing happens without a script instance.
void InvokeDelayedMethod(Object* behaviour, void* userData);

// Calls the method of that name, with argument (null for none), on every
// script component of the GameObject in component order; an IEnumerator
// result runs as a coroutine. Nothing for a GameObject that is not active in
// its hierarchy. True when at least one method was called; when a receiver
// destroys the GameObject the message ends there, with true.
bool SendScriptMessage(GameObject& gameObject, const char* name, MonoObject* argument);
// SendScriptMessage on the GameObject and then on each ancestor up to the root.
bool SendScriptMessageUpwards(GameObject& gameObject, const char* name, MonoObject* argument);
// SendScriptMessage on the GameObject and then on its subtree, depth first in
// child order. A receiver that destroys a GameObject of the walk ends the
// walk below and after it; GameObjects already visited keep their calls.
bool BroadcastScriptMessage(GameObject& gameObject, const char* name, MonoObject* argument);
