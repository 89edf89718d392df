// A sweep while the server runs it: the mission, the minutes of one sweep
// and the VIP level of instant sweeps, the time left and the runs done,
// and a picture that changes once the runs are over. Its stop ends the
// sweep early (asking first while it still runs) and asks for the result;
// the sweep manager's result flow closes the window.
using System;
using NuvraEngine;

public class SweepMainWindow : TitledWindow
{
    public const string TitleKey = "title_sweep_main";
    public override string TitleTextKey { get { return TitleKey; } }
    public const string CloseName = "close";
    public const string StopName = "stop";
    public const string InstantName = "instant";
    public const string InfoKey = "sweep_main_info";
    public const string StopKey = "caption_stop";
    public const string CollectKey = "sweep_main_collect";
    public const string InstantShutKey = "sweep_main_instant_shut";
    public const string StopWarningKey = "sweep_main_stop_warning";
    // The runs made of the runs asked for, captioned.
    public const string ProgressKey = "sweep_main_progress";
    public const string ConfirmKey = "mission_detail_confirm";
    public const string CancelKey = "mission_detail_cancel";
    public const string RunningImage = "Textures/sweep_running";
    public const string DoneImage = "Textures/sweep_done";
    public const int FramesPerRefresh = 30;

    public int valueA;
    public int valueB;
    public UITextLabel remainingLabel;
    public UITextLabel progressLabel;
    public UITextLabel nameLabel;
    public UITextLabel infoLabel;
    public UITextureImage stateImage;
    // The stop and the instant finish. Once the runs are done the stop
    // takes the awards and the instant finish, which would do the same, is
    // not offered; while they run, the instant finish is shut for a player
    // below its VIP level and says so when tapped.
    public ButtonBase stopButton;
    public UITextLabel stopLabel;
    public ButtonBase instantButton;
    [NonSerialized] public Mission mission;
    [NonSerialized] public int kind;
    [NonSerialized] public int missionType;
    [NonSerialized] public bool running;
    [NonSerialized] public bool initialised;
    // The labels' refreshes, for the record.
    [NonSerialized] public int refreshes;

    public void Show(int a, int b)
    {
        valueA = a;
        valueB = b;
        int sid = SweepManager.GetInstance().missionSid;
        if (sid != 0) Init(sid, 0);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // Only the story's chapters, the activity chapter and the listed kinds
    // sweep; any other mission leaves the window empty.
    public void Init(int missionSid, int type)
    {
        mission = MissionManager.GetInstance().CreateMission(missionSid);
        int chapterKind = mission == null ? 0 : mission.GetChapterKind();
        if (chapterKind != FuBenManager.MainKind && chapterKind != FuBenManager.ActivityKind && !SidListHelper.Contains(chapterKind))
        {
            EngineLog.LogError("sweep window: a mission of chapter kind " + chapterKind + " does not sweep");
            return;
        }
        kind = chapterKind == FuBenManager.ActivityKind ? SweepNumberWindow.ActivityKind : SweepNumberWindow.MissionKind;
        missionType = type;
        SweepTable config = SweepTable.get_Instance();
        int vip;
        if (kind == SweepNumberWindow.MissionKind)
        {
            if (nameLabel != null) nameLabel.text = MissionManager.GetInstance().GetMissionTitle(missionSid, type);
            vip = config.instantVipMain;
        }
        else
        {
            if (nameLabel != null) nameLabel.text = mission.GetName();
            vip = config.instantVipActivity;
        }
        SweepManager sweep = SweepManager.GetInstance();
        running = sweep.IsRunning(kind);
        if (infoLabel != null)
            infoLabel.text = TextTableManager.GetInstance().GetTextWithTwoArgs(InfoKey, SweepNumberWindow.MinutesPerSweep(sweep.secondsPerSweep), vip);
        instantVip = vip;
        RefreshLabels();
        LoadStateImage();
        RefreshButtons();
        initialised = true;
        // A player who may finish at once never sees the runs: the result is
        // asked for as the window is set up (its kind is known only here).
        if (sweep.active && SweepNumberWindow.IsInstant(kind)) sweep.RequestResult();
    }

    public void RefreshLabels()
    {
        SweepManager sweep = SweepManager.GetInstance();
        string left = sweep.UpdateProgress(kind);
        if (remainingLabel != null) remainingLabel.text = left;
        if (progressLabel != null) progressLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(ProgressKey, sweep.GetProgressText(kind));
        refreshes++;
    }

    [NonSerialized] public int instantVip;

    // What the buttons offer for the state shown: see the fields.
    public void RefreshButtons()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (stopLabel != null) stopLabel.text = texts.GetText(running ? StopKey : CollectKey);
        if (instantButton == null) return;
        instantButton.gameObject.SetActive(running);
        bool instant = SweepNumberWindow.IsInstant(kind);
        instantButton.offText = instant ? null : texts.GetTextWithOneArg(InstantShutKey, instantVip);
        instantButton.SetDisabled(!instant);
    }

    private void LoadStateImage()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && stateImage != null) resources.LoadBundle(running ? RunningImage : DoneImage, stateImage);
    }

    // Every 30th frame while the sweep runs.
    public static bool RefreshesOn(int frame) { return frame % FramesPerRefresh == 0; }

    void Update()
    {
        if (!initialised || !running || !RefreshesOn(Time.frameCount)) return;
        running = SweepManager.GetInstance().IsRunning(kind);
        RefreshLabels();
        if (running) return;
        LoadStateImage();
        RefreshButtons();
    }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? "" : button.name;
        SweepManager sweep = SweepManager.GetInstance();
        switch (name)
        {
            case CloseName:
                CloseWindow();
                WindowManager windows = WindowManager.get_Instance();
                if (windows.FindWindow<MissionChapterWindow>() == null && windows.FindWindow<MissionJoinWindow>() == null
                    && windows.FindWindow<MissionWindow>() == null)
                    windows.OpenMainWindow();
                return;
            case StopName:
                if (SweepNumberWindow.IsInstant(kind) || !sweep.IsRunning(kind))
                {
                    Stop();
                    return;
                }
                TextTableManager texts = TextTableManager.GetInstance();
                SweepMainWindow self = this;
                string text = texts.GetTextWithOneArg(StopWarningKey, sweep.GetProgressText(kind));
                WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(2, texts.GetText(CancelKey), texts.GetText(ConfirmKey),
                    text, delegate(MessageHandle h)
                    {
                        if (h.resultCode == 1) self.Stop();
                        else MaskWindow.Unlock();
                    }));
                return;
            case InstantName:
                if (SweepNumberWindow.IsInstant(kind) || !sweep.IsRunning(kind)) sweep.RequestResult();
                else MaskWindow.Unlock();
                return;
        }
        base.ButtonClicked(button);
    }

    // The stop ends the runs on the server, then the result is asked for.
    private void Stop()
    {
        SweepManager sweep = SweepManager.GetInstance();
        if (!sweep.IsRunning(kind))
        {
            sweep.RequestResult();
            return;
        }
        PortRegistry.get_Instance().GetPort<SweepStopPort>().Access(sweep.RequestResult);
    }
}
