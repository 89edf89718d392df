// One paid-draw option of the goddess selection: its draw count and gem
// price, and the tick that marks the chosen option.
using System;
using NuvraEngine;

public class GoddessOptionRow : MonoBehaviour
{
    public const string CountTextKey = "shake_goddess_count";
    public const string PriceTextKey = "shake_goddess_price";

    public UICheckToggle toggle;
    public UITextLabel countLabel;
    public UITextLabel priceLabel;
    [NonSerialized] public int drawCount;
    [NonSerialized] public int gemPrice;
    [NonSerialized] public int optionIndex;

    public bool Ticked { get { return toggle != null && toggle.value; } }

    public void Fill(int index, int count, int price, bool ticked)
    {
        optionIndex = index;
        drawCount = count;
        gemPrice = price;
        TextTableManager texts = TextTableManager.GetInstance();
        if (countLabel != null) countLabel.text = texts.GetTextWithOneArg(CountTextKey, count);
        if (priceLabel != null) priceLabel.text = texts.GetTextWithOneArg(PriceTextKey, price);
        if (toggle != null) toggle.value = ticked;
    }
}
