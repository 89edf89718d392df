// Game controllers as the platform lists them: the connected pads with their
// vendor name, connection, profile and the state of their controls, read
// through SDL2's game-controller API. A pad's pause button reaches its
// pause handler on the main thread when the list is read. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat
{
struct GameControllerState
{
    std::string vendorName;  // empty when the system gives none
    bool attachedToDevice = true;
    bool extendedProfile = true;
    // Thumbsticks and d-pad in -1..1, y up; triggers and buttons pressed.
    float leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    float dpadX = 0, dpadY = 0;
    bool up = false, right = false, down = false, left = false;
    bool a = false, b = false, x = false, y = false;
    bool leftShoulder = false, rightShoulder = false, leftTrigger = false, rightTrigger = false;
    // Pause presses since the last read.
    int pausePresses = 0;
};

class GameControllers
{
public:
    // Opens SDL's game-controller support once; false when it cannot.
    static bool load();
    static bool loaded();
    // The pads connected now, in the platform's order, each read afresh.
    static std::vector<GameControllerState> connected();
    // Stands in for the SDL list (tests); an empty function returns to SDL.
    static void setSource(std::function<std::vector<GameControllerState>()> source);
};
} // namespace plat
