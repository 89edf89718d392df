// The claim button of the level-info panel: it sends the claim and hands
// the new level-info id to its panel, which compares it with the player's
// current one before the player takes it on.
public class LevelInfoClaimButton : ButtonBase
{
    public LevelInfoClaimPanel panel;

    public override void DoClickCallback()
    {
        if (!IsUsable()) return;
        base.DoClickCallback();
        PortRegistry.get_Instance().GetPort<LevelInfoClaimPort>().Access(OnReply);
    }

    public void OnReply(int newId)
    {
        if (panel != null) panel.OnClaimed(newId);
        if (newId != 0) PlayerManager.GetInstance().player.levelInfoId = newId;
        if (newId == 0 || panel == null) MaskWindow.Unlock();
    }
}
