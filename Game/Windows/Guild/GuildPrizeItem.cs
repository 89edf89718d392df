// One guild prize: the prop's picture in its quality's frame, its name, its
// count, the guild level that offers it and the contribution it asks.
using System;
using NuvraEngine;

public class GuildPrizeItem : MonoBehaviour
{
    public const string CountTextKey = "guild_prize_count";
    public const string NumbersTextKey = "guild_prize_numbers";

    public UITextLabel nameLabel;
    public UITextLabel countLabel;
    public UITextLabel numbersLabel;
    public UIAtlasSprite qualityFrame;
    public UITextureImage icon;
    [NonSerialized] public GuildPrizeRecord prize;
    [NonSerialized] public Prop prop;

    public void SetPrize(GuildPrizeRecord row)
    {
        prize = row;
        prop = PropManager.GetInstance().CreatePropBySidCount(row.propId, row.count);
        TextTableManager texts = TextTableManager.GetInstance();
        if (nameLabel != null) nameLabel.text = prop.GetName();
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(prop.GetQuality());
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (icon != null && resources != null) resources.LoadBundle(PrizeSample.IconPrefix + prop.GetIconId(), icon);
        if (countLabel != null) countLabel.text = texts.GetTextWithOneArg(CountTextKey, row.count.ToString());
        if (numbersLabel != null)
            numbersLabel.text = row.numbers.Length < 2 ? ""
                : texts.GetTextWithTwoArgs(NumbersTextKey, row.numbers[0].ToString(), row.numbers[1].ToString());
    }
}
