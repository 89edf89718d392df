// The message tables: MessageForwarder holds one class's handler functions by
// message index, and the one MessageHandler holds every class's forwarder, the
// numbered messages and the class-by-message support bit matrix that makes
// dispatch one bit test per component. GameObject's class set-up creates the
// handler, has it number the messages, collects the classes' registrations and
// hands the merged forwarders to InitializeClass (see GameObject.h).
#pragma once

#include "Runtime/Core/Objects/MessageIdentifier.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A handler: called with the receiving object, the message index and the data.
typedef void (*MessageCallback)(void* receiver, int messageIndex, MessageData& data);
// Whether a class's generic handler would act on a message for this receiver.
typedef bool (*CanHandleMessageCallback)(void* receiver, int messageIndex, MessageData& data);

class MessageForwarder
{
public:
    MessageForwarder() = default;

    // Grows both vectors to index + 1 when shorter, then stores the handler
    // and the parameter type it expects (0 accepts any).
    void RegisterMessageCallback(int messageIndex, MessageCallback handler, int parameterClassID);
    // The generic handler takes every message the class has no specific
    // handler for (the script component class registers one).
    void RegisterAllMessagesHandler(MessageCallback handler, CanHandleMessageCallback canHandle);
    // Takes the base's handler and parameter type wherever this forwarder has
    // none, and the base's generic handler with its predicate when this one
    // has no generic handler.
    void AddBaseMessages(const MessageForwarder& base);

    // A specific handler exists, or a generic one and the message goes to scripts.
    bool HasMessageCallback(const MessageIdentifier& identifier) const;
    // A specific handler exists; or a generic one, the message goes to
    // scripts and the predicate says yes for receiver.
    bool WillHandleMessage(void* receiver, const MessageIdentifier& identifier) const;
    // The specific handler for the index, else the generic one (when any).
    void HandleMessage(void* receiver, int messageIndex, MessageData& data) const;

    MessageCallback GetHandler(int messageIndex) const;
    int GetParameterClassID(int messageIndex) const;
    MessageCallback GetGenericHandler() const { return m_GenericHandler; }
    CanHandleMessageCallback GetCanHandlePredicate() const { return m_CanHandle; }
    int GetHandlerCount() const { return static_cast<int>(m_Handlers.size()); }

private:
    std::vector<MessageCallback> m_Handlers;
    std::vector<int> m_ParameterClassIDs;
    MessageCallback m_GenericHandler = nullptr;
    CanHandleMessageCallback m_CanHandle = nullptr;
};

typedef std::vector<MessageForwarder> MessageForwarders;

class MessageHandler
{
public:
    // Numbers every listed identifier without kUseNotificationManager by its
    // name in byte-wise ascending order and writes the index back into each
    // identifier of that name. Conflicting definitions of one name are
    // reported as errors; the first definition is kept.
    void Initialize();
    // Stores the forwarders (indexed by class id) and builds the support
    // matrix. A handler whose parameter type differs from its message's is
    // reported and its bit left clear, so it is never called.
    void InitializeClass(const MessageForwarders& forwarders);

    // Whether objects of the class handle the message. Class ids may come
    // from files; ids and indices outside the tables answer false.
    bool HasSupport(int classID, int messageIndex) const
    {
        if (static_cast<unsigned>(classID) >= static_cast<unsigned>(m_ClassCount) ||
            static_cast<unsigned>(messageIndex) >= static_cast<unsigned>(m_MessageCount))
            return false;
        const size_t bit = static_cast<size_t>(classID) + static_cast<size_t>(messageIndex) * m_ClassCount;
        return (m_SupportedMessages[bit >> 5] >> (bit & 31)) & 1u;
    }

    // Switches a class's support bit (a module silences a message while it
    // writes state the handler would only echo back). Out-of-range ids and
    // indices are ignored.
    void SetSupport(int classID, int messageIndex, bool supported)
    {
        if (static_cast<unsigned>(classID) >= static_cast<unsigned>(m_ClassCount) ||
            static_cast<unsigned>(messageIndex) >= static_cast<unsigned>(m_MessageCount))
            return;
        const size_t bit = static_cast<size_t>(classID) + static_cast<size_t>(messageIndex) * m_ClassCount;
        if (supported)
            m_SupportedMessages[bit >> 5] |= 1u << (bit & 31);
        else
            m_SupportedMessages[bit >> 5] &= ~(1u << (bit & 31));
    }

    bool WillHandleMessage(void* receiver, int classID, int messageIndex) const;
    // The class's handler for the message when the class supports it.
    void HandleMessage(void* receiver, int classID, int messageIndex, MessageData& data) const;

    const char* GetMessageName(int messageIndex) const;
    int GetMessageParameterClassID(int messageIndex) const;
    // The handler's copy of the numbered identifier (name, script parameter
    // class, index, parameter type, options); null for an index out of range.
    const MessageIdentifier* GetMessageIdentifier(int messageIndex) const;
    // -1 for a name that is not numbered.
    int MessageNameToIndex(const std::string& name) const;

    int GetMessageCount() const { return m_MessageCount; }
    int GetClassCount() const { return m_ClassCount; }
    // The class's forwarder; an empty one for ids outside the table.
    const MessageForwarder& GetMessageForwarder(int classID) const;

private:
    MessageForwarders m_Forwarders;
    std::vector<uint32_t> m_SupportedMessages;
    std::vector<MessageIdentifier> m_Messages;
    std::map<std::string, int> m_MessageNameToIndex;
    int m_ClassCount = 0;
    int m_MessageCount = 0;
};
