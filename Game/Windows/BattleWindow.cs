// The window that shows a fight once the battle scene has loaded. Over
// the board it names the two sides (under each side's cards), gives each
// card's hit points, which its bar shows, under the card, and the round
// the fight is in.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class BattleWindow : WindowBase
{
    public const float ResultSpan = 1.0f;

    // The running hit number of a multi-hit; none on a window without it.
    public HitCounterLabel hitCounter;

    // What the window last showed: the opening caption, its icon and side.
    [System.NonSerialized] public string caption;
    [System.NonSerialized] public string captionIcon;
    [System.NonSerialized] public bool captionOwnSide;
    [System.NonSerialized] public bool introShown;
    [System.NonSerialized] public bool bannerShown;
    [System.NonSerialized] public bool resultShown;

    // The window's effect anchor, under its root: the award effect plays
    // there, and while the window lives the window manager's UI effects
    // (the fight's opening count, the last blow's flash) stand at it.
    public const string EffectAnchorName = "EffectAnchor";

    protected override void Awake()
    {
        base.Awake();
        Transform anchor = transform.FindChild(EffectAnchorName);
        if (anchor != null) WindowManager.get_Instance().effectAnchor = anchor.gameObject;
    }

    // The HUD over the battle goes when the battle's window closes. A hide
    // under a window opened over the battle (an award's detail) keeps it:
    // the battle's end runs on the HUD, and it is that end which takes the
    // battle back.
    public override void OnCloseBegin()
    {
        if (closeRequested) CloseHud();
    }

    public override void OnDestroyHook()
    {
        CloseHud();
        WindowManager w = WindowManager.get_Instance();
        Transform anchor = transform.FindChild(EffectAnchorName);
        if (anchor != null && w.effectAnchor == anchor.gameObject) w.effectAnchor = null;
    }

    private static void CloseHud()
    {
        BattleHudWindow hud = BattleHudWindow.Current();
        if (hud != null && !hud.closeRequested) hud.CloseWindow();
    }

    public void ShowCaption(string text, string icon, bool ownSide)
    {
        caption = text;
        captionIcon = icon;
        captionOwnSide = ownSide;
    }

    // The battle's mode is announced on the background behind the board.
    public void ShowIntro()
    {
        introShown = true;
        BackGroundWindow.ShowBattleModeBanner();
    }

    // The two sides' skill gauges; a gauge buff moves its side's by its
    // amount.
    [System.NonSerialized] public float ownGauge;
    [System.NonSerialized] public float otherGauge;

    public void AddGauge(float amount, bool firstSide)
    {
        if (firstSide) ownGauge += amount;
        else otherGauge += amount;
    }

    public void ShowBanner() { bannerShown = true; }

    // ---- the board's captions ----

    public const string OwnSideKey = "battle_hud_own";
    public const string EnemySideKey = "battle_hud_enemy";
    public const string HpKey = "battle_card_hp";
    // Below a card's bottom edge, and below a side's lowest figure.
    public const float HpGap = 12f;
    public const float SideGap = 22f;

    public UITextLabel ownSideLabel;
    public UITextLabel enemySideLabel;
    public UITextLabel roundLabel;
    // One card's hit points, copied for each card on the board.
    public GameObject hpTemplate;
    private readonly Dictionary<BattleUnit, UITextLabel> hpLabels = new Dictionary<BattleUnit, UITextLabel>();

    public void LateUpdate() { PlaceBoardCaptions(); }

    public void PlaceBoardCaptions()
    {
        if (!HasObject || isDestroyed || contentObject == null) return;
        BattleSceneController board = BattleSceneController.get_Instance();
        bool set = board != null && board.GetInstanceID() != 0 && board.BoardSet;
        HashSet<BattleUnit> shown = new HashSet<BattleUnit>();
        PlaceSide(set ? board.ownTeam : null, ownSideLabel, OwnSideKey, shown);
        PlaceSide(set ? board.enemyTeam : null, enemySideLabel, EnemySideKey, shown);
        foreach (KeyValuePair<BattleUnit, UITextLabel> kept in hpLabels)
            if (!shown.Contains(kept.Key) && kept.Value != null && kept.Value.gameObject.activeSelf) kept.Value.gameObject.SetActive(false);
        if (roundLabel != null)
        {
            BattleReport report = BattleSceneController.report;
            bool round = set && report != null && report.turns.Count > 0;
            roundLabel.gameObject.SetActive(round);
            if (round) roundLabel.text = GetText(BattleSceneController.RoundTextKey, System.Math.Min(board.turnIndex, report.turns.Count - 1) + 1);
        }
    }

    // Each standing card's figure under its place, and the side's name
    // under the lowest of them, across the side's cards.
    private void PlaceSide(BattleTeam team, UITextLabel sideLabel, string sideKey, HashSet<BattleUnit> shown)
    {
        float left = float.MaxValue, right = float.MinValue, low = float.MaxValue;
        if (team != null)
            foreach (BattleUnit unit in SideUnits(team))
            {
                BattleUnitView view = unit == null ? null : unit.view;
                if (view == null || view.hpBar == null || unit.dead || !view.gameObject.activeInHierarchy) continue;
                // Placed by the card's place on the board, not where an
                // attack or a knock-back takes it for a moment.
                Transform actor = unit.ActorTransform() ?? view.transform;
                Transform middle = view.modelPart != null ? view.modelPart : view.transform;
                Vector3 home = unit.WorldHome;
                Vector3 centre = OnWindow(home + (middle.position - actor.position));
                Vector3 bar = OnWindow(home + (view.hpBar.transform.position - actor.position));
                // The bar stands as far over the card's middle as the
                // card's bottom edge stands under it.
                float y = centre.y - (bar.y - centre.y) - HpGap;
                UITextLabel hp = HpLabelOf(unit);
                if (hp == null) continue;
                shown.Add(unit);
                if (!hp.gameObject.activeSelf) hp.gameObject.SetActive(true);
                hp.transform.localPosition = new Vector3(centre.x, y, 0f);
                hp.text = GetText(HpKey, unit.currentHp, unit.maxHp);
                left = System.Math.Min(left, centre.x);
                right = System.Math.Max(right, centre.x);
                low = System.Math.Min(low, y);
            }
        if (sideLabel == null) return;
        bool any = low != float.MaxValue;
        if (sideLabel.gameObject.activeSelf != any) sideLabel.gameObject.SetActive(any);
        if (!any) return;
        sideLabel.text = GetText(sideKey);
        sideLabel.transform.localPosition = new Vector3((left + right) / 2f, low - SideGap, 0f);
    }

    // A side's cards on the board: its members and, where it has one, its
    // leader, whose card stands among them.
    private static IEnumerable<BattleUnit> SideUnits(BattleTeam team)
    {
        if (team.members != null)
            foreach (BattleUnit unit in team.members) yield return unit;
        if (team.leaderUnit != null && (team.members == null || !team.members.Contains(team.leaderUnit)))
            yield return team.leaderUnit;
    }

    private Vector3 OnWindow(Vector3 world)
    {
        return contentObject.transform.InverseTransformPoint(EffectManager.UiPointOver(world, Vector3.zero));
    }

    private UITextLabel HpLabelOf(BattleUnit unit)
    {
        UITextLabel label;
        if (hpLabels.TryGetValue(unit, out label) && label != null) return label;
        if (hpTemplate == null) return null;
        GameObject made = UIToolkitUtil.AddChild(contentObject, hpTemplate);
        made.name = "Hp";
        label = made.GetComponent<UITextLabel>();
        hpLabels[unit] = label;
        return label;
    }

    // The result, then the way back; the hit counter of the last attack
    // goes as the result shows.
    public IEnumerator ResultSequence()
    {
        if (hitCounter != null && hitCounter.state != HitCounterLabel.Hidden) hitCounter.Reset();
        resultShown = true;
        yield return new WaitForSeconds(ResultSpan);
        BattleSceneController.AfterResult();
    }
}
