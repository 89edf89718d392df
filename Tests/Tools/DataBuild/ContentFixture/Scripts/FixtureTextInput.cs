// A text input as the content sees it: a preference key and an input type
// whose third member is a password.
using NuvraEngine;

public class UITextInput : MonoBehaviour
{
    public enum InputType
    {
        Standard = 0,
        AutoCorrect = 1,
        Password = 2,
    }

    public string savedAs;
    public InputType inputType = InputType.Standard;
}
