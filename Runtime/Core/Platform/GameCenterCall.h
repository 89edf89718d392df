// A call into the scripts' social platform class, as the player layer
// queues it and the scripting API delivers it.
#pragma once

#include <optional>
#include <string>

// One call into the scripts: a method of the social platform's class with
// an integer argument, none, or an empty record array.
struct GameCenterCall
{
    std::string name;
    std::optional<int> argument;
    bool emptyArray = false;
    bool operator==(const GameCenterCall&) const = default;
};
