// A team member's small head: the card's icon, name and level; without a
// card every part is hidden.
using NuvraEngine;

public class CardHeadItem : BehaviourBase
{
    // The card's figure without its name: the item writes the name beside
    // it, and a name in a picture this small would not read.
    public const string IconPrefix = "card_face/";

    public UITextureImage iconTexture;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    [System.NonSerialized] public Card card;

    public void SetCard(Card value)
    {
        card = value;
        bool shown = card != null;
        if (iconTexture != null)
        {
            iconTexture.gameObject.SetActive(shown);
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (shown && resources != null) resources.LoadBundle(IconPrefix + card.GetIconId(), iconTexture);
        }
        if (nameLabel != null)
        {
            nameLabel.gameObject.SetActive(shown);
            nameLabel.text = shown ? card.GetName() : "";
        }
        if (levelLabel != null)
        {
            levelLabel.gameObject.SetActive(shown);
            levelLabel.text = shown ? RoleView.LevelPrefix + card.level : "";
        }
    }
}
