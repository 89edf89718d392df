// The guide's catcher of taps, on the hole of its mask: a tap moves the
// guide on (or closes it) and is then handed to the control under the hole.
using System;
using NuvraEngine;

public class GuideClickCatcher : BehaviourBase
{
    // The message a control's tap arrives as.
    public const string ForwardMessage = "OnClick";
    public const int ReportLevel = 6;
    public const int ReportStep = 124003000;
    public const int ReportedGameStep = 32;
    // The step whose tap hides the menu's tip bubble (its guide tip path),
    // which would stand over what the next step points at.
    public const int MenuTipStep = 109002000;

    [NonSerialized] public GameObject target;
    [NonSerialized] public string messageName = "";
    [NonSerialized] public Action callback;
    [NonSerialized] public bool closeGuide;

    public void SetCloseGuide(bool on) { closeGuide = on; }
    public void SetCallback(Action done) { callback = done; }

    public void SetForward(GameObject to, string message)
    {
        target = to;
        messageName = message ?? "";
    }

    public void ClearForward()
    {
        target = null;
        messageName = "";
    }

    public void OnClick()
    {
        GuideManager guide = GuideManager.GetInstance();
        Player player = PlayerManager.GetInstance().player;
        if (player != null && player.level == ReportLevel && guide.stepId == ReportStep) GameController.ReportGameStep(ReportedGameStep);
        MainMenuWindow menu = WindowManager.get_Instance().mainMenuWindow;
        if (menu != null && !menu.isDestroyed && guide.IsCurrentStep(MenuTipStep))
        {
            Transform tip = GuideView.FindByPath(menu.transform, MainMenuWindow.GuideTipPath);
            if (tip != null) tip.gameObject.SetActive(false);
        }
        if (closeGuide)
        {
            guide.CloseGuideView();
            closeGuide = false;
            if (callback != null) callback();
        }
        else if (callback != null)
        {
            gameObject.SetActive(false);
            guide.NextGuideStep();
            callback();
        }
        GameObject to = target != null ? target : gameObject;
        if (!string.IsNullOrEmpty(messageName)) to.SendMessage(messageName, gameObject, SendMessageOptions.DontRequireReceiver);
    }
}
