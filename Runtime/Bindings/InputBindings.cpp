// Internal calls of NuvraEngine.Input, Gyroscope, Compass and LocationService:
// keys, axes, the mouse, text and composition from the input manager;
// touches, acceleration, orientation, pads and the sensors from the player
// layer's input services.
#include "Runtime/Core/Platform/ScriptInputServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <type_traits>

namespace InputBindingsDetail
{
    // GetTouch returns this record to scripts by value, so its size must match the managed struct
    // and it must be copyable as plain bytes.
    static_assert(sizeof(TouchRecord) == 40 && std::is_trivially_copyable_v<TouchRecord>);
    // Pins two fields near the end: a field added, removed or resized before them moves these
    // offsets and stops the build instead of giving scripts shifted values.
    static_assert(offsetof(TouchRecord, deltaTime) == 28 && offsetof(TouchRecord, phase) == 36);

    // The managed AccelerationEvent: a Vector3 and the seconds since the
    // previous sample.
    struct AccelerationEventRecord
    {
        // Three floats at offset 0, so the seconds follow at offset 12.
        Vector3f acceleration;
        float deltaSeconds;
    };
    // 12 bytes of vector plus 4 of float. Padding or a wider Vector3f would break the match with
    // the managed struct.
    static_assert(sizeof(AccelerationEventRecord) == 16);

    // The managed LocationInfo with its natural alignment (the double first).
    struct LocationInfoRecord
    {
        // The double sets the record's alignment to 8, which also decides its total size.
        double timestamp;
        float latitude, longitude, altitude, horizontalAccuracy, verticalAccuracy;
    };
    // 8 bytes of timestamp plus five floats make 28, padded to 32 for the double's alignment. The
    // last float sits at 8 + 4 * 4 = 24.
    static_assert(sizeof(LocationInfoRecord) == 32 && offsetof(LocationInfoRecord, verticalAccuracy) == 24);

    // Returns a reference, so unlike Manager() its callers have no null case to handle.
    ScriptInputServices& Device() { return GetScriptInputServices(); }

    // Converts the player layer's plain sensor triple to the engine's vector, keeping axis order
    // and sign.
    Vector3f ToVector(const SensorVector3& v) { return Vector3f(v.x, v.y, v.z); }

    // The input manager, or null when none is loaded (every read is then the
    // start-up value).
    InputManager* Manager() { return GetInputManagerIfLoaded(); }

    // Selects the query TestKey makes, so that the key and mouse button calls can share their
    // checks instead of repeating them per state.
    enum class KeySet
    {
        HeldOrDown,
        Down,
        Up
    };

    // Expects a code already checked by the caller; it only guards against a missing input
    // manager, which reads as not pressed.
    bool TestKey(int code, KeySet set)
    {
        InputManager* input = Manager();
        if (input == nullptr)
            return false;
        switch (set)
        {
            case KeySet::HeldOrDown: return input->GetKey(code);
            case KeySet::Down: return input->GetKeyDown(code);
            case KeySet::Up: return input->GetKeyUp(code);
        }
        // Reached only for a value outside the enumerators; it also gives every path a return
        // value.
        return false;
    }

    // Code 0 quietly reads as not pressed, while a negative code or one from kKeyCodeCount up
    // raises. The last accepted code is kKeyCodeCount - 1. The range is tested before the manager
    // is asked for, so a bad code raises even when none is loaded.
    MonoBoolean KeyByCode(int code, KeySet set)
    {
        if (code == 0)
            return false;
        if (code < 0 || code >= kKeyCodeCount)
        {
            RaiseNuvraException("Invalid KeyCode enum.");
            return false;
        }
        return TestKey(code, set);
    }

