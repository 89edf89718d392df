// Script-side callers of the PlayerPrefs API for the native preference tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class PlayerPrefsCalls
    {
        static string Show(string text) { return text == null ? "<null>" : "'" + text + "'"; }

        // Each getter on an entry of every kind: "int,float,string" per key.
        public static string ReadAll(string key)
        {
            return PlayerPrefs.GetInt(key, 7) + "," + PlayerPrefs.GetFloat(key, 1.0f).ToString("R") + "," +
                   Show(PlayerPrefs.GetString(key, "d")) + "," + PlayerPrefs.HasKey(key);
        }

        public static void Store()
        {
            PlayerPrefs.SetInt("int", 5);
            PlayerPrefs.SetFloat("float", 2.5f);
            PlayerPrefs.SetString("text", "12");
            PlayerPrefs.SetString("empty", "");
            PlayerPrefs.SetString("nulltext", null);
            PlayerPrefs.SetInt("mail@home", 3);
            PlayerPrefs.SetInt(null, 9);
            PlayerPrefs.SetString("../../escape", "x");
        }

        public static string Defaults()
        {
            return Show(PlayerPrefs.GetString("missing", null)) + "," + Show(PlayerPrefs.GetString("missing")) + "," +
                   PlayerPrefs.GetInt("missing") + "," + PlayerPrefs.GetFloat("missing").ToString("R");
        }

        // A float written over a text replaces it.
        public static string Replace()
        {
            PlayerPrefs.SetString("kind", "t");
            PlayerPrefs.SetFloat("kind", 0.1f);
            return ReadAll("kind");
        }

        public static void Delete(string key) { PlayerPrefs.DeleteKey(key); }
        public static void DeleteAll() { PlayerPrefs.DeleteAll(); }
        public static void Save() { PlayerPrefs.Save(); }

        // "ok" or the exception's class and message.
        public static string TrySetString(string key, string value)
        {
            try
            {
                PlayerPrefs.SetString(key, value);
                return "ok";
            }
            catch (PlayerPrefsException e)
            {
                return "PlayerPrefsException: " + e.Message;
            }
        }
    }
}
