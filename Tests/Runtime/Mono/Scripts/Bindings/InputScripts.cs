// Script-side callers of Input and the sensors for the native input tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class InputCalls
    {
        // "held|down|up" of a key by code and by name.
        public static string KeyByCode(int code)
        {
            KeyCode key = (KeyCode)code;
            return Input.GetKey(key) + "|" + Input.GetKeyDown(key) + "|" + Input.GetKeyUp(key);
        }

        public static string KeyByName(string name)
        {
            return Input.GetKey(name) + "|" + Input.GetKeyDown(name) + "|" + Input.GetKeyUp(name);
        }

        public static string MouseButton(int button)
        {
            return Input.GetMouseButton(button) + "|" + Input.GetMouseButtonDown(button) + "|" + Input.GetMouseButtonUp(button);
        }

        public static string AnyKey() { return Input.anyKey + "|" + Input.anyKeyDown; }
        public static float Axis(string name) { return Input.GetAxis(name); }
        public static float AxisRaw(string name) { return Input.GetAxisRaw(name); }

        public static string Buttons(string name)
        {
            return Input.GetButton(name) + "|" + Input.GetButtonDown(name) + "|" + Input.GetButtonUp(name);
        }

        public static void ResetAxes() { Input.ResetInputAxes(); }

        // Mouse, text and composition members in one line.
        public static string Pointer()
        {
            return Input.mousePosition + "|" + Input.mouseScrollDelta + "|" + Input.mouseAvailable + "|"
                + Input.simulateMouseWithTouches + "|" + Input.inputString + "|" + Input.compositionString + "|"
                + Input.compositionCursorPos + "|" + (int)Input.imeCompositionMode + "|" + Input.imeIsSelected;
        }

        public static void SetComposition(float x, float y, int mode)
        {
            Input.compositionCursorPos = new Vector2(x, y);
            Input.imeCompositionMode = (IMECompositionMode)mode;
        }

        public static int TouchCount() { return Input.touchCount; }
        public static int TouchListLength() { return Input.touchList.Length; }

        public static string TouchAt(int index)
        {
            Touch t = Input.GetTouch(index);
            return t.touchId + "|" + t.position + "|" + t.viewPosition + "|" + t.moveDelta + "|" + t.deltaSeconds + "|"
                + t.tapCount + "|" + t.phase;
        }

        public static string Accelerations()
        {
            string text = Input.acceleration + ":" + Input.accelerationEventCount;
            foreach (AccelerationEvent e in Input.accelerationEventList)
                text += ":" + e.acceleration + "@" + e.deltaSeconds.ToString("R");
            return text;
        }

        public static string AccelerationAt(int index) { return Input.GetAccelerationEvent(index).acceleration.ToString(); }

        public static bool SameSensorObjects()
        {
            return ReferenceEquals(Input.gyroscope, Input.gyroscope) && ReferenceEquals(Input.compass, Input.compass)
                && ReferenceEquals(Input.locationService, Input.locationService);
        }

        public static float SetGyroInterval(float seconds)
        {
            Input.gyroscope.updateInterval = seconds;
            return Input.gyroscope.updateInterval;
        }

        public static string Gyro()
        {
            Gyroscope g = Input.gyroscope;
            return g.rotationRate + "|" + g.gravity + "|" + g.attitude + "|" + g.enabled + "|" + Input.isGyroAvailable;
        }

        public static string Location()
        {
            LocationInfo fix = Input.locationService.lastData;
            return Input.locationService.status + "|" + fix.timestamp + "|" + fix.latitude + "|" + fix.longitude + "|"
                + fix.altitude + "|" + fix.horizontalAccuracy + "|" + fix.verticalAccuracy;
        }

        public static void StartLocation(int arguments)
        {
            if (arguments == 0)
                Input.locationService.Start();
            else if (arguments == 1)
                Input.locationService.Start(5f);
            else
                Input.locationService.Start(7f, 3f);
        }

        public static void StopLocation() { Input.locationService.Stop(); }

        public static void SetCompass(bool enabled) { Input.compass.enabled = enabled; }

        public static string Heading()
        {
            Compass c = Input.compass;
            return c.enabled + "|" + c.magneticHeading + "|" + c.trueHeading + "|" + c.rawVector + "|" + c.timestamp;
        }
    }
}
