// Keys, mouse and joysticks turned into named axes and buttons. The platform
// layer writes key states, mouse movement and joystick positions; once per
// frame ProcessInput evaluates every stored axis; scripts query axes by name;
// the end of the frame clears the per-frame state. A settings manager loaded
// from the main data file (slot 1). Main thread only.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/KeyNames.h"

#include <bitset>
#include <string>
#include <vector>

class InputManager;

struct InputAxis
{
    static const char* GetTypeString() { return "InputAxis"; }

    explicit InputAxis(const std::string& name = std::string()) : m_Name(name) {}
    static InputAxis MakeKeyAxis(const std::string& name, int positive, int negative, int altPositive, int altNegative);
    static InputAxis MakeButtonAxis(const std::string& name, int positive, int altPositive);
    static InputAxis MakeMouseAxis(const std::string& name, int axis);
    static InputAxis MakeJoystickAxis(const std::string& name, int axis);

    // One frame's evaluation with the frame's scaled delta time.
    void Update(const InputManager& input, float deltaTime);

    // Buttons are stored by key name: unknown or empty names read as 0.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    std::string m_Name;
    std::string descriptiveName;
    std::string descriptiveNegativeName;
    int positiveButton = 0;
    int negativeButton = 0;
    int altPositiveButton = 0;
    int altNegativeButton = 0;
    int joyNum = 0;
    // 0 keys or mouse buttons, 1 mouse movement, 2 joystick axis.
    int type = 0;
    float value = 0.0f;
    float rawValue = 0.0f;
    int axis = 0;
    float gravity = 0.0f;
    float dead = 0.001f;
    float sensitivity = 0.1f;
    bool snap = false;
    bool invert = false;

private:
    void ApplyGravity(float deltaTime);
};

class InputManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(InputManager, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    static constexpr int kJoystickRows = 12;
    static constexpr int kJoystickAxes = 20;

    InputManager(MemoryLabel label, ObjectCreationMode mode);

    // A loaded manager starts from a clear input state.
    void CheckConsistency() override;
    // The default axes, nothing else.
    void Reset() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    void MakeDefaultAxes();
    // Joystick row 0 combined from rows 1..11, then every axis updated.
    void ProcessInput();
    // The same with a given frame delta instead of the time manager's.
    void ProcessInput(float deltaTime);
    void ClearFrameInput();
    void ResetInputState();

    // Codes outside 0..569 are ignored (a platform key beyond the table).
    void SetKeyState(int key, bool down);
    bool GetKey(int key) const;
    bool GetKeyDown(int key) const;
    bool GetKeyUp(int key) const;
    bool GetAnyKey() const { return m_KeysHeld.any() || m_KeysDownThisFrame.any(); }
    bool GetAnyKeyDown() const { return m_KeysDownThisFrame.any(); }

    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    float GetJoystickPosition(int row, int axisIndex) const;
    void SetJoystickPosition(int row, int axisIndex, float position);

    const std::vector<InputAxis>& GetAxes() const { return m_Axes; }
    void SetAxes(std::vector<InputAxis> axes) { m_Axes = std::move(axes); }

    Vector2f m_MouseDelta = Vector2f(0.0f, 0.0f);
    Vector2f m_MouseScrollDelta = Vector2f(0.0f, 0.0f);
    Vector2f m_MousePosition = Vector2f(0.0f, 0.0f);
    std::string m_InputString;
    std::string m_CompositionString;
    Vector2f m_CompositionCursorPos = Vector2f(0.0f, 0.0f);
    bool m_TextFieldInput = false;
    bool m_EatKeyPressOnTextFieldFocus = true;
    int m_IMECompositionMode = 0;
    bool m_IMEIsSelected = false;
    bool m_ShouldQuit = false;
    bool m_SimulateMouseWithTouches = true;

private:
    bool IsHeldOrDown(int key) const { return GetKey(key); }

    std::vector<InputAxis> m_Axes;
    std::bitset<kKeyCodeCount> m_KeysHeld;
    std::bitset<kKeyCodeCount> m_KeysDownThisFrame;
    std::bitset<kKeyCodeCount> m_KeysUpThisFrame;
    float m_JoystickPositions[kJoystickRows][kJoystickAxes] = {};

    friend struct InputAxis;
};

InputManager& GetInputManager();
InputManager* GetInputManagerIfLoaded();

template<class TransferFunction>
void InputAxis::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(3);
    transfer.Transfer(m_Name, "m_Name");
    transfer.Align();
    transfer.Transfer(descriptiveName, "descriptiveName");
    transfer.Align();
    transfer.Transfer(descriptiveNegativeName, "descriptiveNegativeName");
    transfer.Align();
    int* const buttons[4] = { &negativeButton, &positiveButton, &altNegativeButton, &altPositiveButton };
    static const char* const kButtonNames[4] = { "negativeButton", "positiveButton", "altNegativeButton", "altPositiveButton" };
    for (int i = 0; i < 4; ++i)
    {
        std::string name;
        if constexpr (!TransferFunction::IsReading())
            name = KeyCodeToString(*buttons[i]);
        transfer.Transfer(name, kButtonNames[i], 2048);
        transfer.Align();
        if constexpr (TransferFunction::IsReading())
            *buttons[i] = StringToKeyCode(name);
    }
    transfer.Transfer(gravity, "gravity");
    transfer.Transfer(dead, "dead");
    transfer.Transfer(sensitivity, "sensitivity", 2048);
    transfer.Transfer(snap, "snap");
    transfer.Transfer(invert, "invert");
    transfer.Align();
    transfer.Transfer(type, "type", 2048);
    transfer.Transfer(axis, "axis");
    transfer.Transfer(joyNum, "joyNum");
}

template<class TransferFunction>
void InputManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Axes, "m_Axes", 2048);
}
