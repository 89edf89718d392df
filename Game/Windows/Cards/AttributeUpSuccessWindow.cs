// What a card strengthening did: the levels each attribute row gained. Its
// close gives the strengthening window beneath its buttons back.
using System;
using NuvraEngine;

public class AttributeUpSuccessWindow : TitledWindow
{
    public const string TitleKey = "card_intensify_success_title";

    public UITextLabel resultLabel;
    [NonSerialized] public Card card;
    [NonSerialized] public IntensifyPreview preview;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(Card value, IntensifyPreview shown)
    {
        card = value;
        preview = shown;
        if (resultLabel == null || shown == null) return;
        string text = "";
        for (int k = 0; k < Card.AttrRows; k++)
        {
            string[] row = CardIntensifyPanel.RowTexts(shown, k, WindowManager.Text(CardIntensifyPanel.RowNameKeys[k]));
            text += (k == 0 ? "" : "\n") + row[0] + " " + row[2];
        }
        resultLabel.text = text;
    }

    public override void ButtonClicked(string name)
    {
        base.ButtonClicked(name);
        if (name != CloseButton) return;
        RefreshStrengthening();
    }

    // The strengthening windows beneath show the fresh selection again.
    public static void RefreshStrengthening()
    {
        WindowManager windows = WindowManager.get_Instance();
        WindowBase host = windows.FindWindow<IntensifyCardWindow>();
        if (host == null) host = windows.FindWindow<MaincardStrengWindow>();
        if (host == null) host = windows.FindWindow<SkillUpLevelWindow>();
        CardPanelOwner.DisableActions(host, false);
        CardPanelOwner.Refresh(host);
    }
}
