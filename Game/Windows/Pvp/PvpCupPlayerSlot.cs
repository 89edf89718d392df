// One place of the cup's bracket: the player it holds, by name and level;
// the player's own place says it is his.
using System;
using NuvraEngine;

public class PvpCupPlayerSlot : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    [NonSerialized] public PvpOppInfo occupied;
    public const string OwnNameTextKey = "pvp_cup_own_name";

    public void ShowPlayer(PvpOppInfo player)
    {
        occupied = player;
        if (player == null) return;
        if (nameLabel != null) nameLabel.text = IsOwn(player) ? TextTableManager.GetInstance().GetTextWithOneArg(OwnNameTextKey, player.name ?? "") : player.name ?? "";
        if (levelLabel != null) levelLabel.text = RoleView.LevelPrefix + PvpInfoManager.PvpOpponentLevel(player.value4);
    }

    // The entry is the player's own: by his id where the entry has one.
    public static bool IsOwn(PvpOppInfo entry)
    {
        PlayerManager players = PlayerManager.GetInstance();
        Player me = players == null ? null : players.player;
        return entry != null && me != null && !string.IsNullOrEmpty(entry.uid) && entry.uid == me.uid;
    }
}
