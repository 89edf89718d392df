// One place of the cup's bracket: the player it holds, by name and level.
using System;
using NuvraEngine;

public class PvpCupPlayerSlot : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    [NonSerialized] public PvpOppInfo occupied;

    public void ShowPlayer(PvpOppInfo player)
    {
        occupied = player;
        if (player == null) return;
        if (nameLabel != null) nameLabel.text = player.name ?? "";
        if (levelLabel != null) levelLabel.text = RoleView.LevelPrefix + PvpInfoManager.PvpOpponentLevel(player.value4);
    }
}
