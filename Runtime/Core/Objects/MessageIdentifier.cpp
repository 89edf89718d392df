// The process-wide list of message identifiers.
#include "Runtime/Core/Objects/MessageIdentifier.h"

#include "Runtime/Core/Memory/MemoryManager.h"

#include <algorithm>
#include <cstring>

namespace MessageIdentifierState
{
    // Created by the first construction, which may run in a static initialiser
    // before any other engine state exists.
    MessageIdentifierList* s_List = nullptr;
}

void MessageData::SetFloat(float value)
{
    type = kMessageParameterFloat;
    data = 0;
    std::memcpy(&data, &value, sizeof(value));
}

float MessageData::GetFloat() const
{
    float value;
    std::memcpy(&value, &data, sizeof(value));
    return value;
}

MessageIdentifier::MessageIdentifier(const char* name, int options_, int parameterType, const char* scriptParameterClass_)
    : messageName(name)
    , scriptParameterClass(scriptParameterClass_)
    , messageID(-1)
    , parameterClassID(parameterType)
    , options(options_)
    , m_Listed(true)
{
    if (MessageIdentifierState::s_List == nullptr)
        MessageIdentifierState::s_List = NUVRA_NEW(MessageIdentifierList, kMemDefault)();
    MessageIdentifierState::s_List->push_back(this);
}

MessageIdentifier::MessageIdentifier(const MessageIdentifier& other)
    : messageName(other.messageName)
    , scriptParameterClass(other.scriptParameterClass)
    , messageID(other.messageID)
    , parameterClassID(other.parameterClassID)
    , options(other.options)
    , m_Listed(false)
{
}

MessageIdentifier& MessageIdentifier::operator=(const MessageIdentifier& other)
{
    messageName = other.messageName;
    scriptParameterClass = other.scriptParameterClass;
    messageID = other.messageID;
    parameterClassID = other.parameterClassID;
    options = other.options;
    return *this;
}

MessageIdentifier::~MessageIdentifier()
{
    MessageIdentifierList* list = MessageIdentifierState::s_List;
    if (!m_Listed || list == nullptr)
        return;
    auto found = std::find(list->begin(), list->end(), this);
    if (found != list->end())
        list->erase(found);
}

const MessageIdentifierList& GetMessageIdentifierList()
{
    static const MessageIdentifierList s_Empty;
    return MessageIdentifierState::s_List ? *MessageIdentifierState::s_List : s_Empty;
}

void CleanupMessageIdentifierList()
{
    // The listed identifiers are statics that outlive the engine: an engine
    // started again in the same process numbers them again, so they stay
    // listed, unnumbered (the list stays reachable until the process ends).
    MessageIdentifierList* list = MessageIdentifierState::s_List;
    if (list == nullptr)
        return;
    for (MessageIdentifier* identifier : *list)
        identifier->messageID = -1;
    if (list->empty())
    {
        NUVRA_DELETE(list, kMemDefault);
        MessageIdentifierState::s_List = nullptr;
    }
}

const MessageIdentifier* FindMessageIdentifier(const char* name)
{
    for (const MessageIdentifier* identifier : GetMessageIdentifierList())
    {
        if (std::strcmp(identifier->messageName, name) == 0)
            return identifier;
    }
    return nullptr;
}
