// The on-screen guide: the hand pointer next to the control the player must
// tap, the hole of the mask over that control, the step's explanation and,
// for story steps, their own mask. The guide manager drives it; the view
// lives in the guide layer under the UI root. Without a game object (a host
// with no screen) it only keeps its state.
using NuvraEngine;

public class GuideView : MonoBehaviour
{
    // Steps above this are story steps, with their own mask and catchers.
    public const int StoryStepFloor = 800000000;
    // From this step on the tap steps belong to sub-guides.
    public const int SubGuideStepFloor = 600001000;
    // A follow-mode target is followed every frame.
    public const int FollowMode = 2;
    public const int TapView = 2;
    public const int LockView = 3;
    // The target code that points at the view itself.
    public const string SelfTarget = "-";
    // The code of a step that shows no hole around its target.
    public const string NoHoleTarget = "*";
    // The sub-guide steps whose tap finishes the next one.
    public static readonly int[] SubTapSteps = { 601001000, 601002000, 602001000 };
    public static readonly int[] SubFinishedSteps = { 601002000, 601003000, 602002000 };

    // The drawn parts, from the prefab.
    public GameObject pointer;
    public UITextLabel textLabel;
    public UIWidget arrow;
    public GuideClickCatcher catcher;
    public GuideClickCatcher storyCatcher;
    public GuideClickCatcher[] storyCatchers = new GuideClickCatcher[0];
    public UIWidget hole;
    public GameObject maskRoot;
    public GameObject storyRoot;
    public GameObject textObject;
    public GameObject[] storyObjects = new GameObject[0];

    [System.NonSerialized] public GuideDisplaySample sample;
    [System.NonSerialized] public Transform target;
    [System.NonSerialized] public Collider targetCollider;
    [System.NonSerialized] public bool storyStep;
    [System.NonSerialized] public bool hadTarget;

    public new bool active;
    public bool maskVisible;
    public bool pointerVisible;
    public bool highlightVisible;
    // The step the view shows; 0 for none.
    public int shownStep;

    // Set once the view stands in the scene; a view made in code only
    // keeps its state.
    [System.NonSerialized] private bool placed;
    private bool Drawn { get { return placed; } }

    public void Awake() { placed = true; }

    public void SetActive(bool on)
    {
        active = on;
        if (Drawn) gameObject.SetActive(on);
    }

    public void ShowStep(int step)
    {
        shownStep = step;
        highlightVisible = true;
        if (!Drawn) return;
        WindowManager windows = WindowManager.get_Instance();
        TalkWindow talk = windows.FindWindow<TalkWindow>();
        if (talk != null && talk.IsOpen && talk.gameObject.activeSelf) talk.gameObject.SetActive(false);
        // A step with no display row points at nothing.
        GuideDisplaySampleManager display = GuideDisplaySampleManager.GetInstance();
        sample = display.IsRowMissing(step) ? null : display.GetSample(step);
        Log.Debug("guide view: step " + step);
        Show(maskRoot, false);
        Show(storyRoot, false);
        if (sample == null)
        {
            Close();
            return;
        }
        if (step > StoryStepFloor) ShowStoryStep(step);
        else if (sample.number5 == NarrationView) Narrate();
        else if (sample.number5 == ChoiceView) OfferChoice();
        else ShowNormalStep(step);
    }

    // A narration step points at nothing: its caption's two lines fade in
    // over the screen, and the narration's end moves the guide on and
    // shows the next step. A narration already on screen is not opened
    // again.
    public const int NarrationView = 4;

    private void Narrate()
    {
        Close();
        if (windows().FindPopup<GuideTextWindow>() != null) return;
        string[] lines = GuideManager.GetInstance().GetStepText().Split(new[] { '\n' }, 2);
        string second = lines.Length > 1 ? lines[1] : "";
        windows().OpenPopupWithCallback<GuideTextWindow>(w => w.Show(lines[0], second, GuideManager.GetInstance().ShowGuide));
    }

    // A choice step points at nothing either: it opens the guide's choice
    // window, whose buttons say where the player goes on, once a login
    // (the window shows the guide again as it opens, and its close leads
    // to the main window, which shows it as well).
    public const int ChoiceView = 5;

    private void OfferChoice()
    {
        Close();
        GuideManager guide = GuideManager.GetInstance();
        if (guide.choiceOffered || windows().FindPopup<GuideOptionWindow>() != null) return;
        guide.choiceOffered = true;
        windows().OpenPopup<GuideOptionWindow>();
    }

