// The awards of one mission: a tap opens the award overview over the window
// that owns the button, which steps aside while the overview is up and comes
// back when it closes.
using System;

public class MissionAwardButton : ButtonBase
{
    [NonSerialized] public Mission mission;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (mission == null)
        {
            MaskWindow.Unlock();
            return;
        }
        // The owner's handler has let the screen go; it is held again until
        // the overview begins, so a second tap cannot open a second one.
        MaskWindow.Lock();
        PrizeSample[] awards = mission.GetAwardList();
        WindowBase owner = ownerWindow;
        Action hideOwner = owner == null ? null : (Action)owner.PlayCloseAnimation;
        Action showOwner = owner == null ? null : (Action)owner.ShowWindow;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            ShowPrizes(w, awards, hideOwner, showOwner);
        });
    }

    public const string PrizesTipKey = "mission_prizes_tip";

    // The overview set up with a mission's prizes, its line saying they are
    // what the mission gives (they are not yet the player's).
    public static void ShowPrizes(AllAwardViewWindow w, PrizeSample[] awards, Action hideOwner, Action showOwner)
    {
        w.Init(awards, hideOwner, showOwner);
        if (awards != null && awards.Length > 0) w.SetTip(TextTableManager.GetInstance().GetText(PrizesTipKey));
    }
}

// Two pictures of its own, filled from fixed bundles when it starts.
public class TwoPictureButton : ButtonBase
{
    public const string FirstBundle = "ladder/rewardBack";
    public const string SecondBundle = "ladder/rewardBanner";

    public UITextureImage firstPicture;
    public UITextureImage secondPicture;

    public override void OnStarted()
    {
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r == null) return;
        if (firstPicture != null) r.LoadBundle(FirstBundle, firstPicture);
        if (secondPicture != null) r.LoadBundle(SecondBundle, secondPicture);
    }
}

// Buttons that only carry what their layouts give them.
public class ButtonHolder4 : ButtonBase
{
    public NuvraEngine.GameObject first;
    public NuvraEngine.GameObject second;
    public NuvraEngine.GameObject third;
    public NuvraEngine.GameObject fourth;
}

public class ButtonHolder1 : ButtonBase
{
    public NuvraEngine.GameObject held;
}

public class ButtonPlain : ButtonBase
{
}
