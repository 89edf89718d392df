// The guild's develop building: what its members exchange, the player's
// contribution, with donation and, for a manager below the top level, the
// building's upgrade. A member sees only the donation, moved to the middle.
using System;
using NuvraEngine;

public class GuildDevelopWindow : GuildShopWindow
{
    public const float LoneDevelopDonationX = 191f;

    public GuildExchangeListView developView;

    protected override string BuildingKey { get { return GuildManager.DevelopKey; } }
    protected override float LoneX { get { return LoneDevelopDonationX; } }

    // The exchanges with the times the member has taken each, asked first
    // when the guild manager holds none yet, then the building levels; an
    // exchange shows the contribution left.
    protected override void Load()
    {
        PortRegistry ports = PortRegistry.get_Instance();
        Action levels = delegate
        {
            if (isDestroyed) return;
            ports.GetPort<GuildBuildingListPort>().Access(delegate
            {
                if (isDestroyed) return;
                if (developView != null)
                {
                    developView.onExchanged = RefreshContribution;
                    developView.Refresh();
                }
                MaskWindow.Unlock();
            });
        };
        if (GuildManager.GetInstance().exchangeCounts == null) ports.GetPort<GuildExchangeCountsPort>().Access(levels);
        else levels();
    }
}
