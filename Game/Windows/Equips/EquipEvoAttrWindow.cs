// The detail of a piece of equipment that evolves: the plain detail's frame,
// buttons and replies, and the piece's evolution stage (up to ten stars and
// a tier line), what the evolution adds to its main attribute, the chain of
// sets the piece passes through as it evolves, and an evolve button.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EquipEvoAttrWindow : EquipAttrWindow
{
    public const int EvolveQuality = 5;
    public const int EvolvePlayerLevel = 60;
    public const int Stars = 10;
    public const string StarChildName = "Lit";
    public const string EvolveButton = "Evolve";
    public const string TierTextKey = "equip_evo_tier";
    public const string BonusPrefixKey = "equip_evo_bonus";
    public const string EvolveLevelTextKey = "equip_evo_level_needed";
    public const string EvolveLevelButtonKey = "equip_evo_level_button";
    // The longest chain walked: the table's sets could name each other in a
    // ring.
    public const int MaxChain = 32;

    // The attribute keys in the order they are tested, and the index each
    // gives the evolution bonus.
    public static readonly string[] MainAttrKeys = { AttrKeys.Hp, AttrKeys.Attack, AttrKeys.Defense, AttrKeys.Magic, AttrKeys.Agile };
    public static readonly int[] MainAttrIndexes = { 1, 0, 2, 3, 4 };

    public UITextLabel evoBonusLabel;
    public GameObject suitListRoot;
    public GameObject suitItemPrefab;
    public GameObject[] starObjects;
    public GameObject tierObject;
    // The evolve button: only a piece the player holds evolves.
    public GameObject evolveButtonRoot;
    [NonSerialized] public int mainAttrIndex;
    // The chain entries made by the last show.
    [NonSerialized] public readonly List<SuitChainItem> suitEntries = new List<SuitChainItem>();

    private static Action<MessageWindow> levelMessageSetUp;

    // The pieces that open this detail instead of the plain one.
    public static bool Evolves(Equip piece)
    {
        return piece != null && piece.GetSample() != null && piece.GetQuality() == EvolveQuality;
    }

    // The index the key of a piece's first attribute gives; an unknown key
    // keeps the one before.
    public static int MainAttrIndexFor(string key, int before)
    {
        int i = Array.IndexOf(MainAttrKeys, key);
        return i < 0 ? before : MainAttrIndexes[i];
    }


    protected override bool ReportsUpgradeStep { get { return false; } }

    public override void ShowEquip()
    {
        if (equip == null) return;
        ShowStage(equip.GetEvolveValue());
        base.ShowEquip();
        if (evolveButtonRoot != null) evolveButtonRoot.SetActive(StorageManager.GetInstance().GetEquip(equip.uid) != null);
        AttrChange[] changes = equip.GetAttrChanges();
        if (changes != null && changes.Length > 0 && changes[0] != null) mainAttrIndex = MainAttrIndexFor(changes[0].key, mainAttrIndex);
        if (evoBonusLabel != null) evoBonusLabel.text = WindowManager.Text(BonusPrefixKey) + equip.GetEvolveBonus(mainAttrIndex);
        ShowChain();
    }

    private void ShowStage(int value)
    {
        int stars = value % 10;
        if (starObjects != null)
            for (int i = 0; i < starObjects.Length; i++)
            {
                Transform lit = starObjects[i] == null ? null : starObjects[i].transform.Find(StarChildName);
                if (lit == null) continue;
                if (stars < 1) lit.gameObject.SetActive(false);
                else if (i < stars) lit.gameObject.SetActive(true);
            }
        int tier = value / 10;
        if (tierObject == null) return;
        tierObject.SetActive(tier >= 1);
        if (tier < 1) return;
        UITextLabel label = tierObject.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = TextTableManager.GetInstance().GetTextWithOneArg(TierTextKey, tier);
    }

    // The piece's set, then each set it names next, until one names itself
    // or is missing.
    public static List<EquipSetSample> ChainOf(int setId)
    {
        List<EquipSetSample> chain = new List<EquipSetSample>();
        EquipSetSampleManager sets = EquipSetSampleManager.GetInstance();
        EquipSetSample record = sets.GetSet(setId);
        while (record != null && chain.Count < MaxChain)
        {
            chain.Add(record);
            if (!record.HasNextSet()) break;
            record = sets.GetSet(record.nextSetId);
        }
        return chain;
    }

    private void ShowChain()
    {
        ClearChain();
        foreach (EquipSetSample record in ChainOf(equip.GetSuitId())) AddSuitEntry(record);
        UIChildLayout grid = suitListRoot == null ? null : suitListRoot.GetComponent<UIChildLayout>();
        if (grid != null) grid.RequestReposition(true);
    }

    private void AddSuitEntry(EquipSetSample record)
    {
        if (suitListRoot == null || suitItemPrefab == null) return;
        GameObject made = UIToolkitUtil.AddChild(suitListRoot, suitItemPrefab);
        made.SetActive(true);
        SuitChainItem item = made.GetComponent<SuitChainItem>();
        if (item == null) return;
        item.ownerCard = ownerCard;
        item.Fill(equip, record);
        suitEntries.Add(item);
    }

    private void ClearChain()
    {
        foreach (SuitChainItem item in suitEntries)
            if (item != null) Destroy(item.gameObject);
        suitEntries.Clear();
    }

    public override void ButtonClicked(string name)
    {
        if (name == EvolveButton) { Evolve(); return; }
        base.ButtonClicked(name);
    }

    // Below level 60 a one-button message says so and the window stays;
    // else the strengthening window opens on the piece's evolution, and its
    // result refreshes the card book this window covered. A piece shown but
    // not held (an award's, another player's) has no evolution.
    private void Evolve()
    {
        if (StorageManager.GetInstance().GetEquip(equip == null ? null : equip.uid) == null) { MaskWindow.Unlock(); return; }
        if (PlayerManager.GetInstance().player.level < EvolvePlayerLevel)
        {
            if (levelMessageSetUp == null)
                levelMessageSetUp = delegate(MessageWindow w)
                {
                    w.Init(1, WindowManager.Text(EvolveLevelButtonKey), null, WindowManager.Text(EvolveLevelTextKey), null);
                };
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(levelMessageSetUp);
            return;
        }
        CardBookWindow book = previousWindow as CardBookWindow;
        Card owner = ownerCard;
        Equip shown = equip;
        int openMode = mode;
        CloseWindow();
        WindowManager.get_Instance().OpenWindowWithCallback<EquipChangeWindow>(delegate(EquipChangeWindow w)
        {
            w.InitForCard(owner, shown, openMode, book == null ? (Action)null : book.RefreshCard);
        });
    }
}
