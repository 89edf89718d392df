// The alchemy page of the activity notice window: the gold one use gives,
// the gem price of the next use and of ten, the VIP discount, and the two
// buttons that start one or ten uses. The price and gain rules are the
// notice manager's; the page only adds the player's VIP discount.
using System;
using NuvraEngine;

public class AlchemyView : BehaviourBase
{
    public const string HintTextKey = "alchemy_hint";
    public const string DiscountTextKey = "alchemy_vip_discount";
    public const string DiscountAdvertTextKey = "alchemy_vip_discount_advert";
    // VIP level 0 is shown the discount of level 1 under this level name.
    public const string AdvertisedLevel = "1";
    // The VIP privilege value that is taken off the price of every use.
    public const int DiscountPrivilege = 10;
    public const int TenUses = 10;

    public UITextLabel goldLabel;
    public UITextLabel priceLabel;
    public UITextLabel tenPriceLabel;
    public UITextLabel hintLabel;
    public AlchemyOnceButton onceButton;
    public AlchemyTenButton tenButton;
    public UITextLabel discountLabel;
    public int kind;
    public GameObject effectObject;
    // Shown with the effect for multipliers 2, 3, 5 and 8.
    public GameObject[] critObjects = new GameObject[0];

    // The multipliers a reply may carry, each with its crit object's index
    // (-1: none) and the text of its message line.
    public static readonly int[] Multipliers = { 1, 2, 3, 5, 8 };
    public static readonly string[] ResultTextKeys = { "alchemy_result_1", "alchemy_result_2", "alchemy_result_3", "alchemy_result_5", "alchemy_result_8" };

    public static int MultiplierIndex(int m) { return Array.IndexOf(Multipliers, m); }

    // Gold of one use after n uses today at a player level.
    public static int GoldPerUse(int uses, int level) { return uses * 500 + 10000 + level * 50; }

    // Gems for k uses after n uses today: every use's price is clamped at 0
    // by itself, so a discount larger than the price is lost, not carried.
    public static int PriceOf(int uses, int count, int discount)
    {
        int sum = 0;
        for (int i = 0; i < count; i++) sum += Math.Max((uses + i) / 2 * 2 - discount, 0);
        return sum;
    }

    public static int GetVipDiscount(int vipLevel)
    {
        if (vipLevel < 1) return 0;
        VipSample s = VipManager.GetInstance().GetVipSample(vipLevel);
        return s == null ? 0 : s.GetPrivilege(DiscountPrivilege);
    }

    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public int GetTotalPrice(int count)
    {
        return PriceOf(NoticeManager.GetInstance().GetAlchemyCount(), count, GetVipDiscount(Me.vipLevel));
    }

    public int GetGoldPerUse() { return GoldPerUse(NoticeManager.GetInstance().GetAlchemyCount(), Me.level); }

    public void Init(int kind)
    {
        this.kind = kind;
        if (onceButton != null) { onceButton.view = this; onceButton.kind = kind; }
        if (tenButton != null) { tenButton.view = this; tenButton.kind = kind; }
        int v = Me.vipLevel;
        SetLabel(discountLabel, v > 0
            ? GetText(DiscountTextKey, v, GetVipDiscount(v))
            : GetText(DiscountAdvertTextKey, AdvertisedLevel, GetVipDiscount(1)));
        SetLabel(hintLabel, GetText(HintTextKey));
        RefreshPrices();
    }

    // Bare amounts: each row's caption and its gold or gem icon say what
    // the number is.
    public void RefreshPrices()
    {
        SetLabel(goldLabel, GetGoldPerUse().ToString());
        SetLabel(priceLabel, GetTotalPrice(1).ToString());
        SetLabel(tenPriceLabel, GetTotalPrice(TenUses).ToString());
    }

    // The effect of one result: the common effect object, and the crit
    // object of a multiplier above 1, hidden again after a moment.
    public void ShowEffect(int m, MonoBehaviour runner)
    {
        int i = MultiplierIndex(m);
        if (i < 0) return;
        GameObject crit = i > 0 && i - 1 < critObjects.Length ? critObjects[i - 1] : null;
        if (effectObject != null)
        {
            effectObject.SetActive(true);
            EffectPlayer player = effectObject.GetComponent<EffectPlayer>();
            if (player != null) player.PlayOnce();
        }
        if (crit != null) crit.SetActive(true);
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(ResultSound);
        runner.StartCoroutine(SceneLoader.DelayCall(delegate
        {
            if (effectObject != null) effectObject.SetActive(false);
            if (crit != null) crit.SetActive(false);
        }, EffectSeconds));
    }

    public const int ResultSound = 600008;
    public const float EffectSeconds = 0.75f;

    private static void SetLabel(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }
}
