// Which level-up reward was claimed last, and whether the next one is due.
public class LevelupClaimManager
{
    // The last claimed reward's id; 0 while none was claimed.
    public int lastClaimedId;
    // Set while a claim is due and not yet taken.
    public bool pending;

    public static LevelupClaimManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("LevelupClaimManager") as LevelupClaimManager;
    }

    public bool CanClaimNext()
    {
        LevelupRewardTable.Row next = LevelupRewardTable.GetInstance().GetRow(lastClaimedId == 0 ? 0 : lastClaimedId + 1);
        Player player = PlayerManager.GetInstance().player;
        return next != null && player != null && player.level >= next.level;
    }

    public int GetLastClaimedLevel()
    {
        if (lastClaimedId == 0) return 0;
        LevelupRewardTable.Row row = LevelupRewardTable.GetInstance().GetRow(lastClaimedId);
        return row == null ? 0 : row.level;
    }
}
