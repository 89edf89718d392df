#include "Runtime/Core/Settings/InputManager.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cmath>

namespace
{
    // The key-name tables exist before the first manager is built.
    void InitializeInputManagerClass() { BuildKeyNameTables(); }
    // The tables live for the whole process; nothing to free.
    void CleanupInputManagerClass() {}

    bool InKeyRange(int key) { return key >= 0 && key < kKeyCodeCount; }
}

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(InputManager, &InitializeInputManagerClass, nullptr, &CleanupInputManagerClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(InputManager)

InputAxis InputAxis::MakeKeyAxis(const std::string& name, int positive, int negative, int altPositive, int altNegative)
{
    InputAxis result(name);
    result.positiveButton = positive;
    result.negativeButton = negative;
    result.altPositiveButton = altPositive;
    result.altNegativeButton = altNegative;
    result.type = 0;
    result.gravity = 3.0f;
    result.sensitivity = 3.0f;
    result.snap = true;
    return result;
}

InputAxis InputAxis::MakeButtonAxis(const std::string& name, int positive, int altPositive)
{
    InputAxis result(name);
    result.positiveButton = positive;
    result.altPositiveButton = altPositive;
    result.type = 0;
    result.gravity = 1000.0f;
    result.sensitivity = 1000.0f;
    result.snap = false;
    return result;
}

InputAxis InputAxis::MakeMouseAxis(const std::string& name, int axisIndex)
{
    InputAxis result(name);
    result.type = 1;
    result.axis = axisIndex;
    result.dead = 0.0f;
    result.sensitivity = 0.1f;
    return result;
}

InputAxis InputAxis::MakeJoystickAxis(const std::string& name, int axisIndex)
{
    InputAxis result(name);
    result.type = 2;
    result.axis = axisIndex;
    result.gravity = 0.0f;
    result.dead = 0.19f;
    result.sensitivity = 1.0f;
    result.snap = false;
    result.invert = false;
    return result;
}

void InputAxis::ApplyGravity(float deltaTime)
{
    if (gravity == 0.0f || value == 0.0f)
        return;
    const float step = deltaTime * gravity;
    if (value > 0.0f)
        value = value - step < 0.0f ? 0.0f : value - step;
    else
        value = value + step > 0.0f ? 0.0f : value + step;
}

void InputAxis::Update(const InputManager& input, float deltaTime)
{
    if (invert)
        value = -value;
    if (type == 2)
    {
        rawValue = input.GetJoystickPosition(joyNum, axis);
        const float v = rawValue * sensitivity;
        if (v > 1.0f)
            value = 1.0f;
        else if (v < -1.0f)
            value = -1.0f;
        else if (-dead < v && v < dead)
            value = 0.0f;
        else
            value = std::copysign((std::fabs(v) - dead) / (1.0f - dead), v);
    }
    else if (type == 1)
    {
        float movement;
        switch (axis)
        {
        case 0: movement = input.m_MouseDelta.x; break;
        case 1: movement = input.m_MouseDelta.y; break;
        case 3: movement = input.m_MouseScrollDelta.x; break;
        default: movement = input.m_MouseScrollDelta.y; break;
        }
        rawValue = movement;
        value = movement * sensitivity;
    }
    else if (type == 0)
    {
        const bool positive = input.IsHeldOrDown(positiveButton) || input.IsHeldOrDown(altPositiveButton);
        const bool negative = input.IsHeldOrDown(negativeButton) || input.IsHeldOrDown(altNegativeButton);
        rawValue = 0.0f;
        if (positive && negative)
        {
        }
        else if (positive)
        {
            if (snap && value < 0.0f)
                value = 0.0f;
            else
            {
                value += deltaTime * sensitivity;
                if (value < 0.0f)
                    value += deltaTime * gravity;
            }
            value = std::fmin(value, 1.0f);
            rawValue = 1.0f;
        }
        else if (negative)
        {
            if (snap && value > 0.0f)
                value = 0.0f;
            else
            {
                value -= deltaTime * sensitivity;
                if (value > 0.0f)
                    value -= deltaTime * gravity;
            }
            value = std::fmax(value, -1.0f);
            rawValue = -1.0f;
        }
        else
            ApplyGravity(deltaTime);
    }
    if (invert)
    {
        value = -value;
        rawValue = -rawValue;
    }
}

InputManager::InputManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
    MakeDefaultAxes();
}

void InputManager::CheckConsistency()
{
    Super::CheckConsistency();
    ResetInputState();
}

void InputManager::Reset()
{
    Super::Reset();
    m_Axes.clear();
    m_CompositionString.clear();
    MakeDefaultAxes();
}

void InputManager::MakeDefaultAxes()
{
    auto key = [](const char* name) { return StringToKeyCode(name); };
    m_Axes.push_back(InputAxis::MakeKeyAxis("Horizontal", key("right"), key("left"), key("d"), key("a")));
    m_Axes.push_back(InputAxis::MakeKeyAxis("Vertical", key("up"), key("down"), key("w"), key("s")));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Fire1", key("left ctrl"), key("mouse 0")));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Fire2", key("left alt"), key("mouse 1")));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Fire3", key("left cmd"), key("mouse 2")));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Jump", key("space"), 0));
    m_Axes.push_back(InputAxis::MakeMouseAxis("Mouse X", 0));
    m_Axes.push_back(InputAxis::MakeMouseAxis("Mouse Y", 1));
    m_Axes.push_back(InputAxis::MakeMouseAxis("Mouse ScrollWheel", 2));
    m_Axes.push_back(InputAxis::MakeJoystickAxis("Horizontal", 0));
    InputAxis vertical = InputAxis::MakeJoystickAxis("Vertical", 1);
    vertical.invert = true;
    m_Axes.push_back(vertical);
    m_Axes.push_back(InputAxis::MakeButtonAxis("Fire1", key("joystick button 0"), 0));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Fire2", key("joystick button 1"), 0));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Fire3", key("joystick button 2"), 0));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Jump", key("joystick button 3"), 0));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Submit", key("return"), key("joystick button 0")));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Submit", key("enter"), key("space")));
    m_Axes.push_back(InputAxis::MakeButtonAxis("Cancel", key("escape"), key("joystick button 1")));
}

