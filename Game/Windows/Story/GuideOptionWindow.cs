// A small choice of the tutorial: as it opens it brings up the guide of
// the current step over itself; its buttons lead on to the card
// strengthening, to the team, to the lucky draws (from level 11; below,
// a message says so and the choice stays), or back to the main window.
using System;

public class GuideOptionWindow : WindowBase
{
    public const string CloseName = "close";
    public const string IntensifyName = "intensify";
    public const string TeamName = "team";
    public const string DrawName = "draw";
    public const int IntensifyKind = 1;
    public const int DrawLevel = 11;
    public const string OkTextKey = "guide_option_ok";
    public const string DrawLevelTextKey = "guide_option_draw_level";

    private static Action<LuckyDrawListWindow> markDrawEntry;
    private static Action<MessageWindow> showDrawLevel;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        GuideManager.GetInstance().ShowGuide();
    }

    public override void ButtonClicked(string name)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (name == CloseName)
        {
            windows.OpenMainWindow();
            return;
        }
        if (name == IntensifyName)
        {
            GuideManager.GetInstance().NextGuideStep();
            IntensifyManager.GetInstance().OpenIntensifyWindow(IntensifyKind, 0);
            CloseWindow();
            return;
        }
        if (name == TeamName)
        {
            windows.OpenWindow<TeamEditWindow>();
            CloseWindow();
            return;
        }
        if (name == DrawName)
        {
            Player me = PlayerManager.GetInstance().player;
            if (me != null && me.level >= DrawLevel)
            {
                if (markDrawEntry == null) markDrawEntry = w => w.jumpEntryA = true;
                windows.OpenWindowWithCallback(markDrawEntry);
                CloseWindow();
                return;
            }
            if (showDrawLevel == null)
                showDrawLevel = w =>
                {
                    TextTableManager texts = TextTableManager.GetInstance();
                    w.Init(1, texts.GetText(OkTextKey), null, texts.GetTextWithOneArg(DrawLevelTextKey, DrawLevel.ToString()), null);
                };
            windows.OpenPopupWithCallback(showDrawLevel);
            return;
        }
        CloseWindow();
    }
}
