// The star boxes of one chapter that the player has claimed.
public class StarAwardClaim
{
    public int[] claimedIndices;
    public int chapterSid;

    public StarAwardClaim(int chapterSid, int[] claimedIndices)
    {
        this.chapterSid = chapterSid;
        this.claimedIndices = claimedIndices;
    }
}
