// Two small windows of a timed activity notice: its picture, a line counting
// down to the start or the end of the activity, and one action button. The
// first leads to another window; the VIP one leads to the VIP window on the
// chosen page and shows itself again when that window closes.
public abstract class CountdownWindowBase : WindowBase
{
    public const string CloseButtonName = "close";
    public const string BeforeStartTextKey = "countdown_before_start";
    public const string RunningTextKey = "countdown_running";
    public const string EndedTextKey = ModelTexts.CountdownEndedTextKey;
    public const string NoLimitTextKey = CountdownNoticePanel.NoLimitKey;
    public const long TickMs = 1000;
    // The bundle of the notice picture the window shows.
    public const string PictureBundle = "picture/notice_countdown";

    public ButtonBase actionButton;
    public UITextLabel countdownLabel;
    public UITextureImage pictureTarget;
    public UIWidget unusedWidget;

    public bool actionDisabled;
    public string countdownText = "";
    // The activity's start and end in server seconds.
    public int[] activityTime;
    public Timer timer;

    public void SetNotice(Notice notice)
    {
        activityTime = notice.GetActivityTime();
        MaskWindow.Unlock();
    }

    public void Start()
    {
        if (pictureTarget != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(PictureBundle, pictureTarget);
        }
        if (actionButton != null) UIEventRelay.Get(actionButton.gameObject).onClicked = delegate { OnAction(); };
        UpdateCountdown();
        if (timer != null) return;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(UpdateCountdown);
        timer.Start();
    }

    public void UpdateCountdown()
    {
        if (activityTime == null || activityTime.Length < 2) return;
        int now = GameUtil.GetServerTimeSeconds();
        int start = activityTime[0], end = activityTime[1];
        // An activity open throughout ({0, 0}) counts down to nothing: the
        // line says it has no limit and the way on stays open.
        if (start == 0 && end == 0)
        {
            countdownText = BehaviourBase.GetText(NoLimitTextKey);
            actionDisabled = false;
            if (timer != null) timer.Stop();
            timer = null;
        }
        else if (now < start)
        {
            countdownText = Spaced(BehaviourBase.GetText(BeforeStartTextKey), DurationText.Format(start - now));
            actionDisabled = true;
        }
        else if (now <= end)
        {
            countdownText = Spaced(BehaviourBase.GetText(RunningTextKey), DurationText.Format(end - now));
            actionDisabled = false;
        }
        else
        {
            countdownText = BehaviourBase.GetText(EndedTextKey);
            if (timer != null) timer.Stop();
            timer = null;
        }
        if (actionButton != null) actionButton.SetDisabled(actionDisabled);
        if (countdownLabel != null) countdownLabel.text = countdownText;
    }

    // The line's words, then the time left after a space ("Ends in 2d5h").
    public static string Spaced(string words, string time)
    {
        if (string.IsNullOrEmpty(words) || char.IsWhiteSpace(words[words.Length - 1])) return (words ?? "") + time;
        return words + " " + time;
    }

    public override void ButtonClicked(string objectName)
    {
        if (objectName == CloseButtonName) CloseWindow();
    }

    public override void OnDestroyHook()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    public void OnAction()
    {
        MaskWindow.Lock();
        PlayCloseAnimation();
        OpenNext();
    }

    protected abstract void OpenNext();
}

public class NoticeCountdownWindow : CountdownWindowBase
{
    protected override void OpenNext() { WindowManager.get_Instance().OpenWindow<NoticeWindow>(); }
}

public class NoticeVipCountdownWindow : CountdownWindowBase
{
    protected override void OpenNext()
    {
        WindowManager.get_Instance().OpenWindowWithCallback<VipWindow>(delegate(VipWindow vip)
        {
            vip.SelectTab(VipWindow.selectedTab);
            vip.onClosedCallbacks.Add(ShowWindow);
        });
    }
}
