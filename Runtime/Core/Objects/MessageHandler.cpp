// Numbering of the built-in messages, the class forwarders and the support matrix.
#include "Runtime/Core/Objects/MessageHandler.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// ---------------------------------------------------------------------------
// MessageForwarder

void MessageForwarder::RegisterMessageCallback(int messageIndex, MessageCallback handler, int parameterClassID)
{
    if (messageIndex < 0)
        return;
    if (m_Handlers.size() <= static_cast<size_t>(messageIndex))
    {
        m_Handlers.resize(messageIndex + 1, nullptr);
        m_ParameterClassIDs.resize(messageIndex + 1, 0);
    }
    m_Handlers[messageIndex] = handler;
    m_ParameterClassIDs[messageIndex] = parameterClassID;
}

void MessageForwarder::RegisterAllMessagesHandler(MessageCallback handler, CanHandleMessageCallback canHandle)
{
    m_GenericHandler = handler;
    m_CanHandle = canHandle;
}

void MessageForwarder::AddBaseMessages(const MessageForwarder& base)
{
    const size_t count = std::max(m_Handlers.size(), base.m_Handlers.size());
    m_Handlers.resize(count, nullptr);
    m_ParameterClassIDs.resize(count, 0);
    for (size_t i = 0; i < base.m_Handlers.size(); ++i)
    {
        if (m_Handlers[i] == nullptr && base.m_Handlers[i] != nullptr)
        {
            m_Handlers[i] = base.m_Handlers[i];
            m_ParameterClassIDs[i] = base.m_ParameterClassIDs[i];
        }
    }
    if (m_GenericHandler == nullptr)
    {
        m_GenericHandler = base.m_GenericHandler;
        m_CanHandle = base.m_CanHandle;
    }
}

MessageCallback MessageForwarder::GetHandler(int messageIndex) const
{
    if (static_cast<unsigned>(messageIndex) >= m_Handlers.size())
        return nullptr;
    return m_Handlers[messageIndex];
}

int MessageForwarder::GetParameterClassID(int messageIndex) const
{
    if (static_cast<unsigned>(messageIndex) >= m_ParameterClassIDs.size())
        return 0;
    return m_ParameterClassIDs[messageIndex];
}

bool MessageForwarder::HasMessageCallback(const MessageIdentifier& identifier) const
{
    if (GetHandler(identifier.messageID) != nullptr)
        return true;
    return m_GenericHandler != nullptr && identifier.SendsToScripts();
}

bool MessageForwarder::WillHandleMessage(void* receiver, const MessageIdentifier& identifier) const
{
    if (GetHandler(identifier.messageID) != nullptr)
        return true;
    if (m_GenericHandler == nullptr || !identifier.SendsToScripts())
        return false;
    if (m_CanHandle == nullptr)
        return false;
    MessageData empty;
    return m_CanHandle(receiver, identifier.messageID, empty);
}

void MessageForwarder::HandleMessage(void* receiver, int messageIndex, MessageData& data) const
{
    if (MessageCallback handler = GetHandler(messageIndex))
        handler(receiver, messageIndex, data);
    else if (m_GenericHandler != nullptr)
        m_GenericHandler(receiver, messageIndex, data);
}

// ---------------------------------------------------------------------------
// MessageHandler

namespace MessageHandlerDetail
{
    // Every numbered identifier by name, the first definition of each name kept.
    std::map<std::string, const MessageIdentifier*> CollectRegisteredMessages()
    {
        std::map<std::string, const MessageIdentifier*> collected;
        for (const MessageIdentifier* identifier : GetMessageIdentifierList())
        {
            if (identifier->options & MessageIdentifier::kUseNotificationManager)
                continue;
            auto inserted = collected.insert({ identifier->messageName, identifier });
            if (inserted.second)
                continue;
            const MessageIdentifier& first = *inserted.first->second;
            const char* firstClass = first.scriptParameterClass ? first.scriptParameterClass : "";
            const char* secondClass = identifier->scriptParameterClass ? identifier->scriptParameterClass : "";
            if (first.parameterClassID != identifier->parameterClassID || std::strcmp(firstClass, secondClass) != 0)
            {
                ErrorString(std::string("There are conflicting definitions of the message: ") + identifier->messageName +
                    ". The parameter of one message has to be the same across all definitions of that message.");
            }
            else if (first.options != identifier->options)
            {
                ErrorString(std::string("There are conflicting options of the message: ") + identifier->messageName);
            }
        }
        return collected;
    }
}

