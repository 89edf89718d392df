// The battle team of the mission being played, in its fight state: five
// positions, each with the portrait of its main card, the portrait of the
// alternate behind it and a frame shown while it holds a card; the first
// team's formation leaves some positions out. The heal and revive buttons
// take the wounded or fallen cards of the mission's battle cards to the prop
// popup, whose use sends the request; a successful reply restores those
// cards' hit points. A position's tap swaps its main and alternate card, on
// a working copy of the first team that the close saves when it changed,
// and the two portraits slide into each other's place.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TeamAlternateWindow : WindowBase
{
    public const string CloseButton = "Close";
    public const string LeaveButton = "Leave";
    public const string HealButton = "Heal";
    public const string ReviveButton = "Revive";
    public const int RevivePropSid = 71008;
    public const int HealPropSid = 71009;
    public const int ReviveHintMode = 1;
    public const int HealHintMode = 0;

    public const int SwapLevel = 13;
    public const int SwapSound = 600049;
    public const string SwapLevelKey = "team_swap_level";
    public const string LastCardKey = "team_last_card";
    public const string MainCardKey = "team_main_card";
    public const string NoneWoundedKey = "team_none_wounded";
    public const string NoneFallenKey = "team_none_fallen";
    public const string NoneToMendKey = "team_none_to_mend";
    public const float SlideSeconds = 0.2f;
    public const string EmptyMarkerName = "Empty";

    public ButtonBase healButton;
    public ButtonBase reviveButton;
    // Why the heal or the revive is shut, under them while one is.
    public UITextLabel refusalLabel;
    public RoleView[] mainViews;
    public RoleView[] alternateViews;
    public GameObject[] frames;
    // Each position's swap, offered only where the position holds a card
    // in front or behind: an empty position has nothing to swap.
    public GameObject[] positionButtons;
    [NonSerialized] public Action closeCallback;
    // The working copy of the first team; made at the first showing.
    [NonSerialized] public Army army;

    public override void OnBegin()
    {
        if (army == null)
        {
            army = ArmyManager.CloneArmy(ArmyManager.GetInstance().FirstArmy());
            Refresh();
        }
        MaskWindow.Unlock();
    }

    // The pair a chooser hands back for a position: its card uids, or the
    // empty position for a missing entry; the portraits stay as they are.
    public void SetPair(BattleFormationCard main, BattleFormationCard alternate, int index)
    {
        if (army == null || army.mainUids == null || army.substituteUids == null) return;
        if (index < 0 || index >= army.mainUids.Length || index >= army.substituteUids.Length) return;
        string m = main == null || main.card == null ? Army.EmptyPosition : main.card.uid;
        string a = alternate == null || alternate.card == null ? Army.EmptyPosition : alternate.card.uid;
        if (army.mainUids[index] != m) army.mainUids[index] = m;
        if (army.substituteUids[index] != a) army.substituteUids[index] = a;
    }

    // The position named by the tapped object (1 to 5) swaps its main and
    // alternate card, in the working team and in the mission's battle list.
    public void Swap(GameObject position)
    {
        int n = GameUtil.ParseInt(position == null ? null : position.name);
        BattleFormationCard[] cards = BattleCards();
        if (army == null || army.mainUids == null || army.substituteUids == null || n < 1 || n > army.mainUids.Length || n > army.substituteUids.Length)
        {
            MaskWindow.Unlock();
            return;
        }
        if (PlayerManager.GetInstance().player.level < SwapLevel)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetTextWithOneArg(SwapLevelKey, SwapLevel.ToString()));
            return;
        }
        int i = n - 1;
        BattleFormationCard main = Entry(cards, i);
        BattleFormationCard alternate = Entry(cards, i + Army.Slots);
        if (army.GetCardCount() == 1 && (alternate == null || alternate.card == null))
        {
            MessageWindow.Show(WindowManager.Text(LastCardKey));
            return;
        }
        if ((main != null && main.card != null && main.card.IsMainCard()) || (alternate != null && alternate.card != null && alternate.card.IsMainCard()))
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(MainCardKey));
            return;
        }
        string uid = army.mainUids[i];
        army.mainUids[i] = army.substituteUids[i];
        army.substituteUids[i] = uid;
        if (cards != null && i + Army.Slots < cards.Length)
        {
            cards[i] = alternate;
            cards[i + Army.Slots] = main;
        }
        RoleView mainView = View(mainViews, i);
        RoleView alternateView = View(alternateViews, i);
        if (mainView != null && alternateView != null)
        {
            if (mainView.card == null)
            {
                SetEmptyMarker(mainView, true);
                SetEmptyMarker(alternateView, false);
            }
            else if (alternateView.card == null)
            {
                SetEmptyMarker(mainView, false);
                SetEmptyMarker(alternateView, true);
            }
        }
        ShowPortrait(mainViews, i, alternate);
        ShowPortrait(alternateViews, i, main);
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(SwapSound);
        if (mainView != null && alternateView != null)
        {
            Slide(mainView, alternateView);
            Slide(alternateView, mainView);
        }
        MaskWindow.Unlock();
    }

    private static RoleView View(RoleView[] views, int i)
    {
        return views != null && i >= 0 && i < views.Length ? views[i] : null;
    }

    // The portrait starts from the other's place, its own x with the other
    // row's height, and slides back to its own.
    private static void Slide(RoleView view, RoleView other)
    {
        Transform own = view.transform.parent;
        Transform theirs = other.transform.parent;
        if (own == null || theirs == null) return;
        // A portrait still sliding from an earlier swap is not at home yet.
        UIPositionAnimator running = view.GetComponent<UIPositionAnimator>();
        Vector3 home = running != null && running.enabled ? running.to : view.transform.localPosition;
        float offset = theirs.localPosition.y - own.localPosition.y;
        view.transform.localPosition = new Vector3(home.x, home.y + offset, home.z);
        UIPositionAnimator.Begin(view.gameObject, SlideSeconds, home);
    }

    // Shown: every child of the portrait is on. Not shown: only its empty
    // marker stays on.
    public static void SetEmptyMarker(RoleView view, bool show)
    {
        if (view == null) return;
        Transform t = view.transform;
        for (int c = 0; c < t.childCount; c++)
        {
            GameObject child = t.GetChild(c).gameObject;
            child.SetActive(show || child.name == EmptyMarkerName);
        }
    }

    // The positions the first team's formation leaves out, by index: the
    // first and fifth with formation 1, the fifth with formation 2.
    public static bool IsSkipped(int formationSid, int index)
    {
        if (formationSid == 1) return index == 0 || index == 4;
        if (formationSid == 2) return index == 4;
        return false;
    }

    private void ShowCard(RoleView view, Card c)
    {
        view.Init(c, this, v => v.ShowCardDetail());
    }

    private void RefreshPortraits()
    {
        for (int j = 0; j < Army.Slots; j++)
            foreach (RoleView v in new[] { View(mainViews, j), View(alternateViews, j) })
            {
                if (v == null) continue;
                SetEmptyMarker(v, true);
                ShowCard(v, v.card);
                v.SetQualityFrame(0);
            }
        BattleFormationCard[] cards = BattleCards();
        Army saved = ArmyManager.GetInstance().FirstArmy();
        int formation = saved == null ? 0 : saved.formationSid;
        for (int i = 0; i < Army.Slots; i++)
        {
            bool skipped = IsSkipped(formation, i);
            GameObject swap = positionButtons != null && i < positionButtons.Length ? positionButtons[i] : null;
            if (swap != null) swap.SetActive(!skipped && (Entry(cards, i) != null || Entry(cards, i + Army.Slots) != null));
            if (skipped) continue;
            FillPosition(View(mainViews, i), i, Entry(cards, i), Entry(cards, i + Army.Slots));
            FillPosition(View(alternateViews, i), i, Entry(cards, i + Army.Slots), Entry(cards, i));
        }
    }

    private void FillPosition(RoleView view, int i, BattleFormationCard entry, BattleFormationCard partner)
    {
        if (view == null) return;
        view.suppressInTeamMark = true;
        if (entry != null)
        {
            GameObject frame = frames != null && i < frames.Length ? frames[i] : null;
            if (frame != null) frame.SetActive(true);
            view.gameObject.SetActive(true);
            ShowCard(view, entry.card);
        }
        else if (partner != null)
        {
            view.gameObject.SetActive(true);
            SetEmptyMarker(view, false);
        }
    }

    private static BattleFormationCard Entry(BattleFormationCard[] cards, int i)
    {
        return cards != null && i >= 0 && i < cards.Length ? cards[i] : null;
    }

    private void ShowPortrait(RoleView[] views, int i, BattleFormationCard entry)
    {
        RoleView v = views != null && i < views.Length ? views[i] : null;
        if (v == null) return;
        ShowCard(v, entry == null ? null : entry.card);
        if (entry == null || entry.card == null) v.SetQualityFrame(0);
    }

    // Saves the working team when it differs from the first team, then
    // closes; the team's cards and in-team marks follow the server's yes.
    public void Save()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        if (army == null || ArmyManager.ArmiesEqual(army, armies.FirstArmy()))
        {
            Close();
            return;
        }
        List<string> oldCards = armies.CollectArmyCardUids();
        List<string> oldBeasts = armies.CollectBeastUids();
        Army saved = army;
        PortRegistry.get_Instance().GetPort<ArmyInfoPort>().Access(new[] { saved }, delegate
        {
            armies.CopyToArmy(1, saved);
            armies.CollectTeamCards();
            Close();
            armies.UpdateInTeamFlags(oldCards, oldBeasts);
        });
    }

    public void Close()
    {
        CloseWindow();
        if (closeCallback != null) closeCallback();
    }

    public override void Refresh()
    {
        RefreshPortraits();
        bool wounded = WoundedUids().Length > 0, fallen = FallenUids().Length > 0;
        if (healButton != null) healButton.SetDisabled(!wounded);
        if (reviveButton != null) reviveButton.SetDisabled(!fallen);
        string why = MendRefusalKey(wounded, fallen);
        string line = why == null ? null : TextTableManager.GetInstance().GetText(why);
        // The portraits show no hit points: the line names who the heal
        // would mend, with what they have left.
        if (wounded)
        {
            string names = WoundedLine();
            line = string.IsNullOrEmpty(line) ? names : names + " " + line;
        }
        RefusalCaption.Show(refusalLabel, line);
    }

    public const string WoundedLineKey = "team_alternate_wounded";
    public const string WoundedCardKey = "team_alternate_wounded_card";

    public static string WoundedLine()
    {
        List<string> parts = new List<string>();
        BattleFormationCard[] cards = BattleCards();
        TextTableManager texts = TextTableManager.GetInstance();
        if (cards != null)
            foreach (BattleFormationCard c in cards)
            {
                if (c == null || c.card == null || c.GetCurrentHp() <= 0 || c.GetCurrentHp() == c.GetMaxHp()) continue;
                string name;
                try { name = c.card.GetName(); }
                catch (ConfigException) { name = "?"; }
                parts.Add(texts.GetTextWithThreeArgs(WoundedCardKey, name, c.GetCurrentHp(), c.GetMaxHp()));
            }
        return texts.GetTextWithOneArg(WoundedLineKey, string.Join(", ", parts.ToArray()));
    }

    // Why the heal or the revive is shut: no card is wounded, none has
    // fallen, or neither; null while both are open.
    public static string MendRefusalKey(bool wounded, bool fallen)
    {
        if (wounded && fallen) return null;
        if (!wounded && !fallen) return NoneToMendKey;
        return wounded ? NoneFallenKey : NoneWoundedKey;
    }

    private static BattleFormationCard[] BattleCards()
    {
        Mission m = MissionManager.GetInstance().currentMission;
        return m == null ? null : m.firstFormation;
    }

    // The cards of the battle list, in entry order, that have fallen (no
    // hit points) or are wounded (some, but not all).
    public static string[] FallenUids() { return Uids(c => c.GetCurrentHp() == 0); }
    public static string[] WoundedUids() { return Uids(c => c.GetCurrentHp() > 0 && c.GetCurrentHp() != c.GetMaxHp()); }

    private static string[] Uids(Predicate<BattleFormationCard> test)
    {
        List<string> uids = new List<string>();
        BattleFormationCard[] cards = BattleCards();
        if (cards != null)
            foreach (BattleFormationCard c in cards)
                if (c != null && c.card != null && test(c)) uids.Add(c.card.uid);
        return uids.ToArray();
    }

    public const string PositionsName = "Positions";

    public override void ButtonClicked(GameObject button)
    {
        Transform parent = button == null ? null : button.transform.parent;
        if (parent != null && parent.gameObject.name == PositionsName) { Swap(button); return; }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseButton:
                Save();
                MaskWindow.Unlock();
                return;
            case LeaveButton:
                Close();
                return;
            case ReviveButton:
                OpenPropUse(RevivePropSid, ReviveHintMode, FallenUids(), Revive);
                return;
            case HealButton:
                OpenPropUse(HealPropSid, HealHintMode, WoundedUids(), Heal);
                return;
        }
        MaskWindow.Unlock();
    }

    private static void OpenPropUse(int sid, int mode, string[] uids, Action<string[]> use)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<PropUseInChangeAlternateWindow>(delegate(PropUseInChangeAlternateWindow w)
        {
            w.Init(sid, mode, uids, use);
        });
    }

    private void Revive(string[] uids)
    {
        if (uids == null || uids.Length == 0) return;
        PortRegistry.get_Instance().GetPort<ReviveCardsPort>().Access(uids, delegate { Restore(uids); });
    }

    private void Heal(string[] uids)
    {
        if (uids == null || uids.Length == 0) return;
        PortRegistry.get_Instance().GetPort<HealCardsPort>().Access(uids, delegate { Restore(uids); });
    }

    // The restored cards are back at their full hit points.
    public void Restore(string[] uids)
    {
        BattleFormationCard[] cards = BattleCards();
        if (cards != null)
            foreach (BattleFormationCard c in cards)
                if (c != null && c.card != null && Array.IndexOf(uids, c.card.uid) >= 0)
                {
                    c.SetMaxHp(BattleFormationCard.None);
                    c.SetCurrentHp(BattleFormationCard.None);
                }
        if (!isDestroyed) Refresh();
    }
}