    private void ShowStoryStep(int step)
    {
        storyStep = true;
        Show(maskRoot, false);
        Show(storyRoot, true);
        GuideView self = this;
        foreach (GuideClickCatcher c in storyCatchers)
            if (c != null) c.SetCallback(delegate { GuideManager.GetInstance().EndSubGuide(); self.Close(); });
        if (sample.number5 == TapView)
        {
            if (storyCatcher != null)
            {
                storyCatcher.SetCloseGuide(true);
                storyCatcher.SetCallback(GuideManager.GetInstance().ContinueSubGuide);
            }
            ShowAll(storyObjects, true);
        }
        else if (sample.number5 == LockView)
        {
            if (windows().GetTopWindow() == null) return;
        }
        else ShowAll(storyObjects, false);
        if (ShowText(step)) return;
        PlaceOnTarget();
    }

    private void ShowNormalStep(int step)
    {
        storyStep = false;
        GuideManager guide = GuideManager.GetInstance();
        Show(maskRoot, true);
        if (sample.number5 == TapView)
        {
            ShowCatcher(true);
            if (step < SubGuideStepFloor) catcher.SetCallback(guide.ShowGuide);
            else
            {
                catcher.SetCloseGuide(true);
                int i = System.Array.IndexOf(SubTapSteps, step);
                if (i >= 0)
                {
                    int finished = SubFinishedSteps[i];
                    catcher.SetCallback(delegate { GuideManager.GetInstance().FinishSubGuideStep(finished); });
                }
            }
            if (step == OverTalkStep) OpenOverTalk();
            Show(hole == null ? null : hole.gameObject, sample.targetName != NoHoleTarget);
        }
        else if (sample.number5 == LockView)
        {
            if (windows().GetTopWindow() == null) return;
            MaskWindow.Lock();
        }
        else
        {
            // A pointer-only step: nothing catches the tap, so the target
            // keeps it (see TakeTheTap).
            ShowCatcher(false);
        }
        ShowText(step);
        PlaceOnTarget();
    }

    private static WindowManager windows() { return WindowManager.get_Instance(); }

    // The step whose tap step also says the guide-over talk, which moves the
    // guide on when it ends.
    public const int OverTalkStep = 23001000;
    public static readonly string[] OverTalkKeys = { "guide_over_talk_1", "guide_over_talk_2", "guide_over_talk_3" };

