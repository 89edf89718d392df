// The small icon and level of one card; without a card the view hides.
using NuvraEngine;

public class CardIconView : MonoBehaviour
{
    public const string IconPrefix = "icon/";
    public const string LevelPrefix = "Lv.";

    public Card card;
    public UITextLabel levelLabel;
    public UITextureImage icon;

    public void SetCard(Card value)
    {
        card = value;
        Refresh();
    }

    public void Refresh()
    {
        bool bound = GetInstanceID() != 0;
        if (card == null)
        {
            if (bound) gameObject.SetActive(false);
            return;
        }
        if (bound) gameObject.SetActive(true);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && icon != null) resources.LoadBundle(IconPrefix + card.GetIconId(), icon);
        if (levelLabel != null) levelLabel.text = LevelPrefix + card.level;
    }
}
