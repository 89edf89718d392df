// One applicant of a prize's queue: his name (another player's, as text
// only), his place, and his badge when he has one.
using NuvraEngine;

public class GuildMijingApplicantItem : MonoBehaviour
{
    public const string BadgePrefix = "vip_";

    public UITextLabel nameLabel;
    public UITextLabel rankLabel;
    public UITextLabel badgeLabel;
    public UIAtlasSprite badgeSprite;

    public void SetRow(GuildMijingApplicant a, int position)
    {
        GuildText.ShowPlain(nameLabel, a.text2);
        if (rankLabel != null) rankLabel.text = position.ToString();
        if (badgeLabel != null) badgeLabel.gameObject.SetActive(false);
        if (badgeSprite != null)
        {
            badgeSprite.gameObject.SetActive(a.value2 > 0);
            if (a.value2 > 0) badgeSprite.spriteName = BadgePrefix + a.value2;
        }
    }
}
