// The ladder hegemony event's rules: the player's standing in the event and
// the reward it earns, over the table of standing rewards. While the event's
// notice is not open the standing part is left out and the window closes up
// around the table.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LadderRuleWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RulePicture = "Textures/ladder_hegemony_banner";
    public const int EventNoticeSid = 1107;
    public static readonly Vector3 CompactBodyPlace = new Vector3(0f, -218f, 0f);
    public const int CompactHeight = 330;
    public static readonly Vector4 CompactClip = new Vector4(-5f, -135f, 450f, 319f);

    public LadderRuleList ruleList;
    public GameObject rowPrefab;
    public UITextLabel standingLabel;
    public UITextLabel rewardLabel;
    public UITextureImage[] pictures = new UITextureImage[0];
    public GameObject eventGroup;
    public Transform ruleBody;
    public UIWidget[] backgrounds = new UIWidget[0];
    [NonSerialized] public List<LadderRuleRow> rules;

    public override void OnInit()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && pictures.Length > 0 && pictures[0] != null) resources.LoadBundle(RulePicture, pictures[0]);
        Notice notice = NoticeManager.GetInstance().FindNotice(EventNoticeSid);
        if (notice != null && notice.IsOpen()) return;
        if (eventGroup != null) eventGroup.SetActive(false);
        if (ruleBody != null) ruleBody.localPosition = CompactBodyPlace;
        foreach (UIWidget w in backgrounds) if (w != null) w.height = CompactHeight;
        UIPanel clip = ruleList == null ? null : ruleList.GetComponent<UIPanel>();
        if (clip != null) clip.SetRect(CompactClip.x, CompactClip.y, CompactClip.z, CompactClip.w);
    }

    // The standing, the reward the standing earns and the table.
    public void ShowStanding()
    {
        rules = LadderRuleTable.GetInstance().GetRuleRows();
        int standing = LadderHegemonyInfo.GetInstance().standing;
        int reward = FindReward(rules, standing);
        if (standingLabel != null) standingLabel.text = standing.ToString();
        if (rewardLabel != null) rewardLabel.text = reward > 0 ? reward.ToString() : "0";
        if (ruleList == null) return;
        ruleList.ownerWindow = this;
        ruleList.Load();
    }

    // Every matching row in table order replaces the reward: the last wins.
    public static int FindReward(List<LadderRuleRow> rows, int standing)
    {
        int reward = 0;
        if (rows == null) return reward;
        foreach (LadderRuleRow row in rows)
            if (row != null && row.Matches(standing)) reward = row.value;
        return reward;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}

// The rule rows as a scrolling list of activity info rows.
public class LadderRuleList : ScrollItemContainer
{
    [NonSerialized] public List<int[]> rules;

    public void Load()
    {
        Clear();
        rules = LadderRuleTable.GetInstance().GetRows();
        if (rules == null || rules.Count == 0) return;
        Reload(rules.Count);
    }

    public override void CreateItem(int i)
    {
        if (items == null) items = new List<GameObject>();
        while (items.Count <= i) items.Add(null);
        LadderRuleWindow owner = ownerWindow as LadderRuleWindow;
        if (items[i] == null)
        {
            if (owner == null || owner.rowPrefab == null) return;
            MakeItem(i, owner.rowPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || rules == null || i < 0 || i >= rules.Count) return;
        ActivityInfoRow row = item.GetComponent<ActivityInfoRow>();
        if (row != null) row.Fill(null, rules[i]);
    }
}
