// One GUI input event as the platform layer queues it for the immediate-mode
// GUI and the scripts' Event objects read and write it: mouse buttons and
// moves, keys, repaint and layout requests, commands. The record owns its
// command name; copies never share it.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"

#include <cstdint>

struct InputEvent
{
    enum Type
    {
        kMouseDown = 0,
        kMouseUp = 1,
        kMouseMove = 2,
        kMouseDrag = 3,
        kRepaint = 7,
        kLayout = 8,
        kIgnore = 11,
        kUsed = 12,
    };

    int type = kIgnore;
    Vector2f mousePosition{0.0f, 0.0f};
    Vector2f delta{0.0f, 0.0f};
    int button = 0;
    int modifiers = 0;
    float pressure = 0.0f;
    int clickCount = 0;
    uint16_t character = 0;
    uint16_t keyCode = 0;
    // Owned; null means no name (read as "").
    char* commandName = nullptr;

    InputEvent() = default;
    InputEvent(const InputEvent& other);
    InputEvent& operator=(const InputEvent& other);
    ~InputEvent();

    // The command name, "" when there is none.
    const char* GetCommandName() const { return commandName != nullptr ? commandName : ""; }
    // Replaces the command name with a copy of name (null clears it).
    void SetCommandName(const char* name);

private:
    void CopyFrom(const InputEvent& other);
};
