// The older names of the device services: touches and acceleration
// (iPhoneInput), screen and device settings (iPhoneSettings), the on-screen
// keyboard (iPhoneKeyboard) and movies and vibration (iPhoneUtils). They reach
// the same player-layer services as Input, LocationService,
// TouchScreenKeyboard and Handheld.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct iPhoneTouch
    {
        private int m_TouchId;
        private Vector2 m_Position;
        private Vector2 m_MoveDelta;
        private float m_DeltaSeconds;
        private int m_TapCount;
        private TouchStage m_Phase;

        public int touchId { get { return m_TouchId; } }
        public Vector2 position { get { return m_Position; } }
        public Vector2 moveDelta { get { return m_MoveDelta; } }
        public float deltaSeconds { get { return m_DeltaSeconds; } }
        public int tapCount { get { return m_TapCount; } }
        public TouchStage phase { get { return m_Phase; } }
        public Vector2 movement { get { return m_MoveDelta; } }
        public float elapsed { get { return m_DeltaSeconds; } }
        public int fingerId { get { return m_TouchId; } }
        public Vector2 deltaPosition { get { return m_MoveDelta; } }
        public Vector2 positionDelta { get { return m_MoveDelta; } }
        public float deltaTime { get { return m_DeltaSeconds; } }
        public float timeDelta { get { return m_DeltaSeconds; } }
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct iPhoneAccelerationEvent
    {
        private Vector3 m_Acceleration;
        private float m_DeltaSeconds;

        public Vector3 acceleration { get { return m_Acceleration; } }
        public float deltaSeconds { get { return m_DeltaSeconds; } }
        public float elapsed { get { return m_DeltaSeconds; } }
        public float deltaTime { get { return m_DeltaSeconds; } }
        public float timeDelta { get { return m_DeltaSeconds; } }
    }

    public enum ReachabilityState
    {
        Unreachable = 0,
        ViaCarrierData = 1,
        ViaLocalNetwork = 2,
    }

    public enum iPhoneScreenOrientation
    {
        Unknown = 0,
        Portrait = 1,
        PortraitUpsideDown = 2,
        LandscapeLeft = 3,
        LandscapeRight = 4,
    }

    public static class iPhoneInput
    {
        public static extern int touchCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern iPhoneTouch GetTouch(int index);

        public static iPhoneTouch[] touchList
        {
            get { return touches; }
        }

        // Every touch of the frame, in a new array each read.
        public static iPhoneTouch[] touches
        {
            get
            {
                iPhoneTouch[] touches = new iPhoneTouch[touchCount];
                for (int i = 0; i < touches.Length; i++)
                    touches[i] = GetTouch(i);
                return touches;
            }
        }

        public static extern bool multiTouchEnabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern int accelerationEventCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern iPhoneAccelerationEvent GetAccelerationEvent(int index);

        public static iPhoneAccelerationEvent[] accelerationEventList
        {
            get { return accelerationEvents; }
        }

        // Every accelerometer sample of the frame, in a new array each read.
        public static iPhoneAccelerationEvent[] accelerationEvents
        {
            get
            {
                iPhoneAccelerationEvent[] events = new iPhoneAccelerationEvent[accelerationEventCount];
                for (int i = 0; i < events.Length; i++)
                    events[i] = GetAccelerationEvent(i);
                return events;
            }
        }

        public static extern Vector3 acceleration { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern DeviceOrientationState orientation { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern LocationInfo lastLocation { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }

    public static class iPhoneSettings
    {
        public static extern iPhoneScreenOrientation screenOrientation
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern bool verticalOrientation
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern bool screenCanDarken
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern string uniqueIdentifier { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string name { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string model { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string systemName { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string systemVersion { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern ReachabilityState internetReachability { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern DeviceGeneration generation { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern LocationStatus locationServiceStatus { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern bool locationServiceEnabledByUser { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void StartLocationServiceUpdates(float desiredAccuracyInMeters, float updateDistanceInMeters);

        public static void StartLocationServiceUpdates(float desiredAccuracyInMeters)
        {
            StartLocationServiceUpdates(desiredAccuracyInMeters, 10f);
        }

        public static void StartLocationServiceUpdates()
        {
            StartLocationServiceUpdates(10f, 10f);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void StopLocationServiceUpdates();
    }

    // The managed references first, as the native side reads them.
    [StructLayout(LayoutKind.Sequential)]
    internal struct iPhoneKeyboard_InternalConstructorHelperArguments
    {
        public string text;
        public string placeholder;
        public uint keyboardType;
        public uint autocorrection;
        public uint multiline;
        public uint secure;
        public uint alert;
    }

    [StructLayout(LayoutKind.Sequential)]
    public sealed class iPhoneKeyboard
    {
        internal IntPtr keyboardWrapper;

        public iPhoneKeyboard(string text, int keyboardType, bool autocorrection, bool multiline, bool secure,
            bool alert, string textPlaceholder)
        {
            iPhoneKeyboard_InternalConstructorHelperArguments arguments = new iPhoneKeyboard_InternalConstructorHelperArguments();
            arguments.text = text;
            arguments.placeholder = textPlaceholder;
            arguments.keyboardType = (uint)keyboardType;
            arguments.autocorrection = autocorrection ? 1u : 0u;
            arguments.multiline = multiline ? 1u : 0u;
            arguments.secure = secure ? 1u : 0u;
            arguments.alert = alert ? 1u : 0u;
            iPhoneKeyboard_InternalConstructorHelper(ref arguments);
        }

        ~iPhoneKeyboard()
        {
            Destroy();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void iPhoneKeyboard_InternalConstructorHelper(ref iPhoneKeyboard_InternalConstructorHelperArguments arguments);

        public static iPhoneKeyboard Open(string text, int keyboardType, bool autocorrection, bool multiline, bool secure,
            bool alert, string textPlaceholder)
        {
            return new iPhoneKeyboard(text, keyboardType, autocorrection, multiline, secure, alert, textPlaceholder);
        }

        public static iPhoneKeyboard Open(string text, int keyboardType, bool autocorrection, bool multiline, bool secure,
            bool alert)
        {
            return Open(text, keyboardType, autocorrection, multiline, secure, alert, "");
        }

        public static iPhoneKeyboard Open(string text, int keyboardType, bool autocorrection, bool multiline, bool secure)
        {
            return Open(text, keyboardType, autocorrection, multiline, secure, false, "");
        }

        public static iPhoneKeyboard Open(string text, int keyboardType, bool autocorrection, bool multiline)
        {
            return Open(text, keyboardType, autocorrection, multiline, false, false, "");
        }

        public static iPhoneKeyboard Open(string text, int keyboardType, bool autocorrection)
        {
            return Open(text, keyboardType, autocorrection, false, false, false, "");
        }

        public static iPhoneKeyboard Open(string text, int keyboardType)
        {
            return Open(text, keyboardType, true, false, false, false, "");
        }

        public static iPhoneKeyboard Open(string text)
        {
            return Open(text, 0, true, false, false, false, "");
        }

        public extern string text
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern bool hideInput
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool active
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool done { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern Rect area { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern bool visible { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }




    public static class iPhoneUtils
    {
        // A text with "://" plays as a URL, any other as a file, whichever
        // of the two methods is called.
        public static void PlayMovie(string path, Color bgColor, int controlMode, int scalingMode)
        {
            INTERNAL_CALL_PlayMovie(path, ref bgColor, controlMode, scalingMode);
        }

        public static void PlayMovie(string path, Color bgColor, int controlMode)
        {
            PlayMovie(path, bgColor, controlMode, 1);
        }

        public static void PlayMovie(string path, Color bgColor)
        {
            PlayMovie(path, bgColor, 0, 1);
        }

        public static void PlayMovieURL(string url, Color bgColor, int controlMode, int scalingMode)
        {
            INTERNAL_CALL_PlayMovieURL(url, ref bgColor, controlMode, scalingMode);
        }

        public static void PlayMovieURL(string url, Color bgColor, int controlMode)
        {
            PlayMovieURL(url, bgColor, controlMode, 1);
        }

        public static void PlayMovieURL(string url, Color bgColor)
        {
            PlayMovieURL(url, bgColor, 0, 1);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_PlayMovie(string path, ref Color bgColor, int controlMode,
            int scalingMode);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_PlayMovieURL(string url, ref Color bgColor, int controlMode,
            int scalingMode);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Vibrate();
    }
}
