// The base of the feature windows a reply fills with a value and the two
// arguments the window manager passes with the new window (the mine window,
// the cross-server fight window). It is no page of its own: only the
// windows built on it are opened, each showing the value in its place.
using NuvraEngine;

public abstract class FillableWindow : WindowBase
{
    public object filledValue;
    public object filledA;
    public object filledB;

    public void Fill(object value, object a, object b)
    {
        filledValue = value;
        filledA = a;
        filledB = b;
    }
}
