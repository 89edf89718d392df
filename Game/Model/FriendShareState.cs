// The two sharing feeds and the shares made, as the last share-info reply gave them.
public class FriendShareState
{
    public FriendShareRecord[] twoValueFeed;
    public FriendShareRecord[] fourValueFeed;
    public int shareCount;

    public FriendShareState(FriendShareRecord[] twoValueFeed, FriendShareRecord[] fourValueFeed, int shareCount)
    {
        this.twoValueFeed = twoValueFeed;
        this.fourValueFeed = fourValueFeed;
        this.shareCount = shareCount;
    }
}
