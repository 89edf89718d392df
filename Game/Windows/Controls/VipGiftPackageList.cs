// The VIP window's list of gift packages, one row per VIP level (element i
// is the package of level i + 1). It opens on the first package up to the
// player's level that is not yet claimed, and claims through the VIP gift
// port.
using System;
using NuvraEngine;

public class VipGiftPackageList : ScrollItemContainer
{
    public const string TitleTextKey = "vip_gift_title";
    public const string TitlePrefixTextKey = "vip_gift_title_prefix";
    public const string HighLevelNamePrefix = "vip_level_name_";
    public const string LowVipTextKey = "vip_gift_low_level";
    public const int NamedLevelsAbove = 12;
    public const string HeroRoadTextKey = "vip_gift_hero_road";

    public GameObject rowPrefab;
    // The goods icon each row's packages are made from; it stays outside
    // the rows, which clear their icons before building them again.
    public GameObject goodsPrefab;
    [NonSerialized] public VipSample[] packages = new VipSample[0];

    // The data index to open at: the required level of the first unclaimed
    // package among the first max(vip, 1), or that count when all are
    // claimed (element i being level i + 1, this is the row one level above).
    public static int StartIndex(VipSample[] list, int vip)
    {
        int n = Math.Max(vip, 1);
        VipManager manager = VipManager.GetInstance();
        for (int i = 0; i < n && i < list.Length; i++)
        {
            VipSample p = list[i];
            if (p != null && !manager.IsGiftClaimed(p.level)) return p.level;
        }
        return n;
    }

    public void SetPackages(VipSample[] list)
    {
        if (list == null) return;
        packages = list;
        ReloadFrom(list.Length, StartIndex(list, PlayerManager.GetInstance().player.vipLevel));
    }

    public override void OnEdgeChanged(int edge) { }

    public static string Title(int level)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (level > NamedLevelsAbove)
            return texts.GetTextWithOneArg(TitleTextKey, texts.GetText(HighLevelNamePrefix + GameUtil.FormatNumber(level)));
        return texts.GetTextWithOneArg(TitlePrefixTextKey, texts.GetTextWithOneArg(TitleTextKey, level));
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= packages.Length || packages[dataIndex] == null) return;
        GiftPackageRow row = item.GetComponent<GiftPackageRow>();
        if (row == null) return;
        VipSample p = packages[dataIndex];
        row.Setup(p, p.gift, ownerWindow as WindowBase, ClaimFromRow, Title(p.level));
    }

    public override void CreateItem(int i)
    {
        if (!MakeItem(i, rowPrefab)) return;
        GiftPackageRow row = items[i].GetComponent<GiftPackageRow>();
        if (row != null && goodsPrefab != null) row.goodsPrefab = goodsPrefab;
    }

    // True when the claim was sent.
    public bool OnClaimPackage(object sample)
    {
        VipSample p = sample as VipSample;
        if (p == null) return false;
        if (PlayerManager.GetInstance().player.vipLevel < p.level)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(LowVipTextKey));
            return false;
        }
        VipSample own = VipManager.GetInstance().GetVipSample(p.level);
        PrizeSample[] gift = (own ?? p).gift;
        PortRegistry.get_Instance().GetPort<VipGiftPort>().Access(delegate { OnClaimed(gift); }, own != null ? own.sid : p.sid);
        return true;
    }

    // The claim callback the rows call.
    public void ClaimFromRow(object sample, int argument) { OnClaimPackage(sample); }

    // The claim is recorded by the port: a line says the gift is the
    // player's, a second one when its cards open a hero road, and the gift
    // list window holding the list fills again (the list opens on the next
    // package). The hero road counts the claimed package's own cards.
    private void OnClaimed(PrizeSample[] gift)
    {
        WindowManager manager = WindowManager.get_Instance();
        manager.ShowMessageLine(TextTableManager.GetInstance().GetText(VipWindow.GiftClaimedKey));
        if (HeroRoadManager.GetInstance().AddCardAwards(gift))
            manager.ShowMessageLine(TextTableManager.GetInstance().GetText(HeroRoadTextKey));
        VipGiftListWindow owner = ownerWindow as VipGiftListWindow;
        if (owner != null && !owner.isDestroyed) owner.Refresh();
        else SetPackages(packages);
    }
}
