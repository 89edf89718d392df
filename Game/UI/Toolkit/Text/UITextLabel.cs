// A widget that shows a text. Only its text so far; layout and drawing join
// this class.
using NuvraEngine;

public partial class UITextLabel : MonoBehaviour
{
    private string mText = "";

    // Null or empty clears the text.
    public string text
    {
        get { return mText; }
        set { mText = value ?? ""; }
    }
}
