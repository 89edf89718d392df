// One row of two labels, as a rule a name and its value; either label may
// be missing from the row's prefab.
using NuvraEngine;

public class LabelPairView : MonoBehaviour
{
    public UITextLabel firstLabel;
    public UITextLabel secondLabel;

    public void SetTexts(string first, string second)
    {
        if (firstLabel != null) firstLabel.text = first;
        if (secondLabel != null) secondLabel.text = second;
    }
}
