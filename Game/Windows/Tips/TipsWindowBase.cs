// Base of the tips popups: two set-up steps, each given what the opener
// passed.
public abstract class TipsWindowBase : WindowBase
{
    public object firstValue;
    public object[] secondValues;

    public virtual void SetupFirst(params object[] values) { firstValue = values.Length > 0 ? values[0] : null; }
    public virtual void SetupSecond(params object[] values) { secondValues = values; }
}
