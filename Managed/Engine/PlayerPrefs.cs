// The device preferences: small values kept between runs.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class PlayerPrefs
    {
        // The int stored under the key, or defaultValue when there is none.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetInt(string key, int defaultValue);

        public static int GetInt(string key)
        {
            return GetInt(key, 0);
        }
    }
}
