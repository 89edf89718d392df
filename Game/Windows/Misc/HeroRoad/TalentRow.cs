// One talent stage of a hero road's talent list: its description and the
// awakening it asks; a stage the road has not passed is drawn greyed.
using NuvraEngine;

public class TalentRow : MonoBehaviour
{
    public static readonly Color Unreached = new Color(0.5f, 0.5f, 0.5f, 1f);

    public UITextLabel requirementLabel;
    public UITextLabel descriptionLabel;
    [System.NonSerialized] public bool unreached;

    public void SetRequirement(string text)
    {
        if (requirementLabel == null) return;
        requirementLabel.gameObject.SetActive(true);
        requirementLabel.text = text ?? "";
    }

    public void SetDescription(string text)
    {
        if (descriptionLabel != null) descriptionLabel.text = text ?? "";
    }

    public void MarkUnreached()
    {
        unreached = true;
        if (requirementLabel != null) requirementLabel.color = Unreached;
        if (descriptionLabel != null) descriptionLabel.color = Unreached;
    }
}
