// Relays an effect prefab's named messages: PlayOnWindow moves the battle
// window's award effect onto the window's effect anchor and removes this
// relay's object; HideParent hides the parent object.
using NuvraEngine;

public class EffectRelay : BehaviourBase
{
    public const string WindowEffect = "battle_award";
    public const string WindowAnchorName = BattleWindow.EffectAnchorName;

    public GameObject target;

    public void PlayOnWindow()
    {
        BattleWindow w = WindowManager.get_Instance().FindWindow<BattleWindow>();
        if (w == null) return;
        Transform anchor = w.transform.FindChild(WindowAnchorName);
        if (anchor == null) anchor = w.transform;
        Component effect = EffectManager.GetInstance().PlayEffect(anchor, WindowEffect);
        EffectComponent record = effect == null ? null : effect.GetComponent<EffectComponent>();
        if (record != null) record.parent = anchor;
        Destroy(gameObject);
    }

    public void HideParent()
    {
        if (transform.parent != null) transform.parent.gameObject.SetActive(false);
    }
}
