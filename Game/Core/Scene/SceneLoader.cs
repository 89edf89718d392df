// Switches the game between its scenes: an asynchronous load through the
// transition scene behind the loading window's bar, then the music of the
// new scene. The scene list: 0 the start scene, 1 the main scene (the login
// window opens over it), 2 the transition scene, 3 the battle scene, 4 the
// mission road scene. The same class carries the game's delayed calls
// (coroutines that call back after seconds, a frame, or once a condition
// holds), small scene-graph helpers and text helpers.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Text;
using NuvraEngine;

public class SceneLoader : BehaviourBase
{
    public const int StartScene = 0;
    public const int MainScene = 1;
    public const int TransitionScene = 2;
    public const int BattleScene = 3;
    public const int MissionScene = 4;

    // The bar's shares: the transition scene, the target scene, resources.
    public const float TransitionShare = 0.2f;
    public const float TargetShare = 0.5f;
    public const float ResourceShare = 0.3f;
    public const float FullAbove = 0.98f;

    // Load states of the battle scene's hand-over with its resource loading.
    public const int StateIdle = 1;
    public const int StateSceneFirst = 2;
    public const int StateResourcesFirst = 3;

    private const string IntArrayOpen = "[";
    private const string IntArrayClose = "]";
    private const string IntArraySeparator = ",";
    private const string NullText = "null";

    public static SceneLoader Instance;

    public AsyncOperation transitionLoad;
    public AsyncOperation targetLoad;
    public readonly object stateLock = new object();
    public Action onStart;
    public Action onDone;
    public int level = -1;
    private float _progress;
    public float shownProgress;
    public float transitionProgress;
    public float targetProgress;
    public int phase;
    public bool waitForResources;
    public int loadState = StateIdle;
    // The music id the last load chose (the sound manager plays it).
    public int lastMusicId;

    public float progress { get { return _progress; } set { _progress = value; } }

    public void LoadScene(int index, Action onStart, Action onDone)
    {
        LoadSceneEx(index, true, onStart, onDone);
    }

    public void LoadSceneNoCallback(int index)
    {
        LoadScene(index, null, null);
    }

    public void LoadSceneEx(int index, bool showLoading, Action onStart, Action onDone)
    {
        waitForResources = index != MainScene;
        level = index;
        if (showLoading)
        {
            WindowManager.get_Instance().OpenWindowWithCallback<LoadingWindow>(delegate(LoadingWindow w)
            {
                this.onStart = onStart;
                this.onDone = onDone;
                Instance.StartLoad();
            });
        }
        else
        {
            this.onStart = onStart;
            this.onDone = onDone;
            Instance.StartLoad();
        }
    }

    public virtual void StartLoad()
    {
        StartCoroutine(LoadRoutine(level));
    }

    public void ResetLevel() { level = -1; }

    private IEnumerator LoadRoutine(int index)
    {
        // A scene the build lacks would leave the game behind a loading
        // window for ever: outside the main scene the main scene loads in
        // its place; in the main scene the player stays where they are and
        // the finishing call runs here.
        if (!HasLevel(index))
        {
            Log.Error(MissingSceneLine + index, null);
            if (Application.loadedLevel == MainScene || !HasLevel(MainScene))
            {
                FinishInPlace();
                yield break;
            }
            index = MainScene;
            level = MainScene;
            waitForResources = false;
        }
        if (onStart != null) onStart();
        phase = 1;
        transitionLoad = Application.LoadLevelAsync(TransitionScene);
        phase = 2;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.ClearSoundAndSceneCategories();
        targetLoad = Application.LoadLevelAsync(index);
        yield return targetLoad;
        while (targetLoad != null && !targetLoad.isDone) yield return null;
        if (PreparesItself(index))
        {
            // The fight's window opens over its board, the road's window
            // over its road: the bar waits for this scene's own preparation,
            // not for the end of whatever batch of loads ends first.
            awaitingScene = true;
            Log.Debug(AwaitsSceneLine + index);
            IScenePreparation scene = null;
            while (level == index && !ReadyOrFailed(index, scene = PreparationOf(index))) yield return null;
            awaitingScene = false;
            // A later load took the loader over (the game went back to its
            // login): it finishes instead of this one.
            if (level != index) yield break;
            if (scene == null || scene.PreparationFailed)
            {
                // The scene has told the player and offers the way back; a
                // scene without its controller is told here.
                if (scene == null) TellUnprepared(index);
                EndWithoutScene();
                yield break;
            }
            Log.Debug(SceneReadyLine + index);
            if (resources != null) resources.progress = 1f;
        }
        // Without a resource manager there is nothing to wait for: the bar
        // would stop short of full and the load would never end.
        if (!waitForResources || resources == null)
        {
            if (resources != null) resources.progress = 1f;
            shownProgress = 1f;
        }
        while (resources != null && resources.progress < 1f) yield return null;
        // Only a loading window's frames raise the shown bar: a load without
        // one (the start scene again, any scene but the main one) would wait
        // for it for ever.
        while (shownProgress < 1f && WindowManager.get_Instance().FindWindow<LoadingWindow>() != null) yield return null;
        if (resources != null) resources.progress = 0;
        shownProgress = 0;
        transitionProgress = 0;
        targetProgress = 0;
        if (onDone != null) onDone();
        level = -1;
        PlayMusicFor(index);
    }

