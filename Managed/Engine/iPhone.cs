// The device's model generation, identifiers and backup exclusion for scripts.
// There is no advertising identifier and tracking is off.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public enum DeviceGeneration
    {
        Unknown = 0,
        iPhone2 = 3,
        iPod1 = 4,
        iPod2 = 5,
        iPod3 = 6,
        iPad1 = 7,
        iPhone3 = 8,
        iPod4 = 9,
        iPad2Early = 10,
        iPhone4 = 11,
        iPad3Early = 12,
        iPhone5Early = 13,
        iPod5 = 14,
        iPad2Late = 15,
        iPad3Late = 16,
        iPhone5Late = 17,
        iPhone6 = 18,
        iPad4Early = 19,
        iPad4Middle = 20,
        iPhone7_2 = 21,
        iPhone7_1 = 22,
        iPad4Late = 23,
        iPad5Late = 24,
        iPhoneUnknown = 10001,
        iPadUnknown = 10002,
        iPodUnknown = 10003,
    }

    public static class iPhone
    {
        public static extern DeviceGeneration generation { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetNoBackupFlag(string path);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ResetNoBackupFlag(string path);

        public static extern string vendorIdentifier { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string advertisingIdentifier { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern bool advertisingTrackingEnabled { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
