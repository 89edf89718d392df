// One important bulletin, its title and text in a panel that grows with the
// text up to a cap.
using NuvraEngine;

public class ImportantBulletinWindow : WindowBase
{
    public const string CloseButton = "Close";
    public const int TextHeightFitted = 256;
    public const int PanelMargin = 10;
    public const int PanelCap = 510;

    public UITextLabel titleLabel;
    public UITextLabel textLabel;
    public UIWidget panel;
    [System.NonSerialized] public Bulletin bulletin;

    public void Init(Bulletin shown)
    {
        bulletin = shown;
        if (titleLabel != null) titleLabel.text = shown.title;
        if (textLabel != null) textLabel.text = shown.content;
        if (panel != null && textLabel != null) panel.height = FittedPanelHeight(textLabel.height, panel.height);
    }

    // A text above the fitted height sets the panel to it and the margin;
    // the panel never grows past its cap.
    public static int FittedPanelHeight(int textHeight, int panelHeight)
    {
        int h = textHeight > TextHeightFitted ? textHeight + PanelMargin : panelHeight;
        return h >= PanelCap ? PanelCap : h;
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
    }
}
