// A beast's icon: the stage the player owns, else the first stage's
// display card greyed out.
using System;
using NuvraEngine;

public class BeastIconButton : ButtonBase
{
    public const string IconPrefix = PrizeSample.IconPrefix;
    public static readonly Color Greyed = new Color(0f, 0f, 1f, 1f);

    public UITextureImage iconImage;
    [NonSerialized] public BeastEvolve beast;

    public void SetBeast(BeastEvolve value)
    {
        beast = value;
        Refresh();
    }

    public BeastEvolve GetBeast() { return beast; }

    private void Refresh()
    {
        if (beast == null) return;
        Card card = beast.GetOwnedOrFirstStageCard();
        if (card == null || iconImage == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(IconPrefix + card.GetIconId(), iconImage);
        iconImage.color = TintOf(card);
    }

    // A display card (no unique id) is one the player does not own.
    public static Color TintOf(Card card) { return string.IsNullOrEmpty(card.uid) ? Greyed : Color.white; }
}