    // Turns the name into a code and then asks the same question as KeyByCode.
    MonoBoolean KeyByName(MonoString* name, KeySet set)
    {
        const std::string text = ScriptingStringToStdString(name);
        const int code = StringToKeyCode(text);
        // StringToKeyCode answers 0 for a name it does not know. Here that raises, although
        // KeyByCode accepts 0 silently, because a misspelt name would otherwise look like a key
        // that is never pressed.
        if (code == 0)
        {
            RaiseNuvraException("Input Key named: %s is unknown", text.c_str());
            return false;
        }
        return TestKey(code, set);
    }

    // Buttons beyond the key sets read as not pressed.
    MonoBoolean MouseButton(int button, KeySet set)
    {
        // Mouse buttons are key codes counted up from 323: button 0 tests 323 and button 2 tests
        // 325. The range test is on the resulting code, and a code outside it gives false without
        // raising, unlike KeyByCode.
        const int code = 323 + button;
        return code >= 0 && code < kKeyCodeCount && TestKey(code, set);
    }

    // These wrappers exist because the binding table needs one plain function per managed call;
    // each only fixes the KeySet.
    MonoBoolean GetKeyInt(int code) { return KeyByCode(code, KeySet::HeldOrDown); }
    MonoBoolean GetKeyString(MonoString* name) { return KeyByName(name, KeySet::HeldOrDown); }
    MonoBoolean GetKeyDownInt(int code) { return KeyByCode(code, KeySet::Down); }
    MonoBoolean GetKeyDownString(MonoString* name) { return KeyByName(name, KeySet::Down); }
    MonoBoolean GetKeyUpInt(int code) { return KeyByCode(code, KeySet::Up); }
    MonoBoolean GetKeyUpString(MonoString* name) { return KeyByName(name, KeySet::Up); }
    MonoBoolean GetMouseButton(int button) { return MouseButton(button, KeySet::HeldOrDown); }
    MonoBoolean GetMouseButtonDown(int button) { return MouseButton(button, KeySet::Down); }
    MonoBoolean GetMouseButtonUp(int button) { return MouseButton(button, KeySet::Up); }
    // The null test must come first: && then skips the dereference when no manager is loaded.
    MonoBoolean get_anyKey() { return Manager() != nullptr && Manager()->GetAnyKey(); }
    MonoBoolean get_anyKeyDown() { return Manager() != nullptr && Manager()->GetAnyKeyDown(); }

    // The name is converted only when a manager is loaded. Without one every axis reads 0 and,
    // unlike an unknown key name, no name raises here.
    float GetAxis(MonoString* name) { return Manager() ? Manager()->GetAxis(ScriptingStringToStdString(name)) : 0.0f; }
    float GetAxisRaw(MonoString* name) { return Manager() ? Manager()->GetAxisRaw(ScriptingStringToStdString(name)) : 0.0f; }
    // The three button calls follow the axis pattern: no manager means false, and the name is
    // passed on without a check.
    MonoBoolean GetButton(MonoString* name) { return Manager() && Manager()->GetButton(ScriptingStringToStdString(name)); }
    MonoBoolean GetButtonDown(MonoString* name) { return Manager() && Manager()->GetButtonDown(ScriptingStringToStdString(name)); }
    MonoBoolean GetButtonUp(MonoString* name) { return Manager() && Manager()->GetButtonUp(ScriptingStringToStdString(name)); }
    void ResetInputAxes() {}

