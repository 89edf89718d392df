// A row with a title, a number and a button carrying an id: the button's
// object is named by the id, so that the window's click handler reads the
// id from the clicked object's name.
using NuvraEngine;

public class TitledCountRow : BehaviourBase
{
    public UITextLabel countLabel;
    public UITextLabel titleLabel;
    public ButtonBase button;

    public void Set(object unused, string titleKey, int number, WindowBase owner, int id)
    {
        if (titleLabel != null) titleLabel.text = TextTableManager.GetInstance().GetText(titleKey);
        if (countLabel != null) countLabel.text = number.ToString();
        if (button == null) return;
        button.SetOwnerWindow(owner);
        button.gameObject.name = id.ToString();
    }
}
