// The growth fund: the amount the player put in, the awards still to claim
// as the player's level rises, and whether the offer is open.
using System;
using System.Collections.Generic;

public class GrowUpAwardManager
{
    public string infoText1 = "";
    public string infoText2 = "";
    public string[] claimedIds = new string[0];
    public List<GrowupAwardSample> availableAwards = new List<GrowupAwardSample>();
    public List<GrowupAwardSample> awardSamples = new List<GrowupAwardSample>();
    public TimeActivity activity;
    public int fundAmount;
    public int activityKey = -1;
    // Set by the first info reply: the main menu asks only until then.
    public bool loaded;
    // The status the last purchase reply gave.
    public string statusText = "";

    public static GrowUpAwardManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("GrowUpAwardManager") as GrowUpAwardManager;
    }

    // [kind, value...]: the two texts, or the state [kind, amount,
    // [claimed levels], activity key]. Another kind changes nothing.
    public void ApplyInfo(ErlTerm[] info)
    {
        loaded = true;
        if (info.Length < 2) return;
        string kind = info[0].GetValueText();
        if (kind == ProtocolLiterals.GrowUpInfoKind1) infoText1 = info[1].GetValueText();
        else if (kind == ProtocolLiterals.GrowUpInfoKind2) infoText2 = info[1].GetValueText();
        else if (kind == ProtocolLiterals.GrowUpInfoKind3 && info.Length >= 4)
        {
            int amount = ReplyTerms.Count(info[1], "growth-fund amount");
            int key = ReplyTerms.Int(info[3], "growth-fund activity key");
            fundAmount = amount;
            if (ReplyTerms.IsSequence(info[2]))
            {
                List<string> ids = new List<string>();
                foreach (ErlTerm t in ReplyTerms.Elements(info[2], "claimed growth-fund levels")) ids.Add(t.GetValueText());
                claimedIds = ids.ToArray();
            }
            activityKey = key;
        }
    }

    public void LoadAwardSamples(Action callback)
    {
        awardSamples = GrowupAwardTable.GetInstance().GetList();
        if (callback != null) callback();
    }

    public List<GrowupAwardSample> GetAwardSamples() { return awardSamples; }
    public List<GrowupAwardSample> GetAvailableAwards() { return availableAwards; }

    public int CountClaimableAwards()
    {
        if (fundAmount == 0) return 0;
        int level = PlayerManager.GetInstance().player.level;
        return availableAwards.FindAll(a => a.Level <= level).Count;
    }

    public void RemoveAvailableAward(string levelText)
    {
        availableAwards.RemoveAll(a => a.key == levelText);
    }

    public void ClaimAward(int level, Action callback)
    {
        Port().AccessClaim(level.ToString(), callback);
    }

    // A purchase of the fund option of this many gems; the reply's status is
    // kept in the status text.
    public void Buy(int cost, Action callback)
    {
        statusText = "";
        SendFundRequest(cost.ToString(), callback);
    }

    public void SendFundRequest(string text, Action callback)
    {
        Port().Access(text, callback);
    }

    private static GrowUpAwardPort Port()
    {
        return PortRegistry.get_Instance().GetPort<GrowUpAwardPort>();
    }

    // Asks the server for the fund's state, then prices every award from the
    // fund and keeps those not claimed yet; without a fund the list stays.
    // The award table is read first when no window has read it yet: the
    // state marks the fund loaded, and a loaded fund is not asked again, so
    // a state kept without its awards would list none. A table that does not
    // read is told and the state is still asked, with no awards.
    public void RefreshAwards(Action callback)
    {
        if (awardSamples.Count == 0)
        {
            try { LoadAwardSamples(null); }
            catch (ConfigException e) { EngineLog.LogError("growth fund: the award table did not read: " + e.Message); }
        }
        List<GrowupAwardSample> awards = new List<GrowupAwardSample>(awardSamples);
        Action once = callback;
        Port().AccessQuery(delegate
        {
            foreach (GrowupAwardSample a in awards) a.prize.num = AwardValue(fundAmount, a.number1);
            if (claimedIds.Length > 0) awards.RemoveAll(a => Array.IndexOf(claimedIds, a.key) >= 0);
            if (fundAmount != 0) availableAwards = awards;
            Action call = once;
            once = null;
            if (call != null) call();
        });
    }

    // The product is taken in 64 bits, so a large fund cannot wrap negative.
    public static int AwardValue(int fund, int percentage)
    {
        long v = (long)fund * percentage / 100;
        return v > int.MaxValue ? int.MaxValue : v < int.MinValue ? int.MinValue : (int)v;
    }

    public bool IsFundOpen()
    {
        if (activityKey == -1) return false;
        activity = TimeActivity.CreateByKey(activityKey);
        if (activity == null || activity.IsClosed())
        {
            Log.Debug("growth fund: the offer's schedule is closed");
            return false;
        }
        return GameUtil.GetServerTimeSeconds() >= activity.GetAnnounceTime();
    }
}
