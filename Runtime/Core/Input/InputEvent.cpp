// Copy semantics of the GUI input event: the command name is duplicated.
#include "Runtime/Core/Input/InputEvent.h"

#include <cstdlib>
#include <cstring>

namespace
{
// The copy has to come from malloc because the record releases its name with free. A failed
// allocation yields null, which then reads as an empty name.
char* DuplicateCommandName(const char* name)
{
    if (name == nullptr)
        return nullptr;
    const size_t length = std::strlen(name) + 1;
    char* copy = static_cast<char*>(std::malloc(length));
    if (copy != nullptr)
        std::memcpy(copy, name, length);
    return copy;
}
}

InputEvent::InputEvent(const InputEvent& other)
{
    CopyFrom(other);
}

InputEvent& InputEvent::operator=(const InputEvent& other)
{
    // Assigning a record to itself would free the name it copies from.
    if (this == &other)
        return *this;
    std::free(commandName);
    commandName = nullptr;
    CopyFrom(other);
    return *this;
}

InputEvent::~InputEvent()
{
    std::free(commandName);
}

// Overwrites commandName without freeing it, so the caller must have released the old name first;
// the copy constructor starts from the null default.
void InputEvent::CopyFrom(const InputEvent& other)
{
    type = other.type;
    mousePosition = other.mousePosition;
    delta = other.delta;
    button = other.button;
    modifiers = other.modifiers;
    pressure = other.pressure;
    clickCount = other.clickCount;
    character = other.character;
    keyCode = other.keyCode;
    commandName = DuplicateCommandName(other.commandName);
}

void InputEvent::SetCommandName(const char* name)
{
    // Copying before freeing lets name point at the record's own command name.
    char* copy = DuplicateCommandName(name);
    std::free(commandName);
    commandName = copy;
}
