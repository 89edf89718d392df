// One page of the lucky draw's result pages: the won entry's icon, its
// quality frame and its name.
using NuvraEngine;

public class LuckyDrawResultItem : BehaviourBase
{
    public UITextureImage iconWidget;
    public UIAtlasSprite qualitySprite;
    public UITextLabel nameLabel;
}
