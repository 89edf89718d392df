// One beast evolution chain: whether its evolution check passes and the
// stage card the player owns.
public class BeastEvolve
{
    public bool evolveCheck;
    // null while the player owns no stage of the chain.
    public Card ownedStageCard;
    public Card firstStageCard;

    public bool CanEvolve() { return evolveCheck; }

    public bool IsAnyStageOwned() { return ownedStageCard != null; }

    public Card GetOwnedOrFirstStageCard() { return ownedStageCard ?? firstStageCard; }
}
