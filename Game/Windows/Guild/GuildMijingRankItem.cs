// One row of a secret realm's ranking: the VIP badge from level 1, the
// name (another player's, shown as text only), the score and the place,
// with a medal for the first three places.
using NuvraEngine;

public class GuildMijingRankItem : MonoBehaviour
{
    public const string VipSpritePrefix = "vip_";
    public const string MedalSpritePrefix = "medal_";
    public const string VipTextPrefix = "V";
    public const int MedalPlaces = 3;

    public UITextLabel vipLabel;
    public UITextLabel nameLabel;
    public UITextLabel valueLabel;
    public UITextLabel rankLabel;
    public UIAtlasSprite medalSprite;
    public UIAtlasSprite vipSprite;

    public static bool HasMedal(int rank) { return rank >= 1 && rank <= MedalPlaces; }

    // The ranking reply's row: its name, id, place, score, a further value
    // and the VIP level.
    public void SetData(GuildMijingRankData row)
    {
        int vip = row.valueE;
        if (vipLabel != null)
        {
            vipLabel.gameObject.SetActive(false);
            if (vip > 0) vipLabel.text = VipTextPrefix + vip;
        }
        if (vipSprite != null)
        {
            vipSprite.gameObject.SetActive(vip > 0);
            if (vip > 0) vipSprite.spriteName = VipSpritePrefix + vip;
        }
        GuildText.ShowPlain(nameLabel, row.textA);
        if (valueLabel != null) valueLabel.text = row.valueC.ToString();
        if (rankLabel != null) rankLabel.text = row.rank.ToString();
        if (medalSprite != null)
        {
            medalSprite.gameObject.SetActive(HasMedal(row.rank));
            if (HasMedal(row.rank)) medalSprite.spriteName = MedalSpritePrefix + row.rank;
        }
    }
}
