// Built-in messages: MessageIdentifier names one message with its options and
// parameter type, and MessageData carries a message's argument. Every
// identifier appends itself to one process-wide list when it is constructed;
// MessageHandler::Initialize numbers the listed messages by name, and senders
// read the number from the identifier at send time. The built-in identifiers
// are declared in Messages.h.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstdint>
#include <vector>

struct _MonoObject;
class Object;

// Type codes of message parameters (the type word of MessageData). A class id
// (1 GameObject, 2 Component, 43 Mesh, 50 Rigidbody2D, 53 Collider2D,
// 56 Collider ...) means the data word points at an engine object of that class.
enum MessageParameterType : int
{
    kMessageParameterNone = 0,
    kMessageParameterInt = 100000,
    kMessageParameterBool = 100001,
    kMessageParameterFloat = 100002,
    kMessageParameterManagedObject = 100003, // the managed object field holds it
    kMessageParameterCollision = 100004,     // 3D physics collision record
    kMessageParameterVector3 = 100005,       // pointer to three floats
    kMessageParameterRootMotion = 100006,    // an animator's root-motion record
    kMessageParameterCollision2D = 100007,   // 2D physics collision record
};

// A message's argument, built on the sender's stack. Empty data is all zero.
struct MessageData
{
    int type = kMessageParameterNone;
    intptr_t data = 0;
    _MonoObject* scriptParameter = nullptr;

    void SetInt(int value) { type = kMessageParameterInt; data = value; }
    void SetBool(bool value) { type = kMessageParameterBool; data = value ? 1 : 0; }
    void SetFloat(float value);
    // An engine object argument under its class's type code.
    void SetObject(Object* object, int classID) { type = classID; data = reinterpret_cast<intptr_t>(object); }
    void SetPointer(const void* pointer, int typeCode) { type = typeCode; data = reinterpret_cast<intptr_t>(pointer); }

    int GetInt() const { return static_cast<int>(data); }
    bool GetBool() const { return data != 0; }
    float GetFloat() const;
    template<class T>
    T* GetPointer() const { return reinterpret_cast<T*>(data); }
};

class MessageIdentifier
{
public:
    enum Options
    {
        kDontSendToScripts = 0,
        // Script components receive the message.
        kSendToScripts = 1,
        // Not numbered: it cannot be registered or sent through the tables.
        kUseNotificationManager = 2,
        // Disabled script components do not receive it.
        kDontSendToDisabled = 4,
    };

    // Appends this identifier to the process-wide list; the index stays -1
    // until MessageHandler::Initialize numbers the messages. name and
    // scriptParameterClass must outlive the identifier (string literals).
    MessageIdentifier(const char* name, int options, int parameterType = kMessageParameterNone,
        const char* scriptParameterClass = nullptr);
    // A copy (as kept by the message handler) is not entered in the list.
    MessageIdentifier(const MessageIdentifier& other);
    MessageIdentifier& operator=(const MessageIdentifier& other);
    // A listed identifier leaves the list, so the list never points at a dead one.
    ~MessageIdentifier();

    const char* messageName;
    // Managed class of the parameter when scripts receive an enumeration or
    // structure; null otherwise.
    const char* scriptParameterClass;
    int messageID;
    int parameterClassID;
    int options;

    bool SendsToScripts() const { return (options & kSendToScripts) != 0; }

private:
    bool m_Listed;
};

typedef std::vector<MessageIdentifier*, MemoryLabelAllocator<MessageIdentifier*, kMemDefault>> MessageIdentifierList;

// The list in construction order (empty before the first identifier).
const MessageIdentifierList& GetMessageIdentifierList();
// Engine clean-up: unnumbers the listed identifiers, which stay listed for an
// engine started again in the same process.
void CleanupMessageIdentifierList();
// The first listed identifier of that name, or null.
const MessageIdentifier* FindMessageIdentifier(const char* name);