    // The manager holds two coordinates, while the managed property is a Vector3, so z is filled
    // with 0.
    Vector3f get_mousePosition()
    {
        InputManager* input = Manager();
        return input ? Vector3f(input->m_MousePosition.x, input->m_MousePosition.y, 0.0f) : Vector3f(0.0f, 0.0f, 0.0f);
    }
    // A Vector3 with z as 0, like get_mousePosition, and all zeros without a manager.
    Vector3f get_mouseScrollDelta()
    {
        InputManager* input = Manager();
        return input ? Vector3f(input->m_MouseScrollDelta.x, input->m_MouseScrollDelta.y, 0.0f) : Vector3f(0.0f, 0.0f, 0.0f);
    }
    // Without a manager this reads true, unlike most of the getters here, so the test is ==
    // nullptr joined with ||.
    MonoBoolean get_simulateMouseWithTouches() { return Manager() == nullptr || Manager()->m_SimulateMouseWithTouches; }
    void set_simulateMouseWithTouches(MonoBoolean value)
    {
        // Without a manager the value is dropped: a script that sets false then still reads true.
        if (InputManager* input = Manager())
            input->m_SimulateMouseWithTouches = value != 0;
    }
    // Without a manager an empty std::string is converted, so both cases take the same path to a
    // managed string.
    MonoString* get_inputString() { return StdStringToScriptingString(Manager() ? Manager()->m_InputString : std::string()); }
    MonoString* get_compositionString()
    {
        // Holds the text still being composed, apart from m_InputString, and has the same empty
        // fallback.
        return StdStringToScriptingString(Manager() ? Manager()->m_CompositionString : std::string());
    }
    int get_imeCompositionMode() { return Manager() ? Manager()->m_IMECompositionMode : 0; }
    // The mode is stored as the script gives it, with no range check, and read back unchanged by
    // the getter.
    void set_imeCompositionMode(int mode)
    {
        if (InputManager* input = Manager())
            input->m_IMECompositionMode = mode;
    }
    MonoBoolean get_imeIsSelected() { return Manager() && Manager()->m_IMEIsSelected; }
    // The vector is written through a pointer instead of returned, so the function must fill it
    // even without a manager; it then writes (0, 0).
    void INTERNAL_get_compositionCursorPos(Vector2f* value)
    {
        *value = Manager() ? Manager()->m_CompositionCursorPos : Vector2f(0.0f, 0.0f);
    }
    void INTERNAL_set_compositionCursorPos(const Vector2f* value)
    {
        if (InputManager* input = Manager())
            input->m_CompositionCursorPos = *value;
    }
    // Defaults to true without a manager, in the same way as get_simulateMouseWithTouches.
    MonoBoolean get_eatKeyPressOnTextFieldFocus() { return Manager() == nullptr || Manager()->m_EatKeyPressOnTextFieldFocus; }
    void set_eatKeyPressOnTextFieldFocus(MonoBoolean value)
    {
        if (InputManager* input = Manager())
            input->m_EatKeyPressOnTextFieldFocus = value != 0;
    }

    // Asks the input services, not the manager, so touches can be read even when no input manager
    // is loaded.
    int get_touchCount() { return Device().GetTouchCount(); }

    // Returns a record on the failing paths too; the raised exception is what tells the script
    // that it holds no touch.
    TouchRecord GetTouch(int index)
    {
        TouchRecord touch;
        // The coordinates are cleared before any check, so a failed call does not hand back
        // leftover stack values in them.
        touch.positionX = touch.positionY = touch.rawPositionX = touch.rawPositionY = 0;
        touch.deltaPositionX = touch.deltaPositionY = 0;
        // The index is tested first so that a script error and a service failure get different
        // messages. With two touches, 0 and 1 are accepted and 2 is out of bounds. The count and
        // the touch come from separate calls, so the second can still fail after the first test
        // has passed.
        if (index < 0 || index >= Device().GetTouchCount())
            RaiseNuvraException("Index out of bounds.");
        else if (!Device().GetTouch(index, touch))
            RaiseNuvraException("Internal error.");
        return touch;
    }

    MonoBoolean get_multiTouchEnabled() { return Device().GetMultiTouchEnabled(); }
    // The managed boolean is compared with 0 so that the services receive a real bool.
    void set_multiTouchEnabled(MonoBoolean value) { Device().SetMultiTouchEnabled(value != 0); }
    // The current reading; the separate samples behind it are read with GetAccelerationEvent.
    Vector3f get_acceleration() { return ToVector(Device().GetAcceleration()); }
    int get_accelerationEventCount() { return Device().GetAccelerationEventCount(); }

