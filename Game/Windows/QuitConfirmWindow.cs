// Asks whether to leave the game; the back key opens it over the screen.
// Leave ends the game, Stay (the default for Return) closes the box. While
// the box is up the tutorial's pointer is hidden, so it does not cover the
// question, and it comes back as it was when the box goes.
using System;
using NuvraEngine;

public class QuitConfirmWindow : WindowBase
{
    public const string LeaveName = "leave";
    public const string StayName = "stay";

    // The channels whose own SDK asks the player before the game ends; on
    // them Leave hands the exit to the channel.
    public static readonly string[] ChannelLeaveCodes = { "c1", "c2", "c3", "c5", "c6" };

    public GameObject stayButton;

    // The guide view this box hid, and whether it was shown before; null
    // when the box hid nothing.
    [NonSerialized] private GuideView hiddenGuide;
    [NonSerialized] private bool guideWasShown;

    protected override GameObject DefaultButton() { return stayButton; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        GuideView view = GuideManager.GetInstance().view;
        if (view == null || hiddenGuide != null) return;
        hiddenGuide = view;
        guideWasShown = view.active;
        view.SetActive(false);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == LeaveName)
        {
            AndroidSDKManager sdk = AndroidSDKManager.Instance;
            if (sdk != null && Array.IndexOf(ChannelLeaveCodes, sdk.platform) >= 0)
            {
                // The channel's own prompt takes over; this box goes so the
                // player is not left before a second question.
                sdk.ExitGame();
                CloseWindow();
                return;
            }
            Debug.Log("exit: the player leaves the game");
            Application.Quit();
            return;
        }
        if (buttonName == StayName) CloseWindow();
        else MaskWindow.Unlock();
    }

    // However the box goes (closed, or its object destroyed without a
    // disable first), the back key opens it again, and a guide view it hid
    // is shown again only if it was shown before.
    public override void OnDeactivated()
    {
        base.OnDeactivated();
        Release();
    }

    public override void OnDestroyHook() { Release(); }

    private void Release()
    {
        if (GameController.instance != null) GameController.instance.escapePending = false;
        if (hiddenGuide == null) return;
        GuideView view = hiddenGuide;
        hiddenGuide = null;
        if (guideWasShown && view == GuideManager.GetInstance().view) view.SetActive(true);
    }
}
