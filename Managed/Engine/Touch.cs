// The per-frame input samples scripts read from Input: a touch with its phase
// and an accelerometer sample, and the platform's orientation values.
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    // The platform's touch phases, stored as they come.
    public enum TouchStage
    {
        Began = 0,
        Moved = 1,
        Stationary = 2,
        Ended = 3,
        Cancelled = 4
    }

    // One touch in this frame: the same 40 bytes as the player layer's touch slot.
    [StructLayout(LayoutKind.Sequential)]
    public struct Touch
    {
        private int m_TouchId;
        private Vector2 m_Position;
        private Vector2 m_ViewPosition;
        private Vector2 m_MoveDelta;
        private float m_DeltaSeconds;
        private int m_TapCount;
        private TouchStage m_Phase;

        // Slot number, kept from the touch's first frame to its last.
        public int touchId { get { return m_TouchId; } }
        // Screen pixels, origin at the bottom left.
        public Vector2 position { get { return m_Position; } }
        // The platform's location in the view (points, origin at the top left).
        public Vector2 viewPosition { get { return m_ViewPosition; } }
        // Movement over the last input frame, in screen pixels.
        public Vector2 moveDelta { get { return m_MoveDelta; } }
        public float deltaSeconds { get { return m_DeltaSeconds; } }
        public int tapCount { get { return m_TapCount; } }
        public TouchStage phase { get { return m_Phase; } }
    }

    // One accelerometer sample and the seconds since the one before it.
    [StructLayout(LayoutKind.Sequential)]
    public struct AccelerationEvent
    {
        private Vector3 m_Acceleration;
        private float m_DeltaSeconds;

        public Vector3 acceleration { get { return m_Acceleration; } }
        public float deltaSeconds { get { return m_DeltaSeconds; } }
    }

    // The platform's device orientations.
    public enum DeviceOrientationState
    {
        Unknown = 0,
        Portrait = 1,
        PortraitUpsideDown = 2,
        LandscapeLeft = 3,
        LandscapeRight = 4,
        FaceUp = 5,
        FaceDown = 6
    }

    // Stored and returned as it is; nothing on this platform acts on it.
    public enum IMECompositionMode
    {
        Auto = 0,
        On = 1,
        Off = 2
    }
}
