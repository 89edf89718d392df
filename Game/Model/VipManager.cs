// Which VIP gifts the player has claimed, the privileges of a VIP level, and
// the storage and limit increases when the VIP level rises.
using System;
using System.Collections.Generic;
using System.Globalization;

public class VipManager
{
    public const int AlwaysShown = 12;
    public const string LevelTextPrefix = "VIP ";
    private static readonly string[] IndexTexts = { "I", "II", "III", "IV", "V", "VI" };
    public const string OtherIndexText = "-";

    public int[] claimedLevels;
    // The VIP gifts claimed, by gift id.
    public int[] claimedGiftIds;

    public static VipManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("VipManager") as VipManager;
    }

    // Null below level 1 and, with a log line, beyond the table: the level
    // comes from the server, whose table may be newer than the client's.
    public VipSample GetVipSample(int level)
    {
        if (level < 1) return null;
        List<VipSample> levels = VipSampleManager.GetInstance().samples;
        if (level > levels.Count)
        {
            Log.Warn("VIP level " + level + " is beyond the table's " + levels.Count + " levels");
            return null;
        }
        return levels[level - 1];
    }

    public int GetShownLevelCount()
    {
        int vip = PlayerManager.GetInstance().player.vipLevel;
        if (vip < AlwaysShown) return AlwaysShown;
        return Math.Min(vip + 1, VipSampleManager.GetInstance().samples.Count);
    }

    public VipSample[] GetShownSamples()
    {
        // A table shorter than the levels always shown lists what it has.
        List<VipSample> levels = VipSampleManager.GetInstance().samples;
        return levels.GetRange(0, Math.Min(GetShownLevelCount(), levels.Count)).ToArray();
    }

    public bool IsGiftClaimed(int level)
    {
        return claimedLevels != null && Array.IndexOf(claimedLevels, level) >= 0;
    }

    public int[] GetClaimedLevels() { return claimedLevels; }
    public void SetClaimedLevels(int[] levels) { claimedLevels = levels; }

    public void AddClaimedGiftId(int id)
    {
        int n = claimedGiftIds == null ? 0 : claimedGiftIds.Length;
        int[] ids = new int[n + 1];
        if (n > 0) Array.Copy(claimedGiftIds, ids, n);
        ids[n] = id;
        claimedGiftIds = ids;
    }

    // The VIP level whose gift has this sid; 0 for none.
    public int LevelOfGift(int sid)
    {
        foreach (VipSample s in VipSampleManager.GetInstance().samples)
            if (s != null && s.sid == sid) return s.level;
        return 0;
    }

    public void AddClaimedLevel(int level)
    {
        List<int> list = claimedLevels == null ? new List<int>() : new List<int>(claimedLevels);
        list.Add(level);
        claimedLevels = list.ToArray();
    }

    // The VIP level of the first unclaimed gift that holds the equipment; 0
    // for none.
    public int FindUnclaimedGiftLevel(int equipSid)
    {
        VipSample[] shown = GetShownSamples();
        for (int i = 0; i < shown.Length; i++)
        {
            if (shown[i].gift == null) continue;
            foreach (PrizeSample p in shown[i].gift)
                if (p.type == PrizeSample.TypeEquip && p.sid == equipSid && !IsGiftClaimed(i + 1)) return i + 1;
        }
        return 0;
    }

    // The items hold absolute values, so a jump of several levels applies
    // the whole difference at once.
    public void ApplyLevelUp(int oldLevel, int newLevel)
    {
        VipSample now = GetVipSample(newLevel);
        if (now == null) return;
        VipSample before = oldLevel < 1 ? null : GetVipSample(oldLevel);
        StorageManager storage = StorageManager.GetInstance();
        storage.ExpandCardCapacity(Delta(now, before, 3));
        storage.ExpandEquipCapacity(Delta(now, before, 4));
        PlayerManager.GetInstance().player.limitValue += Delta(now, before, 6);
        FriendsManager friends = FriendsManager.GetInstance();
        if (friends.data == null) friends.data = new FriendsData();
        friends.data.AddFriendLimit(Delta(now, before, 5));
    }

    private static int Delta(VipSample now, VipSample before, int item)
    {
        return now.GetPrivilege(item) - (before == null ? 0 : before.GetPrivilege(item));
    }

    public string GetVipLevelText(int level)
    {
        string n = level.ToString(CultureInfo.InvariantCulture);
        if (level > AlwaysShown) return TextTableManager.GetInstance().GetText(ModelTexts.VipLevelPrefix + n);
        return LevelTextPrefix + n;
    }

    public string GetIndexText(int index)
    {
        return index >= 0 && index < IndexTexts.Length ? IndexTexts[index] : OtherIndexText;
    }
}
