// The login totals: the weekly sign-in entries and the ladder of stages the
// accumulated sign-ins open, on the activity award panel. The window asks
// the server for the ladder's state and this week's sign-ins first, then
// hands the display and every tap but the close to the panel.
using System;
using NuvraEngine;

public class TotalLoginWindow : TitledWindow
{
    public const string TitleKey = "title_total_login";
    public override string TitleTextKey { get { return TitleKey; } }

    public ActivityAwardPanel awardPanel;
    [NonSerialized] public int loads;

    public override void Init()
    {
        base.Init();
        Load();
    }

    public override void Refresh() { Load(); }

    public void Load()
    {
        loads++;
        PortRegistry.get_Instance().GetPort<TimeActivityListPort>().Access(OnLadderState);
    }

    public void OnLadderState()
    {
        PortRegistry.get_Instance().GetPort<TimeActivityProgressPort>().Access(ShowContent);
    }

    public void ShowContent()
    {
        if (awardPanel != null) awardPanel.Init(this);
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null) guide.ShowGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
        else if (awardPanel != null) awardPanel.OnAwardButtonClicked(name);
    }
}
