// The strengthening window's selection: the card chosen and how many
// materials, and which kind of the window to open again.
public class IntensifyManager
{
    public Card selectedCard;
    public int selectedCount;
    public int openedKind = -1;

    public static IntensifyManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("IntensifyManager") as IntensifyManager;
    }

    public void Reset()
    {
        selectedCard = null;
        selectedCount = 0;
    }

    public void OpenIntensifyWindow(int kind, int argument)
    {
        openedKind = kind;
        WindowManager.get_Instance().OpenWindow<IntensifyCardWindow>(delegate(IntensifyCardWindow w) { w.kind = kind; });
    }
}
