// The card strengthening window in one of its kinds.
public class IntensifyCardWindow : WindowBase
{
    public int kind;
}