    public const string MissingSceneLine = "scene loader: the build has no scene ";
    public const string AwaitsSceneLine = "scene loader: the scene prepares itself: ";
    public const string SceneReadyLine = "scene loader: the scene is ready: ";
    public const string NoBoardLine = "the battle scene has no board";
    public const string NoRoadLine = "the mission scene has no road";

    // While a scene's load waits for the scene to prepare itself.
    public bool awaitingScene;

    // The scenes that load their own resources once started.
    public static bool PreparesItself(int index) { return index == BattleScene || index == MissionScene; }

    // The started scene's preparation, once this load has brought it in
    // (before, the scene found would be the one being left).
    public IScenePreparation PreparationOf(int index)
    {
        if (targetLoad == null || !targetLoad.isDone || Application.loadedLevel != index) return null;
        if (index == BattleScene) return BattleSceneController.get_Instance();
        if (index == MissionScene) return MissionSceneController.OfLoadedScene();
        return null;
    }

    // A scene that has come without its controller has nothing to wait for.
    private static bool ReadyOrFailed(int index, IScenePreparation scene)
    {
        if (scene == null) return Application.loadedLevel == index;
        return scene.PreparationReady || scene.PreparationFailed;
    }

    private static void TellUnprepared(int index)
    {
        if (index == BattleScene) BattleSceneController.TellNotSet(NoBoardLine, null);
        else MissionSceneController.TellNotSet(NoRoadLine, null);
    }