    // Copies the services' sample into the layout that scripts expect. Unlike GetTouch, it does
    // not compare the index with a count first.
    AccelerationEventRecord GetAccelerationEvent(int index)
    {
        // The services test the index and copy under one hold of the lock;
        // the exception is raised after it is released.
        AccelerationEvent sample;
        if (!Device().GetAccelerationEvent(index, sample))
        {
            // The zero record is only a defined return value to go with the exception.
            RaiseNuvraException("Index out of bounds.");
            return AccelerationEventRecord { Vector3f(0.0f, 0.0f, 0.0f), 0.0f };
        }
        return AccelerationEventRecord { ToVector(sample.acceleration), sample.deltaTime };
    }

    // Passes on the services' number unchanged; iPhoneInput's get_orientation is bound to this
    // function as well.
    int get_deviceOrientation() { return Device().GetDeviceOrientation(); }
    MonoBoolean get_compensateSensors() { return Device().GetCompensateSensors(); }
    void set_compensateSensors(MonoBoolean value) { Device().SetCompensateSensors(value != 0); }
    // The services' names become a managed string array made anew on each call, so scripts should
    // not ask for it every frame without need.
    MonoArray* GetJoystickNames() { return CreateScriptingStringArray(Device().GetJoystickNames()); }
    // Scripts pass this index back to the gyroscope calls below, which ignore it.
    int mainGyroIndex_Internal() { return 0; }
    MonoBoolean get_isGyroAvailable() { return Device().IsGyroAvailable(); }

    // The gyroscope index is passed along but there is one device.
    Vector3f rotationRate_Internal(int) { return ToVector(Device().GetGyroRotationRate()); }
    // Read through its own service call, apart from rotationRate_Internal; no bias is removed
    // here.
    Vector3f rotationRateUnbiased_Internal(int) { return ToVector(Device().GetGyroRotationRateUnbiased()); }
    Vector3f gravity_Internal(int) { return ToVector(Device().GetGyroGravity()); }
    Vector3f userAcceleration_Internal(int) { return ToVector(Device().GetGyroUserAcceleration()); }
    // Components are passed in the order x, y, z, w; putting w first would compile and give a
    // wrong rotation.
    Quaternionf attitude_Internal(int)
    {
        const SensorQuaternion q = Device().GetGyroAttitude();
        return Quaternionf(q.x, q.y, q.z, q.w);
    }
    // Reports whether the gyroscope is active according to the services, not the last value given
    // to setEnabled_Internal, so the two can differ.
    MonoBoolean getEnabled_Internal(int) { return Device().IsGyroActive(); }
    void setEnabled_Internal(int, MonoBoolean enabled) { Device().SetGyroEnabled(enabled != 0); }
    float getUpdateInterval_Internal(int) { return Device().GetGyroUpdateInterval(); }
    // The seconds are passed on unchecked, and the getter asks the services again instead of
    // remembering this value.
    void setUpdateInterval_Internal(int, float seconds) { Device().SetGyroUpdateInterval(seconds); }

    // The unnamed argument is the managed Compass instance, not needed because there is one
    // heading source. Each getter fetches the heading anew, so two properties read one after the
    // other may come from different samples; compare get_timestamp when that matters.
    float get_magneticHeading(MonoObject*) { return Device().GetHeading().magneticHeading; }
    float get_trueHeading(MonoObject*) { return Device().GetHeading().trueHeading; }
    float get_headingAccuracy(MonoObject*) { return Device().GetHeading().accuracy; }
    Vector3f get_rawVector(MonoObject*) { return ToVector(Device().GetHeading().raw); }
    double get_timestamp(MonoObject*) { return Device().GetHeading().timestamp; }
    // Carries the class name in its own name, unlike its neighbours, while the table binds it as
    // plain get_enabled.
    MonoBoolean Compass_get_enabled(MonoObject*) { return Device().IsCompassRunning(); }
    void Compass_set_enabled(MonoObject*, MonoBoolean enabled) { Device().SetCompassEnabled(enabled != 0); }

