// A feature window that a reply fills with a value and the two arguments the
// window manager passes with the new window.
public class FillableWindow : WindowBase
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