    private static void OpenOverTalk()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string[] lines = System.Array.ConvertAll(OverTalkKeys, k => texts.GetText(k));
        windows().OpenPopupWithCallback<GuideOverTalkWindw>(w => w.ShowTalk(lines, GuideManager.GetInstance().NextGuideStepAndShow));
    }

    private void ShowCatcher(bool on)
    {
        if (catcher == null) return;
        catcher.gameObject.SetActive(on);
        Collider c = catcher.GetComponent<Collider>();
        if (c != null) c.enabled = on;
    }

    // The step's explanation, when it has one.
    private bool ShowText(int step)
    {
        bool on = sample.showText != 0;
        Show(textObject, on);
        if (on && textLabel != null)
        {
            GuideManager guide = GuideManager.GetInstance();
            textLabel.text = step < SubGuideStepFloor ? guide.GetStepText() : guide.GetSubStepText();
        }
        return on;
    }

    // The pointer and the hole go to the step's target.
    private void PlaceOnTarget()
    {
        if (pointer != null) pointer.transform.localEulerAngles = new Vector3(0f, 0f, sample.pointerAngle);
        Show(pointer, false);
        awaitedTarget = null;
        string code = sample.targetName;
        Transform found = Aim(code, out leading);
        if (found == null)
        {
            // The step's target is on no screen yet (a window still to
            // open, a list still to fill): the step waits for it, with its
            // mask and words put away so the screen below takes taps, and
            // points at it once it shows.
            Log.Debug("guide view: no target " + code + " yet; the step waits for it");
            awaitedTarget = code;
            Show(maskRoot, false);
            Show(textObject, false);
            ShowCatcher(false);
            return;
        }
        // The way's own control keeps its tap: it leads on, and only the
        // step's target moves the guide.
        if (leading)
        {
            ShowCatcher(false);
            SayTheWay();
        }
        else if (leadWords)
        {
            leadWords = false;
            ShowText(shownStep);
        }
        target = found;
        hadTarget = true;
        targetCollider = found.GetComponent<Collider>();
        targetWindow = found.GetComponentInParent<WindowBase>();
        MoveTo(found.position);
        SizeHole();
        PlaceText();
        targetShown = found.gameObject.activeInHierarchy;
        Show(pointer, targetShown);
        TakeTheTap();
    }

    // The window the target belongs to, while it is still coming in: the
    // pointer and the hole go with the target until it has settled.
    [System.NonSerialized] private WindowBase targetWindow;

    private bool TargetSettling()
    {
        return targetWindow != null && !targetWindow.isDestroyed && !targetWindow.IsOpen;
    }

    // The one-character codes of targets no path names: the player's own
    // card among the menu's team, the menu's missions entry, the start of
    // the open team preparation, the title bar's close of the highest
    // window that has one, the first draw of the open lucky draw list
    // (whose buttons the list makes as it shows), and the team editor's
    // first empty open place, or its close once no place is empty, or the
    // bag's card to put there while the bag stands over the editor.
    public const string OwnCardTarget = "c";
    public const string MenuMissionsTarget = "m";
    public const string PrepareStartTarget = "s";
    public const string TopCloseTarget = "x";
    public const string FirstDrawTarget = "d";
    public const string EmptyPlaceTarget = "e";
    // The road's own way on: its Go on, then its Town once the mission is
    // done (see WayOver); on no other screen.
    public const string RoadTarget = "r";

    private Transform FindTarget(string code)
    {
        if (code == SelfTarget) return transform;
        WindowManager w = windows();
        switch (code)
        {
            case RoadTarget:
                return null;
            case OwnCardTarget:
                return OwnCard(w.mainMenuWindow);
            case MenuMissionsTarget:
                return w.mainMenuWindow == null ? null : FindByPath(w.mainMenuWindow.transform, MainMenuWindow.GuideMissionsPath);
            case PrepareStartTarget:
                TeamPrepareWindow prepare = w.FindWindow<TeamPrepareWindow>();
                return prepare == null || prepare.isDestroyed ? null : FindByPath(prepare.transform, MissionPanel.StartName);
            case TopCloseTarget:
                return TopClose(w);
            case EmptyPlaceTarget:
                // Under another window (the bag a place is filled from) the
                // pointer waits for the editor to stand again.
                TeamEditWindow team = w.FindWindow<TeamEditWindow>();
                Transform choice = CardToChoose(w);
                if (choice != null) return choice;
                if (team == null || team.isDestroyed || !team.HasObject || !team.gameObject.activeInHierarchy || w.GetTopWindow() != team) return null;
                return EmptyPlace(team) ?? TopClose(w);
            case FirstDrawTarget:
                LuckyDrawListWindow draws = w.FindWindow<LuckyDrawListWindow>();
                if (draws == null || draws.isDestroyed || draws.listView == null || draws.listView.rows.Count == 0) return null;
                LuckyDrawEntryButton first = draws.listView.rows[0];
                return first == null ? null : first.transform;
        }
        UIScreenRoot root = w.uiRoot;
        return root == null ? null : FindByPath(root.transform, code);
    }

    // The team editor's first main place that is open and holds no card,
    // while the bag holds a card the team has not: its frame, which a tap
    // fills from the bag.
    private static Transform EmptyPlace(TeamEditWindow team)
    {
        Player me = PlayerManager.GetInstance().player;
        int level = me == null ? 0 : me.level;
        Transform first = null;
        var placedUids = new System.Collections.Generic.HashSet<string>();
        var placedSids = new System.Collections.Generic.HashSet<int>();
        for (int i = 0; i < team.mainFrames.Length; i++)
        {
            GameObject frame = team.mainFrames[i];
            RoleView view = i < team.mainViews.Length ? team.mainViews[i] : null;
            if (view != null && view.card != null && view.gameObject.activeInHierarchy)
            {
                placedUids.Add(view.card.uid);
                placedSids.Add(view.card.sid);
                continue;
            }
            if (first == null && frame != null && frame.activeInHierarchy && TeamEditWindow.IsMainPositionOpen(i, level)) first = frame.transform;
        }
        if (first == null) return null;
        // A card of a kind the team holds already does not go in beside it.
        foreach (Card c in StorageManager.GetInstance().cards.readOnlyItems)
            if (c != null && !placedUids.Contains(c.uid) && !placedSids.Contains(c.sid)) return first;
        return null;
    }

    // Over the team editor, the bag it fills a place from: its first card
    // of a kind the team has not, the one the place is to take.
    private static Transform CardToChoose(WindowManager w)
    {
        CardStoreWindow bag = w.FindWindow<CardStoreWindow>();
        if (bag == null || bag.isDestroyed || !bag.HasObject || bag.kind != CardStoreWindow.TeamChoiceKind || w.GetTopWindow() != bag) return null;
        Army army = ArmyManager.GetInstance().workingArmy;
        foreach (RoleView view in bag.views)
            if (view != null && view.card != null && view.gameObject.activeInHierarchy && (army == null || !army.ContainsSample(view.card.sid)))
                return view.transform;
        return null;
    }

    // The close of the highest window: its title bar's, or, where its title
    // bar has none, its own close control (the team editor's); below a
    // window with neither, the highest window whose title bar has one.
    private static Transform TopClose(WindowManager w)
    {
        WindowBase top = w.GetTopWindow();
        if (top != null && !top.isDestroyed && top.HasObject && top.TitleBarClose == null && !string.IsNullOrEmpty(top.OwnCloseName))
        {
            Transform own = FindByPath(top.transform, top.OwnCloseName);
            if (own != null) return own;
        }
        WindowBase titled = w.GetTopWindowWithClose();
        return titled == null ? null : titled.TitleBarClose.transform;
    }

    // A target on a screen the player is not on: from the main menu the
    // pointer leads to the missions entry, the way to the missions, their
    // team preparation and their roads.
    public const string MissionsTargetPrefix = "Missions/";

    // On the road, whatever the step points at lies beyond it: the pointer
    // stands on the road's Go on while the road goes on, and on its Town
    // once the mission is done, with words that say so.
    public const string RoadWayKey = "guide_road_go_on";
    public const string RoadDoneKey = "guide_road_done";

    // The step's target while it is on no screen (the step waits for it),
    // and whether the pointer stands on the way to it instead.
    [System.NonSerialized] private string awaitedTarget;
    [System.NonSerialized] private bool leading;
    [System.NonSerialized] private bool leadWords;

    public const string AwardsWayKey = "guide_awards_ok";

    // What the pointer stands on for a step: its target where it shows;
    // else, with a screen standing over it (the road, the battle's awards),
    // the way on from there; else the target still hidden (the pointer
    // waits for it to show); else, from the menu, the way to it.
    private Transform Aim(string code, out bool lead)
    {
        Transform real = FindTarget(code);
        lead = false;
        if (real != null && real.gameObject.activeInHierarchy) return real;
        Transform way = WayOver(out wayWords);
        if (way == null && real == null)
        {
            way = WayToTarget(code);
            wayWords = MenuWayKey;
        }
        if (way == null) return real;
        lead = true;
        return way;
    }

    // The words of the way the pointer stands on.
    [System.NonSerialized] private string wayWords;
    public const string MenuWayKey = "guide_menu_missions";

    // The way on from a screen that stands over every other, with the words
    // that say so, or null: the road's Go on or, the mission done, its
    // Town; the battle's awards' OK once it shows.
    private static Transform WayOver(out string words)
    {
        bool done;
        Transform road = RoadWay(out done);
        words = done ? RoadDoneKey : RoadWayKey;
        if (road != null) return road;
        words = AwardsWayKey;
        return AwardsWay();
    }

    private static Transform AwardsWay()
    {
        WindowManager w = windows();
        FubenAwardWindow awards = w.FindPopup<FubenAwardWindow>();
        if (awards == null || !awards.IsOpen || !awards.HasObject || w.popupWindows[w.popupWindows.Count - 1] != awards) return null;
        Transform ok = FindByPath(awards.transform, FubenAwardWindow.CloseName);
        return ok != null && ok.gameObject.activeInHierarchy ? ok : null;
    }

    private static Transform RoadWay(out bool done)
    {
        done = false;
        WindowManager w = windows();
        MissionMainWindow road = w.FindWindow<MissionMainWindow>();
        MissionSceneController scene = MissionSceneController.instance;
        if (road == null || road.isDestroyed || !road.IsOpen || !road.HasObject || scene == null || w.GetTopWindow() != road) return null;
        done = scene.completed;
        if (done) return FindByPath(road.transform, MissionMainWindow.TownName);
        return road.goControl != null && road.goControl.activeInHierarchy ? road.goControl.transform : null;
    }

    // The words of a pointer on a way: the way's own, in place of the
    // step's, which speak of where the way leads.
    private void SayTheWay()
    {
        if (textLabel == null || wayWords == null) return;
        leadWords = true;
        textLabel.text = WindowManager.Text(wayWords);
        Show(textObject, true);
    }

    private Transform WayToTarget(string code)
    {
        MainMenuWindow menu = windows().mainMenuWindow;
        if (menu == null || menu.isDestroyed || !menu.IsOpen) return null;
        if (code == PrepareStartTarget || code.StartsWith(MissionsTargetPrefix, System.StringComparison.Ordinal))
        {
            Log.Debug("guide view: " + code + " is not on the menu; the pointer leads to the missions");
            return FindByPath(menu.transform, MainMenuWindow.GuideMissionsPath);
        }
        return null;
    }

    // The step's explanation stands where it covers neither its target nor
    // its arrow nor a word of the target's window: of the heights inside the
    // screen, the nearest to the target that leaves them all clear (a window
    // full of words has room above or below it); where none does, the one
    // that covers the fewest words. The words are measured as printed, and
    // again as they change (a list that fills after the step shows).
    public const float TextStep = 10f;
    // Room kept between the explanation and what it stands clear of.
    public const float TextMargin = 8f;
    // Covering the target or the arrow weighs more than covering any
    // number of words.
    public const int CoveredControl = 1000;
    // Where no camera measures the screen, the explanation keeps this far
    // from the screen's middle.
    public const float TextLimit = 380f;

    private void PlaceText()
    {
        if (textObject == null || target == null || !textObject.activeSelf) return;
        Transform layer = textObject.transform.parent;
        if (layer == null) return;
        float halfW, halfH;
        HalfSize(textObject, out halfW, out halfH);
        Vector3 own = textObject.transform.localPosition;
        Vector3 at = layer.InverseTransformPoint(target.position);
        var clear = new System.Collections.Generic.List<Rect>();
        clear.Add(Grown(TargetRect(layer)));
        if (arrow != null) clear.Add(Grown(InLayer(layer, arrow.worldCorners)));
        int covered;
        float best = ClearestHeight(layer, own, halfW, halfH, at.y, clear, WordsOf(target.GetComponentInParent<WindowBase>(), layer), out covered);
        if (Mathf.Abs(own.y - best) > 0.01f) textObject.transform.localPosition = new Vector3(own.x, best, own.z);
    }

    // Half the size of a band's own widget, as scaled.
    public static void HalfSize(GameObject band, out float halfW, out float halfH)
    {
        UIWidget frame = band.GetComponent<UIWidget>();
        Vector3 scale = band.transform.localScale;
        halfW = (frame == null ? 0f : frame.width) * scale.x / 2f;
        halfH = (frame == null ? 0f : frame.height) * scale.y / 2f;
    }

    // The shown words of a window, as printed in the layer.
    public static System.Collections.Generic.List<Rect> WordsOf(WindowBase window, Transform layer)
    {
        var words = new System.Collections.Generic.List<Rect>();
        if (window == null || window.isDestroyed || !window.HasObject) return words;
        foreach (UITextLabel label in window.GetComponentsInChildren<UITextLabel>(false))
        {
            Rect printed;
            if (label.gameObject.activeInHierarchy && PrintedIn(layer, label, out printed)) words.Add(Grown(printed));
        }
        return words;
    }

    // Of the heights inside the screen at which a band of the given half
    // size stands at its own x, the one that covers nothing to keep clear
    // and the fewest words, the nearest to the wanted height among equals.
    public static float ClearestHeight(Transform layer, Vector3 own, float halfW, float halfH, float wanted,
                                       System.Collections.Generic.List<Rect> clear, System.Collections.Generic.List<Rect> words, out int covered)
    {
        float low = -TextLimit, high = TextLimit;
        Camera ui = windows().uiCamera;
        if (ui != null && Screen.height > 0)
        {
            low = layer.InverseTransformPoint(ui.ScreenToWorldPoint(new Vector3(Screen.width / 2f, 0f, 0f))).y + halfH + TextMargin;
            high = layer.InverseTransformPoint(ui.ScreenToWorldPoint(new Vector3(Screen.width / 2f, Screen.height, 0f))).y - halfH - TextMargin;
        }
        float best = Mathf.Clamp(own.y, Mathf.Min(low, high), Mathf.Max(low, high));
        int fewest = int.MaxValue;
        for (float y = Mathf.Min(low, high); y <= Mathf.Max(low, high); y += TextStep)
        {
            Rect r = Rect.FromMinMax(own.x - halfW, y - halfH, own.x + halfW, y + halfH);
            int cost = 0;
            foreach (Rect c in clear)
                if (c.Overlaps(r)) cost += CoveredControl;
            foreach (Rect w in words)
                if (w.Overlaps(r)) cost++;
            if (cost < fewest || (cost == fewest && Mathf.Abs(y - wanted) < Mathf.Abs(best - wanted)))
            {
                fewest = cost;
                best = y;
            }
        }
        covered = fewest == int.MaxValue ? 0 : fewest;
        return best;
    }

    private static Rect Grown(Rect r)
    {
        return Rect.FromMinMax(r.xMin - TextMargin, r.yMin - TextMargin, r.xMax + TextMargin, r.yMax + TextMargin);
    }

    // The target's box in the layer: its collider's, or its widget's, or
    // its point.
    private Rect TargetRect(Transform layer)
    {
        BoxCollider box = targetCollider as BoxCollider;
        if (box != null)
        {
            Vector3 c = target.TransformPoint(box.center), half = Vector3.Scale(box.size, target.lossyScale) / 2f;
            return InLayer(layer, new[] { c - half, c + half });
        }
        UIWidget w = target.GetComponent<UIWidget>();
        if (w != null) return InLayer(layer, w.worldCorners);
        Vector3 p = layer.InverseTransformPoint(target.position);
        return Rect.FromMinMax(p.x, p.y, p.x, p.y);
    }

    private static Rect InLayer(Transform layer, Vector3[] corners)
    {
        float xMin = float.MaxValue, yMin = float.MaxValue, xMax = float.MinValue, yMax = float.MinValue;
        foreach (Vector3 world in corners)
        {
            Vector3 p = layer.InverseTransformPoint(world);
            xMin = Mathf.Min(xMin, p.x);
            yMin = Mathf.Min(yMin, p.y);
            xMax = Mathf.Max(xMax, p.x);
            yMax = Mathf.Max(yMax, p.y);
        }
        return Rect.FromMinMax(xMin, yMin, xMax, yMax);
    }

    // The words of a label as printed in the layer, placed in its box by its
    // pivot as the game measures them everywhere.
    private static bool PrintedIn(Transform layer, UITextLabel label, out Rect printed)
    {
        printed = new Rect();
        if (string.IsNullOrEmpty(label.text) || label.width <= 0) return false;
        printed = ChannelButtonClearance.PrintedIn(label, InLayer(layer, label.worldCorners));
        return true;
    }

    // The menu's view of the player's main card, by the card's uid.
    private static Transform OwnCard(MainMenuWindow menu)
    {
        Player me = PlayerManager.GetInstance().player;
        Transform army = menu == null || me == null ? null : FindByPath(menu.transform, MainMenuWindow.GuideArmyPath);
        if (army == null) return null;
        foreach (RoleView view in army.GetComponentsInChildren<RoleView>(true))
            if (view.card != null && view.card.uid == me.mainCardUid) return view.transform;
        return null;
    }

    // The target is named by its path of names, or by the end of it. A
    // shown node is taken before a hidden one: the step often shows while
    // the window it points into is still hidden under the window before
    // (a talk that has just closed), and the pointer waits for it there.
    public static Transform FindByPath(Transform under, string path)
    {
        if (under == null || string.IsNullOrEmpty(path)) return null;
        string[] names = path.Split('/');
        return Search(under, names, true) ?? Search(under, names, false);
    }

    private static Transform Search(Transform t, string[] names, bool shownOnly)
    {
        for (int i = 0; i < t.childCount; i++)
        {
            Transform child = t.GetChild(i);
            if (shownOnly && !child.gameObject.activeInHierarchy) continue;
            if (child.name == names[0])
            {
                Transform end = Follow(child, names, 1, shownOnly);
                if (end != null) return end;
            }
            Transform below = Search(child, names, shownOnly);
            if (below != null) return below;
        }
        return null;
    }

    private static Transform Follow(Transform t, string[] names, int i, bool shownOnly)
    {
        if (i == names.Length) return t;
        for (int k = 0; k < t.childCount; k++)
        {
            Transform child = t.GetChild(k);
            if (child.name == names[i] && (!shownOnly || child.gameObject.activeInHierarchy))
            {
                Transform end = Follow(child, names, i + 1, shownOnly);
                if (end != null) return end;
            }
        }
        return null;
    }

    [System.NonSerialized] private Vector3 placedAt;

    private void MoveTo(Vector3 at)
    {
        placedAt = at;
        Place(pointer, at);
        Place(hole == null ? null : hole.gameObject, at);
        Place(catcher == null ? null : catcher.gameObject, at);
    }

    private static void Place(GameObject part, Vector3 at)
    {
        if (part == null) return;
        Vector3 p = part.transform.position;
        part.transform.position = new Vector3(at.x, at.y, p.z);
    }

    // The hole and the catcher cover the target's collider; the arrow
    // stands just beside one of the target's edges, pointing at it (turned
    // with the pointer by the step's angle).
    public const float ArrowGap = 4f;

    private void SizeHole()
    {
        BoxCollider box = targetCollider as BoxCollider;
        if (box == null || target == null) return;
        Vector3 targetScale = target.lossyScale;
        if (arrow != null && pointer != null && pointer.transform.lossyScale.x != 0f && pointer.transform.lossyScale.y != 0f)
        {
            float halfW = box.size.x * targetScale.x / pointer.transform.lossyScale.x / 2f;
            float halfH = box.size.y * targetScale.y / pointer.transform.lossyScale.y / 2f;
            PlaceArrow(halfW, halfH);
        }
        foreach (UIWidget w in new[] { hole, catcher == null ? null : catcher.GetComponent<UIWidget>() })
        {
            if (w == null) continue;
            Vector3 own = w.transform.lossyScale;
            if (own.x == 0f || own.y == 0f) continue;
            w.width = Mathf.Max(2, Mathf.RoundToInt(box.size.x * targetScale.x / own.x));
            w.height = Mathf.Max(2, Mathf.RoundToInt(box.size.y * targetScale.y / own.y));
            UIToolkitUtil.FitWidgetCollider(w.gameObject);
        }
    }

    // A target in the screen's right half has the arrow on its left, turned
    // to point right, so it stays on the screen. Of that place, above,
    // below and the other side, the arrow takes the one on the screen that
    // covers the fewest words and button frames of the target's window, the
    // earlier among equals (a button of a row has its neighbours' names
    // beside it, and a close button may stand by the target).
    private void PlaceArrow(float halfW, float halfH)
    {
        Vector3 at = arrow.transform.localPosition;
        Transform layer = pointer.transform.parent;
        bool right = layer != null && layer.InverseTransformPoint(target.position).x > 0f;
        float side = halfW + arrow.width / 2f + ArrowGap;
        float over = halfH + arrow.width / 2f + ArrowGap;
        Vector3[] places =
        {
            new Vector3(right ? -side : side, 0f, right ? 180f : 0f), new Vector3(0f, over, 90f), new Vector3(0f, -over, -90f),
            new Vector3(right ? side : -side, 0f, right ? 0f : 180f)
        };
        int chosen = 0, fewest = int.MaxValue;
        if (layer != null)
        {
            WindowBase window = target.GetComponentInParent<WindowBase>();
            System.Collections.Generic.List<Rect> words = WordsOf(window, layer);
            words.AddRange(ButtonsOf(window, layer, target));
            Rect screen;
            bool measured = ScreenIn(layer, out screen);
            for (int i = 0; i < places.Length && fewest > 0; i++)
            {
                SetArrow(places[i], at.z);
                Rect r = InLayer(layer, arrow.worldCorners);
                if (measured && (r.xMin < screen.xMin || r.xMax > screen.xMax || r.yMin < screen.yMin || r.yMax > screen.yMax)) continue;
                int covered = 0;
                foreach (Rect w in words)
                    if (w.Overlaps(r)) covered++;
                if (covered >= fewest) continue;
                fewest = covered;
                chosen = i;
            }
        }
        SetArrow(places[chosen], at.z);
    }

    // The frames of a window's shown buttons other than the target's own,
    // in the layer.
    public static System.Collections.Generic.List<Rect> ButtonsOf(WindowBase window, Transform layer, Transform target)
    {
        var frames = new System.Collections.Generic.List<Rect>();
        if (window == null || window.isDestroyed || !window.HasObject) return frames;
        foreach (ButtonBase button in window.GetComponentsInChildren<ButtonBase>(false))
        {
            Transform t = button.transform;
            if (!button.gameObject.activeInHierarchy || t == target || t.IsChildOf(target) || target.IsChildOf(t)) continue;
            UIWidget frame = button.GetComponent<UIWidget>();
            if (frame != null) frames.Add(InLayer(layer, frame.worldCorners));
        }
        return frames;
    }

    private void SetArrow(Vector3 place, float z)
    {
        arrow.transform.localPosition = new Vector3(place.x, place.y, z);
        arrow.transform.localEulerAngles = new Vector3(0f, 0f, place.z);
    }

    // The screen's rectangle in the layer, where a camera measures it.
    private static bool ScreenIn(Transform layer, out Rect screen)
    {
        screen = new Rect();
        Camera ui = windows().uiCamera;
        if (ui == null || Screen.height <= 0 || Screen.width <= 0) return false;
        Vector3 a = layer.InverseTransformPoint(ui.ScreenToWorldPoint(new Vector3(0f, 0f, 0f)));
        Vector3 b = layer.InverseTransformPoint(ui.ScreenToWorldPoint(new Vector3(Screen.width, Screen.height, 0f)));
        screen = Rect.FromMinMax(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y));
        return true;
    }

    // While the catcher takes the tap the target's own collider is off; on
    // a step nothing catches, the target keeps its tap, or the player
    // could tap nowhere.
    private void TakeTheTap()
    {
        bool catching = catcher != null && catcher.gameObject.activeSelf && !storyStep;
        if (catching && targetCollider != null) targetCollider.enabled = false;
        if (catching) catcher.SetForward(target.gameObject, GuideClickCatcher.ForwardMessage);
    }

    public void Update()
    {
        if (arrow != null) arrow.alpha = BehaviourBase.PulseValue();
        if (Time.frameCount % TargetLookFrames == 0) WatchRoadsEnd();
        if (sample != null && Time.frameCount % TargetLookFrames == 0 && (awaitedTarget != null || leading || TargetHidden())) LookForTarget();
        if (!hadTarget) return;
        if (target == null)
        {
            HideAll();
            return;
        }
        bool on = target.gameObject.activeInHierarchy;
        if (!on && targetShown) Log.Debug("guide view: the target went " + target.name);
        bool appeared = on && !targetShown;
        targetShown = on;
        Show(pointer, on);
        Show(maskRoot, on && !storyStep);
        if (!on || sample == null) return;
        // A target that moves (a window settling, a menu group sliding in)
        // takes the pointer, the hole and the text with it.
        bool moved = target.position != placedAt;
        if (sample.number1 == FollowMode || appeared || moved || TargetSettling()) MoveTo(target.position);
        if (appeared || moved || TargetSettling()) SizeHole();
        // The window's words come and go (a list filling, a reply's rows):
        // the explanation keeps clear of them as they stand.
        PlaceText();
    }

    [System.NonSerialized] private bool targetShown;

    // A step that waits for its target, or points at the way to it, or
    // whose target went from the screen, looks again every few frames: the
    // target itself once it shows, else the way as it changes (the road's
    // Go on, then its Town), else what its code names now (the bag's card
    // while the bag stands over the team editor's empty place).
    public const int TargetLookFrames = 5;

    private bool TargetHidden()
    {
        return hadTarget && target != null && !target.gameObject.activeInHierarchy;
    }

    private void LookForTarget()
    {
        string code = sample.targetName;
        bool lead;
        Transform now = Aim(code, out lead);
        if (now == null || now == target) return;
        if (awaitedTarget == null && !now.gameObject.activeInHierarchy) return;
        if (awaitedTarget != null) Log.Debug("guide view: the target " + code + " shows");
        ReleaseTarget();
        ShowCatcher(sample.number5 == TapView && !storyStep);
        if (!storyStep) Show(maskRoot, true);
        PlaceOnTarget();
    }

    // At a road's end, whatever step the guide has come to (one that goes
    // on back in town), the pointer stands on the road's Town with words
    // that say the mission is done; a step shown on the road points there
    // by its own way (see Aim).
    [System.NonSerialized] private bool atRoadsEnd;

    private void WatchRoadsEnd()
    {
        if (sample != null && !atRoadsEnd) return;
        GuideManager guide = GuideManager.GetInstance();
        bool done;
        Transform town = RoadWay(out done);
        // Asked only at a road's end: the guide's question opens the
        // guide-over window at the step that waits for it.
        if (town != null && done && guide.IsGuideOver()) town = null;
        if (town == null || !done)
        {
            if (atRoadsEnd) HideAll();
            return;
        }
        if (atRoadsEnd) return;
        atRoadsEnd = true;
        sample = new GuideDisplaySample { targetName = RoadTarget, showText = 1, number1 = 1, number5 = 1 };
        shownStep = guide.stepId;
        storyStep = false;
        Log.Debug("guide view: the road is done at step " + guide.stepId + "; the pointer stands on its Town");
        Show(maskRoot, true);
        ShowCatcher(false);
        PlaceOnTarget();
    }

    public void ClearHighlights()
    {
        highlightVisible = false;
        HideAll();
    }

    public void SetMaskVisible(bool on)
    {
        maskVisible = on;
        if (Drawn && sample == null) Show(maskRoot, false);
    }

    public void SetPointerVisible(bool on)
    {
        pointerVisible = on;
        if (Drawn && (!on || sample == null)) Show(pointer, false);
    }

    public bool IsHighlightVisible() { return highlightVisible; }

    // The step goes: its parts are hidden and its target takes taps again.
    public void HideAll()
    {
        sample = null;
        shownStep = 0;
        atRoadsEnd = false;
        awaitedTarget = null;
        leading = false;
        leadWords = false;
        if (!Drawn) return;
        if (pointer != null) pointer.transform.localScale = Vector3.one;
        Show(pointer, false);
        Show(hole == null ? null : hole.gameObject, false);
        ShowCatcher(false);
        Show(textObject, false);
        ShowAll(storyObjects, false);
        ReleaseTarget();
    }

    // Hides every part.
    public void Close()
    {
        active = false;
        maskVisible = false;
        pointerVisible = false;
        highlightVisible = false;
        HideAll();
        if (!Drawn) return;
        Show(maskRoot, false);
        Show(storyRoot, false);
    }

    private void ReleaseTarget()
    {
        if (target != null && targetCollider != null) targetCollider.enabled = true;
        if (catcher != null) catcher.ClearForward();
        target = null;
        targetCollider = null;
        targetWindow = null;
        targetShown = false;
        hadTarget = false;
    }

    private static void Show(GameObject part, bool on)
    {
        if (part != null && part.activeSelf != on) part.SetActive(on);
    }

    private static void ShowAll(GameObject[] parts, bool on)
    {
        foreach (GameObject p in parts) Show(p, on);
    }
}
