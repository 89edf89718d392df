// How far what is owned goes towards a price: a fill sprite as wide as the
// owned share of the price (full at or above it, and for a price of 0 or
// less) and, beside it, the sprite of the affordable or the short state.
using System;
using NuvraEngine;

public class AffordabilityBar : BehaviourBase
{
    public const string AffordableSprite = "sym_check";
    public const string ShortSprite = "sym_cross";

    public UIAtlasSprite fill;
    public UIAtlasSprite state;
    public int fullWidth = 200;
    // Optional: the mark's meaning in words, under the bar.
    public UITextLabel stateLabel;
    public const string EnoughTextKey = "guild_goods_enough";
    public const string ShortTextKey = "guild_goods_not_enough";
    [NonSerialized] public float owned;
    [NonSerialized] public float price;

    public static float Share(float owned, float price)
    {
        if (price <= 0f || owned >= price) return 1f;
        if (owned <= 0f || float.IsNaN(owned)) return 0f;
        return owned / price;
    }

    public static bool Affordable(float owned, float price) { return price <= 0f || owned >= price; }

    public virtual void Show(float owned, float price)
    {
        this.owned = owned;
        this.price = price;
        if (fill != null)
        {
            int width = (int)Math.Round(fullWidth * Share(owned, price));
            fill.alpha = width > 0 ? 1f : 0f;
            fill.width = Math.Max(width, 1);
        }
        if (state != null) state.spriteName = Affordable(owned, price) ? AffordableSprite : ShortSprite;
        if (stateLabel != null) stateLabel.text = WindowManager.Text(Affordable(owned, price) ? EnoughTextKey : ShortTextKey);
    }
}
