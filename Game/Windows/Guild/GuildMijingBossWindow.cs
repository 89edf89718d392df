// A secret realm point's boss: its name, its picture, its level and the
// point's text.
using NuvraEngine;

public class GuildMijingBossWindow : WindowBase
{
    public const string CloseName = "close";
    public const string LineBreakMark = "~";
    public const string LevelTextKey = "guild_realm_boss_level";
    public const string PicturePrefix = RoleView.PicturePrefix;

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel descriptionLabel;
    public UITextureImage pictureTarget;

    public void Init(string name, int level, string description, int pictureId)
    {
        if (nameLabel != null) nameLabel.text = name ?? "";
        if (levelLabel != null) levelLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(LevelTextKey, level);
        if (descriptionLabel != null) descriptionLabel.text = (description ?? "").Replace(LineBreakMark, "\n");
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (pictureTarget != null && resources != null) resources.LoadBundle(PicturePrefix + pictureId, pictureTarget);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
