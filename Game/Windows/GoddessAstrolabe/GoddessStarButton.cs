// The button over an astrolabe star: lit, open or closed in its look, a
// marker on the star that can be lit now; its tap, once the star is set,
// moves the tutorial on and opens the star's popup over the map.
using System;
using NuvraEngine;

public class GoddessStarButton : ButtonBase
{
    public const string LitSprite = "star";
    public const string OpenSprite = "star_empty";
    public const string ClosedSprite = "check";

    public UIAtlasSprite icon;
    public UITextLabel nameLabel;
    public GameObject marker;
    [NonSerialized] public GoddessAstrolabeSample record;
    [NonSerialized] public GoddessAstrolabeWindow map;

    private static Action<GoddessAstrolabeStarInfoWindow> pending;

    public void SetStar(GoddessAstrolabeSample star)
    {
        record = star;
        ownerWindow = null;
        if (nameLabel != null) nameLabel.text = star == null ? "" : star.name;
    }

    public void SetMarkerVisible(bool shown)
    {
        if (marker != null) marker.SetActive(shown);
    }

    public void ShowState(bool lit, bool open)
    {
        if (icon != null) icon.spriteName = lit ? LitSprite : open ? OpenSprite : ClosedSprite;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (record == null || map == null || map.isDestroyed) return;
        GuideManager.GetInstance().NextGuideStep();
        GoddessAstrolabeWindow owner = map;
        GoddessAstrolabeSample star = record;
        pending = delegate(GoddessAstrolabeStarInfoWindow w) { w.Show(owner, star); };
        WindowManager.get_Instance().OpenPopupWithCallback(pending);
    }
}
