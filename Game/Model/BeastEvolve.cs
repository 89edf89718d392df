// One beast evolution chain: the card sample id of each stage and the
// exchange offer that evolves a card into that stage. A row is the stages
// joined by "|", each "sid,exchange id".
using System;

public class BeastEvolve
{
    public readonly int[] stageSids;
    public readonly int[] exchangeIds;

    public BeastEvolve(string row)
    {
        string[] pieces = row.Split(ConfigManagerBase.FieldSeparator);
        stageSids = new int[pieces.Length];
        exchangeIds = new int[pieces.Length];
        for (int i = 0; i < pieces.Length; i++)
        {
            string[] v = pieces[i].Split(',');
            stageSids[i] = GameUtil.ParseInt(v[0]);
            exchangeIds[i] = v.Length > 1 ? GameUtil.ParseInt(v[1]) : 0;
        }
    }

    public int IndexOfStage(int sid) { return Array.IndexOf(stageSids, sid); }

    public bool ContainsStage(int sid) { return IndexOfStage(sid) >= 0; }

    // The player's own card of the stage, else a display card of its sid.
    public Card GetStageCard(int index)
    {
        Card own = StorageManager.GetInstance().GetOwnCardBySid(stageSids[index]);
        return own ?? CardManager.GetInstance().CreateCardBySid(stageSids[index]);
    }

    public Card GetFirstStageCard() { return GetStageCard(0); }

    // The card of the first stage the player owns, else stage 0's display
    // card.
    public Card GetOwnedOrFirstStageCard()
    {
        StorageManager storage = StorageManager.GetInstance();
        foreach (int sid in stageSids)
        {
            Card own = storage.GetOwnCardBySid(sid);
            if (own != null) return own;
        }
        return GetFirstStageCard();
    }

    public Card GetNextStageCard() { return StepFromOwned(1); }

    // Callers ask only when the owned card is past the first stage.
    public Card GetPrevStageCard() { return StepFromOwned(-1); }

    private Card StepFromOwned(int step)
    {
        Card c = GetOwnedOrFirstStageCard();
        if (string.IsNullOrEmpty(c.uid)) return c;
        return GetStageCard(Math.Min(IndexOfStage(c.sid) + step, stageSids.Length - 1));
    }

    public bool IsAtLastStage()
    {
        return IndexOfStage(GetOwnedOrFirstStageCard().sid) >= stageSids.Length - 1;
    }

    public bool IsFirstStageOwned()
    {
        return stageSids.Length > 0 && StorageManager.GetInstance().GetOwnCardBySid(stageSids[0]) != null;
    }

    public bool IsAnyStageOwned()
    {
        StorageManager storage = StorageManager.GetInstance();
        foreach (int sid in stageSids)
            if (storage.GetOwnCardBySid(sid) != null) return true;
        return false;
    }

    // The next stage's exchange offer is open to the player.
    public bool CanEvolve()
    {
        if (IsAtLastStage()) return false;
        int next = IndexOfStage(GetOwnedOrFirstStageCard().sid) + 1;
        if (next <= 0 || next >= exchangeIds.Length) return false;
        ExchangeSample s = ExchangeSampleManager.GetInstance().GetSample(exchangeIds[next]);
        return s != null && ExchangeManager.GetInstance().AreConditionsMet(s);
    }
}
