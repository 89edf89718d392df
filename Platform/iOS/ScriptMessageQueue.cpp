// The queue of native-to-script messages: see ScriptMessageQueue.h.
#include "Platform/iOS/ScriptMessageQueue.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ScriptingGlue.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <mutex>
#include <string>
#include <vector>

namespace ScriptMessageQueueDetail
{
// Collects messages from native threads in one locked list, delivers them to script objects in
// arrival order, and turns message arguments into managed values. Queuing appends under the lock;
// the dispatch pass holds that same lock from its first message to the final clear, so other
// threads wait while a receiver on the dispatching thread can still append. The argument
// conversion and the depth check do not touch the queue, but share one nesting limit.
struct ScriptMessage
{
    std::string objectName;
    std::string methodName;
    ScriptMessageArgument argument;
};

// The mutex guards the list: each function here that reads or changes messages locks it first.
struct ScriptMessageQueue
{
    // Recursive: a receiver on the main thread may queue while the pass holds it.
    std::recursive_mutex mutex;
    std::vector<ScriptMessage> messages;
};

// Created on first use by either side and never destroyed, so threads that
// queue late in the process never meet a destroyed queue.
ScriptMessageQueue& Queue()
{
    // The language runs this initialiser once even when two threads arrive together.
    static ScriptMessageQueue* queue = new ScriptMessageQueue();
    return *queue;
}
// Nesting depth of the conversion in progress, process-wide.
int g_ConvertDepth = 0;

// Ties the decrement to scope exit, so the early returns of the conversion cannot leave the depth
// raised for the next argument.
struct DepthScope
{
    DepthScope() { ++g_ConvertDepth; }
    ~DepthScope() { --g_ConvertDepth; }
};
} // namespace ScriptMessageQueueDetail

_MonoObject* ConvertMessageArgument(const ScriptMessageArgument& argument)
{
    // Counted before the test, so the outermost argument is depth 1. With the limit of 10, ten
    // nested levels convert; the eleventh raises the count to 11 and gives null.
    ScriptMessageQueueDetail::DepthScope depth;
    if (ScriptMessageQueueDetail::g_ConvertDepth > kMaxScriptArgumentDepth)
        return nullptr;
    MonoDomain* domain = mono_domain_get();
    if (domain == nullptr)
        return nullptr;
    switch (argument.kind)
    {
    case 2:
    {
        // Boxing reads the value through a pointer and copies it into the new object, so a local
        // is enough.
        int32_t value = argument.intValue;
        return mono_value_box(domain, mono_get_int32_class(), &value);
    }
    case 3:
    {
        float value = argument.floatValue;
        return mono_value_box(domain, mono_get_single_class(), &value);
    }
    case 4:
    {
        return reinterpret_cast<MonoObject*>(StdStringToScriptingString(argument.text));
    }
    case 5:
    {
        // Elements are typed as plain objects so that kinds can mix. An element that cannot be
        // converted leaves a null slot and the length stays: kinds 2, 4 and 9 give a boxed int, a
        // string and null.
        MonoArray* array = CreateScriptingArray(mono_get_object_class(), argument.elements.size());
        for (size_t i = 0; i < GetScriptingArrayLength(array); ++i)
            SetScriptingArrayObjectElement(array, i, ConvertMessageArgument(argument.elements[i]));
        return reinterpret_cast<MonoObject*>(array);
    }
    default:
        return nullptr;
    }
}

void QueueScriptSendMessage(const char* objectName, const char* methodName, const char* text)
{
    // Checked before the text is assigned, since a std::string must not be built from a null
    // pointer.
    if (text == nullptr)
    {
        ErrorString("QueueScriptSendMessage: the message text must not be null");
        return;
    }
    ScriptMessageQueueDetail::ScriptMessage message;
    message.objectName = objectName ? objectName : "";
    message.methodName = methodName ? methodName : "";
    message.argument.kind = 4;
    message.argument.text = text;
    // Fillers: the conversion of kind 4 reads the text alone.
    message.argument.intValue = -1;
    message.argument.floatValue = -1.0f;
    // The message is complete before the lock is taken, which keeps the string copies made above
    // outside it.
    auto& queue = ScriptMessageQueueDetail::Queue();
    std::lock_guard<std::recursive_mutex> lock(queue.mutex);
    queue.messages.push_back(std::move(message));
}

void DispatchScriptSendMessages()
{
    auto& queue = ScriptMessageQueueDetail::Queue();
    std::lock_guard<std::recursive_mutex> lock(queue.mutex);
    PlayerEngine& engine = GetPlayerEngine();
    // The length is read again after every message: a receiver may queue more.
    for (size_t i = 0; i < queue.messages.size(); ++i)
    {
        // Copied out: queuing during delivery may move the list's storage.
        ScriptMessageQueueDetail::ScriptMessage message = queue.messages[i];
        // A failed delivery is only printed. The message is not kept for another try, because the
        // whole list is cleared after the pass.
        ScriptMessageResult result = engine.SendScriptMessage(message.objectName, message.methodName, message.argument);
        if (result == ScriptMessageResult::ObjectNotFound)
            ConsolePrintf("SendMessage: object %s not found!\n", message.objectName.c_str());
        else if (result == ScriptMessageResult::NoReceiver)
            ConsolePrintf("SendMessage: object %s does not have receiver for function %s!\n",
                          message.objectName.c_str(), message.methodName.c_str());
    }
    // Cleared once at the end, so indexes stay valid during the loop. With two messages queued and
    // the first receiver adding a third, the size becomes 3, index 2 is delivered too, and only
    // then is the list emptied.
    queue.messages.clear();
}

int GetQueuedScriptMessageCount()
{
    auto& queue = ScriptMessageQueueDetail::Queue();
    std::lock_guard<std::recursive_mutex> lock(queue.mutex);
    // During a pass this still includes messages already delivered, as they leave the list only
    // when it ends.
    return static_cast<int>(queue.messages.size());
}

// Depth grows with nesting, not with the number of elements. An empty array at depth 10 passes,
// while one holding an int fails, because the int is at depth 11; the conversion would make that
// int null.
bool IsScriptArgumentWithinDepth(const ScriptMessageArgument& argument, int depth)
{
    if (depth > kMaxScriptArgumentDepth)
        return false;
    if (argument.kind != 5)
        return true;
    for (const ScriptMessageArgument& element : argument.elements)
    {
        if (!IsScriptArgumentWithinDepth(element, depth + 1))
            return false;
    }
    return true;
}
