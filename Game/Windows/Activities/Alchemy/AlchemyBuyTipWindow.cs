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
    public const string OnceFreeQuestionTextKey = "alchemy_ask_once_free";
    public const string TenFreeQuestionTextKey = "alchemy_ask_ten_free";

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
        int price = view == null ? -1 : view.GetTotalPrice(count);
        if (priceLabel != null && view != null) priceLabel.text = price.ToString();
        // A use the discount or the day's first uses leave at no gems asks
        // as what it is: nothing is spent.
        bool free = price == 0;
        if (questionLabel != null)
            questionLabel.text = TextTableManager.GetInstance().GetText(count == 1 ? (free ? OnceFreeQuestionTextKey : OnceQuestionTextKey)
                : (free ? TenFreeQuestionTextKey : TenQuestionTextKey));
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
