// The toolkit's sound level and UI sounds, small files under the persistent
// data folder, web requests and small value operations (colour codes and
// markup through the text layout).
using System;
using System.IO;
using NuvraEngine;
using Object = NuvraEngine.Object;

public static partial class UIToolkitUtil
{
    public const string SoundLevelKey = "UISoundLevel";

    private static bool soundLevelLoaded;
    private static float soundLevelValue = 1f;
    private static AudioListener cachedListener;

    public static float soundLevel
    {
        get
        {
            if (!soundLevelLoaded)
            {
                soundLevelLoaded = true;
                soundLevelValue = PlayerPrefs.GetFloat(SoundLevelKey, 1f);
            }
            return soundLevelValue;
        }
        set
        {
            if (soundLevelValue == value) return;
            soundLevelLoaded = true;
            soundLevelValue = value;
            PlayerPrefs.SetFloat(SoundLevelKey, value);
        }
    }

    // The volume a clip plays at under a sound level, or 0 when that is too
    // quiet to play at all.
    public static float LevelledVolume(float volume, float level)
    {
        float v = volume * level;
        return v > 0.01f ? v : 0f;
    }

    public static AudioSource PlayClip(AudioClip clip) { return PlayClip(clip, 1f, 1f); }
    public static AudioSource PlayClip(AudioClip clip, float volume) { return PlayClip(clip, volume, 1f); }

    public static AudioSource PlayClip(AudioClip clip, float volume, float pitch)
    {
        float v = LevelledVolume(volume, soundLevel);
        if (clip == null || v == 0f) return null;

        if (cachedListener == null || !IsActiveBehaviour(cachedListener))
        {
            cachedListener = null;
            AudioListener[] listeners = (AudioListener[])Object.FindObjectsOfType(typeof(AudioListener));
            if (listeners != null)
            {
                for (int i = 0; i < listeners.Length; ++i)
                {
                    if (IsActiveBehaviour(listeners[i]))
                    {
                        cachedListener = listeners[i];
                        break;
                    }
                }
            }
            if (cachedListener == null)
            {
                Camera cam = Camera.main;
                if (cam == null) cam = (Camera)Object.FindObjectOfType(typeof(Camera));
                if (cam != null) cachedListener = cam.gameObject.AddComponent<AudioListener>();
            }
        }

        if (cachedListener != null && cachedListener.enabled && IsActiveObject(cachedListener.gameObject))
        {
            AudioSource source = cachedListener.GetComponent<AudioSource>();
            if (source == null) source = cachedListener.gameObject.AddComponent<AudioSource>();
            source.pitch = pitch;
            source.PlayOneShot(clip, v);
            return source;
        }
        return null;
    }

    public static bool canUseFiles
    {
        get
        {
            int platform = (int)Application.platform;
            return platform != 5 && platform != 3;
        }
    }

    // Whether a file name is one plain name directly under the data folder:
    // no folder part, no parent or current folder, nothing absolute.
    public static bool IsPlainFileName(string fileName)
    {
        if (string.IsNullOrEmpty(fileName) || fileName == "." || fileName == "..") return false;
        if (fileName.IndexOf('/') >= 0 || fileName.IndexOf('\\') >= 0 || fileName.IndexOf('\0') >= 0) return false;
        return fileName.IndexOfAny(Path.GetInvalidFileNameChars()) < 0;
    }

    // Writes the bytes to a file directly under the persistent data folder.
    // The bytes go to a temporary file first, which then replaces the old
    // one, so a failed write never leaves a truncated file behind.
    public static bool SaveBytes(string fileName, byte[] bytes)
    {
        if (!canUseFiles) return false;
        if (!IsPlainFileName(fileName))
        {
            EngineLog.LogWarning("Refusing to save to '" + fileName + "': not a plain file name");
            return false;
        }
        return SaveBytesIn(Application.persistentDataPath, fileName, bytes);
    }

    public static bool SaveBytesIn(string folder, string fileName, byte[] bytes)
    {
        if (!IsPlainFileName(fileName))
        {
            EngineLog.LogWarning("Refusing to save to '" + fileName + "': not a plain file name");
            return false;
        }
        string path = Path.Combine(folder, fileName);
        string temp = path + ".tmp";
        try
        {
            using (FileStream file = new FileStream(temp, FileMode.Create, FileAccess.Write))
            {
                if (bytes != null) file.Write(bytes, 0, bytes.Length);
            }
            if (File.Exists(path)) File.Replace(temp, path, null);
            else File.Move(temp, path);
        }
        catch (Exception e)
        {
            EngineLog.LogWarning("Could not save '" + fileName + "': " + e.Message);
            try { if (File.Exists(temp)) File.Delete(temp); } catch (Exception) { }
            return false;
        }
        return true;
    }

    public static byte[] LoadBytes(string fileName)
    {
        if (!canUseFiles) return null;
        if (!IsPlainFileName(fileName))
        {
            EngineLog.LogWarning("Refusing to load '" + fileName + "': not a plain file name");
            return null;
        }
        string path = Path.Combine(Application.persistentDataPath, fileName);
        return File.Exists(path) ? File.ReadAllBytes(path) : null;
    }

    public static WWW StartWebRequest(string url) { return new WWW(url); }

    public static WWW StartWebRequest(string url, WebForm form)
    {
        return form == null ? new WWW(url) : new WWW(url, form);
    }

    public static int RandomInclusive(int min, int max)
    {
        if (min == max) return min;
        return NuvraEngine.Random.Range(min, max + 1);
    }

    public static Color PremultiplyAlpha(Color c) { return PremultiplyColor(c); }

    // Colour codes and markup as the text layout reads them.
    public static string HexFromColor(Color c) { return UITextLayout.FormatColor24(c); }

    public static Color ColorFromHex(string text, int offset) { return UITextLayout.ReadColor24(text, offset); }

    public static string StripMarkup(string text) { return UITextLayout.RemoveMarkup(text); }
}
