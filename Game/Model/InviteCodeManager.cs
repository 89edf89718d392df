// The player's invitation code, whether another player's code was entered,
// and the progress of the invitation rewards.
using System;
using System.Collections.Generic;

public class InviteCodeManager
{
    // The server's line about the player's invitations, shown as it comes.
    public string ownCode = "";
    public int codeEntered;
    // The player's id as a number, when the server keys its roles otherwise:
    // the id the invitation code is made of.
    public string playerId = "";

    public static InviteCodeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("InviteCodeManager") as InviteCodeManager;
    }

    public List<InviteRewardTable.Row> GetRewardRows()
    {
        return InviteRewardTable.GetInstance().rows;
    }

    public List<InviteRewardTable.Row> GetRewardRowsOfKind(int kind)
    {
        return GetRewardRows().FindAll(r => r.Kind == kind);
    }

    public int CountClaimable(int kind)
    {
        int n = 0;
        foreach (InviteRewardTable.Row r in GetRewardRowsOfKind(kind))
            if (r.claimed == 0 && r.progress >= r.Requirement) n++;
        return n;
    }

    // [own code, [[row id, progress, claimed]...], code entered] and, from a
    // server whose role keys are no numbers, the player's numeric id; states
    // of rows the table lacks are ignored. The whole reply is read before
    // any row changes, so a malformed one changes nothing.
    public void ParseInfo(ErlArray info)
    {
        ErlTerm[] v = ReplyTerms.Tuple(info, 3, "invitation info");
        int entered = ReplyTerms.Int(v[2], "invitation code entered");
        List<int[]> states = new List<int[]>();
        foreach (ErlTerm t in ReplyTerms.Elements(v[1], "invitation row states"))
        {
            ErlTerm[] s = ReplyTerms.Tuple(t, 3, "invitation row state");
            states.Add(new[] { ReplyTerms.Int(s[0], "invitation row id"), ReplyTerms.Int(s[1], "invitation progress"), ReplyTerms.Int(s[2], "invitation claimed") });
        }
        ownCode = v[0].GetValueText();
        codeEntered = entered;
        if (v.Length > 3) playerId = v[3].GetValueText();
        foreach (int[] s in states)
        {
            InviteRewardTable.Row row = GetRewardRows().Find(r => r.Id == s[0]);
            if (row == null) continue;
            row.progress = s[1];
            row.claimed = s[2];
        }
    }

    // The invitation state as the info reply gives it; no state keeps the
    // one known.
    public void SetInfo(ErlArray info)
    {
        if (info != null) ParseInfo(info);
    }

    public void RequestInfo(Action callback)
    {
        PortRegistry.get_Instance().GetPort<InviteCodePort>().Access(callback);
    }
}
