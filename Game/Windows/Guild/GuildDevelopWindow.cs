// The guild's develop building: what its members exchange, the player's
// contribution, with donation and, for a manager below the top level, the
// building's upgrade. A member sees only the donation, moved to the middle.
using NuvraEngine;

public class GuildDevelopWindow : GuildShopWindow
{
    public const float LoneDevelopDonationX = 191f;

    protected override string BuildingKey { get { return GuildManager.FourthKey; } }
    protected override float LoneX { get { return LoneDevelopDonationX; } }

    // The exchange counts are not served here: the building levels are
    // asked again and the list shows the develop entries held.
    protected override void Load()
    {
        PortRegistry.get_Instance().GetPort<GuildBuildingListPort>().Access(delegate
        {
            if (isDestroyed || goodsList == null) return;
            goodsList.ShowLines(new System.Collections.Generic.List<string> { WindowManager.Text(GuildMainJoinWindow.NoExchangeTextKey) });
        });
    }
}
