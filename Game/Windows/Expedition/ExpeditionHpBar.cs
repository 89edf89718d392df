// A card's HP in the expedition under its portrait: the fraction left, the
// card's quality frame (blue while fallen) and, in the supply window, what
// healing or reviving it costs.
using NuvraEngine;

public class ExpeditionHpBar : BehaviourBase
{
    public const string FramePrefix = "";
    public const string HealEffectName = "expedition_heal";
    public const string SetValueMethod = "SetValue";
    public const int EffectLayer = 8;

    public UIProgressMeter bar;
    public UITextLabel costLabel;
    public UIAtlasSprite frame;
    public GameObject reviveIcon;
    public GameObject healIcon;
    public Transform effectParent;
    public GameObject reviveEffect;

    public void SetCard(Card card, float fraction, bool showCost)
    {
        if (card == null) return;
        SetValue(fraction);
        int hp = card.currentHp;
        bool wounded = hp > 0 && hp != card.maxHp;
        ExpeditionConfig config = ExpeditionManager.get_Instance().config;
        if (costLabel != null)
        {
            if (hp == 0) costLabel.text = config.reviveCost.ToString();
            else if (wounded) costLabel.text = config.healCost.ToString();
            costLabel.gameObject.SetActive(showCost && hp != card.maxHp && hp >= 0);
        }
        if (frame != null) frame.spriteName = FramePrefix + QualityManager.GetQualityFrameSprite(card.GetQuality());
        if (healIcon != null) healIcon.SetActive(showCost && wounded);
        if (reviveIcon != null) reviveIcon.SetActive(showCost && hp == 0);
        SetFallenTint(hp == 0);
    }

    // The fraction a card has left: current over maximum, 0 without a
    // maximum.
    public static float Fraction(Card card)
    {
        return card == null || card.maxHp <= 0 ? 0f : card.currentHp * 1.0f / card.maxHp;
    }

    public void SetValue(float value)
    {
        if (bar != null) bar.value = value;
    }

    public void SetFallenTint(bool fallen)
    {
        if (frame != null) frame.color = fallen ? new Color(0f, 0f, 1f, 1f) : new Color(1f, 1f, 1f, 1f);
    }

    public void PlayRestore()
    {
        float from = bar != null ? bar.value : 0f;
        if (healIcon != null && healIcon.activeInHierarchy)
        {
            Transform parent = effectParent;
            EffectManager.GetInstance().LoadEffectAsync(HealEffectName, delegate(GameObject loaded)
            {
                if (this == null || loaded == null) return;
                Component played = EffectManager.GetInstance().PlayEffect(parent, HealEffectName);
                if (played != null) SceneLoader.SetLayerRecursively(played.gameObject, EffectLayer);
            });
        }
        else if (reviveIcon != null && reviveIcon.activeInHierarchy)
        {
            SetFallenTint(false);
            if (reviveEffect != null) UIToolkitUtil.AddChild(gameObject, reviveEffect);
        }
        if (costLabel != null) costLabel.gameObject.SetActive(false);
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", from, "target", 1f, "span", 1f, "onstep", SetValueMethod));
    }
}
