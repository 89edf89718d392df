// The button over an astrolabe star: lit, open or closed in its look, its
// tap moves the tutorial on and opens the star's popup over the map.
using System;
using NuvraEngine;

public class AstrolabeStarButton : ButtonBase
{
    public const string LitSprite = "star";
    public const string OpenSprite = "star_empty";
    public const string ClosedSprite = "check";

    public UIAtlasSprite icon;
    public UITextLabel nameLabel;
    [NonSerialized] public AstrolabeStar star;

    private static Action<GoddessAstrolabeStarInfoWindow> pending;

    public void Init(AstrolabeStar owner)
    {
        star = owner;
        ownerWindow = null;
        if (nameLabel != null) nameLabel.text = owner.record.name;
    }

    public void ShowState(bool lit, bool open)
    {
        if (icon != null) icon.spriteName = lit ? LitSprite : open ? OpenSprite : ClosedSprite;
    }

    public override void DoClickCallback()
    {
        if (star == null || star.window == null || star.window.isDestroyed) return;
        GuideManager.GetInstance().NextGuideStep();
        GoddessAstrolabeWindow map = star.window;
        GoddessAstrolabeSample record = star.record;
        pending = delegate(GoddessAstrolabeStarInfoWindow w) { w.Show(map, record); };
        WindowManager.get_Instance().OpenPopupWithCallback(pending);
    }
}
