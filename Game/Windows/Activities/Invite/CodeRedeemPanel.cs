// The gift code entry: a typed code redeemed on the server, its prizes shown
// over the window that holds the panel; once redeemed the panel shows its
// done mark.
using System;
using NuvraEngine;

public class CodeRedeemPanel : MonoBehaviour
{
    public const string EnterCodeTextKey = "gift_code_enter";
    public const string TipTextKey = "gift_code_tip";
    public const string RedeemName = "redeem";

    public UITextInput codeInput;
    public GameObject claimedMark;
    public GameObject entryGroup;
    public ButtonBase redeemButton;
    [NonSerialized] public WindowBase owner;
    // Codes sent by this panel.
    [NonSerialized] public int sent;

    public void Init(int state, WindowBase ownerWindow)
    {
        owner = ownerWindow;
        if (redeemButton != null) redeemButton.SetOwnerWindow(ownerWindow);
        if (claimedMark != null) claimedMark.SetActive(false);
        if (entryGroup != null) entryGroup.SetActive(false);
        MaskWindow.Unlock();
        InviteCodeWindow.ShowEnteredState(state, claimedMark, entryGroup);
    }

    public void Redeem()
    {
        string text = codeInput == null || codeInput.value == null ? "" : codeInput.value.Trim();
        if (text == "")
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(EnterCodeTextKey));
            return;
        }
        sent++;
        PortRegistry.get_Instance().GetPort<GiftCodePort>().Redeem(text, OnRedeemReply);
        MaskWindow.Unlock();
    }

    public void OnRedeemReply(ErlTerm reply)
    {
        InviteCodeWindow.ShowEnteredState(1, claimedMark, entryGroup);
        AwardDisplayHelper.GetInstance().AttachAwards(ProtocolLiterals.GiftAwardSource, OnAwards);
    }

    public void OnAwards(AwardRecord[] records)
    {
        PrizeSample[] prizes = AwardManager.GetInstance().ParseAwards(records);
        TextTableManager texts = TextTableManager.GetInstance();
        if (HeroRoadManager.GetInstance().AddCardAwards(prizes))
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(AwardDisplayHelper.HeroRoadCardTextId));
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(prizes, 0, 0);
            w.SetTip(texts.GetText(TipTextKey));
        });
    }
}
