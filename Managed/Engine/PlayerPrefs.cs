// The player preferences: small named integers, floats and texts kept between
// runs in the platform's user defaults. Keys name the same entry whether they
// hold '@' or '_' in a place; each getter reads only its own stored type and
// answers the default for an entry of another type.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    // Raised by the Set methods when the store refuses a value.
    public class PlayerPrefsException : Exception
    {
        public PlayerPrefsException(string error) : base(error)
        {
        }
    }

    public sealed class PlayerPrefs
    {
        const string kRefused = "Could not store preference value";

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool TrySetInt(string key, int value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool TrySetFloat(string key, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool TrySetSetString(string key, string value);

        public static void SetInt(string key, int value)
        {
            if (!TrySetInt(key, value))
                throw new PlayerPrefsException(kRefused);
        }

        public static void SetFloat(string key, float value)
        {
            if (!TrySetFloat(key, value))
                throw new PlayerPrefsException(kRefused);
        }

        // A null value stores the empty text.
        public static void SetString(string key, string value)
        {
            if (!TrySetSetString(key, value))
                throw new PlayerPrefsException(kRefused);
        }

        // The integer stored under the key, or defaultValue when there is no
        // entry or it is not an integer.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetInt(string key, int defaultValue);

        public static int GetInt(string key)
        {
            return GetInt(key, 0);
        }

        // The float stored under the key, or defaultValue when there is no
        // entry or it is not a float.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetFloat(string key, float defaultValue);

        public static float GetFloat(string key)
        {
            return GetFloat(key, 0.0f);
        }

        // The text stored under the key, or defaultValue (the empty string
        // for null) when there is no entry or it is not a text.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string GetString(string key, string defaultValue);

        public static string GetString(string key)
        {
            return GetString(key, "");
        }

        // Whether an entry of any type exists under the key.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool HasKey(string key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DeleteKey(string key);

        // Removes every entry of the application's defaults, the engine's own
        // included.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DeleteAll();

        // Writes the preferences to disk now.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Save();
    }
}
