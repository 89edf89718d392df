// One fight point of an entered secret realm: its text, its enemy team's
// cards (the last card its boss, marked) and its rewards' icons; the fight (refused here when the
// point is done, the attempts are spent, or it is the boss while another
// point stands), the boss's own window, and the point's ranking.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingFightPointWindow : WindowBase
{
    public const string CloseName = "close";
    public const string BossWord = GuildMijingWindow.BossKind;
    public const string FightName = "fight";
    public const string RankingName = "ranking";
    public const int Done = 100;
    public const string DoneTextKey = "guild_realm_point_done";
    public const string NoAttemptsTextKey = "guild_realm_no_attempts";
    public const string OthersFirstTextKey = "guild_realm_others_first";

    public const float EnemyScale = 1f, EnemySpacing = 112f, RewardScale = 0.8f, RewardSpacing = 87f;

    // The enemy team's card views and the rewards' icons, made from their
    // prefabs under their parents; the boss's mark stands at the last card.
    public GameObject enemyPrefab;
    public GameObject enemyParent;
    public GameObject rewardPrefab;
    public GameObject rewardParent;
    public GameObject bossMarker;
    public UITextLabel textLabel;
    [NonSerialized] public List<RoleView> enemyViews = new List<RoleView>();
    [NonSerialized] public List<GoodsIconButton> rewardIcons = new List<GoodsIconButton>();
    [NonSerialized] public Card bossCard;
    [NonSerialized] public GuildMijingInfo realm;
    [NonSerialized] public GuildMijingInfo2 realmState;
    [NonSerialized] public GuildMijingPointInfo point;

    // Why a fight is refused (its text key), none when it may start: the
    // point's completion, the attempts used against their limit, and for the
    // boss the completions of the other points.
    public static string FightRefusal(int value, int attemptsUsed, int limit, bool boss, IEnumerable<int> otherValues)
    {
        if (value >= Done) return DoneTextKey;
        if (attemptsUsed >= limit) return NoAttemptsTextKey;
        if (boss) foreach (int v in otherValues) if (v < Done) return OthersFirstTextKey;
        return null;
    }

    private static int ValueOf(GuildMijingInfo2 state, GuildMijingPointInfo p)
    {
        GuildMijingEntry e = state == null || p == null ? null : state.FindPoint(p.text1);
        return e == null ? 0 : e.value;
    }

    public void Init(GuildMijingInfo r, GuildMijingInfo2 state, GuildMijingPointInfo p)
    {
        realm = r;
        realmState = state;
        point = p;
        if (textLabel != null) textLabel.text = p.text2;
        foreach (RoleView v in enemyViews) if (v != null) Destroy(v.gameObject);
        foreach (GoodsIconButton b in rewardIcons) if (b != null) Destroy(b.gameObject);
        enemyViews.Clear();
        rewardIcons.Clear();
        bossCard = null;
        RoleView last = null;
        foreach (Card c in p.cards)
        {
            if (c == null) continue;
            bossCard = c;
            if (enemyPrefab == null || enemyParent == null) continue;
            GameObject o = UIToolkitUtil.AddChild(enemyParent, enemyPrefab);
            o.SetActive(true);
            RoleView view = o.GetComponent<RoleView>();
            if (view == null) continue;
            view.SetCard(c);
            // The team is shown, not chosen from.
            BoxCollider box = o.GetComponent<BoxCollider>();
            if (box != null) box.enabled = false;
            o.transform.localScale = new Vector3(EnemyScale, EnemyScale, 1f);
            o.transform.localPosition = new Vector3(EnemySpacing * enemyViews.Count, 0f, 0f);
            enemyViews.Add(view);
            last = view;
        }
        if (bossMarker != null)
        {
            bossMarker.SetActive(last != null);
            if (last != null) bossMarker.transform.position = last.transform.position;
        }
        foreach (PrizeSample prize in p.prizes)
        {
            if (prize == null || rewardPrefab == null || rewardParent == null) continue;
            GameObject o = UIToolkitUtil.AddChild(rewardParent, rewardPrefab);
            o.SetActive(true);
            GoodsIconButton icon = o.GetComponent<GoodsIconButton>();
            if (icon == null) continue;
            icon.namesPrize = true;
            icon.SetPrize(prize);
            o.transform.localScale = new Vector3(RewardScale, RewardScale, 1f);
            o.transform.localPosition = new Vector3(RewardSpacing * rewardIcons.Count, 0f, 0f);
            rewardIcons.Add(icon);
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        try { Clicked(name); }
        catch (Exception e)
        {
            EngineLog.LogError("guild realm point: " + e);
            MaskWindow.Unlock();
        }
    }

    private void Clicked(string name)
    {
        WindowManager windows = WindowManager.get_Instance();
        switch (name)
        {
            case CloseName:
                CloseWindow();
                break;
            case BossWord:
                Card boss = bossCard;
                string text = point == null ? "" : point.text2;
                if (boss == null) { MaskWindow.Unlock(); break; }
                windows.OpenPopupWithCallback<GuildMijingBossWindow>(delegate(GuildMijingBossWindow w)
                {
                    w.Init(boss.GetName(), boss.level, text, boss.GetPictureId());
                    w.ShowClass(boss.GetCardType());
                });
                break;
            case FightName:
                CloseWindow();
                List<int> others = new List<int>();
                foreach (GuildMijingPointInfo q in realmState.points.Count > 0 ? realmState.points : Points())
                    if (q != point && q.text8 != BossWord) others.Add(ValueOf(realmState, q));
                string refusal = FightRefusal(ValueOf(realmState, point), realmState.value2, GuildMijingWindow.AttemptLimit,
                    point.text8 == BossWord, others);
                if (refusal != null) windows.ShowMessageLine(WindowManager.Text(refusal));
                else
                {
                    GuildMijingManager.GetInstance().fightingPoint = point;
                    PortRegistry.get_Instance().GetPort<GuildMijingFightPointPort>().Access(realm,
                        new GuildMijingRankData { textA = point.text8, textB = point.text1 });
                }
                break;
            case RankingName:
                PortRegistry.get_Instance().GetPort<GuildMijingRankPort>().Access(realmState.id, point.text1, OnRankLoaded);
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }

    private List<GuildMijingPointInfo> Points()
    {
        GuildMijingInfo2 configured = GuildMijingPointTable.GetInstance().CreateInfo(realmState.id);
        return configured == null ? new List<GuildMijingPointInfo>() : configured.points;
    }

    public void OnRankLoaded(List<GuildMijingRankData> list)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingRankWindow>(delegate(GuildMijingRankWindow w) { w.Init(list, 2, null); });
    }
}
