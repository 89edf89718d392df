// The fixed object and prefab names the window manager finds in the UI
// prefabs and the screen content.
public static class UiNames
{
    // The two UI prefabs: the screen root and its persistent children.
    public const string RootPrefab = "ui/uiRoot";
    public const string PersistentPrefab = "ui/uiPersistent";
    public const string PersistentObject = "UIPersistent";

    public const string UiRoot = "UIRoot";
    public const string UiCamera = "UICamera";
    public const string WindowRoot = "WindowRoot";
    public const string OverlayRoot = "OverlayRoot";
    public const string Background = "Background";

    // The persistent children of the window root, kept by every reset.
    public const string GuideLayer = "GuideLayer";
    public const string TopBar = "TopBar";
    public const string MaskWindow = "MaskWindow";
    public const string MessageLayer = "MessageLayer";
    public const string EffectLayer = "EffectLayer";
    public const string DebugLayer = "DebugLayer";
    public const string ChatEntry = "ChatEntry";
    public const string FloatingChatButton = "Floating";
    // The map screens' name plates float in this layer.
    public const string PlateLayer = "PlateLayer";
    public static readonly string[] Persistent = { GuideLayer, TopBar, MaskWindow, MessageLayer, EffectLayer, DebugLayer, ChatEntry, PlateLayer };

    // The shared title bar and its children.
    public const string TitleBarPrefab = "ui/titleBar";
    public const string TitleChild = "Title";
    public const string IconChild = "Icon";
    public const string CloseChild = "Close";
}
