// Plays four battle reports from the loopback game server in the running
// game: logs in, marks the first battle as started from the cup flow and
// asks the server for it, its preload held while another load ends; checks
// the loading window's hand-over to the set board, the battle scene, its
// sides and its turns, the fallen unit's replacement, and the way back to
// the cup's window in scene 1; then marks a guild battle, skips it half-way
// and checks that it shows no negative hit points and returns once, to the
// guild's window; goes back into a mission on its road scene; plays a third
// battle that takes the plain way back, to the road; and a fourth whose
// board cannot be set, told in words before the same way back. It logs one
// line per check and a summary.
using System;
using System.Collections.Generic;
using System.Collections;
using NuvraEngine;

// The integer state the model viewer compares with its own.
public class BattleScenarioViewerState : MonoBehaviour { public int state; }

public class BattleScenarioDriver : ActivityPageDriver
{
    private int mainSceneLoads;
    private int lastLevel = -1;
    private bool leftBattle;

    // What the board was when the battle's window first stood and when the
    // loading window first went, in the held battle.
    private string boardAtWindow = "not seen", boardAtLoadingClose = "not seen";
    private bool watchingHand = false;

    private void WatchHandOver()
    {
        if (!watchingHand) return;
        BattleSceneController c = Scene();
        string board = c == null ? "none" : c.BoardSet ? "set" : "bare";
        WindowManager windows = WindowManager.get_Instance();
        if (boardAtWindow == "not seen" && windows.FindWindow<BattleWindow>() != null) boardAtWindow = board;
        LoadingWindow loading = windows.FindWindow<LoadingWindow>();
        if (boardAtLoadingClose == "not seen" && !Shows(loading)) boardAtLoadingClose = board;
        if (boardAtWindow != "not seen" && boardAtLoadingClose != "not seen") watchingHand = false;
    }

    // Every battle's first preloads, held: the fight's list waits at its
    // first name until they are released.
    private static HeldBundles HoldPreload()
    {
        List<string> names = new List<string> { BattleSceneController.TypeCPreloadBundle };
        names.AddRange(BattleSceneController.FixedPreloadBundles);
        return new HeldBundles(names);
    }

