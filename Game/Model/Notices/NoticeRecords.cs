// Records the notice action replies keep: an exchange made through a notice,
// the claims counted per award of a notice, and the award an award item
// control holds.
using System.Collections.Generic;

public class ExchangeMark
{
    public int noticeId;
    public int flag;

    public ExchangeMark(int noticeId, int flag)
    {
        this.noticeId = noticeId;
        this.flag = flag;
    }
}

public class NoticeClaimRecord
{
    public readonly List<int[]> claims = new List<int[]>();

    // The count of the award's entry is raised, or a new entry {sid, amount}
    // is appended.
    public void AddClaim(int awardSid, int amount)
    {
        foreach (int[] c in claims)
            if (c[0] == awardSid)
            {
                c[1] += amount;
                return;
            }
        claims.Add(new[] { awardSid, amount });
    }
}

public class NoticeAwardEntry
{
    public int noticeId;
    public int awardSid;
    public int claimedCount;

    public NoticeAwardEntry(int noticeId, int awardSid, int claimedCount)
    {
        this.noticeId = noticeId;
        this.awardSid = awardSid;
        this.claimedCount = claimedCount;
    }
}
