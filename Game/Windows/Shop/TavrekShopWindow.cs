// The rotating shop's window: a shell around the shop goods view, which it
// starts when it begins and to which it hands every click but the close.
// An opener may take over the close once. A goods row's tap opens the
// goods' buy window.
using System;
using NuvraEngine;

public class TavrekShopWindow : WindowBase
{
    public const string CloseName = "close";
    public const string BackgroundName = "bg_shop";

    public ShopGoodsView contentView;
    [NonSerialized] public Action closeCallback;

    public override void OnBegin()
    {
        Reload();
        MaskWindow.Unlock();
    }

    public void Reload()
    {
        if (contentView != null) contentView.Init(this);
    }

    public override void Refresh()
    {
        if (contentView != null) contentView.RefreshAll();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public void SetCloseCallback(Action callback) { closeCallback = callback; }

    // A goods row opens its buy window itself.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.GetComponent<ShopGoodsEntryItem>() != null) return;
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            CloseOrHandOver(ref closeCallback);
            return;
        }
        if (contentView != null) contentView.OnButton(name);
        else MaskWindow.Unlock();
    }
}