void InputManager::ProcessInput()
{
    TimeManager* time = GetTimeManagerPtr();
    ProcessInput(time ? time->GetDeltaTime() : 0.0f);
}

void InputManager::ProcessInput(float deltaTime)
{
    for (int i = 0; i < kJoystickAxes; ++i)
        m_JoystickPositions[0][i] = 0.0f;
    for (int row = 1; row < kJoystickRows; ++row)
    {
        for (int i = 0; i < kJoystickAxes; ++i)
        {
            if (std::fabs(m_JoystickPositions[row][i]) > std::fabs(m_JoystickPositions[0][i]))
                m_JoystickPositions[0][i] = m_JoystickPositions[row][i];
        }
    }
    for (InputAxis& axis : m_Axes)
        axis.Update(*this, deltaTime);
}

void InputManager::ClearFrameInput()
{
    m_KeysDownThisFrame.reset();
    m_KeysUpThisFrame.reset();
    m_MouseDelta = Vector2f(0.0f, 0.0f);
    m_MouseScrollDelta = Vector2f(0.0f, 0.0f);
    m_InputString.clear();
}

void InputManager::ResetInputState()
{
    for (InputAxis& axis : m_Axes)
    {
        axis.value = 0.0f;
        axis.rawValue = 0.0f;
    }
    m_KeysHeld.reset();
    m_KeysDownThisFrame.reset();
    m_KeysUpThisFrame.reset();
    for (auto& row : m_JoystickPositions)
    {
        for (float& position : row)
            position = 0.0f;
    }
    m_MouseDelta = Vector2f(0.0f, 0.0f);
    m_MouseScrollDelta = Vector2f(0.0f, 0.0f);
}

void InputManager::SetKeyState(int key, bool down)
{
    if (!InKeyRange(key))
        return;
    const size_t bit = static_cast<size_t>(key);
    if (down && !m_KeysHeld[bit])
        m_KeysDownThisFrame.set(bit);
    if (!down && m_KeysHeld[bit])
        m_KeysUpThisFrame.set(bit);
    m_KeysHeld.set(bit, down);
}

bool InputManager::GetKey(int key) const
{
    if (!InKeyRange(key))
        return false;
    return m_KeysHeld[static_cast<size_t>(key)] || m_KeysDownThisFrame[static_cast<size_t>(key)];
}

bool InputManager::GetKeyDown(int key) const
{
    return InKeyRange(key) && m_KeysDownThisFrame[static_cast<size_t>(key)];
}

bool InputManager::GetKeyUp(int key) const
{
    return InKeyRange(key) && m_KeysUpThisFrame[static_cast<size_t>(key)];
}

float InputManager::GetAxis(const std::string& name) const
{
    float result = 0.0f;
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.m_Name == name && std::fabs(axis.value) > std::fabs(result))
            result = axis.value;
    }
    return result;
}

float InputManager::GetAxisRaw(const std::string& name) const
{
    float result = 0.0f;
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.m_Name != name)
            continue;
        const float candidate = axis.type == 0 ? axis.rawValue : axis.value;
        if (std::fabs(candidate) > std::fabs(result))
            result = candidate;
    }
    return result;
}

bool InputManager::GetButton(const std::string& name) const
{
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.m_Name == name
            && (GetKey(axis.positiveButton) || GetKey(axis.negativeButton) || GetKey(axis.altPositiveButton)
                || GetKey(axis.altNegativeButton)))
            return true;
    }
    return false;
}

bool InputManager::GetButtonDown(const std::string& name) const
{
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.type == 0 && axis.m_Name == name
            && (GetKeyDown(axis.positiveButton) || GetKeyDown(axis.negativeButton)
                || GetKeyDown(axis.altPositiveButton) || GetKeyDown(axis.altNegativeButton)))
            return true;
    }
    return false;
}

bool InputManager::GetButtonUp(const std::string& name) const
{
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.type == 0 && axis.m_Name == name
            && (GetKeyUp(axis.positiveButton) || GetKeyUp(axis.negativeButton) || GetKeyUp(axis.altPositiveButton)
                || GetKeyUp(axis.altNegativeButton)))
            return true;
    }
    return false;
}

float InputManager::GetJoystickPosition(int row, int axisIndex) const
{
    if (row < 0 || row >= kJoystickRows || axisIndex < 0 || axisIndex >= kJoystickAxes)
        return 0.0f;
    return m_JoystickPositions[row][axisIndex];
}

void InputManager::SetJoystickPosition(int row, int axisIndex, float position)
{
    if (row < 0 || row >= kJoystickRows || axisIndex < 0 || axisIndex >= kJoystickAxes)
        return;
    m_JoystickPositions[row][axisIndex] = position;
}

InputManager& GetInputManager()
{
    return static_cast<InputManager&>(GetGameManagerByIndex(kInputManagerSlot));
}

InputManager* GetInputManagerIfLoaded()
{
    return static_cast<InputManager*>(GetGameManagerPointerByIndex(kInputManagerSlot));
}
