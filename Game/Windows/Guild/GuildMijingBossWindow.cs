// A secret realm point's boss: its name, its picture, its level and class
// and the point's text, captioned as the point's.
using NuvraEngine;

public class GuildMijingBossWindow : WindowBase
{
    public const string CloseName = "close";
    public const string LineBreakMark = "~";
    public const string LevelTextKey = "guild_realm_boss_level";
    public const string PicturePrefix = RoleView.PicturePrefix;
    public const string PointTextKey = "guild_realm_boss_point";
    public const string ClassTextKey = "guild_realm_boss_class";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel descriptionLabel;
    public UITextLabel classLabel;
    public UITextureImage pictureTarget;

    public void Init(string name, int level, string description, int pictureId)
    {
        if (nameLabel != null) nameLabel.text = name ?? "";
        if (levelLabel != null) levelLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(LevelTextKey, level);
        string text = (description ?? "").Replace(LineBreakMark, "\n");
        if (descriptionLabel != null) descriptionLabel.text = text.Length == 0 ? "" : TextTableManager.GetInstance().GetTextWithOneArg(PointTextKey, text);
        if (classLabel != null) classLabel.text = "";
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (pictureTarget != null && resources != null) resources.LoadBundle(PicturePrefix + pictureId, pictureTarget);
    }

    // The class the boss card's sign stands for, said in words; a type with
    // no name leaves the line empty.
    public void ShowClass(int cardType)
    {
        string name = CardManager.GetInstance().GetCardTypeName(cardType);
        if (classLabel != null) classLabel.text = name.Length == 0 ? "" : TextTableManager.GetInstance().GetTextWithOneArg(ClassTextKey, name);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
