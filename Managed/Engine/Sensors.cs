// The device's motion sensors, magnetometer heading and location, as the
// objects Input.gyroscope, Input.compass and Input.locationService hand out.
// Every value is the sample the player layer stored for this frame.
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public sealed class Gyroscope
    {
        private int gyroIndex;

        internal Gyroscope(int index)
        {
            gyroIndex = index;
        }

        public Vector3 rotationRate { get { return rotationRate_Internal(gyroIndex); } }
        public Vector3 rotationRateUnbiased { get { return rotationRateUnbiased_Internal(gyroIndex); } }
        public Vector3 gravity { get { return gravity_Internal(gyroIndex); } }
        public Vector3 userAcceleration { get { return userAcceleration_Internal(gyroIndex); } }
        public Quaternion attitude { get { return attitude_Internal(gyroIndex); } }

        public bool enabled
        {
            get { return getEnabled_Internal(gyroIndex); }
            set { setEnabled_Internal(gyroIndex, value); }
        }

        // Seconds between updates, kept within 1/60 and 1.
        public float updateInterval
        {
            get { return getUpdateInterval_Internal(gyroIndex); }
            set { setUpdateInterval_Internal(gyroIndex, value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector3 rotationRate_Internal(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector3 rotationRateUnbiased_Internal(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector3 gravity_Internal(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector3 userAcceleration_Internal(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion attitude_Internal(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool getEnabled_Internal(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void setEnabled_Internal(int index, bool enabled);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern float getUpdateInterval_Internal(int index);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void setUpdateInterval_Internal(int index, float interval);
    }

    public sealed class Compass
    {
        // Degrees from magnetic north.
        public extern float magneticHeading { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        // Degrees from geographic north.
        public extern float trueHeading { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern float headingAccuracy { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern Vector3 rawVector { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        // Seconds since 1970-01-01 of the last heading (0 before the first).
        public extern double timestamp { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Reads true once a heading arrived after the start.
        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }

    public enum LocationStatus
    {
        Stopped = 0,
        Initializing = 1,
        Running = 2,
        Failed = 3
    }

    // One location fix; all zeros before the first.
    [StructLayout(LayoutKind.Sequential)]
    public struct LocationInfo
    {
        private double m_Timestamp;
        private float m_Latitude;
        private float m_Longitude;
        private float m_Altitude;
        private float m_HorizontalAccuracy;
        private float m_VerticalAccuracy;

        // Seconds since 1970-01-01 00:00:00 UTC.
        public double timestamp { get { return m_Timestamp; } }
        public float latitude { get { return m_Latitude; } }
        public float longitude { get { return m_Longitude; } }
        public float altitude { get { return m_Altitude; } }
        public float horizontalAccuracy { get { return m_HorizontalAccuracy; } }
        public float verticalAccuracy { get { return m_VerticalAccuracy; } }
    }

    public sealed class LocationService
    {
        public extern bool isEnabledByUser { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern LocationStatus status { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        // The last fix; outside the running state a console line says so.
        public extern LocationInfo lastData { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Start(float desiredAccuracyInMeters, float updateDistanceInMeters);

        public void Start(float desiredAccuracyInMeters)
        {
            Start(desiredAccuracyInMeters, 10f);
        }

        public void Start()
        {
            Start(10f, 10f);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Stop();
    }
}
