// The star-soul hunt's table: the level needed to hunt at all, the gold
// cost of one hunt at each hunt level, the gem cost of a premium hunt, the
// VIP levels that open multiple hunts and the gem tab, and the player levels
// at which a card's star-soul slots open. Row
// "id|level|gem tab vip|costs#...|gem cost|multi vip gold|multi vip gems|slot levels#...";
// a list field of "0" keeps the list an earlier row gave, and the last row
// holds. CanHunt is the gate a hunt passes before its request goes out.
using System;
using System.Collections.Generic;

public class StarSoulHuntTable : ConfigManagerBase
{
    public const string TableName = "star_soul_hunt";
    public const int RowFields = 8;
    public const string KeepListText = "0";
    public const char ListSeparator = '#';

    public const int NormalMode = 0;
    public const int PremiumMode = 1;

    public const string LevelTextKey = "star_soul_hunt_level";
    public const string NoGoldTextKey = "star_soul_hunt_no_gold";
    public const string NoGemsTextKey = "star_soul_hunt_no_gems";
    public const string MultiVipTextKey = "star_soul_hunt_multi_vip";
    public const string StorageFullTextKey = "star_soul_bag_full";

    public int[] huntCosts;
    public int[] slotLevels;
    public int requiredLevel;
    public int extraVipLevel;
    public int premiumUnitCost;
    public int multiVipNormal;
    public int multiVipPremium;

    private static StarSoulHuntTable instance;
    private static Action<MessageLineWindow> noGoldMessage, noGemsMessage, multiVipNormalMessage,
        multiVipPremiumMessage, storageFullMessage;
    // A hunt level the cost list lacks is a fault of the table; it is
    // logged once, not at every label refresh.
    private bool loggedMissingCost;

    public static StarSoulHuntTable get_Instance()
    {
        return TableGetter.Plain(ref instance, () => new StarSoulHuntTable());
    }

    public StarSoulHuntTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = row.Split(FieldSeparator);
        CheckFieldCount(f.Length, RowFields);
        requiredLevel = GameUtil.ParseInt(f[1]);
        extraVipLevel = GameUtil.ParseInt(f[2]);
        huntCosts = ParseList(f[3], huntCosts);
        premiumUnitCost = GameUtil.ParseInt(f[4]);
        multiVipNormal = GameUtil.ParseInt(f[5]);
        multiVipPremium = GameUtil.ParseInt(f[6]);
        slotLevels = ParseList(f[7], slotLevels);
    }

    private static int[] ParseList(string field, int[] current)
    {
        if (field == KeepListText) return current;
        string[] parts = field.Split(ListSeparator);
        int[] values = new int[parts.Length];
        for (int i = 0; i < parts.Length; i++) values[i] = GameUtil.ParseInt(parts[i]);
        return values;
    }

    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public bool MeetsRequiredLevel() { return Me.level >= requiredLevel; }

    // The cost of one hunt at the level index; an index outside the list
    // (a level the server reports and the table lacks) takes the nearest
    // end's cost, and no list costs nothing.
    public int GetCostAt(int i)
    {
        if (huntCosts == null || huntCosts.Length == 0)
        {
            LogMissingCost(i);
            return 0;
        }
        if (i >= 0 && i < huntCosts.Length) return huntCosts[i];
        LogMissingCost(i);
        return huntCosts[i < 0 ? 0 : huntCosts.Length - 1];
    }

    private void LogMissingCost(int i)
    {
        if (loggedMissingCost) return;
        loggedMissingCost = true;
        Log.Warn(TableName + " has no hunt cost at level index " + i);
    }

    public bool HasMoneyFor(int times, int levelIndex) { return Me.currency1 >= times * GetCostAt(levelIndex); }

    public bool HasPremiumFor(int times) { return Me.currency2 >= times * premiumUnitCost; }

    public bool HasExtraVip() { return Me.vipLevel >= extraVipLevel; }

    public bool HasMultiVipNormal() { return Me.vipLevel >= multiVipNormal; }

    public bool HasMultiVipPremium() { return Me.vipLevel >= multiVipPremium; }

    public int GetExtraVipLevel() { return extraVipLevel; }
    public int GetPremiumUnitCost() { return premiumUnitCost; }
    public int GetMultiVipNormal() { return multiVipNormal; }
    public int GetMultiVipPremium() { return multiVipPremium; }
    public int[] GetSlotLevels() { return slotLevels; }

    // Whether a hunt of the mode may go: the level, the price, the VIP level
    // of a multiple hunt and the room in the holding area, in that order;
    // the first that fails shows its line and answers false.
    public bool CanHunt(int mode, int times, bool multiple)
    {
        if (!MeetsRequiredLevel())
        {
            int level = requiredLevel;
            Show(delegate(MessageLineWindow w) { w.AddMessage(Text(LevelTextKey, level)); });
            return false;
        }
        if (mode == NormalMode && !HasMoneyFor(times, StarSoulManager.GetInstance().GetHuntLevelIndex()))
        {
            Show(Cached(ref noGoldMessage, NoGoldTextKey, null));
            return false;
        }
        if (mode == PremiumMode && !HasPremiumFor(times))
        {
            Show(Cached(ref noGemsMessage, NoGemsTextKey, null));
            return false;
        }
        if (multiple && mode == NormalMode && !HasMultiVipNormal())
        {
            Show(Cached(ref multiVipNormalMessage, MultiVipTextKey, () => get_Instance().multiVipNormal));
            return false;
        }
        if (multiple && mode == PremiumMode && !HasMultiVipPremium())
        {
            Show(Cached(ref multiVipPremiumMessage, MultiVipTextKey, () => get_Instance().multiVipPremium));
            return false;
        }
        if (StorageManager.GetInstance() == null || StorageManager.GetInstance().SecondStarSoulStorageLacksRoom(times))
        {
            Show(Cached(ref storageFullMessage, StorageFullTextKey, null));
            return false;
        }
        return true;
    }

    private static Action<MessageLineWindow> Cached(ref Action<MessageLineWindow> slot, string key, Func<int> arg)
    {
        if (slot == null)
            slot = delegate(MessageLineWindow w) { w.AddMessage(arg == null ? Text(key) : Text(key, arg())); };
        return slot;
    }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    private static string Text(string key, int arg) { return TextTableManager.GetInstance().GetTextWithOneArg(key, arg); }

    private static void Show(Action<MessageLineWindow> fill)
    {
        WindowManager.get_Instance().OpenPopupWithCallback(fill);
    }
}
