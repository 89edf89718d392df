// Works the start-up's helpers in the running game once the login window is
// open (the eleven start-up bundles and the windows' bundle are held):
// prefabs come from the bundle record first and from the built-in resources
// without one, delayed calls never call back in the frame they start, the
// main-thread queue runs a worker thread's posts in order on the main
// thread, two loads of one bundle name open it once, the UI font is the
// font bundle's, and the bundle loader
// serves a renderer's material and two widgets from one entry and forgets
// it 3000 ms after its last use, on the time kit's clock; and a scene
// load hands the loading window a rising bar and plays the scene's music;
// the start scene loads again without starting the game twice, the
// mission road loads, and a supersampled screenshot is written; the scene
// effect components work on the engine's objects, and a map walker's name
// plate floats above it in the plate layer.
// It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Threading;
using NuvraEngine;

public class StartupScenarioDriver : MonoBehaviour
{
    private int failures;
    private int checks;

    // Loads of bundles and scenes and the screenshot's file come in real
    // time while the frames run ahead of it: a wait for one of them ends on
    // its own mark, bounded only by the wall clock (a loaded machine takes
    // far more frames for the same load).
    private const double LoadSeconds = 60;
    private static bool StillLoading(System.Diagnostics.Stopwatch wall) { return wall.Elapsed.TotalSeconds < LoadSeconds; }

    private static StartupScenarioDriver running;

    void Awake()
    {
        // The start scene loaded again brings a second driver.
        if (running != null)
        {
            Destroy(gameObject);
            return;
        }
        running = this;
        DontDestroyOnLoad(gameObject);
    }

