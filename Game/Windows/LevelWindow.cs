// The window of the level records: the level shown and its information.
public class LevelWindow : WindowBase
{
    public int levelId;
    public LevelInfo info;
    public LevelWheel wheel;

    public void ShowLevel(int id)
    {
        levelId = id;
        info = LevelInfoManager.GetInstance().CreateLevelInfo(id);
    }

    public void ScrollWheelTo(int index)
    {
        if (wheel != null) wheel.ScrollToIndex(index);
    }
}
