// The panels the battle HUD shows over a running battle: a unit's
// information, sliding in from its side; the centre panel; the side panel
// with its two markers.
using NuvraEngine;

public class UnitInfoPanel : MonoBehaviour
{
    public const float SlideFrom = 800f;
    public const float SlideSeconds = 0.3f;
    public const string LevelPrefix = "Lv.";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel valueLabel;
    private Vector3 home;
    private bool homeKept;

    // Fills the panel from the unit and its card, then slides it in from
    // beyond the left (or the right) edge.
    public void Show(BattleUnit unit, Card data, bool left)
    {
        Card card = data ?? (unit != null ? unit.card : null);
        if (nameLabel != null) nameLabel.text = card != null ? SafeName(card) : "";
        if (levelLabel != null) levelLabel.text = card != null ? LevelPrefix + card.GetLevel() : "";
        if (valueLabel != null) valueLabel.text = unit != null ? unit.currentNumber3.ToString() : "";
        if (!homeKept)
        {
            home = transform.localPosition;
            homeKept = true;
        }
        transform.localPosition = new Vector3(home.x + (left ? -SlideFrom : SlideFrom), home.y, home.z);
        UIPositionAnimator.Begin(gameObject, SlideSeconds, home);
    }

    // A card whose sample the tables lack still shows its panel.
    private static string SafeName(Card card)
    {
        try { return card.GetName() ?? ""; }
        catch (ConfigException) { return ""; }
    }
}

public class BattleCenterPanel : MonoBehaviour
{
    public const float GrowSeconds = 0.25f;

    // Grows the panel out of its centre.
    public void Play()
    {
        transform.localScale = new Vector3(0.01f, 0.01f, 1f);
        UIScaleAnimator.Begin(gameObject, GrowSeconds, Vector3.one);
    }
}

public class BattleSidePanel : MonoBehaviour
{
    public const float SlideFrom = 300f;
    public const float SlideSeconds = 0.25f;

    public GameObject firstMarker;
    public GameObject secondMarker;
    public UITextLabel valueLabel;
    private Vector3 home;
    private bool homeKept;

    // Kind 1 shows the first marker, kind 3 the second; the panel then
    // slides in from the right.
    public void Show(int kind, int value)
    {
        if (firstMarker != null) firstMarker.SetActive(kind == 1);
        if (secondMarker != null) secondMarker.SetActive(kind == 3);
        if (valueLabel != null) valueLabel.text = value.ToString();
        if (!gameObject.activeSelf) gameObject.SetActive(true);
        if (!homeKept)
        {
            home = transform.localPosition;
            homeKept = true;
        }
        transform.localPosition = new Vector3(home.x + SlideFrom, home.y, home.z);
        UIPositionAnimator.Begin(gameObject, SlideSeconds, home);
    }
}
