// The gift of every shown VIP level, claimed from its row; opened from the
// VIP window, which waits hidden and shows again when this one closes.
using NuvraEngine;

public class VipGiftListWindow : WindowBase
{
    public const string CloseName = "close";

    public UITextLabel levelLabelLow;
    public UITextLabel levelLabelHigh;
    public VipGiftPackageList giftList;

    [System.NonSerialized] public int fills;

    public override void OnBegin()
    {
        Fill();
        MaskWindow.Unlock();
    }

    public override void Refresh() { Fill(); }

    private void Fill()
    {
        fills++;
        int vip = PlayerManager.GetInstance().player.vipLevel;
        if (levelLabelLow != null)
        {
            levelLabelLow.gameObject.SetActive(vip <= VipWindow.NumberedLevels);
            levelLabelLow.text = VipManager.LevelTextPrefix + vip;
        }
        if (levelLabelHigh != null)
        {
            levelLabelHigh.gameObject.SetActive(vip > VipWindow.NumberedLevels);
            if (vip > VipWindow.NumberedLevels) levelLabelHigh.text = VipWindow.LevelText(vip);
        }
        if (giftList == null) return;
        giftList.ownerWindow = this;
        giftList.SetPackages(VipManager.GetInstance().GetShownSamples());
    }

    // The VIP window beneath shows again.
    public override void ButtonClicked(string buttonName)
    {
        if (buttonName != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
        VipWindow vip = WindowManager.get_Instance().FindWindow<VipWindow>();
        if (vip != null) vip.gameObject.SetActive(true);
    }
}