    // Tells whether the user allows the service, which is separate from the state that get_status
    // reports.
    MonoBoolean get_isEnabledByUser(MonoObject*) { return Device().IsLocationServiceEnabledByUser(); }
    int get_status(MonoObject*) { return Device().GetLocationStatus(); }
    // Asking at the wrong time only prints a message; no exception is raised, and the last record
    // the services hold is returned all the same.
    LocationInfoRecord get_lastData(MonoObject*)
    {
        if (Device().GetLocationStatus() != 2)
            ConsolePrintf("Location service updates are not enabled. Check Handheld.locationServiceStatus before querying last location.\n");
        // Taken as one copy, so all the fields below belong to the same fix.
        const LocationRecord fix = Device().GetLastLocation();
        // Aggregate initialisation goes by position, so this list must follow the order of
        // LocationInfoRecord. Swapping two of the floats would compile without a warning.
        return LocationInfoRecord { fix.timestamp, fix.latitude, fix.longitude, fix.altitude, fix.horizontalAccuracy,
                                    fix.verticalAccuracy };
    }
    // Both distances are passed on unchecked. Success is not returned; a script follows the
    // progress through get_status.
    void Start(MonoObject*, float desiredAccuracy, float updateDistance) { Device().StartLocationUpdates(desiredAccuracy, updateDistance); }
    void Stop(MonoObject*) { Device().StopLocationUpdates(); }

