// A skill before and after a change: both icons in their quality frames and
// the new skill's name in the old one's quality colour.
using NuvraEngine;

public class SkillChangeView : MonoBehaviour
{
    public UITextureImage oldIcon;
    public UIAtlasSprite oldFrame;
    public UITextureImage newIcon;
    public UIAtlasSprite newFrame;
    public UITextLabel nameLabel;

    public void Show(Skill before, Skill after, string framePrefix, string nameClose)
    {
        if (nameLabel != null) nameLabel.text = QualityManager.GetQualityColorTag(before.GetQuality()) + after.GetName() + nameClose;
        if (oldFrame != null) oldFrame.spriteName = framePrefix + before.GetQuality();
        if (newFrame != null) newFrame.spriteName = framePrefix + after.GetQuality();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null) return;
        if (oldIcon != null) resources.LoadBundle(before.GetDescription(), oldIcon);
        if (newIcon != null) resources.LoadBundle(after.GetDescription(), newIcon);
    }
}
