// What the two card strengthening windows share: their close.
public static class StrengtheningWindows
{
    // The close of a strengthening window: the selection goes; while the
    // tutorial runs the main menu opens and the guide moves on, after it the
    // main menu opens only when the way in asked for it, else the window
    // closes. False while the tutorial runs.
    public static bool Close(WindowBase window)
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        GuideManager guide = GuideManager.GetInstance();
        m.Reset();
        bool guideOver = guide.IsGuideOver();
        if (!guideOver)
        {
            WindowManager.get_Instance().OpenMainWindow();
            guide.NextGuideStep();
        }
        else if (m.returnToMainMenu) WindowManager.get_Instance().OpenMainWindow();
        else window.CloseWindow();
        m.returnToMainMenu = false;
        MaskWindow.Unlock();
        return guideOver;
    }
}
