// The gallery's deeper ways: windows of the missions, the shops, the
// cards, equipment, skills, beasts and star souls that stand past a choice
// the player makes on the way (a card picked in a list and confirmed back
// onto the window it was picked for, a tab, a slot's icon, a star box's
// row, a sweep started), which the gallery's presses of one control after
// another do not make. Each way starts on a window the gallery reached by
// its own way and taps on as a player does; the window it ends on, and
// each window it names as passed, is pictured as it comes and shown so in
// the gallery, since a way that strengthens or spends the role does not
// open it twice alike. A way that starts something ends it (a sweep is
// stopped, its result closed and its awards collected) before the next.
// The windows a way reaches are drawn in the share that takes it (the one
// that reached the window it starts from), by the way or, where it stopped
// short, from their prefabs; no other share draws them.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // What a tap of a way leads to: a new window, the same window showing
    // what the tap chose, or back to the window under the one tapped (a
    // choice confirmed).
    // A way may also go back to the menu by the game's own return and on
    // by one of its controls, which opens what the choice made leads to.
    // A card list's pick chooses the first card that is not the role's
    // main card (which the strengthening sends to a window of its own),
    // freeing any other chosen first.
    // A hold keeps the finger down on a control whose panel comes after
    // the toolkit's long press (a skill's tips), lifted once pictured.
    // A tap that taps may lead to more than one window (a stop that asks
    // first while the runs go on, or goes on at once): the game is let
    // come to rest, and the next tap finds its window by name.
    // A tap the gallery's presses found opens the window it opened then,
    // waited for as a press's window is: a second of quiet, where an
    // opening waits five for the tap's show.
    private enum Lead { Opens, Stays, Returns, Menu, Picks, PicksMain, Holds, HoldsBack, Taps, Found }

    // A tap of a way: the ways from the menu and the deeper ways are lists
    // of these, walked alike.
    private sealed class WayTap
    {
        public Type window;
        public string path;
        public Lead lead;
        // The window a confirmed choice goes back to.
        public Type to;
        // The path is the start of the control's name, looked up on the
        // newest open window of the type once it shows such a control (the
        // window may come after a reply: a sweep's progress after its
        // start's).
        public bool named;
        // A named tap on a window that comes only on some ways (a
        // confirmation asked while the runs go on): passed by where none
        // shows.
        public bool optional;
    }

    private sealed class DeepWay
    {
        public Type target;
        public Type from;
        public readonly List<WayTap> taps = new List<WayTap>();

        public DeepWay(Type target, Type from)
        {
            this.target = target;
            this.from = from;
        }

        private DeepWay Add(List<WayTap> to, Type window, string path, Lead lead, Type back, bool named, bool optional)
        {
            to.Add(new WayTap { window = window, path = path, lead = lead, to = back, named = named, optional = optional });
            return this;
        }

        public DeepWay Tap(Type window, string path, Lead lead) { return Add(taps, window, path, lead, null, false, false); }

        public DeepWay Opens(Type window, string path) { return Tap(window, path, Lead.Opens); }
        public DeepWay Stays(Type window, string path) { return Tap(window, path, Lead.Stays); }
        public DeepWay Returns(Type window, string path, Type to) { return Add(taps, window, path, Lead.Returns, to, false, false); }

        public DeepWay Holds(Type window, string path) { return Tap(window, path, Lead.Holds); }

        public DeepWay Picks(Type window, string list) { return Tap(window, list, Lead.Picks); }
        public DeepWay PicksMain(Type window, string list) { return Tap(window, list, Lead.PicksMain); }

        // Taps after the window is pictured, which put back what the way
        // chose.
        public readonly List<WayTap> afterwards = new List<WayTap>();

        public DeepWay Afterwards(Type window, string path, Lead lead, Type to) { return Add(afterwards, window, path, lead, to, false, false); }

        // Held to its long press, which chooses and goes back.
        public DeepWay HoldsBack(Type window, string path, Type to) { return Add(taps, window, path, Lead.HoldsBack, to, false, false); }

        public DeepWay Menu(string control) { return Tap(typeof(MainMenuWindow), control, Lead.Menu); }

        // A tap on the control whose name starts so.
        public DeepWay Named(Type window, string start, Lead lead) { return Add(taps, window, start, lead, null, true, false); }

        // A named tap on a box that comes only on some ways.
        public DeepWay NamedIfShown(Type window, string start, Lead lead) { return Add(taps, window, start, lead, null, true, true); }

        public DeepWay AfterwardsNamed(Type window, string start, Lead lead) { return Add(afterwards, window, start, lead, null, true, false); }

        public DeepWay AfterwardsIfShown(Type window, string start, Lead lead) { return Add(afterwards, window, start, lead, null, true, true); }

        // Windows the way passes, pictured as they come on it (before or
        // after its target), as the target is.
        public readonly List<Type> passes = new List<Type>();

        public DeepWay Passes(params Type[] windows)
        {
            passes.AddRange(windows);
            return this;
        }

        public bool Reaches(Type t) { return t == target || passes.Contains(t); }

        public override string ToString()
        {
            List<string> steps = new List<string>();
            foreach (WayTap tap in taps) steps.Add(tap.lead == Lead.Menu ? "the menu's " + tap.path : tap.window.Name + "'s " + tap.path);
            return string.Join(", then ", steps.ToArray()) + " (from " + from.Name + " by its way)";
        }
    }

    private static List<DeepWay> ways;

    // The ways, in the order they are taken: those that only look come
    // before those that strengthen, learn or spend.
    private static List<DeepWay> DeeperWays()
    {
        if (ways != null) return ways;
        ways = new List<DeepWay>();
        // The chapter map's second star box, whose prizes are more than its
        // row shows: its row's button for them all.
        ways.Add(new DeepWay(typeof(AwardSlotsWindow), typeof(MissionChapterWindow))
                     .Named(typeof(MissionChapterWindow), MissionChapterWindow.BoxPrefix + "1", Lead.Opens)
                     .Named(typeof(MissionAwardWindow), MissionAwardWindow.MoreName, Lead.Opens));
        // The special chapter's preparation, whose practice lists the
        // practice chapter's missions with the attempts left.
        ways.Add(new DeepWay(typeof(PracticeMissionWindow), typeof(ChapterSelectWindow))
                     .Named(typeof(ChapterSelectWindow), ChapterSelectWindow.SpecialName, Lead.Opens)
                     .Named(typeof(TeamPrepareWindow), TeamPrepareWindow.PracticeName, Lead.Opens));
        // The rotating shop's first goods, once its list has come: its buy
        // window (nothing is bought).
        ways.Add(new DeepWay(typeof(TavrekBuyWindow), typeof(TavrekShopWindow))
                     .Named(typeof(TavrekShopWindow), TypedListView.RowName(0), Lead.Opens));
        // The beast's skill held on its page: its tips.
        ways.Add(new DeepWay(typeof(BeastSkillTips), typeof(BeastAttrWindow)).Holds(typeof(BeastAttrWindow), "Content/Skill"));
        // A sweep of the mission screen's first mission, stopped once its
        // first run has ended (so it gives back the stamina of the runs not
        // made and brings the awards of the one made), its result closed and
        // its awards collected, so that no sweep runs for the windows after.
        ways.Add(new DeepWay(typeof(SweepMainWindow), typeof(MissionJoinWindow))
                     .Named(typeof(MissionJoinWindow), MissionDetailPanel.SweepPrefix, Lead.Opens)
                     .Named(typeof(SweepNumberWindow), SweepNumberWindow.StartName, Lead.Opens)
                     .Passes(typeof(SweepResultWindow), typeof(SweepAwardWindow))
                     .AfterwardsNamed(typeof(SweepMainWindow), SweepMainWindow.StopName, Lead.Taps)
                     .AfterwardsIfShown(typeof(MessageWindow), MessageWindow.ConfirmName, Lead.Taps)
                     .AfterwardsNamed(typeof(SweepResultWindow), SweepResultWindow.CloseName, Lead.Opens)
                     .AfterwardsNamed(typeof(SweepAwardWindow), SweepAwardWindow.CollectName, Lead.Returns));
        // The strengthening's hub on the list's first card, picked and
        // confirmed back onto the hub: what the card comes to at its level
        // cap, and the advance's choice of material.
        ways.Add(OnTheFirstCard(new DeepWay(typeof(IntensifyTargetWindow), typeof(IntensifyCardWindow)), "Content/Tabs/advanceTab")
                     .Opens(typeof(IntensifyCardWindow), "Content/targetInfo"));
        ways.Add(OnTheFirstCard(new DeepWay(typeof(EvolutionChooseWindow), typeof(IntensifyCardWindow)), "Content/Tabs/advanceTab")
                     .Opens(typeof(IntensifyCardWindow), "Content/AdvancePanel/materialTool"));
        // The worn star soul's change: the stored ones that may take its
        // place.
        ways.Add(new DeepWay(typeof(StarSoulStoreAloneWindow), typeof(StarSoulAWindow)).Opens(typeof(StarSoulAWindow), "Content/change"));
        // The first training slot given the choice's first card: its
        // train, the training's times (none is chosen).
        ways.Add(new DeepWay(typeof(CardTrainingTimeWindow), typeof(CardTrainingWindow))
                     .Opens(typeof(CardTrainingWindow), "Content/slot_0")
                     .Returns(typeof(CardChooseWindow), "Content/Portraits/" + TypedListView.RowName(0), typeof(CardTrainingWindow))
                     .Opens(typeof(CardTrainingWindow), "Content/slot_0/Train"));
        // The piece strengthened with the first of the bag's materials.
        ways.Add(new DeepWay(typeof(EquipIntensifyResultsWIndow), typeof(EquipChangeWindow))
                     .Stays(typeof(EquipChangeWindow), "Content/Intensify/List/01")
                     .Opens(typeof(EquipChangeWindow), "Content/Intensify/Intensify"));
        // The first card strengthened with the spares the automatic fill
        // puts in its material places; a material of high quality among
        // them asks first, and the box's confirm sends it.
        ways.Add(OnTheFirstCard(new DeepWay(typeof(AttributeUpSuccessWindow), typeof(IntensifyCardWindow)), "Content/Tabs/strengthenTab")
                     .Stays(typeof(IntensifyCardWindow), "Content/autoFill")
                     .Tap(typeof(IntensifyCardWindow), "Content/action", Lead.Taps)
                     .NamedIfShown(typeof(MessageWindow), MessageWindow.ConfirmName, Lead.Opens));
        // The main card chosen on the strengthening: the menu's strengthen
        // then opens the main card's own strengthening. A card not the
        // main card is chosen on it again, so that the menu's strengthen
        // opens the strengthening's hub for the windows after.
        ways.Add(new DeepWay(typeof(MaincardStrengWindow), typeof(IntensifyCardWindow))
                     .Stays(typeof(IntensifyCardWindow), "Content/Tabs/strengthenTab")
                     .Opens(typeof(IntensifyCardWindow), "Content/chooseCard")
                     .PicksMain(typeof(IntensifyCardChooseWindow), "Content/List")
                     .Returns(typeof(IntensifyCardChooseWindow), "Content/confirm", typeof(IntensifyCardWindow))
                     .Menu("Intensify")
                     .Afterwards(typeof(MaincardStrengWindow), "Content/chooseCard", Lead.Opens, null)
                     .Afterwards(typeof(IntensifyCardChooseWindow), "Content/List", Lead.Picks, null)
                     .Afterwards(typeof(IntensifyCardChooseWindow), "Content/confirm", Lead.Returns, null));
        // A card's skill held in the card book: its tips.
        ways.Add(new DeepWay(typeof(SkillTipsWindow), typeof(CardBookWindow)).Holds(typeof(CardBookWindow), "Content/Details/MainSkill"));
        // The cup's full attack's use box spending the role's banner that
        // restores every PvP point: the picture message of what it gave.
        ways.Add(new DeepWay(typeof(MessageTextureWindow), typeof(PvpCupFightWindow))
                     .Opens(typeof(PvpCupFightWindow), "Content/Buttons/full")
                     .Opens(typeof(PvpUseWindow), "Content/Full/full"));
        AddRoleStateWays(ways);
        return ways;
    }

    // Whether this share takes a way from the window: it reached the
    // window by its own way.
    private bool TakesWaysFrom(Type from)
    {
        return innerOpeners.ContainsKey(from) || (menuShare.Contains(from) && menuOpeners.ContainsKey(from));
    }

    // A window a deeper way reaches is drawn in the share that takes the
    // way (true), by the way or, where it stopped short, from its prefab,
    // and in no share that does not (false); null for a window no way
    // reaches.
    private bool? WayOwns(Type t)
    {
        bool reached = false;
        foreach (DeepWay way in DeeperWays())
        {
            if (!way.Reaches(t)) continue;
            if (TakesWaysFrom(way.from)) return true;
            reached = true;
        }
        return reached ? false : (bool?)null;
    }

    // On the strengthening's tab, the card list's first card picked and
    // the list's confirm, which leaves the card on the hub.
    private static DeepWay OnTheFirstCard(DeepWay way, string tab)
    {
        return way.Stays(typeof(IntensifyCardWindow), tab)
                  .Opens(typeof(IntensifyCardWindow), "Content/chooseCard")
                  .Picks(typeof(IntensifyCardChooseWindow), "Content/List")
                  .Returns(typeof(IntensifyCardChooseWindow), "Content/confirm", typeof(IntensifyCardWindow));
    }

    // A new window of the type once a tap's work is done, which may first
    // play out on the window tapped (materials flying into the piece, the
    // card's rating): as the gallery waits for a window, with five seconds
    // of the game's clock of quiet before it gives up.
    private const int ShowFrames = 300;

    private IEnumerator AfterItsShow(WindowManager windows, HashSet<WindowBase> before, Type type, Action<WindowBase> done)
    {
        WindowBase found = null;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0, quiet = 0; StillWaiting(f, wall) && quiet < ShowFrames; f++)
        {
            yield return null;
            if (found == null)
                foreach (WindowBase w in OpenWindows(windows))
                    if (found == null && !before.Contains(w) && w.GetType() == type && Begun(w)) found = w;
            if (found != null && !Awaiting() && AllInPanels(found)) break;
            quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
        }
        done(found);
    }

    // The list's first card that is not the main card (or the main card)
    // chosen, as a player taps it, any other chosen card tapped free first.
    private IEnumerator Pick(WindowBase w, string list, bool mainCard)
    {
        Transform root = w.transform.Find(list);
        if (root == null) yield break;
        string main = PlayerManager.GetInstance().player.mainCardUid;
        IntensifyMaterialButton wanted = null;
        List<IntensifyMaterialButton> chosen = new List<IntensifyMaterialButton>();
        foreach (Component c in root.gameObject.GetComponentsInChildren(typeof(IntensifyMaterialButton), false))
        {
            IntensifyMaterialButton b = (IntensifyMaterialButton)c;
            if (b.card == null) continue;
            if (wanted == null && (b.card.uid == main) == mainCard) wanted = b;
            else if (b.selected) chosen.Add(b);
        }
        if (wanted == null) yield break;
        foreach (IntensifyMaterialButton b in chosen)
        {
            Tap(w, PathBelow(b.transform, w.transform));
            IEnumerator settling = Settle(w);
            while (settling.MoveNext()) yield return settling.Current;
        }
        if (!wanted.selected)
        {
            Tap(w, PathBelow(wanted.transform, w.transform));
            IEnumerator settling = Settle(w);
            while (settling.MoveNext()) yield return settling.Current;
        }
    }

    // Takes each deeper way whose first window this share reached by its
    // own way, and pictures the window it ends on.
    private IEnumerator TakeDeeperWays(WindowManager windows)
    {
        foreach (DeepWay way in DeeperWays())
        {
            Type target = way.target;
            if (menuOpeners.ContainsKey(target) || innerOpeners.ContainsKey(target) || cameWith.ContainsKey(target)) continue;
            if (TraceNames != null && !Traced(target.Name)) continue;
            if (!TakesWaysFrom(way.from)) continue;
            // The way to its first window: the one the gallery found, or the
            // menu's control of it.
            InnerOpener toFrom;
            if (!innerOpeners.TryGetValue(way.from, out toFrom)) toFrom = new InnerOpener { menuControl = menuOpeners[way.from], first = way.from };
            // The way's time is its menu window's, as the shares are split.
            System.Diagnostics.Stopwatch wayWall = System.Diagnostics.Stopwatch.StartNew();
            IEnumerator back = Restore(windows, null);
            while (back.MoveNext()) yield return back.Current;
            WindowBase at = null;
            IEnumerator reaching = ReachWindow(windows, toFrom, way.from, w => at = w);
            while (reaching.MoveNext()) yield return reaching.Current;
            IEnumerator walking = Walk(windows, at, way.taps, target, way, way.ToString(), w => at = w);
            while (walking.MoveNext()) yield return walking.Current;
            Action lift = letGo;
            letGo = null;
            if (at != null && at.GetType() == target)
            {
                Debug.Log(tag + way + " opens " + target.Name);
                cameWith[target] = way.ToString();
                IEnumerator picturing = PictureHeard(at);
                while (picturing.MoveNext()) yield return picturing.Current;
                if (lift != null) lift();
                // What the way chose put back as a player would, where a
                // later window needs it so.
                if (way.afterwards.Count > 0 && !at.isDestroyed && at.IsOpen)
                {
                    IEnumerator tidying = Walk(windows, at, way.afterwards, null, way, way.ToString(), w => at = w);
                    while (tidying.MoveNext()) yield return tidying.Current;
                    LetGo();
                }
            }
            else
            {
                // Where the way stopped short, and the box that came there.
                if (at != null) Debug.Log(tag + "deeper way to " + target.Name + " ends on " + at.GetType().Name + "; open: " + OpenNamed(windows));
                if (lift != null) lift();
            }
            Spend(toFrom.first.Name, wayWall);
        }
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }

    // The way's taps from the window it starts on, to the target (none on
    // a way back); `done` is given the window the last tap led to (null
    // where a tap led nowhere), the held control lifted and the held tip
    // let go once the caller has it. A deeper way's walk (`way` given)
    // pictures the windows it passes and tells where it stopped; a way
    // from the menu, walked to a window found before, leaves that to its
    // caller.
    private IEnumerator Walk(WindowManager windows, WindowBase at, List<WayTap> taps, Type target, DeepWay way, string wayName, Action<WindowBase> done)
    {
        string towards = target == null ? "the way back" : target.Name;
        WayTap last = null;
        string lastPath = null;
        WindowBase lastOn = null;
        for (int i = 0; at != null && i < taps.Count; i++)
        {
            WayTap tap = taps[i];
            Type next = i + 1 < taps.Count ? taps[i + 1].window : target;
            if (tap.lead == Lead.Menu)
            {
                IEnumerator toTheMenu = Restore(windows, null);
                while (toTheMenu.MoveNext()) yield return toTheMenu.Current;
                IEnumerator again = OpenFromMenu(windows, tap.path, next, w => at = w);
                while (again.MoveNext()) yield return again.Current;
                if (at == null) Debug.Log(tag + "deeper way to " + towards + ": the menu's " + tap.path + " did not open " + next.Name);
                continue;
            }
            if ((tap.lead == Lead.Picks || tap.lead == Lead.PicksMain) && at.GetType() == tap.window)
            {
                IEnumerator picking = Pick(at, tap.path, tap.lead == Lead.PicksMain);
                while (picking.MoveNext()) yield return picking.Current;
                if (at.isDestroyed || !at.IsOpen) at = null;
                continue;
            }
            string path = tap.path;
            if (!tap.named)
            {
                IEnumerator showing = UntilShown(at, path, wayName);
                while (showing.MoveNext()) yield return showing.Current;
            }
            else
            {
                WindowBase host = null;
                IEnumerator finding = ShowingNamed(windows, tap, (w, p) => { host = w; path = p; });
                while (finding.MoveNext()) yield return finding.Current;
                if (host == null && tap.optional)
                {
                    // Passed by: what comes after it may have come at once.
                    WindowBase came = OpenWindows(windows).FindLast(w => w != null && !w.isDestroyed && w.IsOpen && w.GetType() == next && Begun(w));
                    if (came != null) at = came;
                    continue;
                }
                if (host == null)
                {
                    Debug.Log(tag + "deeper way to " + towards + ": no " + tap.window.Name + " shows a control named " + tap.path + "...; open: " +
                              string.Join(", ", OpenWindows(windows).ConvertAll(w => w.GetType().Name).ToArray()));
                    at = null;
                    break;
                }
                at = host;
                if (way != null && way.passes.Contains(at.GetType()))
                {
                    IEnumerator picturing = PictureOnTheWay(at, way);
                    while (picturing.MoveNext()) yield return picturing.Current;
                }
            }
            if (way != null)
            {
                IEnumerator running = NoteASweepsStop(at, path);
                while (running.MoveNext()) yield return running.Current;
            }
            HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
            if (tap.lead == Lead.Holds && at.GetType() == tap.window)
            {
                Transform held = at.transform.Find(path);
                ButtonBase finger = held == null ? null : held.GetComponent<ButtonBase>();
                if (finger != null && finger.gameObject.activeInHierarchy)
                {
                    finger.OnPress(true);
                    IEnumerator holding = NewWindow(windows, before, next, w => at = w);
                    while (holding.MoveNext()) yield return holding.Current;
                    if (at == null) Debug.Log(tag + "deeper way to " + towards + ": holding " + tap.window.Name + "'s " + tap.path + " brought no " + next.Name);
                    letGo = delegate { if (finger.GetInstanceID() != 0) finger.OnPress(false); };
                    done(at);
                    yield break;
                }
            }
            ButtonBase pressed = null;
            if (tap.lead == Lead.HoldsBack && at.GetType() == tap.window)
            {
                Transform held = at.transform.Find(path);
                pressed = held == null ? null : held.GetComponent<ButtonBase>();
                if (pressed != null && !pressed.gameObject.activeInHierarchy) pressed = null;
                if (pressed != null) pressed.OnPress(true);
            }
            if (at.isDestroyed || at.GetType() != tap.window || (tap.lead == Lead.HoldsBack ? pressed == null : !Tap(at, path)))
            {
                if (way != null)
                    Debug.Log(tag + "deeper way to " + towards + ": " + at.GetType().Name + " has no " + path + " to tap; its controls: " +
                          string.Join(", ", Controls(at).ToArray()));
                at = null;
                break;
            }
            last = tap;
            lastPath = path;
            lastOn = at;
            Type then = tap.to ?? next;
            if (tap.lead == Lead.Taps)
            {
                IEnumerator resting = AtRest(windows);
                while (resting.MoveNext()) yield return resting.Current;
                at = TopWindow(windows);
            }
            else if (tap.lead == Lead.Stays)
            {
                IEnumerator settling = Settle(at);
                while (settling.MoveNext()) yield return settling.Current;
                if (at.isDestroyed || !at.IsOpen) at = null;
            }
            else if (tap.lead == Lead.Returns || tap.lead == Lead.HoldsBack)
            {
                WindowBase tapped = at;
                at = null;
                System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
                // A choice that does not go back (a tap that opened
                // something else) is given up once the game is quiet.
                for (int f = 0, quiet = 0; StillWaiting(f, wall) && at == null && quiet < ShowFrames; f++)
                {
                    yield return null;
                    quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
                    if (!tapped.isDestroyed && tapped.gameObject.activeInHierarchy) continue;
                    if (then == null) break;
                    foreach (WindowBase w in OpenWindows(windows))
                        if (w.GetType() == then && Begun(w)) at = w;
                }
                if (pressed != null && pressed.GetInstanceID() != 0) pressed.OnPress(false);
                if (at != null)
                {
                    IEnumerator settling = Settle(at);
                    while (settling.MoveNext()) yield return settling.Current;
                }
            }
            else if (tap.lead == Lead.Found)
            {
                IEnumerator waiting = NewWindow(windows, before, then, w => at = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            else if (then != null)
            {
                IEnumerator waiting = AfterItsShow(windows, before, then, w => at = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            if (at == null && then != null && way != null)
                Debug.Log(tag + "deeper way to " + towards + ": " + tap.window.Name + "'s " + path + " did not lead to " + then.Name +
                          "; open: " + OpenNamed(windows));
            // A window the way passes, pictured as it comes.
            if (at != null && way != null && way.passes.Contains(at.GetType()))
            {
                IEnumerator picturing = PictureOnTheWay(at, way);
                while (picturing.MoveNext()) yield return picturing.Current;
            }
        }
        if (last != null)
        {
            WindowBase on = lastOn;
            string held = lastPath;
            letGo = delegate { Release(on, held); };
        }
        done(at);
    }

    // A tap's control once its window shows it: a list makes its rows once
    // what it shows has come, so the row is waited for until the game is
    // quiet (no reply awaited, nothing loading, nothing moving) and the row
    // still is not there.
    private IEnumerator UntilShown(WindowBase at, string path, string wayName)
    {
        IEnumerator standing = UntilControlsStand(at);
        while (standing.MoveNext()) yield return standing.Current;
        System.Diagnostics.Stopwatch rowWall = System.Diagnostics.Stopwatch.StartNew();
        string tapRow = RowOf(path);
        int rowQuiet = 0;
        for (int f = 0; !at.isDestroyed && at.transform.Find(path) == null && Controls(at).Find(p => RowOf(p) == tapRow) == null &&
                        StillWaiting(f, rowWall) && rowQuiet < QuietFrames; f++)
        {
            yield return null;
            rowQuiet = Awaiting() || BundleLoader.loadsPending > 0 || Settling(at) ? 0 : rowQuiet + 1;
        }
        if (!at.isDestroyed && at.transform.Find(path) == null && Controls(at).Find(p => RowOf(p) == tapRow) == null)
            Debug.Log(tag + "the way " + wayName + " finds no " + path + " on " + at.GetType().Name + " after " + (int)rowWall.Elapsed.TotalSeconds +
                      " s; it shows " + string.Join(", ", Controls(at).ToArray()));
    }

    // The open windows by name, a box with what it says (a box a tap
    // brought says why a way stops there).
    private static string OpenNamed(WindowManager windows)
    {
        List<string> open = new List<string>();
        foreach (WindowBase w in OpenWindows(windows))
            open.Add(w is MessageWindow ? w.GetType().Name + " (\"" + ((MessageWindow)w).text + "\")" : w.GetType().Name);
        return string.Join(", ", open.ToArray());
    }

    // The newest open window of the tap's type that shows a control whose
    // name starts as the tap's path, once it has come and laid its
    // controls out; none once the game is quiet without one.
    private IEnumerator ShowingNamed(WindowManager windows, WayTap tap, Action<WindowBase, string> done)
    {
        Predicate<string> named = p => p.Substring(p.LastIndexOf('/') + 1).StartsWith(tap.path, StringComparison.Ordinal);
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0, quiet = 0; StillWaiting(f, wall) && quiet < ShowFrames; f++)
        {
            WindowBase host = OpenWindows(windows).FindLast(w => w != null && !w.isDestroyed && w.IsOpen && w.GetType() == tap.window && Begun(w));
            if (host != null)
            {
                IEnumerator standing = UntilControlsStand(host);
                while (standing.MoveNext()) yield return standing.Current;
                string path = host.isDestroyed ? null : Controls(host).Find(named);
                if (path != null)
                {
                    done(host, path);
                    yield break;
                }
            }
            yield return null;
            quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
        }
        done(null, null);
    }

    // The game at rest after a tap: no reply awaited, nothing loading, for
    // a second of its clock.
    private IEnumerator AtRest(WindowManager windows)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0, quiet = 0; StillWaiting(f, wall) && quiet < QuietFrames; f++)
        {
            yield return null;
            quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
        }
    }

    // A window the way passes on to its target or after it, pictured once
    // as the gallery pictures a window first reached.
    private IEnumerator PictureOnTheWay(WindowBase w, DeepWay way)
    {
        Type type = w.GetType();
        if (menuOpeners.ContainsKey(type) || innerOpeners.ContainsKey(type) || cameWith.ContainsKey(type)) yield break;
        Debug.Log(tag + way + " passes " + type.Name);
        cameWith[type] = way.ToString();
        IEnumerator picturing = PictureHeard(w);
        while (picturing.MoveNext()) yield return picturing.Current;
    }

    // Lifts the finger from what the last walk held, once its panel is
    // pictured.
    private Action letGo;

    private void LetGo()
    {
        Action lift = letGo;
        letGo = null;
        if (lift != null) lift();
    }
}
