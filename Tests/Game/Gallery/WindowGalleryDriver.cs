// The window gallery: beside the controller, once the login window is up,
// opens every window class of the game from its prefab, one after another,
// keeps a picture of the screen with it (Documents/gallery/<Window>.png)
// and a contact sheet of them all (Documents/gallery/contact-sheet.png),
// then ends the player. Each window is opened in the form its prefab asks
// for (popup or not), with the game's texts; one that does not open, draws
// nothing or logs an error while it is shown is named in the summary.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using NuvraEngine;

public class WindowGalleryDriver : MonoBehaviour
{
    private const string Tag = "gallery: ";
    private const int TileWidth = 160, TileHeight = 240, Columns = 10;
    // A window opens within this many frames or is counted as not opening.
    private const int OpenFrames = 120;

    private readonly List<string> errors = new List<string>();
    private bool listening;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Start()
    {
        Application.RegisterLogCallback(OnLog);
        StartCoroutine(Run());
    }

    private void OnLog(string message, string stack, LogType type)
    {
        if (listening && (type == LogType.Error || type == LogType.Exception || type == LogType.Assert))
            errors.Add(message);
    }

    private static List<Type> WindowClasses()
    {
        List<Type> found = new List<Type>();
        foreach (Type t in typeof(WindowBase).Assembly.GetTypes())
            if (t.IsSubclassOf(typeof(WindowBase)) && !t.IsAbstract && !t.IsGenericType) found.Add(t);
        found.Sort((a, b) => string.CompareOrdinal(a.Name, b.Name));
        return found;
    }

    private static string PrefabOf(Type t)
    {
        return WindowManager.PrefabFolder + char.ToLowerInvariant(t.Name[0]) + t.Name.Substring(1);
    }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        while (windows == null || windows.FindWindow<GameLoginWindow>() == null || !windows.FindWindow<GameLoginWindow>().IsOpen)
        {
            yield return null;
            windows = WindowManager.get_Instance();
        }
        GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
        string folder = Path.Combine(Application.persistentDataPath, "gallery");
        Directory.CreateDirectory(folder);
        List<Type> classes = WindowClasses();
        int rows = (classes.Count + Columns - 1) / Columns;
        int sheetWidth = TileWidth * Columns, sheetHeight = TileHeight * Math.Max(1, rows);
        Color32[] sheet = new Color32[sheetWidth * sheetHeight];
        for (int i = 0; i < sheet.Length; i++) sheet[i] = new Color32(24, 24, 28, 255);
        int drawn = 0, notOpened = 0, blank = 0, erred = 0;
        MethodInfo open = typeof(WindowManager).GetMethod("OpenWindowCore");
        for (int n = 0; n < classes.Count; n++)
        {
            Type type = classes[n];
            GameObject prefab = Resources.Load(PrefabOf(type)) as GameObject;
            WindowBase shape = prefab == null ? null : prefab.GetComponent(type) as WindowBase;
            bool popup = shape != null && shape.isPopup;
            WindowBase opened = null;
            errors.Clear();
            listening = true;
            if (login != null && !login.isDestroyed) login.gameObject.SetActive(false);
            Action<WindowBase> done = w => opened = w;
            Type callbackType = typeof(Action<>).MakeGenericType(type);
            Delegate callback = Delegate.CreateDelegate(callbackType, done.Target, done.Method);
            try
            {
                open.MakeGenericMethod(type).Invoke(windows, new object[] { callback, popup, false, false });
            }
            catch (Exception e)
            {
                errors.Add((e.InnerException ?? e).Message);
            }
            // Made, then open: its opening animation has run.
            for (int f = 0; f < OpenFrames && (opened == null || !opened.IsOpen); f++) yield return null;
            if (opened == null || !opened.IsOpen)
            {
                notOpened++;
                listening = false;
                Debug.Log(Tag + type.Name + " did not open" + Reasons());
                if (opened != null && !opened.isDestroyed) opened.DestroyWindow();
                login = Restore(windows, login);
                continue;
            }
            // A frame for its first layout and draw, then the picture.
            yield return null;
            yield return new WaitForEndOfFrame();
            Texture2D shot = new Texture2D(Screen.width, Screen.height, TextureFormat.RGB24, false);
            shot.ReadPixels(new Rect(0, 0, Screen.width, Screen.height), 0, 0);
            shot.Apply();
            File.WriteAllBytes(Path.Combine(folder, type.Name + ".png"), shot.EncodeToPNG());
            bool drew = Place(sheet, sheetWidth, shot, n % Columns, rows - 1 - n / Columns);
            DestroyEngineObject(shot);
            listening = false;
            if (!drew) blank++;
            if (errors.Count > 0) erred++;
            if (drew) drawn++;
            Debug.Log(Tag + type.Name + (drew ? " drew" : " drew nothing") + (popup ? " (popup)" : "") + Reasons());
            if (!opened.isDestroyed) opened.DestroyWindow();
            login = Restore(windows, login);
            yield return null;
        }
        Texture2D contact = new Texture2D(sheetWidth, sheetHeight, TextureFormat.RGB24, false);
        contact.SetPixels32(sheet);
        contact.Apply();
        File.WriteAllBytes(Path.Combine(folder, "contact-sheet.png"), contact.EncodeToPNG());
        Debug.Log(Tag + classes.Count + " windows, " + drawn + " drawn, " + notOpened + " did not open, " + blank +
                  " drew nothing, " + erred + " logged errors");
        Application.Quit();
    }

    // Back to the login window alone (a window such as the main menu
    // destroys the others when it opens); the login window, if it is still
    // there, is shown again.
    private static GameLoginWindow Restore(WindowManager windows, GameLoginWindow login)
    {
        bool alive = login != null && !login.isDestroyed;
        windows.DestroyWindowsExcept(alive ? new WindowBase[] { login } : new WindowBase[0]);
        if (alive) login.gameObject.SetActive(true);
        return alive ? login : null;
    }

    private string Reasons()
    {
        if (errors.Count == 0) return "";
        return " (errors: " + string.Join(" | ", errors.ToArray()).Replace('\n', ' ') + ")";
    }

    private static void DestroyEngineObject(NuvraEngine.Object o) { NuvraEngine.Object.Destroy(o); }

    // Scales the shot into its tile of the sheet (nearest pixel); false when
    // the shot is one colour all over (nothing drawn).
    private static bool Place(Color32[] sheet, int sheetWidth, Texture2D shot, int column, int row)
    {
        Color32[] pixels = shot.GetPixels32();
        Color32 first = pixels.Length > 0 ? pixels[0] : new Color32();
        bool varied = false;
        for (int y = 0; y < TileHeight; y++)
            for (int x = 0; x < TileWidth; x++)
            {
                int sx = x * shot.width / TileWidth, sy = y * shot.height / TileHeight;
                // A two-pixel gap between tiles.
                if (x < TileWidth - 2 && y < TileHeight - 2)
                    sheet[(row * TileHeight + y) * sheetWidth + column * TileWidth + x] = pixels[sy * shot.width + sx];
            }
        for (int i = 0; i < pixels.Length && !varied; i++)
            varied = pixels[i].r != first.r || pixels[i].g != first.g || pixels[i].b != first.b;
        return varied;
    }
}
