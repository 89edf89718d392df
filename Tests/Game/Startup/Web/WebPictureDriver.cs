// Asks the bundle loader for web pictures in the running game once the
// login window is open: the https address that the run's script wrote into
// the home's "web-picture.txt" (the local services serve a drawn picture
// there) arrives as a texture; the same address over http, and a name too
// short to be an address, are refused and never fetched. It logs one line
// per check and a summary.
using System;
using System.Collections;
using System.IO;
using NuvraEngine;

public class WebPictureDriver : MonoBehaviour
{
    public const string AddressFile = "web-picture.txt";
    private int failures;
    private int checks;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Start()
    {
        StartCoroutine(Run());
    }

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("web picture: " + (ok ? "ok " : "FAILED ") + what);
    }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        // The login window's prefab loads in real time while the frames run
        // on the virtual clock: the wait is bounded by the wall clock.
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
             wall.Elapsed.TotalSeconds < 60.0 && windows.FindWindow<GameLoginWindow>() == null; ) yield return null;
        string address = File.ReadAllText(Path.Combine(Application.persistentDataPath, AddressFile)).Trim();
        ResourcesManager resources = ResourcesManager.get_Instance();

        UITextureImage refusedPlain = new GameObject("plain").AddComponent<UITextureImage>();
        UITextureImage refusedShort = new GameObject("short").AddComponent<UITextureImage>();
        resources.LoadBundle("http://" + address.Substring("https://".Length), refusedPlain);
        resources.LoadBundle("https:", refusedShort);

        UITextureImage shown = new GameObject("web").AddComponent<UITextureImage>();
        NuvraEngine.Object told = null;
        resources.LoadBundleEx(address, shown, delegate(NuvraEngine.Object o) { told = o; });
        // The picture comes over HTTPS from the local services: a wait on it
        // that only a hang outlasts.
        for (float t0 = Time.realtimeSinceStartup; Time.realtimeSinceStartup - t0 < 60.0f && shown.mainTexture == null; ) yield return null;
        Texture picture = shown.mainTexture;
        Check(picture != null && picture.width == 128 && picture.height == 192 && told == shown,
            "the https address arrives as the served picture: " + (picture != null ? picture.width + "x" + picture.height : "none"));
        Check(refusedPlain.mainTexture == null && refusedShort.mainTexture == null, "the http address and the short name give nothing");

        Debug.Log("web picture: " + checks + " checks, " + failures + " failed");
        Application.Quit();
    }
}