    void Start()
    {
        if (running == this) StartCoroutine(Run());
    }

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("startup: " + (ok ? "ok " : "FAILED ") + what);
    }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
             StillLoading(wall) && !(windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen); )
            yield return null;
        Check(windows.FindWindow<GameLoginWindow>() != null, "the login window is open");
        Check(Screen.orientation == ScreenOrientation.Portrait && Screen.width < Screen.height,
            "the start-up turned the screen to portrait: " + Screen.orientation + ", " + Screen.width + " x " + Screen.height);
        ResourcesManager resources = ResourcesManager.get_Instance();
        Check(resources != null && resources.gameObject.name == ResourcesManager.ObjectName && !resources.useLocalResources,
            "the resource manager is found by its object's name, in bundle mode");
        Check(resources.GetComponent<BundleLoader>() != null && SceneLoader.Instance != null &&
            SceneLoader.Instance.gameObject == GameController.instance.gameObject,
            "the bundle loader stands beside it and the controller's object publishes the scene loader");

        Check(ConfigAssets.bundle is BundleConfigTables && ConfigAssets.bundle.LoadText(GuideStepTable.TableName) != null &&
            new GuideStepTable().GetStepIds().Contains(104), "the configuration tables read from the configuration bundle");
        GUIText tip = GameController.instance.loadingTip != null ? GameController.instance.loadingTip.GetComponent<GUIText>() : null;
        Check(tip != null && !string.IsNullOrEmpty(tip.text) && tip.text == GameController.instance.loadingTipText,
            "the loading tip's GUI text shows the loading text: " + (tip != null ? tip.text : "no tip"));

        // The UI font came from the font bundle the build writes: the
        // bundle's own font, dynamic, Liberation Sans with the Chinese face
        // behind it, and not the player's built-in font.
        ResourcesData fontEntry = resources.GetBundleEntry(GameController.FontBundle);
        Font uiFont = GameController.instance.uiFont as Font;
        Check(fontEntry != null && fontEntry.bundle != null && uiFont != null &&
            fontEntry.bundle.Load(GameController.FontBundle) == uiFont &&
            uiFont != Resources.GetBuiltinResource<Font>(GameController.BuiltinFontName),
            "the UI font is the font bundle's font, not the built-in one");
        CharacterInfo glyph;
        bool drawn = false;
        if (uiFont != null)
        {
            uiFont.RequestCharactersInTexture("A\u767b", 16);
            drawn = uiFont.GetCharacterInfo('A', out glyph, 16) && glyph.width > 0 &&
                uiFont.GetCharacterInfo('\u767b', out glyph, 16) && glyph.width > 0;
        }
        Check(uiFont != null && uiFont.dynamic && Array.IndexOf(uiFont.fontNames, "Liberation Sans") == 0 &&
            Array.IndexOf(uiFont.fontNames, "WenQuanYi Micro Hei") > 0 && drawn,
            "the UI font is dynamic, Liberation Sans with WenQuanYi Micro Hei behind it, and draws Latin and Chinese: " +
            (uiFont != null ? string.Join(", ", uiFont.fontNames) : "no font"));

        // Prefabs: the windows' bundle record first, the built-in resources
        // for an area whose bundle is not held, nothing for a picture.
        passObj window = BehaviourBase.LoadPrefab(WindowManager.PrefabFolder + "messageWindow");
        Check(window.prefab != null && window.prefab.GetComponent<MessageWindow>() != null, "a window prefab loads by its path");
        ResourcesData windowBundle = resources.GetBundleEntry(ResourcesManager.WindowCategory);
        Check(windowBundle != null && windowBundle.bundle != null && window.record == null &&
            window.prefab == windowBundle.bundle.Load(WindowManager.PrefabFolder + "messageWindow"),
            "from the windows' shared bundle, which the holder does not own");
        passObj named = BehaviourBase.LoadPrefabEx(ResourcesManager.WindowCategory, "messageWindow");
        Check(named.prefab == window.prefab && named.record == windowBundle, "by its bundle and name: the same prefab, and the bundle's record");
        passObj unit = BehaviourBase.LoadPrefab("Battle/unit");
        Check(unit.prefab != null && unit.record == null, "a prefab whose bundle is not held comes from the built-in resources");
        Check(BehaviourBase.LoadPrefab("Textures/card_back").prefab == null, "a picture is no prefab");
        Check(BehaviourBase.LoadPrefab("ui/noSuchWindow").prefab == null && BehaviourBase.LoadPrefab("").prefab == null,
            "nothing for a missing path or an empty one");

        // Delayed calls.
        bool delayed = false, waited = false;
        StartCoroutine(SceneLoader.DelayCall(delegate { delayed = true; }, 0f));
        StartCoroutine(SceneLoader.WaitUntilCall(delegate { return true; }, delegate { waited = true; }));
        Check(!delayed, "a delay of 0 does not call back in the frame it starts");
        Check(waited, "waiting for a condition already true calls back at once");
        yield return null;
        yield return null;
        Check(delayed, "the delay of 0 calls back in a later frame");

        // The main-thread queue.
        int mainThread = Thread.CurrentThread.ManagedThreadId;
        List<int> order = new List<int>();
        bool onMain = true;
        Thread worker = new Thread(delegate()
        {
            for (int i = 0; i < 5; i++)
            {
                int n = i;
                MainThreadQueue.Post(delegate
                {
                    onMain &= Thread.CurrentThread.ManagedThreadId == mainThread;
                    order.Add(n);
                });
            }
        });
        worker.Start();
        worker.Join();
        Check(order.Count == 0, "a worker thread's posts wait for the queue's frame");
        yield return null;
        yield return null;
        Check(order.Count == 5 && order[0] == 0 && order[4] == 4 && onMain, "then run in posting order on the main thread: " +
            string.Join(",", order.ConvertAll(delegate(int n) { return n.ToString(); }).ToArray()));

        // Two loads of one name in the same frame: one open, one record.
        ResourcesData first = null, second = null;
        int firstCount = -1, secondCount = -1;
        resources.LoadResource("ladder_rank_none", delegate(List<ResourcesData> r) { firstCount = r.Count; if (r.Count > 0) first = r[0]; },
            ResourcesManager.EffectCategory);
        resources.LoadResource("ladder_rank_none", delegate(List<ResourcesData> r) { secondCount = r.Count; if (r.Count > 0) second = r[0]; },
            ResourcesManager.EffectCategory);
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && (firstCount < 0 || secondCount < 0); ) yield return null;
        Check(first != null && second == first, "a second load of a name being opened joins the first and gets its record");

        // A game object shows a bundle's picture on its renderer's material.
        GameObject model = new GameObject("model");
        MeshRenderer shownBy = model.AddComponent<MeshRenderer>();
        shownBy.material = new Material(Shader.Find("UIToolkit/Colored"));
        NuvraEngine.Object toldModel = null;
        resources.LoadBundleEx("ladder_rank_none", model, delegate(NuvraEngine.Object o) { toldModel = o; });
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && toldModel == null; ) yield return null;
        Check(toldModel == model && shownBy.material.mainTexture != null && shownBy.material.mainTexture.name == "ladder_rank_none",
            "a game object's material shows the bundle's picture and the object is told");
        DestroyShown(model);

        // The bundle loader: two targets of one name, one entry, kept while
        // shown and forgotten 3000 ms after the last use.
        long clock = TimeKit.NowMs;
        TimeKit.SetSource(delegate { return clock; });
        GameObject a = new GameObject("picture a"), b = new GameObject("picture b");
        UITextureImage pa = a.AddComponent<UITextureImage>(), pb = b.AddComponent<UITextureImage>();
        int told = 0;
        resources.LoadBundleEx("card_back", pa, delegate(NuvraEngine.Object o) { told++; });
        resources.LoadBundleEx("card_back", pb, delegate(NuvraEngine.Object o) { told++; });
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && (pa.mainTexture == null || pb.mainTexture == null); ) yield return null;
        Check(pa.mainTexture != null && pa.mainTexture == pb.mainTexture && told == 2, "both targets get the bundle's picture and are told");
        Check(resources.loaderRecords.ContainsKey("card_back"),
            "the picture's bundle is held in the loader category");
        DestroyShown(a);
        DestroyShown(b);
        yield return null;
        clock += BundleLoader.ExpiryMs - 1;
        BundleLoader.PurgeExpiredEntries();
        Check(resources.loaderRecords.ContainsKey("card_back"), "unshown, it is kept until 3000 ms after its last use");
        clock += 2;
        BundleLoader.PurgeExpiredEntries();
        Check(!resources.loaderRecords.ContainsKey("card_back"), "and forgotten after");

        // A figure's afterimage copies show its picture and hold it: the
        // figure gone, the picture stays loaded past its expiry while the
        // copies stand, and goes once they do.
        GameObject board = new GameObject("board");
        GameObject holder = new GameObject("figure holder");
        holder.transform.parent = board.transform;
        GameObject figure = new GameObject("figure");
        figure.transform.parent = holder.transform;
        MeshRenderer drawnBy = figure.AddComponent<MeshRenderer>();
        drawnBy.material = new Material(Shader.Find("UIToolkit/Colored"));
        holder.AddComponent<FigureForCopies>().figure = drawnBy;
        bool figureShown = false;
        resources.LoadBundleEx("card_back", figure, delegate(NuvraEngine.Object o) { figureShown = true; });
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && !figureShown; ) yield return null;
        Texture picture = drawnBy.material.mainTexture;
        AfterimageTrail trail = holder.AddComponent<AfterimageTrail>();
        trail.Build(3);
        List<UITextureImage> copies = new List<UITextureImage>(trail.images);
        Check(picture != null && picture.name == "card_back" && copies.TrueForAll(c => c != null && c.mainTexture == picture),
            "the copies show the figure's picture");
        DestroyShown(figure);
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && figure != null; ) yield return null;
        clock += BundleLoader.ExpiryMs + 1;
        BundleLoader.PurgeExpiredEntries();
        Check(figure == null && resources.loaderRecords.ContainsKey("card_back") && picture != null,
            "the figure gone, its copies keep its picture loaded past its expiry");
        trail.Clear();
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && copies.Exists(c => c != null); ) yield return null;
        clock += BundleLoader.ExpiryMs + 1;
        BundleLoader.PurgeExpiredEntries();
        Check(copies.TrueForAll(c => c == null) && !resources.loaderRecords.ContainsKey("card_back"),
            "and it is released once the copies go");
        DestroyShown(board);

        // An icon flying away from its slot holds the slot's picture the
        // same way, the slot emptied behind it, until it is hidden.
        GameObject slot = new GameObject("slot");
        UITextureImage slotIcon = slot.AddComponent<UITextureImage>();
        resources.LoadBundleEx("card_back", slotIcon, null);
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && slotIcon.mainTexture == null; ) yield return null;
        GameObject flying = new GameObject("flying icon");
        FlyAwayIcon fly = flying.AddComponent<FlyAwayIcon>();
        fly.image = new GameObject("flying picture").AddComponent<UITextureImage>();
        fly.image.transform.parent = flying.transform;
        fly.Play(slotIcon.mainTexture, null);
        DestroyShown(slot);
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && slot != null; ) yield return null;
        clock += BundleLoader.ExpiryMs + 1;
        BundleLoader.PurgeExpiredEntries();
        bool keptByFlight = resources.loaderRecords.ContainsKey("card_back") && fly.image.mainTexture != null;
        fly.Hide();
        clock += BundleLoader.ExpiryMs + 1;
        BundleLoader.PurgeExpiredEntries();
        Check(keptByFlight && !resources.loaderRecords.ContainsKey("card_back"),
            "a flying icon keeps its emptied slot's picture loaded while it flies, and gives it back once hidden");
        DestroyShown(flying);

        // So does a side of a two-picture panel, its opener's icon gone,
        // until the panel closes.
        GameObject opener = new GameObject("opener");
        UITextureImage openerIcon = opener.AddComponent<UITextureImage>();
        resources.LoadBundleEx("card_back", openerIcon, null);
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && openerIcon.mainTexture == null; ) yield return null;
        GameObject twin = new GameObject("twin panel");
        TwinTexturePanel panel = twin.AddComponent<TwinTexturePanel>();
        panel.leftTexture = new GameObject("left").AddComponent<UITextureImage>();
        panel.leftTexture.transform.parent = twin.transform;
        bool panelClosed = false;
        panel.Show(openerIcon.mainTexture, null, delegate { panelClosed = true; });
        DestroyShown(opener);
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && opener != null; ) yield return null;
        clock += BundleLoader.ExpiryMs + 1;
        BundleLoader.PurgeExpiredEntries();
        bool keptByPanel = resources.loaderRecords.ContainsKey("card_back");
        panel.Close();
        clock += BundleLoader.ExpiryMs + 1;
        BundleLoader.PurgeExpiredEntries();
        Check(keptByPanel && panelClosed && !resources.loaderRecords.ContainsKey("card_back"),
            "a two-picture panel keeps its gone opener's picture loaded while shown, and gives it back once closed");
        DestroyShown(twin);
        TimeKit.SetSource(null);

        // The main scene again behind the loading window: the bar handed to
        // the window never goes down, and the scene's music plays.
        bool loaded = false;
        List<float> shown = new List<float>();
        SceneLoader.Instance.lastMusicId = 0;
        SceneLoader.Instance.LoadSceneEx(SceneLoader.MainScene, true, null, delegate { loaded = true; });
        LoadingWindow seen = null;
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && !loaded; )
        {
            LoadingWindow loading = windows.FindWindow<LoadingWindow>();
            if (loading != null) seen = loading;
            if (loading != null && (shown.Count == 0 || shown[shown.Count - 1] != loading.progress)) shown.Add(loading.progress);
            yield return null;
        }
        // The last step may come in the frame the load ends.
        if (seen != null && (shown.Count == 0 || shown[shown.Count - 1] != seen.progress)) shown.Add(seen.progress);
        bool rising = true;
        for (int i = 1; i < shown.Count; i++) rising &= shown[i] >= shown[i - 1];
        // The main scene waits for no resources: its load ends as the bar
        // fills, and the window may close before it is handed the last step.
        Check(loaded && shown.Count >= 2 && rising && shown[shown.Count - 1] > 0.9f,
            "the bar handed to the loading window only rises: " + string.Join(" ", shown.ConvertAll(delegate(float v) { return v.ToString("0.00"); }).ToArray()));
        Check(SceneLoader.Instance.lastMusicId == 1 && Application.loadedLevel == SceneLoader.MainScene, "the main scene's music plays");

        // The start scene again: its controller, resource manager, sound
        // manager and bridge find the kept ones and go; nothing starts twice.
        GameController kept = GameController.instance;
        int keptStep = kept.lastStep;
        SceneLoader keptLoader = SceneLoader.Instance;
        loaded = false;
        SceneLoader.Instance.LoadSceneEx(0, false, null, delegate { loaded = true; });
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && !loaded; ) yield return null;
        yield return null;
        Check(loaded && Application.loadedLevel == 0, "the start scene loads again: " + loaded + ", level " + Application.loadedLevel);
        Check(GameController.instance == kept && kept.lastStep == keptStep && SceneLoader.Instance == keptLoader &&
            FindObjectsOfType<GameController>().Length == 1,
            "the kept controller and its scene loader go on, alone: " + FindObjectsOfType<GameController>().Length +
            " controllers, step " + kept.lastStep);
        Check(ResourcesManager.get_Instance() == resources && FindObjectsOfType<ResourcesManager>().Length == 1 &&
            resources.GetBundleEntry(GameController.FontBundle) != null,
            "the kept resource manager, with its bundles, is the only one");
        Check(FindObjectsOfType<SoundManager>().Length == 1 && FindObjectsOfType<AndroidSDKManager>().Length == 1 &&
            FindObjectsOfType<StartupScenarioDriver>().Length == 1, "one sound manager, one bridge");
        Check(GameObject.Find(WindowManager.UiRootName) != null && windows == WindowManager.get_Instance(),
            "the UI root and the window manager stay");
        bool posted = false;
        MainThreadQueue.Post(delegate { posted = true; });
        yield return null;
        yield return null;
        Check(posted, "the kept main-thread queue still runs posts");

        // The mission road: scene 4 plays its own music and leaves the
        // loading window to the scene's controller.
        loaded = false;
        SceneLoader.Instance.lastMusicId = 0;
        SceneLoader.Instance.LoadSceneEx(SceneLoader.MissionScene, true, null, delegate { loaded = true; });
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && !loaded; ) yield return null;
        yield return null;
        Check(loaded && Application.loadedLevel == SceneLoader.MissionScene && SceneLoader.Instance.lastMusicId == 2,
            "the mission road loads with its music: level " + Application.loadedLevel + ", music " + SceneLoader.Instance.lastMusicId);
        Check(MissionSceneController.instance != null, "the mission road's controller runs");

        // A screenshot twice the screen's size, rendered four times over the
        // running game and written as a PNG into the documents folder.
        string shot = Application.persistentDataPath + "/startup-shot.png";
        KeptFrames.Capture("startup-shot.png", 2);
        int shotWidth = 0, shotHeight = 0;
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew(); StillLoading(wall) && shotWidth == 0; )
        {
            yield return null;
            try
            {
                if (!System.IO.File.Exists(shot)) continue;
                byte[] header = new byte[24];
                using (System.IO.FileStream file = System.IO.File.OpenRead(shot))
                    if (file.Read(header, 0, 24) < 24) continue;
                shotWidth = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
                shotHeight = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
            }
            catch (System.IO.IOException) { }
        }
        Check(shotWidth == 2 * Screen.width && shotHeight == 2 * Screen.height,
            "a supersampled screenshot of factor 2 is twice the screen: " + shotWidth + "x" + shotHeight + " of " +
            Screen.width + "x" + Screen.height);

        yield return StartCoroutine(SceneEffects());
        yield return StartCoroutine(NamePlates());
        yield return StartCoroutine(ScriptExceptions());
        yield return StartCoroutine(GlyphsThatDoNotFit());
        // The effect manager loads effects from the start, before any battle:
        // a bare name from the effect folder, a path as it is.
        GameObject host = new GameObject("effect host");
        Component played = EffectManager.GetInstance().PlayEffect(host.transform, "battle_hit");
        Check(played != null && played.transform.parent == host.transform, "an effect plays by its name before any battle");
        Check(EffectManager.GetInstance().PlayEffect(host.transform, "Battle/battle_shot") is FlyingEffect,
            "and by its prefab path");
        Destroy(host);

        Debug.Log("startup: " + checks + " checks, " + failures + " failed");
        Application.Quit();
    }

    // The scene effect components on the engine's own objects: the splash
    // layout fits a 640 x 960 picture to this screen, the bobber moves every
    // second marker, and the afterimage trail fans out toolkit images of the
    // model's material beside it and takes them away again.
    private IEnumerator SceneEffects()
    {
        GameObject splash = new GameObject("splash");
        SplashLayout layout = splash.AddComponent<SplashLayout>();
        layout.caption = splash.AddComponent<GUIText>();
        GameObject art = new GameObject("splash picture");
        layout.picture = art.AddComponent<GUITexture>();
        layout.Layout();
        float w = Screen.width, h = Screen.height;
        float f = w / h > 0.67f ? h / 960f : w / 640f;
        Vector2 offset = layout.caption.pixelOffset;
        Rect inset = layout.picture.pixelInset;
        Check(Mathf.Abs(offset.x - w * 0.5f) < 0.01f && Mathf.Abs(offset.y - (h * 0.5f - 0.4f * 960f * f)) < 0.01f
            && Mathf.Abs(inset.width - 640f * f) < 0.01f && Mathf.Abs(inset.height - 960f * f) < 0.01f
            && Mathf.Abs(inset.x - (w - 640f * f) * 0.5f) < 0.01f && Mathf.Abs(inset.y - (h - 960f * f) * 0.5f) < 0.01f,
            "the splash fits 640 x 960 to the " + w + " x " + h + " screen: caption at " + offset + ", picture " + inset);
        Destroy(splash);
        Destroy(art);

        GameObject bobber = new GameObject("bobber");
        MarkerBobber bob = bobber.AddComponent<MarkerBobber>();
        bob.markers = new Component[3];
        for (int i = 0; i < 3; i++) bob.markers[i] = new GameObject("marker " + i).transform;
        bob.BobWorld();
        bob.BobLocal();
        Check(bob.markers[0].transform.position == Vector3.zero && bob.markers[1].transform.position == Vector3.zero
            && bob.markers[2].transform.localPosition == Vector3.zero && bob.tick == 2,
            "the bobber moves markers 0 and 2 down, then up, and leaves marker 1");
        bob.BobWorld();
        Check(bob.markers[2].transform.position == new Vector3(0, -10, 0) && bob.markers[1].transform.position == Vector3.zero,
            "an even tick moves them down by 10");
        foreach (Component m in bob.markers) Destroy(m.gameObject);
        Destroy(bobber);

        GameObject holder = new GameObject("trail holder");
        GameObject model = GameObject.CreatePrimitive(PrimitiveType.Cube);
        model.transform.parent = holder.transform;
        model.transform.localPosition = new Vector3(1, 2, 3);
        model.layer = 5;
        AfterimageTrail trail = model.AddComponent<AfterimageTrail>();
        trail.Build(3);
        bool made = trail.images.Length == 3 && holder.transform.childCount == 4;
        float[] grey = { 10f / 3, 3f, 8f / 3 };
        for (int i = 0; made && i < 3; i++)
        {
            UITextureImage image = trail.images[i];
            made = image != null && image.transform.parent == holder.transform && image.gameObject.layer == 5
                && image.width == 168 && image.height == 168 && image.depth == i - 1
                && Mathf.Abs(image.color.r - grey[i]) < 1e-5f && Mathf.Abs(image.color.a - 0.12f * grey[i]) < 1e-5f
                && image.transform.localPosition == new Vector3(1, 2, 3)
                && image.material != null && image.material != ((Renderer)trail.source).sharedMaterial;
        }
        Check(made, "the trail makes three images of copies of the model's material beside it, fading and deepening in turn");
        UITextureImage[] images = trail.images;
        trail.Clear();
        yield return null;
        Check(images[0] == null && images[2] == null && model.GetComponent<AfterimageTrail>() == null,
            "clearing the trail takes its images and itself away");
        Destroy(holder);
    }

    // A map walker that stands for another player gets its name plate from
    // the plate prefab in the window root's plate layer, floating 110 pixels
    // of a 960-pixel-high screen above it; the plate goes with its walker.
    private IEnumerator NamePlates()
    {
        WindowManager windows = WindowManager.get_Instance();
        Check(windows.plateLayer != null && windows.plateLayer.transform.parent == windows.windowRoot.transform,
            "the window root holds the plate layer");
        if (windows.plateLayer == null) yield break;
        GameObject lens = new GameObject("map camera");
        Camera mapCamera = lens.AddComponent<Camera>();
        mapCamera.enabled = false;
        lens.transform.position = new Vector3(0, 0, -10);
        GameObject mapObject = new GameObject("map");
        MissionMap map = mapObject.AddComponent<MissionMap>();
        map.mapCamera = mapCamera;
        MissionMap.instance = map;
        GameObject walkerObject = new GameObject("walker");
        walkerObject.transform.position = new Vector3(1, -2, 0);
        MapWalker walker = walkerObject.AddComponent<MapWalker>();
        walker.player = new Player { uid = "other", name = "Ann", vipLevel = 2 };
        for (int f = 0; f < 10 && (walker.playerPlate == null || walker.playerPlate.transform.position == Vector3.zero); f++)
            yield return null;
        PlayerNamePlate plate = walker.playerPlate;
        Check(plate != null && plate.transform.parent == windows.plateLayer.transform && plate.label != null && plate.label.text.EndsWith("Ann")
            && plate.label.text != "Ann", "the walker's plate is made in the plate layer and shows the player's name after a VIP prefix: "
            + (plate == null || plate.label == null ? "none" : plate.label.text));
        if (plate != null && windows.uiCamera != null)
        {
            Vector3 screen = mapCamera.WorldToScreenPoint(walkerObject.transform.position);
            screen.y += 110f * Screen.height / 960f;
            Vector3 expected = windows.uiCamera.ScreenToWorldPoint(screen);
            expected.z = 0;
            Check(Vector3.Distance(plate.transform.position, expected) < 1e-4f,
                "the plate floats above its walker: " + plate.transform.position + " for " + expected);
        }
        Destroy(walkerObject);
        for (int f = 0; f < 10 && plate != null; f++) yield return null;
        Check(plate == null, "the plate goes with its walker");
        MissionMap.instance = null;
        Destroy(mapObject);
        Destroy(lens);
    }

    // An exception a script does not catch reaches the log as an exception
    // entry with the stack of the script that threw it, and the player goes
    // on: from a component's update, from a coroutine after a wait, and
    // from a method the engine calls by message (a tween's callback).
    private IEnumerator ScriptExceptions()
    {
        List<string> seen = new List<string>();
        Application.RegisterLogCallback(delegate(string condition, string stack, LogType type)
        {
            if (condition.Contains(ThrowingScript.Marker)) seen.Add(type + "|" + condition + "|" + stack);
        });
        GameObject holder = new GameObject("throwing script");
        ThrowingScript script = holder.AddComponent<ThrowingScript>();
        script.StartCoroutine(script.ThrowLater());
        holder.SendMessage("ThrowByMessage", SendMessageOptions.DontRequireReceiver);
        for (int f = 0; f < 30 && (seen.Count < 3 || script.updates < 3); f++) yield return null;
        Application.RegisterLogCallback(null);
        foreach (string where in new[] { "update", "coroutine", "message" })
        {
            string entry = seen.Find(e => e.Contains(ThrowingScript.Marker + " " + where + "|"));
            string[] parts = entry == null ? new string[0] : entry.Split('|');
            Check(parts.Length == 3 && parts[0] == LogType.Exception.ToString() && parts[1].StartsWith("InvalidOperationException")
                && parts[2].Contains("ThrowingScript"), "an uncaught exception in a script's " + where
                + " reaches the log as an exception with its stack: " + (entry ?? "nothing logged"));
        }
        Check(script != null && script.updates > 1, "the script goes on updating after its exception");
        Destroy(holder);
    }

    // Two labels on the UI font whose glyphs no font texture can hold (1500
    // distinct characters each at 120 px): the failed rebuild is told a few
    // times, for the requests that found no room, never without end;
    // the game goes on frame by frame, and the font draws an ordinary text
    // afterwards.
    private IEnumerator GlyphsThatDoNotFit()
    {
        Font uiFont = GameController.instance.uiFont as Font;
        int failed = 0;
        Application.RegisterLogCallback(delegate(string condition, string stack, LogType type)
        {
            if (condition.Contains("Failed to generate dynamic font texture")) failed++;
        });
        GameObject holder = new GameObject("too many glyphs");
        holder.layer = 5;
        holder.transform.parent = GameObject.Find(WindowManager.UiRootName).transform;
        holder.AddComponent<UIPanel>();
        for (int n = 0; n < 2; n++)
        {
            GameObject o = new GameObject("glyphs " + n);
            o.layer = 5;
            o.transform.parent = holder.transform;
            UITextLabel label = o.AddComponent<UITextLabel>();
            label.trueTypeFont = uiFont;
            label.fontSize = 120;
            System.Text.StringBuilder text = new System.Text.StringBuilder();
            for (int c = 0; c < 1500; c++) text.Append((char)(0x4E00 + n * 1500 + c));
            label.text = text.ToString();
        }
        // The labels are drawn (their text processed) on the frames after.
        for (int f = 0; f < 600 && failed == 0; f++) yield return null;
        // Each label's next requests may tell it again; then no more come.
        for (int f = 0; f < 60; f++) yield return null;
        int settled = failed;
        for (int f = 0; f < 120; f++) yield return null;
        Application.RegisterLogCallback(null);
        Check(settled > 0 && settled < 20 && failed == settled, "labels whose glyphs no font texture holds tell the failed rebuild"
            + " a few times, not on every frame, and the game goes on: " + settled + " told, " + (failed - settled) + " more later");
        CharacterInfo glyph;
        Check(uiFont.GetCharacterInfo((char)0x4E00, out glyph, 120) && glyph.width > 0,
            "the first label draws the glyphs that fit");
        Destroy(holder);
        yield return null;
        uiFont.RequestCharactersInTexture("Ab", 16);
        Check(uiFont.GetCharacterInfo('A', out glyph, 16) && glyph.width > 0, "and the font draws an ordinary text afterwards");
    }

    private static void DestroyShown(GameObject o)
    {
        NuvraEngine.Object.Destroy(o);
    }
}

// A figure's holder as a board card is: the figure drawn is a child of the
// object its afterimages are made on.
public class FigureForCopies : MonoBehaviour, IAfterimageSource
{
    public Renderer figure;
    public Renderer AfterimageModel { get { return figure; } }
    public Vector2 AfterimageSize { get { return new Vector2(0.3f, 0.4f); } }
    public Quaternion AfterimageFacing { get { return Quaternion.identity; } }
}

public class ThrowingScript : MonoBehaviour
{
    public const string Marker = "thrown on purpose in";
    public int updates;

    void Update()
    {
        updates++;
        if (updates == 1) throw new InvalidOperationException(Marker + " update");
    }

    public IEnumerator ThrowLater()
    {
        yield return null;
        throw new InvalidOperationException(Marker + " coroutine");
    }

    void ThrowByMessage()
    {
        throw new InvalidOperationException(Marker + " message");
    }
}