void MessageHandler::Initialize()
{
    std::map<std::string, const MessageIdentifier*> collected = MessageHandlerDetail::CollectRegisteredMessages();

    m_Messages.clear();
    m_MessageNameToIndex.clear();
    m_Messages.reserve(collected.size());
    int index = 0;
    for (const auto& entry : collected)
    {
        m_MessageNameToIndex[entry.first] = index;
        m_Messages.push_back(*entry.second);
        m_Messages.back().messageID = index;
        ++index;
    }
    m_MessageCount = index;

    for (MessageIdentifier* identifier : GetMessageIdentifierList())
    {
        if (identifier->options & MessageIdentifier::kUseNotificationManager)
            continue;
        auto found = m_MessageNameToIndex.find(identifier->messageName);
        if (found != m_MessageNameToIndex.end())
            identifier->messageID = found->second;
    }
}

void MessageHandler::InitializeClass(const MessageForwarders& forwarders)
{
    m_Forwarders = forwarders;
    m_ClassCount = static_cast<int>(m_Forwarders.size());
    m_MessageCount = static_cast<int>(m_Messages.size());
    const size_t bits = static_cast<size_t>(m_ClassCount) * m_MessageCount;
    m_SupportedMessages.assign((bits + 31) / 32, 0u);

    for (int classID = 0; classID < m_ClassCount; ++classID)
    {
        const MessageForwarder& forwarder = m_Forwarders[classID];
        for (int messageIndex = 0; messageIndex < m_MessageCount; ++messageIndex)
        {
            const MessageIdentifier& identifier = m_Messages[messageIndex];
            if (!forwarder.HasMessageCallback(identifier))
                continue;
            const int expected = forwarder.GetHandler(messageIndex) ? forwarder.GetParameterClassID(messageIndex) : 0;
            if (expected != 0 && expected != identifier.parameterClassID)
            {
                char text[512];
                std::snprintf(text, sizeof(text),
                    "The message: %s in the class with classID: %d uses a parameter type that is different from "
                    "the message's parameter type: %d != %d.",
                    identifier.messageName, classID, expected, identifier.parameterClassID);
                ErrorString(text);
                continue;
            }
            const size_t bit = static_cast<size_t>(classID) + static_cast<size_t>(messageIndex) * m_ClassCount;
            m_SupportedMessages[bit >> 5] |= 1u << (bit & 31);
        }
    }
}

bool MessageHandler::WillHandleMessage(void* receiver, int classID, int messageIndex) const
{
    if (!HasSupport(classID, messageIndex))
        return false;
    return m_Forwarders[classID].WillHandleMessage(receiver, m_Messages[messageIndex]);
}

void MessageHandler::HandleMessage(void* receiver, int classID, int messageIndex, MessageData& data) const
{
    if (HasSupport(classID, messageIndex))
        m_Forwarders[classID].HandleMessage(receiver, messageIndex, data);
}

const char* MessageHandler::GetMessageName(int messageIndex) const
{
    if (static_cast<unsigned>(messageIndex) >= m_Messages.size())
        return "";
    return m_Messages[messageIndex].messageName;
}

int MessageHandler::GetMessageParameterClassID(int messageIndex) const
{
    if (static_cast<unsigned>(messageIndex) >= m_Messages.size())
        return 0;
    return m_Messages[messageIndex].parameterClassID;
}

const MessageIdentifier* MessageHandler::GetMessageIdentifier(int messageIndex) const
{
    if (static_cast<unsigned>(messageIndex) >= m_Messages.size())
        return nullptr;
    return &m_Messages[messageIndex];
}

int MessageHandler::MessageNameToIndex(const std::string& name) const
{
    auto found = m_MessageNameToIndex.find(name);
    return found == m_MessageNameToIndex.end() ? -1 : found->second;
}

const MessageForwarder& MessageHandler::GetMessageForwarder(int classID) const
{
    static const MessageForwarder s_Empty;
    if (static_cast<unsigned>(classID) >= m_Forwarders.size())
        return s_Empty;
    return m_Forwarders[classID];
}
