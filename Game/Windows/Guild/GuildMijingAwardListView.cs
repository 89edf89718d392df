// The prizes of a secret realm, an entry each, with the queue that holds
// the player found first: the first applicant with his id, walking the
// queues in order, gives his place (from 1) and the prize of that queue.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingAwardListView : MonoBehaviour
{
    public float rowSpacing = 90f;
    [NonSerialized] public PrizeSample[] prizes = new PrizeSample[0];
    [NonSerialized] public List<GuildMijingAwardData> awards = new List<GuildMijingAwardData>();
    [NonSerialized] public PrizeSample myPrize;
    [NonSerialized] public int myPosition;
    [NonSerialized] public List<GuildMijingAwardItem> items = new List<GuildMijingAwardItem>();

    // The player's place in the first queue holding him, 0 in none.
    public static int FindPosition(List<GuildMijingAwardData> awards, string uid, out int prizeLead)
    {
        prizeLead = 0;
        foreach (GuildMijingAwardData a in awards)
            for (int i = 0; i < a.entries.Count; i++)
                if (a.entries[i].text1 == uid)
                {
                    prizeLead = a.value1;
                    return i + 1;
                }
        return 0;
    }

    public static int PositionIn(GuildMijingAwardData award, string uid)
    {
        if (award == null) return 0;
        int i = award.entries.FindIndex(e => e.text1 == uid);
        return i + 1;
    }

    public static GuildMijingAwardData QueueOf(List<GuildMijingAwardData> awards, int lead)
    {
        return awards.Find(a => a.value1 == lead);
    }

    private void Compute()
    {
        int lead;
        myPosition = FindPosition(awards, PlayerManager.GetInstance().player.uid, out lead);
        myPrize = myPosition == 0 ? null : GuildMijingManager.GetInstance().FindPrize(lead);
    }

    public void Fill(PrizeSample[] list, List<GuildMijingAwardData> queues, GuildMijingAwardListWindow owner)
    {
        prizes = list ?? new PrizeSample[0];
        awards = queues ?? new List<GuildMijingAwardData>();
        Compute();
        foreach (GuildMijingAwardItem r in items) if (r != null) Destroy(r.gameObject);
        items.Clear();
        if (owner == null || owner.itemPrefab == null) return;
        for (int i = 0; i < prizes.Length; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(gameObject, owner.itemPrefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * rowSpacing, 0);
            GuildMijingAwardItem item = made.GetComponent<GuildMijingAwardItem>();
            if (item == null) continue;
            item.SetUp(prizes[i], awards, myPosition, myPrize, owner);
            items.Add(item);
        }
    }

    public void Refresh()
    {
        Compute();
        foreach (GuildMijingAwardItem item in items) if (item != null) item.Compute(myPosition, myPrize);
    }
}
