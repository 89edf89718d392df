// Binds a slider to the toolkit's persistent UI sound level.
using NuvraEngine;

public class UIVolumeSlider : MonoBehaviour
{
    public UISliderMeter meter;

    private void Awake()
    {
        meter = GetComponent<UISliderMeter>();
        if (meter == null) return;
        meter.value = UIToolkitUtil.soundLevel;
        UIEventCallback.Add(meter.changeCallbacks, OnMeterChanged);
    }

    public void OnMeterChanged()
    {
        UIToolkitUtil.soundLevel = UIProgressMeter.current.value;
    }
}
