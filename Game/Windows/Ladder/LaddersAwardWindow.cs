// Every rank reward of the ladder, a row each, with the player's rank;
// its close moves the ladder's guide on.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LaddersAwardWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject template;
    public GameObject rankRewardList;
    public GameObject iconPrefab;
    public UITextLabel rankLabel;
    [NonSerialized] public bool loaded;
    [NonSerialized] public List<GameObject> rows = new List<GameObject>();

    public override void OnInit()
    {
        if (template != null) template.SetActive(false);
        if (iconPrefab != null) iconPrefab.SetActive(false);
    }

    public override void OnBegin()
    {
        if (!loaded)
        {
            loaded = true;
            Load();
        }
        MaskWindow.Unlock();
        if (rankLabel != null) rankLabel.text = LadderManager.GetInstance().ownRank.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    // A row a rank reward: its name and its prizes.
    public void Load()
    {
        if (rankRewardList == null || template == null) return;
        List<LadderRankPrizeRow> table = LadderRankPrizeTable.get_Instance().rows;
        for (int i = 0; i < table.Count; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(rankRewardList, template);
            row.SetActive(true);
            row.name = GameUtil.FormatNumber(i + 1);
            UITextLabel name = row.transform.Find("Name") == null ? null : row.transform.Find("Name").GetComponent<UITextLabel>();
            if (name != null) name.text = table[i].name;
            Transform prizes = row.transform.Find("Prizes");
            if (prizes != null) LadderLines.ShowPrizes(this, prizes.gameObject, iconPrefab, table[i].prizes, 0.8f);
            rows.Add(row);
        }
        LadderLines.Reposition(rankRewardList);
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager.GetInstance().NextGuideStep();
        CloseWindow();
    }
}
