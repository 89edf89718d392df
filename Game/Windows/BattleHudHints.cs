// The panel a lost battle leaves to the player: entries that name what
// would help (cards that lag behind their skills, a strengthening, worn
// equipment below its top level, equipment to wear or a better piece, the
// beast) and the way out of the battle. Each entry checks its rule again
// when pressed: a rule that no longer holds explains why in a box, one that
// holds leaves the battle for the main scene or the strengthening window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class BattleHudWindow
{
    // Every hint button's name starts with the first prefix; those of the
    // second form name their feature after a colon.
    public const string HintPrefix = "hint";
    public const string SplitHintPrefix = "hint:";
    public const char HintSeparator = ':';
    public const string LevelFeature = "level";
    public const string StrengthenFeature = "strengthen";
    public const string EquipLevelName = "hintEquipLevel";
    public const string BeastName = "hintBeast";
    public const string MissingEquipName = "hintEquipMissing";
    public const string BetterEquipName = "hintEquipBetter";

    public const int BeastLevelFrom = 15;
    public const int EquipHintLevelFrom = 7;
    public const int LagMargin = 5;
    public const int LastEquipType = 5;
    public const int WornState = 1;
    public const int MaxWornBeforeCompare = 4;
    public const int StrengthenWindowKind = 3;
    public static readonly int[] BeastExpProps = { 71041, 71042, 71043 };

    // The explanation of each failing check, in the order of the checks.
    public const string NoLaggingCardKey = "battle_hint_no_lagging_card";
    public const string NoImprovableCardKey = "battle_hint_no_improvable_card";
    public const string NoStrengthenKey = "battle_hint_no_strengthen";
    public const string NoWornEquipKey = "battle_hint_no_worn_equip";
    public const string NoEquipHintKey = "battle_hint_no_equip_hint";
    public const string AllEquipTopKey = "battle_hint_all_equip_top";
    public const string BeastLevelKey = "battle_hint_beast_level";
    public const string BeastTopKey = "battle_hint_beast_top";
    public const string BeastNoRaiseKey = "battle_hint_beast_no_raise";
    public const string MissingEquipLevelKey = "battle_hint_missing_equip_level";
    public const string BetterEquipLevelKey = "battle_hint_better_equip_level";
    public const string MissingEquipTextKey = "battle_hint_missing_equip";
    public const string BetterEquipTextKey = "battle_hint_better_equip";
    public const string BeastTextKey = "battle_hint_beast";
    public const string HintsLine = "battle hud: defeat hints";
    public const string HintLine = "battle hud: hint ";

    public GameObject hintEquipButton;
    public GameObject hintStrengthenButton;
    public GameObject hintLevelButton;
    public GameObject hintEquipLevelButton;
    [NonSerialized] public string lastHintName;
    [NonSerialized] public List<Card> teamHintCards = new List<Card>();
    [NonSerialized] public readonly List<Card> levelHintCards = new List<Card>();
    [NonSerialized] public Card equipHintCard;

    public string LastHintName { get { return lastHintName; } set { lastHintName = value; } }

    public void ShowDefeatHints()
    {
        MaskWindow.Unlock();
        if (defeatPanel != null) defeatPanel.SetActive(true);
        IncreaseManager increase = IncreaseManager.GetInstance();
        Show(hintStrengthenButton, increase.GetEvolveCandidates().Count > 0);
        Show(hintLevelButton, FindLaggingCards(null) && HasImprovableCard());
        SetUpEquipHint();
        Show(hintEquipLevelButton, EquipLevelRuleFails() == null);
        Log.Debug(HintsLine + " " + Shown(hintStrengthenButton) + Shown(hintLevelButton) + Shown(hintEquipButton)
            + Shown(hintEquipLevelButton) + (hintEquipButton == null ? "" : " " + hintEquipButton.name));
    }

    private static string Shown(GameObject o) { return o != null && o.activeSelf ? "1" : "0"; }

    private static void Show(GameObject o, bool on)
    {
        if (o != null) o.SetActive(on);
    }

    // A card the strengthening could improve.
    public static bool HasImprovableCard() { return IncreaseManager.GetInstance().HasEvolveCandidate(); }

    // ---- the level rule ----

    // The player's cards that stand in one of the teams, main cards first:
    // true when one lags (its only skill list's first skill at most five
    // levels above the card); every lagging card goes to found.
    public static bool FindLaggingCards(List<Card> found)
    {
        List<Card> candidates = new List<Card>();
        ArmyManager armies = ArmyManager.GetInstance();
        foreach (Card c in IncreaseManager.GetInstance().GetAllCards())
            if (c != null && armies.IsCardInTeam(c.uid)) candidates.Add(c);
        candidates.Sort((a, b) => (b.IsMainCard() ? 1 : 0) - (a.IsMainCard() ? 1 : 0));
        bool any = false;
        foreach (Card c in candidates)
        {
            if (!Lags(c)) continue;
            any = true;
            if (found == null) return true;
            if (!found.Contains(c)) found.Add(c);
        }
        return any;
    }

    public static bool Lags(Card c)
    {
        Skill[] a = NonEmpty(c.skills1), b = NonEmpty(c.skills2);
        if ((a == null) == (b == null)) return false;
        Skill first = (a ?? b)[0];
        return first != null && first.level <= c.level + LagMargin;
    }

    private static Skill[] NonEmpty(Skill[] list) { return list != null && list.Length > 0 ? list : null; }

    // ---- the equipment hints ----

    private static bool IsFree(Equip e) { return (e.stateBits & Equip.WornBit) == 0; }

    private static Card[] FirstTeamCards()
    {
        List<Card> cards = new List<Card>();
        foreach (string uid in ArmyManager.GetInstance().GetFirstArmyUids())
        {
            if (!Army.IsFilled(uid)) continue;
            Card c = StorageManager.GetInstance().GetCard(uid);
            if (c != null) cards.Add(c);
        }
        return cards.ToArray();
    }

    // The name of the equipment hint for a card: among the free pieces the
    // card may wear, a part it lacks (while it wears four or fewer), else a
    // piece of a part it wears with a higher rank; null when neither.
    public static string EquipHintFor(Card card, List<Equip> free)
    {
        List<Equip> worn = new List<Equip>();
        if (card.equipUids != null)
            foreach (string uid in card.equipUids)
            {
                Equip e = Army.IsFilled(uid) ? StorageManager.GetInstance().GetEquip(uid) : null;
                if (e != null) worn.Add(e);
            }
        List<Equip> fitting = free.FindAll(e => e.FitsCard(card));
        bool[] offered = new bool[LastEquipType + 1];
        foreach (Equip e in fitting)
        {
            int t = e.GetEquipType();
            if (t >= 1 && t <= LastEquipType) offered[t] = true;
        }
        if (worn.Count <= MaxWornBeforeCompare)
            for (int t = 1; t <= LastEquipType; t++)
                if (offered[t] && !worn.Exists(e => e.GetEquipType() == t)) return MissingEquipName;
        foreach (Equip w in worn)
            foreach (Equip e in fitting)
                if (e.GetEquipType() == w.GetEquipType() && e.GetRank() > w.GetRank()) return BetterEquipName;
        return null;
    }

    private void SetUpEquipHint()
    {
        if (hintEquipButton == null) return;
        equipHintCard = null;
        List<Equip> free = new List<Equip>();
        foreach (Equip e in StorageManager.GetInstance().equips.items)
            if (e != null && IsFree(e)) free.Add(e);
        if (free.Count > 0)
        {
            teamHintCards = new List<Card>(Array.FindAll(FirstTeamCards(), c => !levelHintCards.Contains(c)));
            foreach (Card card in FirstTeamCards())
            {
                string hint = EquipHintFor(card, free);
                if (hint == null) continue;
                hintEquipButton.name = hint;
                SetHintLabel(hintEquipButton, hint == MissingEquipName ? MissingEquipTextKey : BetterEquipTextKey);
                hintEquipButton.SetActive(true);
                equipHintCard = card;
                return;
            }
        }
        hintEquipButton.name = BeastName;
        SetHintLabel(hintEquipButton, BeastTextKey);
        hintEquipButton.SetActive(BeastRuleFails() == null);
    }

    private static void SetHintLabel(GameObject button, string key)
    {
        UITextLabel label = button.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = WindowManager.Text(key);
    }

    // ---- the rules, each giving the explanation of its first failing check ----

    // Level 15, the beast below its top level, and a raise left or a
    // beast experience prop held.
    public static string BeastRuleFails()
    {
        Player me = PlayerManager.GetInstance().player;
        if (me.level < BeastLevelFrom) return BeastLevelKey;
        BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        if (beasts.GetBeastLevel() >= levels.GetMaxLevel(BeastEvolveManager.BeastCurve)) return BeastTopKey;
        if (beasts.GetRemainingCount() < 1 && !HoldsBeastProp()) return BeastNoRaiseKey;
        return null;
    }

    private static bool HoldsBeastProp()
    {
        foreach (int sid in BeastExpProps)
            if (StorageManager.GetInstance().GetProp(sid) != null) return true;
        return false;
    }

    // Worn equipment, the increase manager's equipment suggestion, and a
    // worn piece below its top level.
    public static string EquipLevelRuleFails()
    {
        List<Equip> worn = StorageManager.GetInstance().equips.items.FindAll(e => e != null && e.stateBits == WornState);
        if (worn.Count == 0) return NoWornEquipKey;
        if (!IncreaseManager.GetInstance().HasWearableEquipment()) return NoEquipHintKey;
        if (worn.TrueForAll(e => e.level >= e.GetMaxLevel())) return AllEquipTopKey;
        return null;
    }

    // The pressed entry: its name is kept; its feature's checks run again.
    public void HintClicked(string name)
    {
        lastHintName = name;
        string feature = name.StartsWith(SplitHintPrefix) ? name.Substring(name.IndexOf(HintSeparator) + 1) : name;
        Log.Debug(HintLine + feature);
        string failing;
        Action pass = GoToMainScene;
        Player me = PlayerManager.GetInstance().player;
        switch (feature)
        {
            case LevelFeature:
                failing = !FindLaggingCards(levelHintCards) ? NoLaggingCardKey : !HasImprovableCard() ? NoImprovableCardKey : null;
                break;
            case StrengthenFeature:
                failing = IncreaseManager.GetInstance().GetEvolveCandidates().Count == 0 ? NoStrengthenKey : null;
                pass = GoToStrengthening;
                break;
            case EquipLevelName:
                failing = EquipLevelRuleFails();
                break;
            case BeastName:
                failing = BeastRuleFails();
                break;
            case MissingEquipName:
                failing = me.level < EquipHintLevelFrom ? MissingEquipLevelKey : null;
                break;
            case BetterEquipName:
                failing = me.level < EquipHintLevelFrom ? BetterEquipLevelKey : null;
                break;
            default:
                MaskWindow.Unlock();
                return;
        }
        if (failing != null)
        {
            string text = WindowManager.Text(failing);
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, null);
            });
            return;
        }
        pass();
    }

    private static void GoToMainScene()
    {
        BattleSceneController.LeaveForMainScene(null);
        HeroRoadManager.GetInstance().ClearCurrentRoad();
    }

    // The first suggested card, with a spare card of its group as material
    // when the card rules hold one, in the strengthening window.
    private static void GoToStrengthening()
    {
        Card card = IncreaseManager.GetInstance().GetEvolveCandidates()[0];
        CardRuleTable rules = CardRuleTable.get_Instance();
        Card spare = rules.FindSpareMatchingCard(card);
        if (spare != null) IntensifyManager.GetInstance().AddMaterial(spare);
        BattleSceneController.LeaveForMainScene(delegate
        {
            IntensifyManager.GetInstance().OpenIntensifyWindowForCard(StrengthenWindowKind, card, null);
        });
        HeroRoadManager.GetInstance().ClearCurrentRoad();
    }

    // The panel's way out: back the way the battle came.
    public void Leave()
    {
        BattleSceneController.ReturnToMainScene();
        HideResultDisplays();
        HeroRoadManager.GetInstance().ClearCurrentRoad();
    }
}
