// The rows of a secret realm's ranking, made from the ranking window's row
// prefab and named by their place; more rows than a screenful are logged
// and left out.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingRankListView : MonoBehaviour
{
    public const int MaxRows = 10;

    public float rowSpacing = 60f;
    [NonSerialized] public List<GuildMijingRankItem> rows = new List<GuildMijingRankItem>();

    public void SetList(List<GuildMijingRankData> list, GameObject rowPrefab)
    {
        foreach (GuildMijingRankItem r in rows) if (r != null) Destroy(r.gameObject);
        rows.Clear();
        List<GuildMijingRankData> shown = list == null ? new List<GuildMijingRankData>() : new List<GuildMijingRankData>(list);
        if (shown.Count > MaxRows)
        {
            EngineLog.LogWarning("realm ranking: " + shown.Count + " rows for " + MaxRows + ", the rest left out");
            shown.RemoveRange(MaxRows, shown.Count - MaxRows);
        }
        if (rowPrefab == null) return;
        for (int i = 0; i < shown.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(gameObject, rowPrefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * rowSpacing, 0);
            GuildMijingRankItem item = made.GetComponent<GuildMijingRankItem>();
            if (item == null) continue;
            item.SetData(shown[i]);
            rows.Add(item);
        }
    }
}
