// The gallery of a new player's first start: the windows a member meets
// between his registration and the tutorial's end (the server list, the
// role's creation, the guide's narrations and talk, the beast's summon at
// the tutorial's beast step, the tutorial's task, its end), which the seeded role of the shares is long past. No gallery
// run of its own goes there: the road that registers a member and plays
// the tutorial by the guide's pointers sets the flag below, and its probe
// hands the gallery each frame (WatchFirstStart). Each of these windows
// is pictured once, the first time it stands full as the player reads
// it: open, what it asked for come and laid out, its own fades and slides
// at rest, a narration's words faded in whole, and the channel's welcome
// banner gone from over it. It is read as the gallery reads every window
// (full or empty, the legibility check), told with the gallery's lines
// and put on its contact sheet in the order met, its name under it; the
// road ends the gallery with its last lines as it quits. The shares leave
// these windows to the road. The roads of the guide's later parts, which a
// player meets as he plays on past the tutorial (the level guide at level
// 10, the realm's story at a realm's opening level), set the flag to the
// part's name and picture its windows the same way.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string FirstStartFlag = "NUVRA_GALLERY_FIRST_START";

    // The windows each road pictures, by the flag's value: the way in and
    // the tutorial a new player's road meets ("1"), and the guide's later
    // parts a player meets as he plays on: the level guide at level 10 and
    // the realm's story at a realm's opening level.
    private static readonly Dictionary<string, KeyValuePair<string, string[]>> RoadParts = new Dictionary<string, KeyValuePair<string, string[]>>
    {
        { "1", new KeyValuePair<string, string[]>("the first start", new[]
            { "ServerSelectWindow", "RoleNameWindow", "GuideTextWindow", "GuideOverTalkWindw", "BeastSummonWindow", "TaskListWindow",
              "GuideOverWindow" }) },
        { "level guide", new KeyValuePair<string, string[]>("the level guide", new[] { "NewFunctionShowWindow", "GuideOptionWindow" }) },
        { "realm story", new KeyValuePair<string, string[]>("the realm's story", new[]
            { "LevelInfoSelectWindow", "LevelAnnounceWindow", "LevelWindow" }) },
        { "prologue", new KeyValuePair<string, string[]>("the prologue", new[]
            { "StoryPrologueWindow", "TweenPopupWindow", "FadeSplashWindow" }) },
    };

    // Every window a road pictures, which the shares leave to the roads.
    private static readonly HashSet<string> FirstStartWindows = AllRoadWindows();

    private static HashSet<string> AllRoadWindows()
    {
        HashSet<string> all = new HashSet<string>();
        foreach (KeyValuePair<string, string[]> part in RoadParts.Values) all.UnionWith(part.Value);
        return all;
    }

    // The part of the guide this road plays: its name and its windows.
    private string partName;
    private HashSet<string> watched;

    // The road's gallery, while its flag is set; null otherwise.
    private static WindowGalleryDriver firstStart;
    private bool watching;
    private Tally firstStartTally;
    private readonly List<string> firstStartNames = new List<string>();
    private Color32[] firstStartSheet;
    private string firstStartFolder;
    private readonly HashSet<Type> firstStartPictured = new HashSet<Type>();
    private WindowBase picturing;
    // The windows pictured since the probe last asked, for its marks.
    private readonly Queue<string> justPictured = new Queue<string>();

    private int FirstStartRows { get { return (watched.Count + Columns - 1) / Columns; } }

    // Called by the probe each frame of the road; `channelStill` is whether
    // the channel's banner and button have come to rest.
    public static void WatchFirstStart(GameObject host, bool channelStill)
    {
        if (!RoleStateRun.Flagged(FirstStartFlag)) return;
        if (firstStart == null)
        {
            KeyValuePair<string, string[]> part;
            if (!RoadParts.TryGetValue(Environment.GetEnvironmentVariable(FirstStartFlag), out part))
            {
                Debug.LogError("gallery role: no road's part is called \"" + Environment.GetEnvironmentVariable(FirstStartFlag) + "\"");
                part = RoadParts["1"];
            }
            firstStart = host.AddComponent<WindowGalleryDriver>();
            firstStart.partName = part.Key;
            firstStart.watched = new HashSet<string>(part.Value);
            firstStart.watching = true;
            firstStart.onRole = true;
            firstStart.tag = "gallery role: ";
            firstStart.firstStartTally = new Tally();
            firstStart.firstStartSheet = new Color32[TileWidth * Columns * (TileHeight + CaptionHeight) * firstStart.FirstStartRows];
            for (int i = 0; i < firstStart.firstStartSheet.Length; i++) firstStart.firstStartSheet[i] = new Color32(24, 24, 28, 255);
            firstStart.firstStartFolder = Path.Combine(Application.persistentDataPath, "gallery");
            Directory.CreateDirectory(firstStart.firstStartFolder);
            LegibilityCheck.LoadRecipes(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_CONTENT"));
            LegibilityCheck.LoadTexts(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_CONTENT"));
            LegibilityCheck.LoadKnown(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_KNOWN"));
            Application.RegisterLogCallback(firstStart.OnLog);
            Debug.Log("gallery role: the windows of " + part.Key + " are pictured as the player meets them: " + string.Join(", ", part.Value));
        }
        firstStart.Look(channelStill);
    }

    // The next window pictured since the last call, or null: the probe
    // marks each ("gallery.pictured.<Window>"), which a road may wait on.
    public static string NextPictured()
    {
        return firstStart == null || firstStart.justPictured.Count == 0 ? null : firstStart.justPictured.Dequeue();
    }

    // The probe's quit: the windows not met are named, then the sums.
    public static void EndFirstStart()
    {
        if (firstStart != null) firstStart.FirstStartSums();
    }

    private void Look(bool channelStill)
    {
        if (picturing != null) return;
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return;
        foreach (WindowBase w in OpenWindows(windows))
        {
            Type type = w.GetType();
            if (!watched.Contains(type.Name) || firstStartPictured.Contains(type)) continue;
            if (!listening)
            {
                errors.Clear();
                listening = true;
            }
            if (!channelStill || !StandsFull(w)) continue;
            picturing = w;
            StartCoroutine(PictureAsMet(w));
            return;
        }
    }

    // The narrations, whose words fade in one after the other and then go:
    // each is read once every word it shows has faded in whole.
    // The level's announcement fades its picture in, then its line, which
    // stands a moment before it fades out: it is read in that moment.
    private static readonly HashSet<string> WordsFadeIn = new HashSet<string> { "GuideTextWindow", "GuideOverTalkWindw", "LevelAnnounceWindow" };
    private static readonly HashSet<string> WordsComeLast = new HashSet<string> { "LevelAnnounceWindow" };
    private static readonly HashSet<string> PictureFadesIn = new HashSet<string> { "FadeSplashWindow" };
    private const float FadedIn = 0.95f;

    // Open and at rest as the player reads it: what it asked the server
    // for has come and is laid out, its pictures have come, nothing of it
    // fades or slides on its own (a hint that pulses for ever does not
    // count), and a narration's words are faded in.
    private static bool StandsFull(WindowBase w)
    {
        if (!Begun(w) || w.GetState() != (int)WindowState.Open) return false;
        if (Awaiting() || BundleLoader.loadsPending > 0 || !AllInPanels(w)) return false;
        // A splash closes itself as its picture's fade ends: it is read in
        // the last frames of the fade, its picture all but whole.
        if (PictureFadesIn.Contains(w.GetType().Name))
        {
            bool shown = false;
            foreach (UITextureImage picture in w.GetComponentsInChildren<UITextureImage>(false))
            {
                if (picture.mainTexture == null || picture.alpha < FadedIn) return false;
                shown = true;
            }
            return shown;
        }
        if (Settling(w)) return false;
        foreach (UIPropertyAnimator moving in w.GetComponentsInChildren<UIPropertyAnimator>(false))
            if (moving.enabled && moving.repeatMode == UIAnimatorRepeat.PlayOnce) return false;
        bool worded = false;
        if (WordsFadeIn.Contains(w.GetType().Name))
            foreach (UITextLabel label in w.GetComponentsInChildren<UITextLabel>(false))
                if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                {
                    if (label.alpha < 0.99f) return false;
                    worded = true;
                }
        return worded || !WordsComeLast.Contains(w.GetType().Name);
    }

    private IEnumerator PictureAsMet(WindowBase w)
    {
        yield return new WaitForEndOfFrame();
        Type type = w.GetType();
        if (w == null || w.isDestroyed || !w.IsOpen || !StandsFull(w))
        {
            // Gone or moving again in the frame it stood: looked for again.
            picturing = null;
            yield break;
        }
        firstStartPictured.Add(type);
        int n = firstStartNames.Count;
        Texture2D shot = ScreenShots.Shot();
        File.WriteAllBytes(Path.Combine(firstStartFolder, type.Name + ".png"), shot.EncodeToPNG());
        bool drew = Place(firstStartSheet, TileWidth * Columns, shot, n % Columns, FirstStartRows - 1 - n / Columns);
        Color32[] pixels = shot.GetPixels32();
        int shotWidth = shot.width, shotHeight = shot.height;
        DestroyEngineObject(shot);
        firstStartNames.Add(type.Name);
        WriteName(firstStartSheet, TileWidth * Columns, n % Columns, FirstStartRows - 1 - n / Columns, SheetName(w, type));
        // Its words as its widgets lay them out and as the picture shows
        // them, with the texts floating over a fight's cards.
        GameObject[] floating = LegibilityCheck.FloatingTexts();
        List<string> faults = LegibilityCheck.Check(w.gameObject, type.Name, floating);
        faults.AddRange(LegibilityCheck.CheckFrame(w.gameObject, type.Name, pixels, shotWidth, shotHeight, floating));
        ReadFaults(firstStartTally, faults);
        GameObject prefab = Resources.Load(PrefabOf(type)) as GameObject;
        string empty = Emptiness(w, prefab);
        string bar = CloseOutsideFrame(w);
        if (bar != null) errors.Add(bar);
        listening = false;
        CountWindow(firstStartTally, type.Name, drew, false, empty, w.isPopup, false);
        errors.Clear();
        WriteTheFirstStartSheet();
        justPictured.Enqueue(type.Name);
        picturing = null;
    }

    private void WriteTheFirstStartSheet()
    {
        Texture2D contact = new Texture2D(TileWidth * Columns, (TileHeight + CaptionHeight) * FirstStartRows, TextureFormat.RGB24, false);
        contact.SetPixels32(firstStartSheet);
        contact.Apply();
        File.WriteAllBytes(Path.Combine(firstStartFolder, "contact-sheet.png"), contact.EncodeToPNG());
        DestroyEngineObject(contact);
    }

    private void FirstStartSums()
    {
        List<string> unmet = new List<string>();
        foreach (string name in watched)
            if (!firstStartNames.Contains(name)) unmet.Add(name);
        unmet.Sort(string.CompareOrdinal);
        Tally tally = firstStartTally;
        Debug.Log(tag + "the contact sheet of " + partName + ", in the order met: " + string.Join(", ", firstStartNames.ToArray()));
        Debug.Log(tag + watched.Count + " windows of " + partName + ", " + tally.drawn + " drawn, " + unmet.Count +
                  " not met (" + (unmet.Count > 0 ? string.Join(", ", unmet.ToArray()) : "none") + "), " + tally.blank + " drew nothing, " +
                  tally.erred + " logged errors");
        Debug.Log(tag + "opened " + firstStartNames.Count + ", drawn full " + tally.full + ", empty " + tally.emptyNames.Count +
                  "; reached by their ways " + firstStartNames.Count + ", from their prefabs 0; with no reason listed: " +
                  (tally.unexplained.Count > 0 ? string.Join(", ", tally.unexplained.ToArray()) : "none"));
        Debug.Log(tag + "legibility: " + tally.faultCount + " faults in " + tally.faultWindows + " windows, " + (tally.faultCount - tally.newFaults) +
                  " known, " + tally.newFaults + " new");
    }
}
