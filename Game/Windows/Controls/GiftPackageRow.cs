// One package of the VIP gift list: its title, its goods as icons and the
// claim button, which is usable only for an unclaimed package whose level
// the player has reached; a package above the player's level names the
// level it needs on its shut button.
using System;
using NuvraEngine;

public class GiftPackageRow : BehaviourBase
{
    public const string ClaimTextKey = "gift_package_claim";
    public const string BoughtTextKey = "gift_package_bought";
    public const string NeedsLevelTextKey = "gift_package_needs_level";

    public GameObject goodsPrefab;
    public UITextLabel titleLabel;
    public UIChildLayout goodsLayout;
    public ButtonBase claimButton;
    public UITextLabel claimLabel;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public string title = "";
    [NonSerialized] public object package;
    [NonSerialized] public PrizeSample[] goods;
    [NonSerialized] public Action<object, int> claimCallback;

    // The claim button's state for a package: its text key and whether it
    // is usable. Only a VIP package can be claimed; one above the player's
    // level says the level it needs.
    public static bool ButtonState(object package, int playerVip, out string textKey)
    {
        VipSample vip = package as VipSample;
        bool bought = vip == null || VipManager.GetInstance().IsGiftClaimed(vip.level);
        bool reached = vip != null && playerVip >= vip.level;
        textKey = bought ? BoughtTextKey : reached ? ClaimTextKey : NeedsLevelTextKey;
        return !bought && reached;
    }

    // The words of the claim button: a package out of reach names its level
    // ("Needs VIP 3").
    public static string ButtonText(object package, string textKey)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        VipSample vip = package as VipSample;
        if (textKey == NeedsLevelTextKey && vip != null) return texts.GetTextWithOneArg(textKey, VipWindow.LevelText(vip.level));
        return texts.GetText(textKey);
    }

    public void Setup(object sample, PrizeSample[] items, WindowBase ownerWindow, Action<object, int> callback, string text = "")
    {
        package = sample;
        goods = items;
        owner = ownerWindow;
        claimCallback = callback;
        title = text ?? "";
        SetupButton();
        if (titleLabel != null) titleLabel.text = title;
        RefreshButton();
        BuildGoods();
    }

    public void SetupButton()
    {
        if (claimButton == null) return;
        claimButton.SetOwnerWindow(owner);
        claimButton.clickCallback = delegate { OnClaimClicked(0); };
    }

    public void RefreshButton()
    {
        string key;
        bool usable = ButtonState(package, PlayerManager.GetInstance().player.vipLevel, out key);
        if (claimLabel != null) claimLabel.text = ButtonText(package, key);
        // A claimed package's button is shut under its "Claimed"; one whose
        // VIP level is not reached is shut too, under the level it needs,
        // and a tap on it says in words that the level is too low.
        if (claimButton == null) return;
        claimButton.offText = key == NeedsLevelTextKey ? TextTableManager.GetInstance().GetText(VipGiftPackageList.LowVipTextKey) : null;
        claimButton.SetDisabled(!usable);
    }

    // The goods stand large enough for their names on their plates, four
    // to a row clear of the claim.
    public const float GoodsScale = 0.92f;

    public void BuildGoods()
    {
        foreach (GoodsIconButton old in gameObject.GetComponentsInChildren<GoodsIconButton>(true))
            if (old != null) Destroy(old.gameObject);
        if (goods != null && goodsPrefab != null)
        {
            GameObject parent = goodsLayout != null ? goodsLayout.gameObject : gameObject;
            for (int i = 0; i < goods.Length; i++)
            {
                GameObject icon = UIToolkitUtil.AddChild(parent, goodsPrefab);
                // The template may be a hidden one kept in the window.
                icon.SetActive(true);
                icon.transform.localScale = new Vector3(GoodsScale, GoodsScale, 1f);
                icon.name = GameUtil.FormatNumber(i + 1);
                GoodsIconButton b = icon.GetComponent<GoodsIconButton>();
                if (b == null) continue;
                b.SetOwnerWindow(owner);
                b.namesPrize = true;
                b.SetPrize(goods[i], goods[i] == null ? 0 : goods[i].num);
                b.clickCallback = delegate { b.ShowDetail(); };
            }
        }
        StartCoroutine(RelayoutNextFrame());
    }

    private System.Collections.IEnumerator RelayoutNextFrame()
    {
        yield return null;
        Relayout();
    }

    public void OnClaimClicked(int argument)
    {
        if (claimCallback != null) claimCallback(package, argument);
        MaskWindow.Unlock();
    }

    public void Relayout()
    {
        if (goodsLayout != null) goodsLayout.Reposition();
    }
}