    // Every call here except the setters is a plain read. All of them take the gyroscope index as
    // first argument, which must stay in the signature although it is unused.
    const BindingEntry kGyroscopeBindings[] = {
        NUVRA_BINDING("NuvraEngine.Gyroscope::rotationRate_Internal", rotationRate_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::rotationRateUnbiased_Internal", rotationRateUnbiased_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::gravity_Internal", gravity_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::userAcceleration_Internal", userAcceleration_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::attitude_Internal", attitude_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::getEnabled_Internal", getEnabled_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::setEnabled_Internal", setEnabled_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::getUpdateInterval_Internal", getUpdateInterval_Internal),
        NUVRA_BINDING("NuvraEngine.Gyroscope::setUpdateInterval_Internal", setUpdateInterval_Internal),
    };
    // Registers its table by construction at static initialisation; each managed class in this
    // namespace has its own table and registrar.
    inline const BindingTableRegistrar g_GyroscopeRegistrar(kGyroscopeBindings);

    // These are instance calls on the managed side, so every function takes the object as its
    // first argument even though none reads it.
    const BindingEntry kLocationServiceBindings[] = {
        NUVRA_BINDING("NuvraEngine.LocationService::get_isEnabledByUser", get_isEnabledByUser),
        NUVRA_BINDING("NuvraEngine.LocationService::get_status", get_status),
        NUVRA_BINDING("NuvraEngine.LocationService::get_lastData", get_lastData),
        NUVRA_BINDING("NuvraEngine.LocationService::Start", Start),
        NUVRA_BINDING("NuvraEngine.LocationService::Stop", Stop),
    };
    // Built the same way as the gyroscope's registrar, from the LocationService table alone.
    inline const BindingTableRegistrar g_LocationServiceRegistrar(kLocationServiceBindings);

    // get_enabled and set_enabled are bound to the functions with the Compass_ prefix; the strings
    // on the left are what scripts see.
    const BindingEntry kCompassBindings[] = {
        NUVRA_BINDING("NuvraEngine.Compass::get_magneticHeading", get_magneticHeading),
        NUVRA_BINDING("NuvraEngine.Compass::get_trueHeading", get_trueHeading),
        NUVRA_BINDING("NuvraEngine.Compass::get_headingAccuracy", get_headingAccuracy),
        NUVRA_BINDING("NuvraEngine.Compass::get_rawVector", get_rawVector),
        NUVRA_BINDING("NuvraEngine.Compass::get_timestamp", get_timestamp),
        NUVRA_BINDING("NuvraEngine.Compass::get_enabled", Compass_get_enabled),
        NUVRA_BINDING("NuvraEngine.Compass::set_enabled", Compass_set_enabled),
    };
    // Takes the Compass table alone.
    inline const BindingTableRegistrar g_CompassRegistrar(kCompassBindings);

    // These are static calls with no instance argument, unlike the Compass and LocationService
    // ones. A new call needs both a function above and an entry here under its exact managed name.
    const BindingEntry kInputBindings[] = {
        NUVRA_BINDING("NuvraEngine.Input::mainGyroIndex_Internal", mainGyroIndex_Internal),
        NUVRA_BINDING("NuvraEngine.Input::GetKeyInt", GetKeyInt),
        NUVRA_BINDING("NuvraEngine.Input::GetKeyString", GetKeyString),
        NUVRA_BINDING("NuvraEngine.Input::GetKeyUpInt", GetKeyUpInt),
        NUVRA_BINDING("NuvraEngine.Input::GetKeyUpString", GetKeyUpString),
        NUVRA_BINDING("NuvraEngine.Input::GetKeyDownInt", GetKeyDownInt),
        NUVRA_BINDING("NuvraEngine.Input::GetKeyDownString", GetKeyDownString),
        NUVRA_BINDING("NuvraEngine.Input::GetAxis", GetAxis),
        NUVRA_BINDING("NuvraEngine.Input::GetAxisRaw", GetAxisRaw),
        NUVRA_BINDING("NuvraEngine.Input::GetButton", GetButton),
        NUVRA_BINDING("NuvraEngine.Input::get_compensateSensors", get_compensateSensors),
        NUVRA_BINDING("NuvraEngine.Input::set_compensateSensors", set_compensateSensors),
        NUVRA_BINDING("NuvraEngine.Input::get_isGyroAvailable", get_isGyroAvailable),
        NUVRA_BINDING("NuvraEngine.Input::GetButtonDown", GetButtonDown),
        NUVRA_BINDING("NuvraEngine.Input::GetButtonUp", GetButtonUp),
        NUVRA_BINDING("NuvraEngine.Input::GetJoystickNames", GetJoystickNames),
        NUVRA_BINDING("NuvraEngine.Input::GetMouseButton", GetMouseButton),
        NUVRA_BINDING("NuvraEngine.Input::GetMouseButtonDown", GetMouseButtonDown),
        NUVRA_BINDING("NuvraEngine.Input::GetMouseButtonUp", GetMouseButtonUp),
        NUVRA_BINDING("NuvraEngine.Input::ResetInputAxes", ResetInputAxes),
        NUVRA_BINDING("NuvraEngine.Input::get_mousePosition", get_mousePosition),
        NUVRA_BINDING("NuvraEngine.Input::get_mouseScrollDelta", get_mouseScrollDelta),
        NUVRA_BINDING("NuvraEngine.Input::get_simulateMouseWithTouches", get_simulateMouseWithTouches),
        NUVRA_BINDING("NuvraEngine.Input::set_simulateMouseWithTouches", set_simulateMouseWithTouches),
        NUVRA_BINDING("NuvraEngine.Input::get_anyKey", get_anyKey),
        NUVRA_BINDING("NuvraEngine.Input::get_anyKeyDown", get_anyKeyDown),
        NUVRA_BINDING("NuvraEngine.Input::get_inputString", get_inputString),
        NUVRA_BINDING("NuvraEngine.Input::get_acceleration", get_acceleration),
        NUVRA_BINDING("NuvraEngine.Input::GetAccelerationEvent", GetAccelerationEvent),
        NUVRA_BINDING("NuvraEngine.Input::get_accelerationEventCount", get_accelerationEventCount),
        NUVRA_BINDING("NuvraEngine.Input::GetTouch", GetTouch),
        NUVRA_BINDING("NuvraEngine.Input::get_touchCount", get_touchCount),
        NUVRA_BINDING("NuvraEngine.Input::get_eatKeyPressOnTextFieldFocus", get_eatKeyPressOnTextFieldFocus),
        NUVRA_BINDING("NuvraEngine.Input::set_eatKeyPressOnTextFieldFocus", set_eatKeyPressOnTextFieldFocus),
        NUVRA_BINDING("NuvraEngine.Input::get_multiTouchEnabled", get_multiTouchEnabled),
        NUVRA_BINDING("NuvraEngine.Input::set_multiTouchEnabled", set_multiTouchEnabled),
        NUVRA_BINDING("NuvraEngine.Input::get_deviceOrientation", get_deviceOrientation),
        NUVRA_BINDING("NuvraEngine.Input::get_imeCompositionMode", get_imeCompositionMode),
        NUVRA_BINDING("NuvraEngine.Input::set_imeCompositionMode", set_imeCompositionMode),
        NUVRA_BINDING("NuvraEngine.Input::get_compositionString", get_compositionString),
        NUVRA_BINDING("NuvraEngine.Input::get_imeIsSelected", get_imeIsSelected),
        NUVRA_BINDING("NuvraEngine.Input::INTERNAL_get_compositionCursorPos", INTERNAL_get_compositionCursorPos),
        NUVRA_BINDING("NuvraEngine.Input::INTERNAL_set_compositionCursorPos", INTERNAL_set_compositionCursorPos),
    };
    // Takes the Input table alone.
    inline const BindingTableRegistrar g_InputRegistrar(kInputBindings);

    // The older iPhoneTouch: the touch's fields without its view position.
    struct LegacyTouchRecord
    {
        // Filled from the touch's fingerId, under this record's own name.
        int touchId;
        float positionX, positionY;
        float moveDeltaX, moveDeltaY;
        float deltaSeconds;
        int tapCount;
        int phase;
    };
    // Eight fields of four bytes each, with no padding. The size alone cannot reveal two swapped
    // fields, so order has to be kept by hand.
    static_assert(sizeof(LegacyTouchRecord) == 32);

    // Goes through GetTouch, so the index checks and exceptions are the same; after a failure the
    // record it returned is converted as well.
    LegacyTouchRecord iPhoneInput_GetTouch(int index)
    {
        const TouchRecord touch = GetTouch(index);
        // Filled by position: the raw position is left out, and the delta follows the position
        // directly.
        return LegacyTouchRecord { touch.fingerId, touch.positionX, touch.positionY, touch.deltaPositionX, touch.deltaPositionY,
                                   touch.deltaTime, touch.tapCount, touch.phase };
    }

    // Passing null for the instance works because get_lastData does not use it. The console
    // message for an inactive service therefore appears here as well.
    LocationInfoRecord iPhoneInput_get_lastLocation() { return get_lastData(nullptr); }

    // Most entries reuse the Input functions, so changing one of those changes the older API too.
    // Only GetTouch and get_lastLocation need wrappers: the first for its different record, the
    // second to supply the missing instance argument.
    const BindingEntry kiPhoneInputBindings[] = {
        NUVRA_BINDING("NuvraEngine.iPhoneInput::GetTouch", iPhoneInput_GetTouch),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::get_touchCount", get_touchCount),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::get_multiTouchEnabled", get_multiTouchEnabled),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::set_multiTouchEnabled", set_multiTouchEnabled),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::GetAccelerationEvent", GetAccelerationEvent),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::get_accelerationEventCount", get_accelerationEventCount),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::get_acceleration", get_acceleration),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::get_orientation", get_deviceOrientation),
        NUVRA_BINDING("NuvraEngine.iPhoneInput::get_lastLocation", iPhoneInput_get_lastLocation),
    };
    // Last of the registrars; it takes the older iPhoneInput table alone.
    inline const BindingTableRegistrar g_iPhoneInputRegistrar(kiPhoneInputBindings);
}
