// A secret realm point's boss: its name, level and the point's text, with
// its picture.
using NuvraEngine;

public class GuildMijingBossWindow : WindowBase
{
    public const string CloseName = "close";
    public const string LineBreakMark = "~";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel descriptionLabel;

    public void Init(string name, int level, string description, int pictureId)
    {
        if (nameLabel != null) nameLabel.text = name ?? "";
        if (levelLabel != null) levelLabel.text = level.ToString();
        if (descriptionLabel != null) descriptionLabel.text = (description ?? "").Replace(LineBreakMark, "\n");
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
