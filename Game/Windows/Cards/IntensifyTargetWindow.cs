// One card with its head and what its attributes come to at its level cap:
// the confirm makes it the card being strengthened and goes back to the
// strengthening; the close leaves for the main menu.
using System;
using NuvraEngine;

public class IntensifyTargetWindow : TitledWindow
{
    public const string TitleKey = "intensify_target_title";
    public const string ConfirmName = "Confirm";

    public CardInfoView cardInfoView;
    public CardAttrCompareView attrCompareView;
    [NonSerialized] public int value;
    [NonSerialized] public Card card;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(Card shown, int compareValue, int shownValue)
    {
        card = shown;
        value = shownValue;
        if (cardInfoView != null)
        {
            cardInfoView.Init(this, shown);
            cardInfoView.Show();
            cardInfoView.HideChild();
        }
        if (attrCompareView != null) attrCompareView.Init(shown, compareValue);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case ConfirmName:
                IntensifyManager m = IntensifyManager.GetInstance();
                bool changed = !m.IsSelectedCard(card);
                m.SetSelectedCard(card);
                CloseWindow();
                // An open strengthening shows the card it now works on; its
                // materials were chosen for the card before.
                IntensifyCardWindow strengthening = WindowManager.get_Instance().FindWindow<IntensifyCardWindow>();
                if (changed && strengthening != null && strengthening.IsOpen) strengthening.Refresh();
                MaskWindow.Unlock();
                return;
            case CloseButton:
                GuideManager guide = GuideManager.GetInstance();
                if (!guide.IsGuideOver())
                {
                    ArmyManager.GetInstance().ClearSelections();
                    guide.NextGuideStep();
                }
                WindowManager.get_Instance().OpenMainWindow();
                return;
        }
        MaskWindow.Unlock();
    }
}
