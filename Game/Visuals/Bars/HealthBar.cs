// A hit-point bar in one of three modes: a UI fill image, a UI slider, or
// a 3D bar object whose material carries the fill fraction and colour. The
// shown value eases toward current over maximum, colours itself by the
// shown fraction and reports every frame on which it shows empty.
using System;
using NuvraEngine;

public class HealthBar : ProgressBarBase
{
    public const string FillProperty = "_Fill";
    public const string ColourProperty = "_Color";
    public const float UiSnap = 0.05f;
    public const float MaterialSnap = 0.005f;
    public const float MaterialEaseRate = 10f;

    public static readonly Color Red = new Color(1f, 0f, 0f, 1f);
    public static readonly Color Green = new Color(0f, 1f, 0f, 1f);

    [NonSerialized] public Action onEmpty;
    public GameObject barObject;
    [NonSerialized] public Material barMaterial;
    public float shownValue;
    public Color barColor;

    // The 3D bar's two quads: the fill grows from the left by the shown
    // fraction and the rest covers only what the fill leaves, so the two
    // never overlap and read the same in any drawing order.
    public Transform fillPart;
    public Transform restPart;
    public float barWidth = 0.2f;

    public void SetEmptyCallback(Action callback) { onEmpty = callback; }

    public override void OnReady()
    {
        if (barObject == null) return;
        Renderer r = barObject.GetComponent<Renderer>();
        if (r == null || r.sharedMaterial == null) return;
        barMaterial = new Material(r.sharedMaterial);
        r.material = barMaterial;
        if (barMaterial.HasProperty(FillProperty)) shownValue = barMaterial.GetFloat(FillProperty);
        if (barMaterial.HasProperty(ColourProperty)) barColor = barMaterial.GetColor(ColourProperty);
        ShowParts();
    }

    public override void StepDisplay()
    {
        if (maxValue == 0f) return;
        float ratio = Ratio();
        float dt = Time.deltaTime;
        bool empty;
        if (fillImage != null)
        {
            fillImage.fillAmount = StepUi(fillImage.fillAmount, ratio, dt);
            empty = fillImage.fillAmount == 0f;
        }
        else if (slider != null)
        {
            slider.value = StepUi(slider.value, ratio, dt);
            empty = slider.value == 0f;
        }
        else if (barObject != null)
        {
            bool write;
            shownValue = StepMaterial(shownValue, ratio, dt, out write);
            if (write)
            {
                if (barMaterial != null) barMaterial.SetFloat(FillProperty, shownValue);
                ShowParts();
            }
            empty = shownValue == 0f;
        }
        else return;
        if (empty && onEmpty != null) onEmpty();
    }

    public override void UpdateColour()
    {
        if (fillImage != null) fillImage.color = FillColour(fillImage.fillAmount);
        else if (slider != null)
        {
            if (foregroundSprite != null) foregroundSprite.color = ThresholdColour(slider.value, foregroundSprite.color);
        }
        else if (barObject != null)
        {
            barColor = ThresholdColour(shownValue, barColor);
            if (barMaterial != null) barMaterial.SetColor(ColourProperty, barColor);
        }
    }

    private void ShowParts()
    {
        float shown = Mathf.Clamp01(shownValue);
        if (fillPart != null) fillPart.localScale = new Vector3(shown, 1f, 1f);
        if (restPart != null)
        {
            restPart.localScale = new Vector3(1f - shown, 1f, 1f);
            Vector3 p = restPart.localPosition;
            restPart.localPosition = new Vector3(shown * barWidth, p.y, p.z);
        }
    }

    // One frame of a fill image or slider: eased at 6 per second, then set
    // to the ratio once within 0.05 of it.
    public static float StepUi(float shown, float ratio, float dt)
    {
        if (shown != ratio) shown = Ease(shown, ratio, dt, EaseRate);
        if (Math.Abs(ratio - shown) < UiSnap) shown = ratio;
        return shown;
    }

    // One frame of the material: set to the ratio once within 0.005, else
    // eased at 10 per second; written whenever it moves. The snap is
    // written too: left at its last eased value the bar would show up to
    // half a percent off, a sliver on an empty bar, and its last pixel
    // would depend on the frame rate.
    public static float StepMaterial(float shown, float ratio, float dt, out bool write)
    {
        write = false;
        if (Math.Abs(ratio - shown) < MaterialSnap)
        {
            write = shown != ratio;
            return ratio;
        }
        write = true;
        return Ease(shown, ratio, dt, MaterialEaseRate);
    }

    // Red when empty, yellow at half, green when full.
    public static Color FillColour(float fill) { return new Color(1f - fill, fill, 0f, 1f); }

    // Red below half, green above; at exactly half the colour stays.
    public static Color ThresholdColour(float value, Color current)
    {
        if (value < 0.5f && Differs(current, Red)) return Red;
        if (value > 0.5f && Differs(current, Green)) return Green;
        return current;
    }

    public static bool Differs(Color a, Color b)
    {
        float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
        return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
    }
}