    // While the fight's preload is held, a window's picture loads and ends:
    // the loader keeps the loading window up over the bare board, its bar
    // short of full, and the battle's window stays shut; once the preload
    // goes on the window opens over the set board.
    private IEnumerable AnotherLoadEndsFirst(BattleSceneController c, HeldBundles held)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        SceneLoader loader = SceneLoader.Instance;
        WindowManager windows = WindowManager.get_Instance();
        bool pictureIn = false;
        resources.LoadResource("ladder_rank_none", delegate { pictureIn = true; }, ResourcesManager.LoaderCategory);
        foreach (object step in UntilInPlace(() => pictureIn && (loader.awaitingScene || windows.FindWindow<BattleWindow>() != null), 20f))
            yield return step;
        LoadingWindow loading = windows.FindWindow<LoadingWindow>();
        Check(pictureIn && !c.preload.done && !c.BoardSet && Shows(loading) && loading.progress < 1f
            && windows.FindWindow<BattleWindow>() == null,
            "another load ending while the fight's preload is held leaves the loading window up short of full and the battle's window shut ("
            + (loading == null ? "no loading window" : (WindowState)loading.GetState() + " " + loading.HasObject + " bar " + loading.progress)
            + ", battle window " + (windows.FindWindow<BattleWindow>() == null ? "shut" : "open")
            + ", preload " + (c.preload.done ? "done" : "held") + ", board " + (c.BoardSet ? "set" : "bare") + ")");
        watchingHand = true;
        held.Release();
    }

    void Update()
    {
        WatchHandOver();
        int level = Application.loadedLevel;
        if (level == SceneLoader.BattleScene) leftBattle = true;
        if (level != lastLevel && level == SceneLoader.MainScene && leftBattle) { mainSceneLoads++; leftBattle = false; }
        if (level != lastLevel) Debug.Log("battle scenario: level " + level);
        if (level == SceneLoader.BattleScene) WatchAfterimages();
        lastLevel = level;
    }

    private static BattleSceneController Scene() { return BattleSceneController.get_Instance(); }

    // What the first cut-in of the battle showed, watched beside the run.
    private string cutInSide = "none";
    private string cutInPhases = "";
    private Texture cutInArt;
    private Texture cutInPortrait;
    private bool cutInDarkened;
    private bool cutInRestored;
    private bool cutInWhole;
    private float shotFacing = -1f;

    // The texts the effect manager floats over a card in the window layer:
    // the skill name waits unseen, pops in to full size and goes when its
    // lifetime is over; the hop label shows its icon only when it is given
    // a sprite; the rising label climbs a unit a frame; and a tinted
    // effect's widgets take the colours of one of its five sets, any other
    // number changing nothing.
    private IEnumerator FloatingLabels(BattleCardActor actor)
    {
        EffectManager effects = EffectManager.GetInstance();
        SkillNamePopup name = effects.ShowSkillNameAt(actor, "Dawn Strike");
        Check(name != null && name.transform.localScale == EffectManager.UnseenScale && name.label.text == "Dawn Strike"
            && name.transform.parent == WindowManager.get_Instance().uiRoot.transform,
            "the skill name is spawned unseen in the window layer with its text");
        HopIconLabel plain = effects.ShowIconLabelAt(actor, "+5", "");
        HopIconLabel marked = effects.ShowIconLabelAt(actor, "+5", "frame_gold");
        RisingLabel rising = effects.ShowRisingLabelAt(actor, "Guard", 7);
        FloatingNoticeLabel notice = effects.ShowNoticeAt(actor, "Dodge", 0);
        float noticeStart = notice == null ? 0f : notice.transform.localPosition.y, noticeTop = noticeStart;
        Check(plain != null && !plain.icon.gameObject.activeSelf && marked != null && marked.icon.gameObject.activeSelf
            && marked.icon.spriteName == "frame_gold" && plain.label.text == "+5",
            "a hop label shows its icon only when it is given a sprite");
        yield return null;
        float y0 = rising == null ? 0f : rising.transform.localPosition.y;
        int f0 = Time.frameCount;
        yield return null;
        yield return null;
        Check(rising != null && Mathf.Abs(rising.transform.localPosition.y - y0 - (Time.frameCount - f0)) < 1e-3f && (int)rising.value == 7,
            "the rising label climbs a unit a frame");
        GameObject tinted = new GameObject("tinted");
        TintedEffect tint = tinted.AddComponent<TintedEffect>();
        tint.lifetime = EffectCtrl.Forever;
        UITextLabel widget = marked == null ? null : marked.label;
        Color before = widget == null ? Color.clear : widget.color;
        tint.widgets = new UIWidget[] { widget };
        tint.colorSet2 = new[] { new Color(1, 0, 0, 1) };
        tint.ApplyColorSet(6);
        tint.ApplyColorSet(0);
        bool unchanged = widget != null && widget.color == before;
        tint.ApplyColorSet(2);
        Check(unchanged && widget.color == new Color(1, 0, 0, 1), "a tinted effect takes a set of 1 to 5 and no other");
        Destroy(tinted);
        float popped = 0f;
        bool placed = false;
        foreach (object step in UntilInPlace(() =>
        {
            if (name != null) popped = Mathf.Max(popped, name.transform.localScale.x);
            // It starts where it is placed clear of the texts shown with it.
            if (notice != null && notice.floatOrigin != Vector3.zero && !placed)
            {
                placed = true;
                noticeStart = noticeTop = notice.floatOrigin.y;
            }
            if (notice != null && placed) noticeTop = Mathf.Max(noticeTop, notice.transform.localPosition.y);
            return name == null && plain == null && marked == null && rising == null && notice == null;
        }, 5f)) yield return step;
        Check(notice == null && Mathf.Abs(noticeTop - noticeStart - 50f) < 1e-3f && noticeStart != 0f,
            "a notice floats 50 up and is given back at the top (" + (noticeTop - noticeStart) + ")");
        Check(name == null && Mathf.Abs(popped - 1f) < 0.2f, "the skill name pops in to full size and goes once its lifetime is over (" + popped + ")");
        Check(plain == null && marked == null && rising == null, "the hop and rising labels go once their lifetimes are over");
    }

    private static float BackdropGrey(BattleSceneController c)
    {
        Renderer r = c == null || c.stageObject == null ? null : c.stageObject.GetComponent<Renderer>();
        return r == null || r.material == null ? -1f : r.material.GetColor(BattleSceneController.ColorProperty).r;
    }

    private FlyingEffect shotSeen;

    // The first award effect shown on the battle window, as it came: the
    // queue it took and the one the window's panel gave it then, and
    // whether its relay hid it afterwards. A loaded machine plays many
    // frames' worth of the battle in one, so the effect can come and go
    // while the run waits on an earlier event.
    private PanelRenderQueueFollower awardSeen;
    private bool awardOnWindowPanel, awardHidden, awardWatched;
    private int awardQueue = -1, awardMaterialQueue = -1, awardWanted = -2;

    private IEnumerator WatchAwardEffect(BattleWindow w)
    {
        UIPanel panel = w == null ? null : w.GetComponent<UIPanel>();
        while (w != null && awardSeen == null)
        {
            foreach (PanelRenderQueueFollower f in w.GetComponentsInChildren<PanelRenderQueueFollower>(true))
                if (f.gameObject.activeInHierarchy && f.lastQueue != 0) { awardSeen = f; break; }
            if (awardSeen == null) yield return null;
        }
        if (awardSeen != null)
        {
            awardOnWindowPanel = panel != null && awardSeen.panel == panel;
            awardQueue = awardSeen.lastQueue;
            awardMaterialQueue = awardSeen.targetRenderer.material.renderQueue;
            awardWanted = panel == null ? -1 : panel.queueStart + panel.batchList.size;
        }
        while (awardSeen != null && awardSeen.gameObject.activeSelf) yield return null;
        awardHidden = awardSeen != null && !awardSeen.gameObject.activeSelf;
        awardWatched = true;
    }

    private void WatchShot()
    {
        if (shotFacing >= 0f) return;
        FlyingEffect shot = (FlyingEffect)NuvraEngine.Object.FindObjectOfType(typeof(FlyingEffect));
        if (shot != null && shot == shotSeen) shotFacing = Mathf.Abs(Vector3.Dot(shot.transform.forward, Vector3.forward));
        shotSeen = shot;
    }

    // Follows the battle's first cut-in from its start to its release, takes
    // its frame, sees the backdrop darken and come back.
    private IEnumerator WatchCutIn(BattleSceneController c)
    {
        SkillCutIn cutIn = null;
        foreach (object step in UntilInPlace(() => (cutIn = (SkillCutIn)NuvraEngine.Object.FindObjectOfType(typeof(SkillCutIn))) != null, 60f))
            yield return step;
        if (cutIn == null) yield break;
        cutInSide = cutIn.isFirstSide ? "first" : "second";
        string last = "";
        bool taken = false, kept = false;
        while (cutIn != null)
        {
            if (cutIn.phase != last) { last = cutIn.phase; cutInPhases += (cutInPhases == "" ? "" : " ") + last; }
            cutInArt = cutIn.skillArt == null ? null : cutIn.skillArt.mainTexture;
            cutInPortrait = cutIn.portrait == null ? null : cutIn.portrait.mainTexture;
            if (Mathf.Abs(BackdropGrey(c) - 0.05f) < 1e-3f) cutInDarkened = true;
            // The frame of the cut-in: its slide has just ended, the portrait
            // and the art at their slide's ends, before the drift moves them,
            // its band, art and portrait drawn and the board darkening behind
            // them. The cut-in slides only once its pictures are in, so the
            // first frame of its drift shows them all, however slow the loads.
            if (!taken && cutIn.phase == "drift")
            {
                taken = true;
                cutInWhole = cutIn.PicturesShown && cutIn.backdrop.alpha >= 1f && BackdropGrey(c) < 0.1f - 1e-3f;
            }
            if (taken && cutInWhole && !kept)
            {
                kept = true;
                // The cast's glow pulses by the time the machine's frames
                // took since the cast: the kept frame shows it at the rest
                // size of its pulse, whatever the machine's pace.
                foreach (TransformDataEffect glow in (TransformDataEffect[])NuvraEngine.Object.FindObjectsOfType(typeof(TransformDataEffect)))
                    if (glow.aura != null) glow.aura.transform.localScale = Vector3.one;
                KeptFrames.Capture("battle-cutin.png");
            }
            // On a loaded machine the shots can fly while the cut-in still
            // plays: a shot seen on two frames in a row is measured then.
            WatchShot();
            yield return null;
        }
        cutInPhases += " released";
        // The shots the cast fires face the camera as they fly.
        foreach (object step in UntilInPlace(() => { WatchShot(); return shotFacing >= 0f; }, 10f)) yield return step;
        foreach (object step in UntilInPlace(() => Mathf.Abs(BackdropGrey(c) - 0.1f) <= 1e-3f, 10f)) yield return step;
        cutInRestored = Mathf.Abs(BackdropGrey(c) - 0.1f) < 1e-3f;
    }

    // A cut-in whose art no preload holds (Daybreak is not cast in this
    // battle) waits for it unseen: its band and edges clear, its portrait
    // and art at their starts off the screen, until its loads are back;
    // then it slides with all three drawn. Run with the game's clock held: the slide's
    // start, not its course, is what is watched.
    private IEnumerable CutInAwaitsItsPictures(BattleCardActor caster)
    {
        SkillCutIn cutIn = caster == null ? null : EffectManager.GetInstance().ShowCastPrefab(caster, "daybreak");
        if (cutIn == null)
        {
            Check(false, "a cut-in spawns for a cast whose art is not held");
            yield break;
        }
        Vector3 portraitAt = cutIn.portrait.transform.position;
        UIWidget edge = cutIn.trim.widgets[0];
        bool waited = cutIn.phase == "load" && cutIn.backdrop.alpha == 0f && edge.alpha == 0f && cutIn.skillArt.mainTexture == null;
        bool stood = true;
        foreach (object step in UntilInPlace(delegate
        {
            if (cutIn.phase == "load") stood &= cutIn.backdrop.alpha == 0f && edge.alpha == 0f && cutIn.portrait.transform.position == portraitAt;
            return cutIn.phase != "load";
        }, 10f)) yield return step;
        Check(waited && stood && cutIn.phase == "slide" && cutIn.PicturesShown,
            "a cut-in whose art is still loading stands unseen until its pictures are in, then slides with them (waited " + waited
            + ", stood " + stood + ", " + cutIn.phase + ", pictures " + (cutIn.PicturesShown ? "shown" : "missing") + ")");
        cutIn.Finish();
    }

    // The materials the copies of each afterimage trail seen on the board
    // were drawn with (the fight's dashes leave them).
    private readonly List<Material> dashCopies = new List<Material>();
    private readonly List<AfterimageTrail> trailsSeen = new List<AfterimageTrail>();

    private void WatchAfterimages()
    {
        foreach (AfterimageTrail trail in FindObjectsOfType<AfterimageTrail>())
        {
            if (trailsSeen.Contains(trail) || trail.images == null) continue;
            trailsSeen.Add(trail);
            foreach (UITextureImage image in trail.images)
                if (image != null && image.material != null) dashCopies.Add(image.material);
        }
    }

    // A dash's copies are each drawn with a material of their own, which
    // goes with them: once the fight's trails are cleared none is left, and
    // a trail made on a card and cleared, or destroyed before its clear,
    // leaves the engine as many materials as it held before.
    private IEnumerable Afterimages(BattleUnit mover)
    {
        int destroyedInFight = dashCopies.FindAll(m => m == null).Count;
        Check(dashCopies.Count >= 3 && destroyedInFight == dashCopies.Count,
            "the fight's dashes left afterimages whose materials went with them (" + destroyedInFight + " of " + dashCopies.Count + " destroyed)");
        if (mover == null || mover.view == null)
        {
            Check(false, "a card on the board to leave afterimages");
            yield break;
        }
        foreach (bool cleared in new[] { true, false })
        {
            int before = Resources.FindObjectsOfTypeAll(typeof(Material)).Length;
            GameObject card = mover.view.gameObject;
            AfterimageTrail trail = card.AddComponent<AfterimageTrail>();
            trail.Build(BattleUnitView.AfterimageCount);
            List<Material> made = new List<Material>();
            List<UITextureImage> copies = new List<UITextureImage>(trail.images);
            foreach (UITextureImage image in copies)
                if (image != null && image.material != null) made.Add(image.material);
            int during = Resources.FindObjectsOfTypeAll(typeof(Material)).Length;
            if (cleared) trail.Clear();
            else Destroy(trail);
            // The trail goes, then its copies, then their draw batches, each
            // at the end of a frame; materials the copies left behind leave
            // the count where it is.
            foreach (object step in UntilInPlace(() => (card == null || card.GetComponent<AfterimageTrail>() == null)
                && copies.TrueForAll(c => c == null), 5f)) yield return step;
            foreach (object step in UntilInPlace(() => made.Exists(m => m != null)
                || Resources.FindObjectsOfTypeAll(typeof(Material)).Length == before, 5f)) yield return step;
            int destroyed = made.FindAll(m => m == null).Count;
            int after = Resources.FindObjectsOfTypeAll(typeof(Material)).Length;
            Check(made.Count == 3 && during >= before + 3 && destroyed == 3 && after == before,
                "afterimage copies take their materials with them, " + (cleared ? "their trail cleared" : "their trail destroyed")
                + " (" + made.Count + " made, " + destroyed + " destroyed, materials " + before + " before, " + during + " with the copies, " + after + " after)");
        }
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // The cup battle, its preload held at its first bundle.
        BattleVisualsState.pendingPvpReturn = 1;
        HeldBundles heldPreload = HoldPreload();
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null && Scene().preload != null, 20f))
            yield return step;
        Check(Application.loadedLevel == SceneLoader.BattleScene && Scene() != null, "the battle report loads the battle scene and its controller");
        if (Scene() == null) { heldPreload.Release(); Finish(); yield break; }
        BattleSceneController c = Scene();
        foreach (object step in AnotherLoadEndsFirst(c, heldPreload)) yield return step;
        foreach (object step in UntilInPlace(() => c.started, 20f)) yield return step;
        Check(boardAtWindow == "set", "the battle's window opens over its set board (" + boardAtWindow + ")");
        Check(boardAtLoadingClose == "set", "the loading window goes once the board is set (" + boardAtLoadingClose + ")");
        Check(c.started, "the battle starts once the scene and its preloads are in");
        StartCoroutine(WatchCutIn(c));
        // The stage's art: the background bundle's picture on the backdrop.
        Renderer backdrop = c.stageObject == null ? null : c.stageObject.GetComponent<Renderer>();
        Texture art = backdrop == null || backdrop.material == null ? null : backdrop.material.mainTexture;
        Check(art != null && art.width == 128 && art.height == 192, "the stage's backdrop shows the background bundle's picture ("
            + (art == null ? "none" : art.width + "x" + art.height) + ")");
        Check(windows.FindWindow<LoadingWindow>() == null || !windows.FindWindow<LoadingWindow>().IsOpen, "the loading window is closed by the hand-over");
        // The start scene's resource manager outlived the scene changes and
        // holds every name of the report's preload list while the battle
        // plays: those the start-up batch brought already in its category,
        // the others in the scene category.
        ResourcesManager held = ResourcesManager.get_Instance();
        Check(held != null && held.sceneRecords != null, "the start scene's resource manager lives on in the battle scene");
        int preloaded = 0, asked = 0;
        string missing = "";
        foreach (string name in BattleSceneController.PreloadNames(BattleSceneController.report, 0))
        {
            asked++;
            ResourcesData record = held == null ? null : held.GetBundleEntry(name);
            if (record != null && record.bundle != null) preloaded++;
            else missing += " " + name;
        }
        Check(BattleSceneController.PreloadNames(BattleSceneController.report, 0).Contains("effect_buff"),
            "the buff table's row of skill 1001 adds its effect to the preloads");
        List<string> preloads = BattleSceneController.PreloadNames(BattleSceneController.report, 0);
        Check(SkillManager.GetInstance().GetResourceName9(1001) == "effect_scene" && preloads.Contains("effect_scene")
            && preloads.TrueForAll(n => n.IndexOf(' ') < 0),
            "skill 1001's resource names come from the resource-name table, and no tip text is asked for as a bundle");
        // The report's ranged triple shot casts Quick Shot under the cut-in:
        // its band and art are held with the rest, so the cut-in has them
        // the moment it comes.
        Check(preloads.Contains("picture/cast_cutin_back") && preloads.Contains("picture/skill_art_quick_shot"),
            "the preloads hold the cut-in's band and the art of the skill cast under it");
        Check(asked >= 8 && preloaded == asked && held.sceneRecords.ContainsKey("ui_battle") && !held.sceneRecords.ContainsKey("effect_common"),
            "the battle's preloads are held, the new ones in the scene category (" + preloaded + " of " + asked + "; missing:" + missing + ")");
        Check(c.ownTeam != null && c.ownTeam.members != null && c.ownTeam.members.Count == 2 && c.ownTeam.leaderUnit != null,
            "the own side has its two members and its leader");
        if (!c.started || c.ownTeam == null || c.ownTeam.members == null || c.ownTeam.members.Count == 0 || c.enemyTeam == null) { Finish(); yield break; }
        Check(c.enemyTeam != null && c.enemyTeam.members != null && c.enemyTeam.members.Count == 2 && c.enemyTeam.leaderUnit == null,
            "the other side has its two members and, without a leader in its data, no leader unit");
        Check(c.ownTeam.members[0].view != null && c.ownTeam.members[0].view.transform.parent == c.ownTeam.sceneAnchor,
            "a unit's figure hangs under its side's anchor");
        Check(c.ownTeam.members.TrueForAll(u => u.view == null || u.view.gameObject.layer == BattleCardActor.BoardLayer),
            "the cards on the board have entered its layer");
        // The whole figure, its bar and indicators with it, is drawn by the
        // board's cameras alone: the window layer's camera, whose depth
        // takes in the board, would draw a card over the effects nearer
        // than it.
        Camera windowCamera = windows.uiCamera;
        bool figuresOnBoard = c.ownTeam.members.TrueForAll(u => u.view == null || u.view.hpBar == null || u.view.modelPart == null
            || (u.view.modelPart.gameObject.layer == BattleCardActor.BoardLayer && u.view.hpBar.gameObject.layer == BattleCardActor.BoardLayer));
        Check(figuresOnBoard && windowCamera != null && (windowCamera.cullingMask & (1 << BattleCardActor.BoardLayer)) == 0
            && c.mainCamera != null && (c.mainCamera.cullingMask & (1 << BattleCardActor.BoardLayer)) != 0,
            "the cards' figures and bars stand in the board's layer, which the board's camera draws and the window layer's camera leaves out");
        Check(c.formation != null && c.formation.GetPosition(3) == GameObject.Find("FormationLayout").transform.FindChild("3").position,
            "the formation's points are taken from the layout");
        Check(c.mainCamera != null && Mathf.Abs(c.mainCamera.orthographicSize - BattleSceneController.CameraSizeFor(Screen.width, Screen.height)) < 1e-4,
            "the main camera takes the screen's size");
        BattleWindow battleWindow = windows.FindWindow<BattleWindow>();
        StartCoroutine(WatchAwardEffect(battleWindow));
        Check(battleWindow != null && battleWindow.introShown, "mode 3 shows the battle window's intro");
        Check(c.ownTeam.lastCaption != null && battleWindow.caption == c.ownTeam.lastCaption, "the own leader's caption is shown");
        // The opening's first action has played: its strike has landed and
        // its card is home again; the frame of the opening. Once a card has
        // begun the first strike the battle's own interrupt holds the flow
        // at the end of that step group, so the next action's hits (and
        // their counter) wait for the frame however many frames a loaded
        // machine takes to bring the board to rest; the flow then goes on.
        bool opening = false;
        foreach (object step in UntilInPlace(() => c.units.Exists(u => BattleCardActor.Of(u) != null && BattleCardActor.Of(u).strikes >= 1), 20f))
            yield return step;
        c.SetInterrupt(delegate { opening = true; });
        string unrest = "not held";
        foreach (object step in UntilInPlace(delegate
        {
            bool rests = opening && BattleBoardRest.StrikesAtRest(c, 1) && BattleBoardRest.BarsSettled(c) && BattleBoardRest.CounterGone();
            unrest = rests ? "" : (opening ? "held; " : "not held; ") + BattleBoardRest.Why(c);
            return rests;
        }, 10f)) yield return step;
        Check(unrest == "", "the opening's first step group ends and the board comes to rest, its counter gone (" + unrest + ")");
        KeptFrames.Capture("battle-opening.png");
        yield return null;
        c.interruptPending = false;
        c.interruptCallback = null;
        if (opening) c.AdvanceAction();
        foreach (object step in UntilInPlace(() => c.turnIndex >= 2, 20f)) yield return step;
        Check(c.turnIndex >= 2, "the turns play one after another");
        BattleUnit e1 = c.FindUnit(21);
        Check(e1 != null && e1.currentHp == 50 && e1.view.hpBar.Ratio() == 0.25f, "the skill's hit takes its points from the target and its bar");
        // The bar over the card eases down to what it holds on its own and
        // shows it with its fill and rest side by side.
        HealthBar e1Bar = e1 == null || e1.view == null ? null : e1.view.hpBar;
        foreach (object step in UntilInPlace(() => e1Bar == null || e1Bar.shownValue == e1Bar.Ratio(), 5f)) yield return step;
        Check(e1Bar != null && e1Bar.shownValue == e1Bar.Ratio() && e1Bar.shownValue < 1f && Mathf.Abs(e1Bar.fillPart.localScale.x - e1Bar.shownValue) < 0.006f
            && Mathf.Abs(e1Bar.restPart.localScale.x + e1Bar.fillPart.localScale.x - 1f) < 1e-5f,
            "the hit's bar eases to its value, its rest covering only what the fill leaves: " + (e1Bar == null ? "no bar" : e1Bar.shownValue + " " + e1Bar.fillPart.localScale.x));
        foreach (object step in UntilInPlace(() => c.FindUnit(13) != null, 20f)) yield return step;
        BattleUnit reserve = c.FindUnit(13);
        Check(reserve != null && reserve.view != null && c.FindUnit(12).dead, "the fallen unit's reserve takes its place");
        // The cards' actors play the report: the views find their units
        // through the actors, and the fallen card's empty bar ran its
        // defeat once.
        BattleCardActor fallenActor = BattleCardActor.Of(c.FindUnit(12));
        Check(fallenActor != null && fallenActor.defeats == 1 && fallenActor.state == BattleCardActor.DefeatedState,
            "the fallen card's defeat runs once (" + (fallenActor == null ? "no actor" : fallenActor.defeats + " times") + ")");
        BattleUnitView reserveView = reserve == null ? null : reserve.view;
        Check(reserveView != null && BattleCardActor.UnitHolderOf(reserveView) == reserve && BattleUnitView.unitHolder(reserveView) == reserve,
            "the battle scene's unit look-up finds a view's unit through its card actor");
        BattleUnit e2mid = c.FindUnit(22);
        Debug.Log("battle scenario: e2 at the reserve's arrival " + (e2mid == null ? "none" : e2mid.currentHp + "/" + e2mid.maxHp));
        foreach (object step in UntilInPlace(() => BattleBoardRest.StrikesAtRest(c, 0) && BattleBoardRest.BarsSettled(c), 5f)) yield return step;
        KeptFrames.Capture("battle-midturn.png");
        yield return null;
        // Each hit's relay, at the end of its trail, plays the award effect
        // on the battle window; there the effect sits in the queue just above
        // the window's panel, and its own relay hides it after its fade. The
        // watcher from the battle's start saw it when it came.
        foreach (object step in UntilInPlace(() => awardWatched, 10f)) yield return step;
        Check(awardSeen != null && awardOnWindowPanel && awardQueue == awardWanted && awardMaterialQueue == awardWanted,
            "the hits' relays play the award effect on the battle window, queued just above its panel ("
            + (awardSeen == null ? "none" : awardMaterialQueue + " for " + awardWanted) + ")");
        Check(awardHidden, "an award effect's fade relay hides it");
        foreach (object step in UntilInPlace(() => battleWindow != null && battleWindow.resultShown, 20f)) yield return step;
        Check(battleWindow != null && battleWindow.resultShown, "the battle window's result sequence runs");
        // e2 takes two hits of 100 after the reserve has come in (the fallen
        // unit's last recorded strike, then the reserve's): 200 falls to 0.
        BattleUnit e2 = c.FindUnit(22);
        Check(e2 != null && e2.currentHp == 0 && e2.dead, "both recorded hits reach e2 (" + (e2 == null ? "none" : e2.currentHp + "/" + e2.maxHp) + ")");
        BattleCardActor e2Actor = BattleCardActor.Of(e2);
        Check(e2Actor != null && e2Actor.defeats == 1, "e2's empty bar runs its defeat once ("
            + (e2Actor == null ? "no actor" : e2Actor.defeats + " times") + ")");
        // The reserve's strike on e2 ended and told the step group's player.
        BattleCardActor striker = BattleCardActor.Of(c.FindUnit(13));
        Check(striker != null && striker.strikes >= 1 && striker.strikesDone == striker.strikes && striker.reportedTo != null
            && striker.reportedTo.doneReports.Contains("13 4"),
            "a card's strike ends and reports its part to the step group's player ("
            + (striker == null ? "no actor" : striker.strikes + "/" + striker.strikesDone) + ")");
        // The melee triple hit dashes its card to the target and home again;
        // e2's ranged triple shot on a2 flies three shots and only the last
        // reports the arrival, and a2's defeat ran once above.
        Check(striker != null && striker.dashes >= 1 && c.FindUnit(13).view.transform.localPosition == c.FindUnit(13).homePosition,
            "a melee strike dashes to its target and comes home (" + (striker == null ? "no actor" : striker.dashes + " dashes") + ")");
        Check(e2Actor != null && e2Actor.shotsLaunched == 3 && e2Actor.shotsArrived == 1,
            "the ranged triple shot flies three shots, the last arriving (" + (e2Actor == null ? "no actor" : e2Actor.shotsLaunched + "/" + e2Actor.shotsArrived) + ")");
        // The triple shot is cast under the skill's cut-in: its caster's
        // portrait and the skill's art come in from the second side's edges
        // over a backdrop darkened to grey 0.05, which is grey 0.1 again once
        // the cut-in has given itself back.
        foreach (object step in UntilInPlace(() => cutInRestored, 10f)) yield return step;
        Check(cutInSide == "second" && cutInArt != null && cutInArt.width == 240 && cutInPortrait != null,
            "the shot's cut-in shows the second side's caster and the skill's art (" + cutInSide + ", "
            + (cutInArt == null ? "no art" : cutInArt.width + "x" + cutInArt.height) + ", " + (cutInPortrait == null ? "no portrait" : "a portrait") + ")");
        Check(Mathf.Abs(shotFacing - 1f) < 1e-3f, "a shot in flight faces the camera (" + shotFacing + ")");
        Check(cutInDarkened && (cutInPhases == "slide drift converge released" || cutInPhases == "slide drift converge done released") && cutInRestored,
            "the cut-in's phases run in turn over the backdrop at grey 0.05, its pictures held before it came, and the backdrop is grey 0.1 after it (" + cutInPhases + ")");
        Check(cutInWhole, "the cut-in's drift begins with its band at full strength, its art and its portrait drawn, over the darkening board");
        // The result's frame shows the board once the fallen card's defeat
        // effect has run its course beside it.
        foreach (object step in UntilInPlace(() => BattleBoardRest.BarsSettled(c) && BattleBoardRest.EffectsSettled(), 5f)) yield return step;
        KeptFrames.Capture("battle-result.png");
        yield return null;
        // The view's primitives run on the card actor of a card on the
        // board, once the result's frame is taken. The battle's end goes on
        // by its own timed steps to the way back, which tears the board
        // down; the game's clock is held while the moves run, so they meet
        // a board that stands however many frames a loaded machine takes
        // for them (a prefab's load in real time lets frames run ahead).
        float timeScale = Time.timeScale;
        Time.timeScale = 0f;
        bool wayBackTaken = c.returning;
        BattleUnit mover = c.FindUnit(13);
        foreach (object step in Afterimages(mover)) yield return step;
        string thrown = "";
        Check(!wayBackTaken && !c.returning && Application.loadedLevel == SceneLoader.BattleScene,
            "the board stands while the view's moves run (the way back " + (wayBackTaken ? "taken before" : c.returning ? "taken during" : "not taken")
            + ", level " + Application.loadedLevel + ")");
        if (mover != null && mover.view != null)
        {
            System.Action[] primitives = { mover.view.PlaceAtHome, mover.view.LungeAndFade, mover.view.DashToTarget, mover.view.BurstAndWarp,
                () => mover.view.HitReaction(true) };
            foreach (System.Action p in primitives)
            {
                try { p(); }
                catch (Exception e) { thrown += " " + e.GetType().Name; Debug.Log("battle scenario: a view move threw: " + e.ToString().Replace("\n", " | ")); }
            }
        }
        Check(mover != null && mover.view != null && thrown == "", "the view's moves run on its card actor without throwing (" + thrown + ")");
        // A dash at a fallen card whose figure has already left the board
        // goes to the step's stand point (a slow machine reaches the moves
        // after the figure's second is over; here it is taken off at once).
        BattleCardActor moverActor = BattleCardActor.Of(mover);
        BattleUnit firstTarget = moverActor == null ? null : moverActor.ActionFirstTarget;
        BattleCardActor targetActor = BattleCardActor.Of(firstTarget);
        string gone = firstTarget == null ? "no target" : !firstTarget.dead ? "target standing" : "";
        if (gone == "" && targetActor != null) DestroyImmediate(targetActor.gameObject);
        if (gone == "")
        {
            try { mover.view.DashToTarget(); }
            catch (Exception e) { gone = e.GetType().Name; Debug.Log("battle scenario: a dash at a gone figure threw: " + e.ToString().Replace("\n", " | ")); }
        }
        Check(gone == "", "a dash at a fallen card whose figure has left the board runs without throwing (" + (gone == "" ? "ran" : gone) + ")");
        foreach (object step in CutInAwaitsItsPictures(BattleCardActor.Of(mover))) yield return step;
        Time.timeScale = timeScale;
        yield return StartCoroutine(FloatingLabels(BattleCardActor.Of(mover)));
        bool cupWon = BattleSceneController.report != null && BattleSceneController.report.battleKind == 1;
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<PvpCupBracketWindow>() != null
            && windows.FindWindow<PvpResultWindow>() != null && windows.FindWindow<PvpResultWindow>().cupRead, 30f)) yield return step;
        Check(Application.loadedLevel == SceneLoader.MainScene, "the battle returns to scene 1");
        Check(windows.uiCamera != null && (windows.uiCamera.cullingMask & BattleCardActor.BoardLayers) == BattleCardActor.BoardLayers,
            "back from the battle, the window layer's camera draws the board's layers again");
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Pvp && windows.FindWindow<PvpCupBracketWindow>() != null,
            "the cup battle takes the cup's way back and opens its window");
        Check(BattleVisualsState.pendingPvpReturn == 0, "the cup's marker is taken");
        // The fight's result stands over the bracket the way back opened
        // again, with the cup read again; its close shows the bracket.
        PvpResultWindow result = windows.FindWindow<PvpResultWindow>();
        Check(result != null && result.cupRead && result.won == cupWon && windows.GetTopWindow() == result,
            "the cup's result stands over its bracket once the cup is read again ("
            + (result == null ? "none" : "won " + result.won + ", read " + result.cupRead + ", top " + windows.GetTopWindow()) + ")");
        if (result != null)
        {
            GameObject close = new GameObject(UiNames.CloseChild);
            result.ButtonClicked(close);
            Destroy(close);
        }
        foreach (object step in UntilInPlace(() => windows.GetTopWindow() is PvpCupBracketWindow, 10f)) yield return step;
        Check(windows.GetTopWindow() is PvpCupBracketWindow && Application.loadedLevel == SceneLoader.MainScene,
            "the result's close shows the bracket again, in the main scene (" + windows.GetTopWindow() + ")");
        ResourcesManager resources = ResourcesManager.get_Instance();
        Check(resources != null && resources.sceneRecords != null && resources.sceneRecords.Count == 0 && resources.sceneSizeKb < 0.01f,
            "the battle's preload category is released");

        // The page indicator from the game's content, on the cup's window.
        PvpCupBracketWindow cup = windows.FindWindow<PvpCupBracketWindow>();
        passObj indicatorPrefab = BehaviourBase.LoadPrefab("Battle/pageIndicator");
        Check(cup != null && indicatorPrefab.prefab != null, "the page indicator's prefab loads");
        if (cup != null && indicatorPrefab.prefab != null)
        {
            GameObject io = (GameObject)Instantiate(indicatorPrefab.prefab);
            io.transform.parent = cup.transform;
            io.transform.localPosition = Vector3.zero;
            io.transform.localScale = Vector3.one;
            yield return null;
            Check(io.transform.localScale == new Vector3(0.001f, 0.001f, 0.001f), "the indicator stays hidden until it is given pages");
            // The award effect played beside the indicator's dots: its queue
            // is the cup panel's first plus the panel's batches, and follows
            // them when the dots give way to the text.
            PageIndicator pages = io.GetComponent<PageIndicator>();
            UIPanel cupPanel = cup.GetComponent<UIPanel>();
            pages.Init(5);
            Component award = EffectManager.GetInstance().PlayEffect(io.transform, EffectRelay.WindowEffect);
            // The effect comes by its bundle: its follower takes the panel's
            // queue once it is in and the panel has drawn.
            PanelRenderQueueFollower follower = null;
            foreach (object step in UntilInPlace(() => award != null && cupPanel != null
                && (follower = award.GetComponentInChildren<PanelRenderQueueFollower>()) != null
                && cupPanel.batchList.size > 0 && follower.lastQueue == cupPanel.queueStart + cupPanel.batchList.size, 60f))
                yield return step;
            int batches = cupPanel == null ? 0 : cupPanel.batchList.size;
            Check(follower != null && follower.panel == cupPanel && batches > 0 && follower.lastQueue == cupPanel.queueStart + batches
                && follower.targetRenderer.material.renderQueue == follower.lastQueue,
                "the award effect beside the dots sits above the panel's " + batches + " batches ("
                + (follower == null ? "none" : follower.targetRenderer.material.renderQueue.ToString()) + ")");
            pages.Init(13);
            int dots = batches;
            foreach (object step in UntilInPlace(() => follower != null && cupPanel.batchList.size != dots
                && follower.lastQueue == cupPanel.queueStart + cupPanel.batchList.size, 60f))
                yield return step;
            batches = cupPanel == null ? 0 : cupPanel.batchList.size;
            Check(follower != null && follower.lastQueue == cupPanel.queueStart + batches && follower.targetRenderer.material.renderQueue == follower.lastQueue,
                "it follows the panel to " + batches + " batches with the text (" + (follower == null ? "none" : follower.lastQueue.ToString()) + ")");
            if (award != null) Destroy(award.gameObject);
            foreach (string line in PageIndicatorRun(pages)) Check(line.EndsWith(" ok"), "page indicator: " + line);
            Destroy(io);
        }
        foreach (string line in ModelViewerRun()) Check(line.EndsWith(" ok"), "model viewer: " + line);
        yield return StartCoroutine(ModelViewerButtons(windows));

        // The guild battle, skipped half-way.
        int loads = mainSceneLoads;
        GuildManager.GetInstance().guildBattle = true;
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null && Scene() != c && Scene().started, 30f)) yield return step;
        c = Scene();
        Check(c != null && c.started, "the second battle starts in a new battle scene");
        if (c == null) { Finish(); yield break; }
        foreach (object step in UntilInPlace(() => c.turnIndex >= 1, 20f)) yield return step;
        c.SkipToEnd();
        bool negative = false;
        foreach (BattleUnit u in c.units) if (u.currentHp < 0 || (u.view != null && u.view.hpBar != null && u.view.hpBar.Ratio() < 0)) negative = true;
        Check(!negative && c.ended, "the skip ends the battle with no negative hit points");
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<GuildMainJoinWindow>() != null, 30f)) yield return step;
        GuildMainJoinWindow guildWindow = windows.FindWindow<GuildMainJoinWindow>();
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Guild && guildWindow != null && guildWindow.tabIndex == GuildMainJoinWindow.BattleTab
            && !GuildManager.GetInstance().guildBattle, "the guild battle takes the guild's way back to its battle page, and its flag is taken");
        foreach (object step in HoldInPlace(3f)) yield return step;
        Check(mainSceneLoads == loads + 1, "the skipped battle returns once");

        // Going back into a mission in progress loads the mission's road
        // scene, whose controller closes the loading window once the mission
        // window the load opens is there.
        loads = mainSceneLoads;
        MainMenuWindow.EnterMissionScene();
        // The road has no current mission here, so it is never entered: the
        // wait ends once its scene shows the mission window with the loading
        // window gone.
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.MissionScene && MissionSceneController.instance != null && RoadShown(), 20f)) yield return step;
        Check(windows.FindWindow<MissionMainWindow>() != null && Application.loadedLevel == SceneLoader.MissionScene && mainSceneLoads == loads
            && (windows.FindWindow<LoadingWindow>() == null || !windows.FindWindow<LoadingWindow>().IsOpen) && SceneLoader.Instance.level == -1,
            "a mission re-entry loads the mission's road scene with the mission window");
        MissionSceneController road = MissionSceneController.instance;

        // A battle no feature waits for takes the plain way back, the
        // mission's: the road scene with the mission window.
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null && Scene() != c && Scene().started, 30f)) yield return step;
        c = Scene();
        Check(c != null && c.started, "the third battle starts");
        if (c == null) { Finish(); yield break; }
        yield return StartCoroutine(AnsweringCards(c));
        c.SkipToEnd();
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.MissionScene && MissionSceneController.instance != null && MissionSceneController.instance != road && RoadShown(), 30f)) yield return step;
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Plain && Application.loadedLevel == SceneLoader.MissionScene
            && windows.FindWindow<MissionMainWindow>() != null && mainSceneLoads == loads && SceneLoader.Instance.level == -1
            && (windows.FindWindow<LoadingWindow>() == null || !windows.FindWindow<LoadingWindow>().IsOpen),
            "the plain way back lands on the mission's road with the mission window");
        road = MissionSceneController.instance;
        foreach (object step in BoardNotSet(windows, road)) yield return step;
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        Finish();
    }

    // A report whose first turn does not read: the board cannot be set, so
    // the battle's window never opens; the player is told in words over the
    // loading window, and the message's close takes the battle's way back,
    // here the road's.
    private IEnumerable BoardNotSet(WindowManager windows, MissionSceneController road)
    {
        BattleReport before = BattleSceneController.report;
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        foreach (object step in UntilInPlace(() => BattleSceneController.report != before, 30f)) yield return step;
        BattleReport spoilt = BattleSceneController.report;
        if (spoilt == before || spoilt.turns.Count == 0)
        {
            Check(false, "a fourth report to spoil");
            yield break;
        }
        spoilt.turns[0].stepGroups.Add(null);
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => Shown(box = windows.FindPopup<MessageWindow>()) && !box.IsOpenPending(), 30f)) yield return step;
        BattleSceneController c = Scene();
        LoadingWindow loading = windows.FindWindow<LoadingWindow>();
        string text = box == null || box.messageLabel == null ? "" : box.messageLabel.text;
        Check(text == "The battle could not be prepared.\nYou will be taken back." && c != null && c.preparationFailed
            && windows.FindWindow<BattleWindow>() == null && Shows(loading) && !SceneLoader.Instance.awaitingScene && SceneLoader.Instance.level == -1,
            "a board that cannot be set is told over the loading window, the battle's window shut and the loader free (" + text + ")");
        if (box == null) yield break;
        box.ButtonClicked(MessageWindow.ConfirmName);
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.MissionScene && MissionSceneController.instance != null
            && MissionSceneController.instance != road && RoadShown(), 30f)) yield return step;
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Plain && windows.FindWindow<MissionMainWindow>() != null
            && !Shows(windows.FindWindow<LoadingWindow>()) && SceneLoader.Instance.level == -1,
            "the message's close takes the battle's way back, to the road with the mission window");
    }

    private static string Is(bool ok) { return ok ? " ok" : " wrong"; }

    private static int Hp(BattleSceneController c, int id) { BattleUnit u = c.FindUnit(id); return u == null ? -1 : u.currentHp; }

    private static string Motions(BattleSceneController c, int id)
    {
        BattleCardActor a = BattleCardActor.Of(c.FindUnit(id));
        return a == null ? "no actor" : string.Join(",", a.motionsPlayed.ConvertAll(k => k.ToString()).ToArray());
    }

    // The third battle's cards answer each other, each with its own
    // command: e2 strikes back (its counter) as a1's triple hit begins, a2's
    // ambush slips aside and hits e1 a moment after the rest, and its
    // pursuit follows up on e2. Every hit lands once: a1 300 - 40, e2 200 -
    // 100 - 20, e1 200 - 30.
    private IEnumerator AnsweringCards(BattleSceneController c)
    {
        foreach (object step in UntilInPlace(() => c.ended || (Hp(c, 22) == 80 && Hp(c, 21) == 170 && BattleBoardRest.StrikesAtRest(c, 0)), 40f)) yield return step;
        Check(Hp(c, 11) == 260 && Hp(c, 22) == 80 && Hp(c, 21) == 170 && Hp(c, 12) == 300,
            "the answering cards' hits land once each (a1 " + Hp(c, 11) + ", e2 " + Hp(c, 22) + ", e1 " + Hp(c, 21) + ", a2 " + Hp(c, 12) + ")");
        BattleCardActor e2 = BattleCardActor.Of(c.FindUnit(22));
        List<string> reports = e2 == null || e2.reportedTo == null ? new List<string>() : e2.reportedTo.doneReports;
        Check(Motions(c, 22) == "3" && reports.IndexOf("11 attack") >= 0 && reports.IndexOf("11 attack") < reports.IndexOf("22 4")
            && reports.IndexOf("22 4") < reports.IndexOf("11 4"),
            "the counter answers the attack as it begins, with the reaction's command, and is done before the attack ("
            + Motions(c, 22) + "; " + string.Join(", ", reports.ToArray()) + ")");
        Check(reports.IndexOf("11 7") > reports.IndexOf("22 4") && reports.IndexOf("22 4") >= 0,
            "the counter's end hands the attacker its way home (" + string.Join(", ", reports.ToArray()) + ")");
        Check(Motions(c, 12) == "5,2", "the ambush and the pursuit play the delayed hit's and the follow-up's commands (" + Motions(c, 12) + ")");
        Check(Motions(c, 11) == "" && Motions(c, 21) == "", "the plain strike plays no command motion (" + Motions(c, 11) + "/" + Motions(c, 21) + ")");
        BattleUnit a2 = c.FindUnit(12);
        Check(a2 != null && a2.view != null && a2.view.transform.localPosition == a2.homePosition && BattleCardActor.Of(a2).state == BattleCardActor.IdleState,
            "after its motions the card is home and idle");
    }

    // Five pages in dots (the row centred on the indicator, page 1 marked),
    // page 4, page 6 of 5 refused, then thirteen pages as a text, then none.
    private static System.Collections.Generic.List<string> PageIndicatorRun(PageIndicator p)
    {
        var lines = new System.Collections.Generic.List<string>();
        Transform row = p.layout.transform;
        p.Init(5);
        bool names = row.childCount == 5;
        for (int i = 0; names && i < 5; i++) names = row.GetChild(i).name == "dot_" + i && row.GetChild(i).localScale == Vector3.one;
        lines.Add("5 pages make 5 dots under the layout" + Is(names && p.dots.Count == 5 && !p.countLabel.gameObject.activeSelf));
        lines.Add("the row is centred: " + row.localPosition.x + Is(Mathf.Abs(row.localPosition.x - -(16 + 4) * 5 * 0.5f) < 1e-3f));
        lines.Add("page 1 is marked" + Is(p.currentPage == 1 && p.dots[0].spriteName == "dot_current_1" && p.dots[1].spriteName == "dot_other_page"));
        p.SetCurrent(4);
        lines.Add("page 4 is marked alone" + Is(p.currentPage == 4 && p.dots[3].spriteName == "dot_current_1" && p.dots[0].spriteName == "dot_other_page"));
        p.SetCurrent(6);
        lines.Add("page 6 of 5 changes nothing" + Is(p.currentPage == 4 && p.dots[3].spriteName == "dot_current_1"));
        p.Init(13);
        lines.Add("13 pages: the dots go at once and the text shows '" + p.countLabel.text + "'"
            + Is(row.childCount == 0 && p.countLabel.gameObject.activeSelf && p.countLabel.text == "Page 1/13"));
        p.SetCurrent(7);
        lines.Add("page 7 of 13 as text" + Is(p.countLabel.text == "Page 7/13"));
        p.Init(0);
        lines.Add("no pages hide it" + Is(p.transform.localScale == new Vector3(0.001f, 0.001f, 0.001f) && p.currentPage == 7));
        return lines;
    }

    // A model whose clips are made here, and the viewer's operations reached
    // by name through messages, as an animation event would call them.
    private static System.Collections.Generic.List<string> ModelViewerRun()
    {
        var lines = new System.Collections.Generic.List<string>();
        GameObject model = new GameObject("viewer-model");
        Animation anim = model.AddComponent<Animation>();
        foreach (string n in new[] { ModelViewerCamera.StopClip, ModelViewerCamera.PlayClipName, ModelViewerCamera.FirstClip,
                                     ModelViewerCamera.SecondClip, ModelViewerCamera.ThirdClip })
        {
            AnimationClip clip = new AnimationClip();
            clip.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 0, 5, 1));
            anim.AddClip(clip, n);
        }
        GameObject eye = new GameObject("viewer-camera");
        ModelViewerCamera v = eye.AddComponent<ModelViewerCamera>();
        v.modelAnimation = anim;
        v.stateSource = eye.AddComponent<BattleScenarioViewerState>();
        ((BattleScenarioViewerState)v.stateSource).state = v.viewerState;
        eye.SendMessage("StopAndPlay");
        lines.Add("StopAndPlay plays " + ModelViewerCamera.StopClip + Is(anim.IsPlaying(ModelViewerCamera.StopClip)));
        eye.SendMessage("PlayClip");
        lines.Add("PlayClip plays " + ModelViewerCamera.PlayClipName + " in place of it"
            + Is(anim.IsPlaying(ModelViewerCamera.PlayClipName) && !anim.IsPlaying(ModelViewerCamera.StopClip)));
        eye.SendMessage("PlayRandomAction");
        lines.Add("a random action with the watched state fades to " + ModelViewerCamera.ThirdClip
            + Is(anim.IsPlaying(ModelViewerCamera.ThirdClip)));
        Destroy(eye);
        Destroy(model);
        return lines;
    }

    [System.Runtime.InteropServices.DllImport("__Internal")]
    private static extern void _timelineMark(string name);

    // The viewer's two on-screen buttons pressed by the run's input
    // timeline a few frames after each mark: "closer" takes the camera ten
    // units towards its target, "far" ten units back.
    private IEnumerator ModelViewerButtons(WindowManager windows)
    {
        GameObject target = new GameObject("viewer-target");
        target.transform.position = new Vector3(0, 0, 50);
        GameObject eye = new GameObject("viewer-buttons");
        ModelViewerCamera v = eye.AddComponent<ModelViewerCamera>();
        v.cameraTarget = target.transform;
        Func<float> distance = () => Vector3.Distance(eye.transform.position, target.transform.position);
        yield return null;
        _timelineMark("viewer_closer");
        foreach (object step in UntilInPlace(() => Mathf.Abs(distance() - 40) < 1e-3f, 5f)) yield return step;
        Check(Mathf.Abs(distance() - 40) < 1e-3f, "model viewer: the pressed closer button takes the camera ten units towards its target: " + distance());
        _timelineMark("viewer_far");
        foreach (object step in UntilInPlace(() => Mathf.Abs(distance() - 50) < 1e-3f, 5f)) yield return step;
        Check(Mathf.Abs(distance() - 50) < 1e-3f, "model viewer: the pressed far button takes it ten units back: " + distance());
        Destroy(eye);
        Destroy(target);
    }

    // The road scene's mission window is there and the loading window has
    // closed, the scene load done.
    private static bool RoadShown()
    {
        WindowManager windows = WindowManager.get_Instance();
        return windows.FindWindow<MissionMainWindow>() != null && (windows.FindWindow<LoadingWindow>() == null || !windows.FindWindow<LoadingWindow>().IsOpen)
            && SceneLoader.Instance.level == -1;
    }
}
