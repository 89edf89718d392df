// The window of the level records: the level shown, with its name, the
// player level it opens at and its three lines of information, each typed
// in, and the wheel of the levels, turned to the one shown.
using NuvraEngine;

public class LevelWindow : WindowBase
{
    public const string CloseName = "close";
    public const string OpensAtTextKey = "level_window_opens_at";

    public int levelId;
    public LevelInfo info;
    public LevelWheel wheel;
    public UITextLabel nameLabel;
    public UITextLabel valueLabel;
    public UITextLabel[] textLabels = new UITextLabel[0];

    public void ShowLevel(int id)
    {
        levelId = id;
        info = LevelInfoManager.GetInstance().CreateLevelInfo(id);
        if (nameLabel != null) nameLabel.text = info.GetName();
        if (valueLabel != null) valueLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(OpensAtTextKey, info.GetValue());
        string[] lines = { info.GetText1(), info.GetText2(), info.GetText3() };
        for (int i = 0; i < textLabels.Length; i++)
            if (textLabels[i] != null) ShowLine(textLabels[i], i < lines.Length ? lines[i] : "");
        // The wheel's items stand in level order, level 1 first.
        if (id >= 1) ScrollWheelTo(id - 1);
        Log.Info("level window: shows level " + id + " " + info.GetName());
    }

    // A line with a typewriter on it is typed in; any other is set at once.
    private static void ShowLine(UITextLabel label, string text)
    {
        TypewriterLabel typing = label.GetInstanceID() == 0 ? null : label.GetComponent<TypewriterLabel>();
        if (typing != null) typing.SetText(text);
        else label.text = text;
    }

    public void ScrollWheelTo(int index)
    {
        if (wheel != null) wheel.ScrollToIndex(index);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
