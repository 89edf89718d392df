// The choice of what an advance consumes: a spare card of the same group,
// picked from the card list, or the props the card's rule names for its next
// step. The strengthening window hands in its two answers; the popup calls
// exactly one of them, or none when it is closed.
using System;
using NuvraEngine;

public class AdvanceMaterialWindow : WindowBase
{
    public const string CardName = "card";
    public const string PropsName = "props";
    public const string CloseName = "close";
    // The action option of an advance paid with the rule's props; 1 is the
    // card's.
    public const int PropOption = 2;
    public const string PropsTextKey = "strengthen_advance_props";
    public const string NoPropsTextKey = "strengthen_advance_no_props";

    public UITextLabel propsLabel;
    public ButtonBase propsButton;
    [NonSerialized] public Action chooseCard;
    [NonSerialized] public Action<int> setOption;
    // The props the selected card's next step takes; 0 when its rule takes
    // none.
    [NonSerialized] public int propAmount;
    // Set once an answer has been given, so a second tap gives none.
    [NonSerialized] public bool answered;

    public void Init(Action chooseCard, Action<int> setOption)
    {
        this.chooseCard = chooseCard;
        this.setOption = setOption;
        answered = false;
        Card card = IntensifyManager.GetInstance().GetSelectedCard();
        propAmount = card == null ? 0 : CardRuleTable.get_Instance().GetSurmountPropAmount(card);
        if (propsLabel != null)
            propsLabel.text = propAmount > 0
                ? TextTableManager.GetInstance().GetTextWithOneArg(PropsTextKey, propAmount.ToString())
                : WindowManager.Text(NoPropsTextKey);
        if (propsButton != null) propsButton.SetDisabled(propAmount <= 0);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name) { ClickGuarded("advance material", name, Clicked); }

    private void Clicked(string name)
    {
        if (answered) { MaskWindow.Unlock(); return; }
        switch (name)
        {
            case CardName:
                answered = true;
                CloseWindow();
                if (chooseCard != null) chooseCard();
                else MaskWindow.Unlock();
                break;
            case PropsName:
                if (propAmount <= 0)
                {
                    WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoPropsTextKey));
                    return;
                }
                answered = true;
                // The props stand in the material's place: any card chosen
                // before leaves it.
                IntensifyManager m = IntensifyManager.GetInstance();
                m.ClearMaterials();
                m.selectedCount = propAmount;
                CloseWindow();
                if (setOption != null) setOption(PropOption);
                MaskWindow.Unlock();
                break;
            case CloseName:
                CloseWindow();
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }
}
