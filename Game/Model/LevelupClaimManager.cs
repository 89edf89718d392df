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
        LevelupReward next = LevelupRewardManager.GetInstance().GetByStep(lastClaimedId == 0 ? 0 : lastClaimedId + 1);
        Player player = PlayerManager.GetInstance().player;
        return next != null && player != null && player.level >= next.requiredLevel;
    }

    public int GetLastClaimedLevel()
    {
        if (lastClaimedId == 0) return 0;
        LevelupReward row = LevelupRewardManager.GetInstance().GetByStep(lastClaimedId);
        return row == null ? 0 : row.requiredLevel;
    }
}
