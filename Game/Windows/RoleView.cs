// One card of a team on a window: its name, or an empty slot.
using NuvraEngine;

public class RoleView : MonoBehaviour
{
    public UITextLabel nameLabel;
    public GameObject emptyMark;
    [System.NonSerialized] public Card card;

    public void SetCard(Card value)
    {
        card = value;
        if (nameLabel != null)
        {
            string text = "";
            if (value != null)
            {
                try { text = value.GetName(); }
                catch (ConfigException) { text = ""; }
            }
            nameLabel.text = text;
        }
        if (emptyMark != null) emptyMark.SetActive(value == null);
    }
}
