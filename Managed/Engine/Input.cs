// The scripts' entry to the player's input: touches, acceleration, keys and
// mouse buttons (real or emulated from touches), named axes and buttons, the
// frame's text, the input-method composition state and the sensors. Other
// parts of the engine fill this state once per frame before scripts run.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Input
    {
        private static Gyroscope m_MainGyro;
        private static LocationService m_LocationService;
        private static Compass m_Compass;

        // Touches updated in the last input frame.
        public static extern int touchCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Touch GetTouch(int index);

        public static Touch[] touchList
        {
            get
            {
                int count = touchCount;
                Touch[] touches = new Touch[count];
                for (int i = 0; i < count; ++i)
                    touches[i] = GetTouch(i);
                return touches;
            }
        }

        public static extern bool multiTouchEnabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static bool touchAvailable { get { return true; } }

        // The latest accelerometer sample; zero before the first.
        public static extern Vector3 acceleration
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Samples of the latest input frame that had samples.
        public static extern int accelerationEventCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AccelerationEvent GetAccelerationEvent(int index);

        public static AccelerationEvent[] accelerationEventList
        {
            get
            {
                int count = accelerationEventCount;
                AccelerationEvent[] samples = new AccelerationEvent[count];
                for (int i = 0; i < count; ++i)
                    samples[i] = GetAccelerationEvent(i);
                return samples;
            }
        }

        public static extern DeviceOrientationState deviceOrientation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Turns accelerometer and compass values to the screen orientation.
        public static extern bool compensateSensors
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static bool GetKey(KeyCode key) { return GetKeyInt((int)key); }

        public static bool GetKey(string name) { return GetKeyString(name); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyInt(int key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyString(string name);

        public static bool GetKeyDown(KeyCode key) { return GetKeyDownInt((int)key); }

        public static bool GetKeyDown(string name) { return GetKeyDownString(name); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyDownInt(int key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyDownString(string name);

        public static bool GetKeyUp(KeyCode key) { return GetKeyUpInt((int)key); }

        public static bool GetKeyUp(string name) { return GetKeyUpString(name); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyUpInt(int key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool GetKeyUpString(string name);

        public static extern bool anyKey
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern bool anyKeyDown
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetMouseButton(int button);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetMouseButtonDown(int button);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetMouseButtonUp(int button);

        public static extern Vector3 mousePosition
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern Vector3 mouseScrollDelta
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static bool mouseAvailable { get { return false; } }

        public static extern bool simulateMouseWithTouches
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // The characters entered during this frame.
        public static extern string inputString
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ResetInputAxes();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string[] GetJoystickNames();

        // Of the axes with that name, the value of largest magnitude; 0 for none.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetAxis(string axisName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetAxisRaw(string axisName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetButton(string buttonName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetButtonDown(string buttonName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetButtonUp(string buttonName);

        public static extern IMECompositionMode imeCompositionMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern string compositionString
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern bool imeIsSelected
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static Vector2 compositionCursorPos
        {
            get { Vector2 value; INTERNAL_get_compositionCursorPos(out value); return value; }
            set { INTERNAL_set_compositionCursorPos(ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_get_compositionCursorPos(out Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_set_compositionCursorPos(ref Vector2 value);

        public static extern bool eatKeyPressOnTextFieldFocus
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static Gyroscope gyroscope
        {
            get
            {
                if (m_MainGyro == null)
                    m_MainGyro = new Gyroscope(mainGyroIndex_Internal());
                return m_MainGyro;
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int mainGyroIndex_Internal();

        public static extern bool isGyroAvailable
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static LocationService locationService
        {
            get
            {
                if (m_LocationService == null)
                    m_LocationService = new LocationService();
                return m_LocationService;
            }
        }

        public static Compass compass
        {
            get
            {
                if (m_Compass == null)
                    m_Compass = new Compass();
                return m_Compass;
            }
        }

        public static Quaternion identityRotation { get { return Quaternion.identity; } }
        public static Vector3 zeroVector { get { return Vector3.zero; } }
    }
}
