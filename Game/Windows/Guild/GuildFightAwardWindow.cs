// The awards of a guild fight, opened by the battle's award chain in the
// battle scene: the fight's prizes in one grid and, in a second, what its
// award records brought, summed by sample: the items first, then the
// equipment, then the cards, each kind in descending sample order. Its
// close leads on to the realm fight's prizes when the battle still holds
// some, otherwise back into the realm.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildFightAwardWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject itemPrefab;
    public GameObject prizeGrid;
    public GameObject awardGrid;
    [NonSerialized] public List<GoodsIconButton> awardItems = new List<GoodsIconButton>();
    // What the award icons show, in their order, and the fight's prizes.
    [NonSerialized] public List<PrizeSample> shownAwards = new List<PrizeSample>();
    [NonSerialized] public PrizeSample[] shownPrizes = new PrizeSample[0];

    // The chain's fill: the battle's value (the fight's prizes) and all
    // the award parts of the reply.
    public void ShowAwards(PrizeSample[] value, AwardRecord[] parts) { Init(value, parts); }

    public void Init(PrizeSample[] prizes, AwardRecord[] records)
    {
        shownPrizes = prizes ?? new PrizeSample[0];
        awardItems = new List<GoodsIconButton>();
        shownAwards = new List<PrizeSample>();
        if (prizes != null)
            foreach (PrizeSample p in prizes)
            {
                if (p == null) continue;
                GoodsIconButton icon = MakeIcon(prizeGrid);
                if (icon != null) { icon.namesPrize = true; icon.SetPrize(p); }
            }
        if (records != null)
            foreach (AwardRecord r in records) if (r != null) AddAwards(r);
        Reposition(prizeGrid);
        Reposition(awardGrid);
    }

    // One record's awards summed by sample: items (type 3) by their counts,
    // equipment (4) and cards (5) one a record, each kind by descending sid.
    public static List<PrizeSample> SumAwards(AwardRecord record)
    {
        List<PrizeSample> sums = new List<PrizeSample>();
        if (record == null) return sums;
        Dictionary<int, int> items = new Dictionary<int, int>();
        if (record.props != null) foreach (PropAward p in record.props) if (p != null) Add(items, p.sid, p.count);
        Append(sums, items, PrizeSample.TypeItem);
        Dictionary<int, int> equips = new Dictionary<int, int>();
        if (record.equips != null) foreach (EquipAward e in record.equips) if (e != null) Add(equips, e.sid, 1);
        Append(sums, equips, PrizeSample.TypeEquip);
        Dictionary<int, int> cards = new Dictionary<int, int>();
        if (record.cards != null) foreach (CardAward c in record.cards) if (c != null) Add(cards, c.sid, 1);
        Append(sums, cards, PrizeSample.TypeCard);
        return sums;
    }

    private static void Add(Dictionary<int, int> counts, int sid, int n)
    {
        int had;
        counts.TryGetValue(sid, out had);
        counts[sid] = had + n;
    }

    private static void Append(List<PrizeSample> sums, Dictionary<int, int> counts, int type)
    {
        List<int> sids = new List<int>(counts.Keys);
        sids.Sort(delegate(int a, int b) { return b.CompareTo(a); });
        foreach (int sid in sids) sums.Add(PrizeSample.ConstructFromValues(type, sid, counts[sid]));
    }

    public void AddAwards(AwardRecord record)
    {
        foreach (PrizeSample p in SumAwards(record)) AddAwardItem(p.sid, p.num, p.type);
    }

    public void AddAwardItem(int sid, int count, int type)
    {
        PrizeSample prize = PrizeSample.ConstructFromValues(type, sid, count);
        shownAwards.Add(prize);
        GoodsIconButton icon = MakeIcon(awardGrid);
        if (icon == null) return;
        icon.namesPrize = true;
        icon.SetPrize(prize);
        awardItems.Add(icon);
    }

    private GoodsIconButton MakeIcon(GameObject grid)
    {
        if (grid == null || itemPrefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(grid, itemPrefab);
        made.SetActive(true);
        return made.GetComponent<GoodsIconButton>();
    }

    private static void Reposition(GameObject grid)
    {
        UIChildLayout layout = grid == null ? null : grid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
        BattleSceneController board = BattleSceneController.get_Instance();
        PrizeSample[] pending = board == null ? null : board.pendingAwardRecords;
        if (pending != null && pending.Length > 0)
        {
            board.pendingAwardRecords = null;
            WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingFightPrizeWindow>(delegate(GuildMijingFightPrizeWindow w) { w.ShowPrizes(pending); });
            return;
        }
        NuvraEngine.Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = NuvraEngine.CameraClearFlags.SolidColor;
        // The realm fight's way back: into the realm again.
        GuildMijingManager.GetInstance().EnterRealm();
    }
}
