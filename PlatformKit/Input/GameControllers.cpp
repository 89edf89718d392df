// Game controllers over SDL2: see GameControllers.h.
#include "PlatformKit/Input/GameControllers.h"

#include <SDL.h>

#include <map>

namespace plat
{
namespace GameControllersDetail
{
// Polls SDL for the connected pads and turns each one into a GameControllerState. SDL is read only
// after load() has succeeded; until then connected() gives an empty list, unless a source set
// through setSource answers in SDL's place. Open handles and the last state of the pause button
// are kept between reads, so one read can be compared with the one before.
bool g_Tried = false, g_Loaded = false;
std::function<std::vector<GameControllerState>()> g_Source;
std::map<SDL_JoystickID, SDL_GameController*> g_Open;
std::map<SDL_JoystickID, bool> g_PauseWasDown;

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis)
{
    // SDL's axes run from -32768 to 32767, so the lowest value gives about -1.00003 and is
    // clamped; 32767 gives exactly 1.
    const float v = SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
    return v < -1.0f ? -1.0f : v;
}

bool Button(SDL_GameController* pad, SDL_GameControllerButton button)
{
    return SDL_GameControllerGetButton(pad, button) != 0;
}
} // namespace GameControllersDetail

bool GameControllers::load()
{
    using namespace GameControllersDetail;
    if (!g_Tried)
    {
        // Marked before the attempt, so a failed start is not tried again and later calls repeat
        // the first result.
        g_Tried = true;
        g_Loaded = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    return g_Loaded || g_Source != nullptr;
}

bool GameControllers::loaded() { return GameControllersDetail::g_Loaded || GameControllersDetail::g_Source != nullptr; }

void GameControllers::setSource(std::function<std::vector<GameControllerState>()> source)
{
    GameControllersDetail::g_Source = std::move(source);
}

std::vector<GameControllerState> GameControllers::connected()
{
    using namespace GameControllersDetail;
    if (g_Source)
        return g_Source();
    std::vector<GameControllerState> pads;
    if (!g_Loaded)
        return pads;
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
    {
        if (!SDL_IsGameController(i))
            continue;
        // The index i can shift as pads come and go, while the instance id stays with one
        // connection, so both maps use the id as key.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        // A new id inserts a null handle; a failed open leaves it null and is tried again on the
        // next read.
        SDL_GameController*& pad = g_Open[id];
        if (pad == nullptr)
            pad = SDL_GameControllerOpen(i);
        if (pad == nullptr)
            continue;
        GameControllerState s;
        const char* name = SDL_GameControllerName(pad);
        s.vendorName = name ? name : "";
        s.leftX = Axis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        s.leftY = -Axis(pad, SDL_CONTROLLER_AXIS_LEFTY); // SDL counts down, the pads' y is up
        s.rightX = Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
        s.rightY = -Axis(pad, SDL_CONTROLLER_AXIS_RIGHTY);
        s.up = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
        s.down = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        s.left = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        s.right = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        // Opposite directions held together cancel to 0.
        s.dpadX = (s.right ? 1.0f : 0.0f) - (s.left ? 1.0f : 0.0f);
        s.dpadY = (s.up ? 1.0f : 0.0f) - (s.down ? 1.0f : 0.0f);
        s.a = Button(pad, SDL_CONTROLLER_BUTTON_A);
        s.b = Button(pad, SDL_CONTROLLER_BUTTON_B);
        s.x = Button(pad, SDL_CONTROLLER_BUTTON_X);
        s.y = Button(pad, SDL_CONTROLLER_BUTTON_Y);
        s.leftShoulder = Button(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        s.rightShoulder = Button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        // Triggers rest at 0, so a raw 16384 (just over half) counts as pressed and 16383 does
        // not.
        s.leftTrigger = Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.5f;
        s.rightTrigger = Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f;
        // The start button is the pad's pause button: one press per push.
        const bool pause = Button(pad, SDL_CONTROLLER_BUTTON_START);
        // Only the change from up to down counts: a button held over three reads gives 1, 0, 0.
        if (pause && !g_PauseWasDown[id])
            s.pausePresses = 1;
        g_PauseWasDown[id] = pause;
        pads.push_back(s);
    }
    return pads;
}
} // namespace plat
