// The gallery's deeper ways: windows of the cards, equipment, skills,
// beasts and star souls that stand past a choice the player makes on the
// way (a card picked in a list and confirmed back onto the window it was
// picked for, a tab, a slot's icon), which the gallery's presses of one
// control after another do not make. Each way starts on a window the
// gallery reached by its own way and taps on as a player does; the window
// it ends on is pictured as it comes and shown so in the gallery, since a
// way that strengthens or spends the role does not open it twice alike.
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
    private enum Lead { Opens, Stays, Returns, Menu, Picks, PicksMain, Holds, HoldsBack }

    private sealed class DeepTap
    {
        public Type window;
        public string path;
        public Lead lead;
        // The window a confirmed choice goes back to.
        public Type to;
    }

    private sealed class DeepWay
    {
        public Type target;
        public Type from;
        public readonly List<DeepTap> taps = new List<DeepTap>();

        public DeepWay(Type target, Type from)
        {
            this.target = target;
            this.from = from;
        }

        public DeepWay Tap(Type window, string path, Lead lead)
        {
            taps.Add(new DeepTap { window = window, path = path, lead = lead });
            return this;
        }

        public DeepWay Opens(Type window, string path) { return Tap(window, path, Lead.Opens); }
        public DeepWay Stays(Type window, string path) { return Tap(window, path, Lead.Stays); }
        public DeepWay Returns(Type window, string path, Type to)
        {
            Tap(window, path, Lead.Returns);
            taps[taps.Count - 1].to = to;
            return this;
        }

        public DeepWay Holds(Type window, string path) { return Tap(window, path, Lead.Holds); }

        public DeepWay Picks(Type window, string list) { return Tap(window, list, Lead.Picks); }
        public DeepWay PicksMain(Type window, string list) { return Tap(window, list, Lead.PicksMain); }

        // Taps after the window is pictured, which put back what the way
        // chose.
        public readonly List<DeepTap> afterwards = new List<DeepTap>();

        public DeepWay Afterwards(Type window, string path, Lead lead, Type to)
        {
            afterwards.Add(new DeepTap { window = window, path = path, lead = lead, to = to });
            return this;
        }

        // Held to its long press, which chooses and goes back.
        public DeepWay HoldsBack(Type window, string path, Type to)
        {
            Tap(window, path, Lead.HoldsBack);
            taps[taps.Count - 1].to = to;
            return this;
        }

        public DeepWay Menu(string control) { return Tap(typeof(MainMenuWindow), control, Lead.Menu); }

        public override string ToString()
        {
            List<string> steps = new List<string>();
            foreach (DeepTap tap in taps) steps.Add(tap.lead == Lead.Menu ? "the menu's " + tap.path : tap.window.Name + "'s " + tap.path);
            return string.Join(", then ", steps.ToArray()) + " (from " + from.Name + " by its way)";
        }
    }

    // The ways, in the order they are taken: those that only look come
    // before those that strengthen, learn or spend.
    private static List<DeepWay> DeeperWays()
    {
        List<DeepWay> ways = new List<DeepWay>();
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
        // The piece strengthened with the first of the bag's materials.
        ways.Add(new DeepWay(typeof(EquipIntensifyResultsWIndow), typeof(EquipChangeWindow))
                     .Stays(typeof(EquipChangeWindow), "Content/Intensify/List/01")
                     .Opens(typeof(EquipChangeWindow), "Content/Intensify/Intensify"));
        // The first card strengthened with the spares the automatic fill
        // puts in its material places.
        ways.Add(OnTheFirstCard(new DeepWay(typeof(AttributeUpSuccessWindow), typeof(IntensifyCardWindow)), "Content/Tabs/strengthenTab")
                     .Stays(typeof(IntensifyCardWindow), "Content/autoFill")
                     .Opens(typeof(IntensifyCardWindow), "Content/action"));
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
        AddSeasonWays(ways);
        return ways;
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
            InnerOpener toFrom;
            string control = null;
            bool inner = innerOpeners.TryGetValue(way.from, out toFrom);
            if (!inner && !(menuShare.Contains(way.from) && menuOpeners.TryGetValue(way.from, out control))) continue;
            IEnumerator back = Restore(windows, null);
            while (back.MoveNext()) yield return back.Current;
            WindowBase at = null;
            IEnumerator reaching = inner ? ReachWindow(windows, toFrom, way.from, w => at = w) : OpenFromMenu(windows, control, way.from, w => at = w);
            while (reaching.MoveNext()) yield return reaching.Current;
            IEnumerator walking = Walk(windows, at, way.taps, target, w => at = w);
            while (walking.MoveNext()) yield return walking.Current;
            Action lift = letGo;
            letGo = null;
            if (at != null && at.GetType() == target)
            {
                Debug.Log(tag + way + " opens " + target.Name);
                cameWith[target] = way.ToString();
                errors.Clear();
                listening = true;
                IEnumerator picturing = PictureFirstReach(at);
                while (picturing.MoveNext()) yield return picturing.Current;
                listening = false;
                if (lift != null) lift();
                // What the way chose put back as a player would, where a
                // later window needs it so.
                if (way.afterwards.Count > 0 && !at.isDestroyed && at.IsOpen)
                {
                    IEnumerator tidying = Walk(windows, at, way.afterwards, null, w => at = w);
                    while (tidying.MoveNext()) yield return tidying.Current;
                    LetGo();
                }
            }
            else if (lift != null) lift();
        }
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }

    // The way's taps from the window it starts on; `done` is given the
    // window the last tap led to (null where a tap led nowhere), the held
    // control lifted and the held tip let go once the caller has it.
    private IEnumerator Walk(WindowManager windows, WindowBase at, List<DeepTap> taps, Type target, Action<WindowBase> done)
    {
        string towards = target == null ? "the way back" : target.Name;
        DeepTap last = null;
        WindowBase lastOn = null;
        for (int i = 0; at != null && i < taps.Count; i++)
        {
            DeepTap tap = taps[i];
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
            HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
            if (tap.lead == Lead.Holds && at.GetType() == tap.window)
            {
                Transform held = at.transform.Find(tap.path);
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
                Transform held = at.transform.Find(tap.path);
                pressed = held == null ? null : held.GetComponent<ButtonBase>();
                if (pressed != null && !pressed.gameObject.activeInHierarchy) pressed = null;
                if (pressed != null) pressed.OnPress(true);
            }
            if (at.GetType() != tap.window || (tap.lead == Lead.HoldsBack ? pressed == null : !Tap(at, tap.path)))
            {
                Debug.Log(tag + "deeper way to " + towards + ": " + at.GetType().Name + " has no " + tap.path + " to tap; its controls: " +
                          string.Join(", ", Controls(at).ToArray()));
                at = null;
                break;
            }
            last = tap;
            lastOn = at;
            Type then = tap.to ?? next;
            if (tap.lead == Lead.Stays)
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
            else if (then != null)
            {
                IEnumerator waiting = AfterItsShow(windows, before, then, w => at = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            if (at == null && then != null)
            {
                List<string> open = new List<string>();
                foreach (WindowBase w in OpenWindows(windows)) open.Add(w.GetType().Name);
                Debug.Log(tag + "deeper way to " + towards + ": " + tap.window.Name + "'s " + tap.path + " did not lead to " + then.Name +
                          "; open: " + string.Join(", ", open.ToArray()));
            }
        }
        if (last != null)
        {
            WindowBase on = lastOn;
            string path = last.path;
            letGo = delegate { Release(on, path); };
        }
        done(at);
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
