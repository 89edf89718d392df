// The exchange window: the shop of exchangeable props, by tab.
public class ExChangeWindow : WindowBase
{
    public int tab;

    public void SelectTab(int index) { tab = index; }

    public override void OnBegin() { MaskWindow.Unlock(); }
}
