// One row of the level-up rewards list: the level at which the reward comes,
// the reward in a goods icon with its name, the icon's mark once the player
// has reached the level, and how far the player has come from the last
// claimed level towards this row's.
using NuvraEngine;

public class LevelRewardItem : ButtonBase
{
    public const string GemsNameKey = "level_reward_gems";

    public GoodsIconButton rewardIcon;
    public UITextLabel levelLabel;
    public LevelRewardProgress progressElement;
    public UITextLabel nameLabel;
    public float progressScale = 0.84f;

    public void Init(int level, PrizeSample prize)
    {
        int last = LevelupClaimManager.GetInstance().GetLastClaimedLevel();
        int playerLevel = PlayerManager.GetInstance().player.level;
        if (progressElement != null) progressElement.Place((playerLevel - last) * progressScale, level - last);
        if (rewardIcon != null) rewardIcon.SetMarkVisible(playerLevel >= level);
        if (levelLabel != null) levelLabel.text = level.ToString();
        if (rewardIcon != null) rewardIcon.Reset();
        if (prize == null) return;
        string name = NameOf(prize);
        if (name == null) return;
        if (rewardIcon != null) ShowOn(rewardIcon, prize);
        if (nameLabel != null) nameLabel.text = name;
    }

    // The reward's name by its type; null for a type the row does not show.
    public static string NameOf(PrizeSample prize)
    {
        switch (prize.type)
        {
            case 1: return PrizeSample.ConstructFromValues(prize.type, prize.sid, prize.num).GetName();
            case 2: return TextTableManager.GetInstance().GetText(GemsNameKey);
            case 3: return PropManager.GetInstance().CreatePropBySid(prize.sid).GetName();
            case 4: return EquipManager.CreateEquipBySid(prize.sid).GetName();
            case 5:
            case 6: return CardManager.GetInstance().CreateCardBySid(prize.sid).GetName();
            default: return null;
        }
    }

    private static void ShowOn(GoodsIconButton icon, PrizeSample prize)
    {
        switch (prize.type)
        {
            case 1:
            case 2: icon.SetPrize(PrizeSample.ConstructFromValues(prize.type, prize.sid, prize.num)); break;
            case 3: icon.SetProp(PropManager.GetInstance().CreatePropBySid(prize.sid)); break;
            case 4: icon.SetEquipDefault(EquipManager.CreateEquipBySid(prize.sid)); break;
            default: icon.SetCardDefault(CardManager.GetInstance().CreateCardBySid(prize.sid)); break;
        }
    }
}

// The row's progress: how far the player has come (already scaled to the
// row's bar) over the levels from the last claimed one to the row's. A bar,
// where the row has one, fills by their ratio, full for a row at or below
// the last claimed level.
public class LevelRewardProgress : MonoBehaviour
{
    public UIProgressMeter bar;
    [System.NonSerialized] public float done;
    [System.NonSerialized] public int span;

    public void Place(float reached, int levels)
    {
        done = reached;
        span = levels;
        if (bar != null) bar.value = Fill(reached, levels);
    }

    public static float Fill(float reached, int levels)
    {
        if (levels <= 0) return 1f;
        return Mathf.Clamp01(reached / levels);
    }
}
