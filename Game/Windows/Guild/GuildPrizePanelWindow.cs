// The guild's goods as a list, over the guild home's shop tab. Its close
// is the only control of its own.
using NuvraEngine;

public class GuildPrizePanelWindow : WindowBase
{
    public const string CloseName = "goodsClose";

    public GameObject rowPrefab;
    public GuildPrizeList list;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void ShowGoods()
    {
        if (list == null) return;
        list.ownerWindow = this;
        list.Init();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