    // A load that brought no scene to show: the bar starts again at the
    // next load, no finishing call runs and no music starts; the loading
    // window stays for the way back that follows.
    private void EndWithoutScene()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.progress = 0;
        shownProgress = 0;
        transitionProgress = 0;
        targetProgress = 0;
        onDone = null;
        level = -1;
    }

    public static bool HasLevel(int index) { return index >= 0 && index < Application.levelCount; }

    private void FinishInPlace()
    {
        WindowManager.get_Instance().CloseLoadingWindow();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.progress = 0;
        level = -1;
        Action done = onDone;
        onDone = null;
        if (done != null) done();
    }

    // Closes the loading window where the scene asks it and plays the
    // scene's music.
    private void PlayMusicFor(int index)
    {
        int music;
        if (index == BattleScene)
        {
            lock (stateLock)
            {
                if (loadState == StateResourcesFirst) WindowManager.get_Instance().CloseLoadingWindow();
                else loadState = StateSceneFirst;
            }
            music = RandomBattleMusic();
        }
        else if (index == MissionScene) music = 2;
        else
        {
            WindowManager.get_Instance().CloseLoadingWindow();
            music = 1;
        }
        lastMusicId = music;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlayMusic(music);
    }

    private static int RandomBattleMusic()
    {
        return NuvraEngine.Random.Range(3, 5);
    }

    // The bar: 20 % with the transition scene, 70 % with the target scene,
    // 100 % with the resources, full at once past 98 %, never going down.
    public void Update()
    {
        LoadingWindow window = WindowManager.get_Instance().FindWindow<LoadingWindow>();
        if (window == null || window.holdProgress) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        // A scene that prepares itself has its own share: the shared value
        // moves with any load.
        bool ownShare = PreparesItself(level);
        IScenePreparation scene = ownShare ? PreparationOf(level) : null;
        StepProgress(transitionLoad == null ? -1 : transitionLoad.progress,
                     targetLoad == null ? -1 : targetLoad.progress,
                     scene != null ? scene.PreparationProgress : ownShare || resources == null ? 0 : resources.progress);
        if (window.progress != shownProgress) window.SetProgress(shownProgress);
    }

    // One frame of the bar from the loads' progress values (-1: no load).
    public void StepProgress(float transition, float target, float resources)
    {
        if (phase == 1)
        {
            if (transition > transitionProgress) transitionProgress = transition;
            _progress = transitionProgress * TransitionShare;
        }
        else if (phase == 2)
        {
            if (target > targetProgress) targetProgress = target;
            _progress = TransitionShare + targetProgress * TargetShare + resources * ResourceShare;
        }
        if (shownProgress < _progress) shownProgress = _progress > FullAbove ? 1f : _progress;
    }

    // ---- delayed calls: start them with StartCoroutine on a component ----

    public static IEnumerator DelayCall(Action callback, float seconds)
    {
        yield return new WaitForSeconds(seconds);
        if (callback != null) callback();
    }

    // Any count waits exactly one frame.
    public static IEnumerator DelayFrameCall(Action callback, int count)
    {
        yield return count;
        if (callback != null) callback();
    }

    public static IEnumerator NextFrameCall(Action callback)
    {
        yield return null;
        if (callback != null) callback();
    }

    // Tests the condition when started and once a frame after that.
    public static IEnumerator WaitUntilCall(Func<bool> condition, Action callback)
    {
        while (!condition()) yield return null;
        if (callback != null) callback();
    }

    // ---- scene graph ----

    public static int DestroyChildren(GameObject parent)
    {
        return DestroyChildrenExcept(parent, null);
    }

    public static int DestroyChildrenExcept(GameObject parent, GameObject[] keep)
    {
        if (parent == null) return 0;
        Transform t = parent.transform;
        int count = t.childCount;
        List<GameObject> doomed = new List<GameObject>();
        for (int i = 0; i < count; i++)
        {
            Transform child = t.GetChild(i);
            if (child == null) continue;
            GameObject go = child.gameObject;
            if (keep != null && Array.IndexOf(keep, go) >= 0) continue;
            doomed.Add(go);
        }
        foreach (GameObject go in doomed) Destroy(go);
        return count;
    }

    public static void DestroyComponentsInChildren<T>(GameObject root) where T : Component
    {
        if (root == null) return;
        foreach (T c in root.GetComponentsInChildren<T>())
            if (c != null && c.gameObject != root) Destroy(c.gameObject);
    }

    public static void SetLayerRecursively(GameObject root, int layer)
    {
        if (root == null) return;
        root.layer = layer;
        Transform t = root.transform;
        for (int i = 0; i < t.childCount; i++) SetLayerRecursively(t.GetChild(i).gameObject, layer);
    }

    public static GameObject FindChildByName(GameObject parent, string name)
    {
        if (parent == null) return null;
        Transform t = parent.transform;
        for (int i = 0; i < t.childCount; i++)
        {
            Transform child = t.GetChild(i);
            if (child.name == name) return child.gameObject;
        }
        return null;
    }

    // ---- files and texts ----

    public static byte[] ReadFileBytes(string path)
    {
        return File.ReadAllBytes(path);
    }

    public static List<T> ToList<T>(IEnumerable items)
    {
        List<T> list = new List<T>();
        foreach (object o in items) list.Add((T)o);
        return list;
    }

    public static string IntArrayToText(int[] values)
    {
        if (values == null) return NullText;
        StringBuilder b = new StringBuilder(IntArrayOpen);
        for (int i = 0; i < values.Length; i++)
        {
            if (i > 0) b.Append(IntArraySeparator);
            b.Append(values[i].ToString(System.Globalization.CultureInfo.InvariantCulture));
        }
        return b.Append(IntArrayClose).ToString();
    }

    // Common CJK ideographs count two columns.
    public static int GetDisplayWidth(string text)
    {
        if (string.IsNullOrEmpty(text)) return 0;
        int width = 0;
        foreach (char c in text) width += c >= '\u4E00' && c <= '\u9EAF' ? 2 : 1;
        return width;
    }

    public static bool NeedsEscaping(string text)
    {
        return EscapeInto(text, new CharBuffer(text == null ? 0 : text.Length * 2));
    }

    public static bool EscapeInto(string text, CharBuffer buffer)
    {
        return TextEscaper.Default.EscapeInto(text, buffer);
    }
}
