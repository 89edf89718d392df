// A text input whose events go on to one callback with their two values.
using System;

public class TextInputRelay : UITextInput
{
    [NonSerialized] public Action<object, object> callback;

    public void Forward(object a, object b)
    {
        if (callback != null) callback(a, b);
    }
}
