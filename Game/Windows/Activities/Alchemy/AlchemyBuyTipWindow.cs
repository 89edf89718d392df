// Asks before alchemy uses are paid: the total gem price and the question
// for one use or for ten, with a box that stops the question for that
// button. Only the confirm button runs the confirm callback; every button
// closes the window.
using System;
using NuvraEngine;

public class AlchemyBuyTipWindow : WindowBase
{
    public const string ConfirmName = "confirm";
    public const string CancelName = "cancel";
    public const string OnceQuestionTextKey = "alchemy_ask_once";
    public const string TenQuestionTextKey = "alchemy_ask_ten";

    public UICheckToggle skipToggle;
    public UITextLabel priceLabel;
    public UITextLabel questionLabel;
    [NonSerialized] public Action<int> confirmCallback;
    [NonSerialized] public AlchemyView view;
    [NonSerialized] public int count = 1;

    public override void OnBegin()
    {
        Show();
        MaskWindow.Unlock();
    }

    public void Show()
    {
        if (priceLabel != null && view != null) priceLabel.text = view.GetTotalPrice(count).ToString();
        if (questionLabel != null)
            questionLabel.text = TextTableManager.GetInstance().GetText(count == 1 ? OnceQuestionTextKey : TenQuestionTextKey);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ConfirmName)
        {
            if (skipToggle != null && skipToggle.value)
            {
                NoticeManager notices = NoticeManager.GetInstance();
                if (count == 1) notices.alchemySkipOnce = true;
                else notices.alchemySkipTen = true;
            }
            Action<int> c = confirmCallback;
            confirmCallback = null;
            CloseWindow();
            if (c != null) c(count);
            return;
        }
        MaskWindow.Unlock();
        CloseWindow();
    }
}
