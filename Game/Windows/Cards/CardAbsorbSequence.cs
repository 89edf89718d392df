// The effects after a card strengthening or feeding: each material slot
// empties with a burst, the main slot flashes, and one spark a consumed
// card flies from above into the main card. The screen is held from the
// reply to the sequence's end; a panel closed on the way frees it.
using System;
using System.Collections;
using NuvraEngine;

public class CardAbsorbSequence
{
    public const string BurstEffect = "Effect/UiEffect/cardAbsorbBurst";
    public const string FlashEffect = "Effect/UiEffect/cardAbsorbFlash";
    public const string SparkEffect = "Effect/UiEffect/cardAbsorbSpark";
    public const float FlashWait = 0.2f;
    public const float SettleWait = 2.0f;
    public const float SparkTime = 0.3f;

    private bool lockHeld;

    public void Hold()
    {
        if (lockHeld) return;
        lockHeld = true;
        MaskWindow.Lock();
    }

    public void Release()
    {
        if (!lockHeld) return;
        lockHeld = false;
        MaskWindow.Unlock();
    }

    public bool IsHeld() { return lockHeld; }

    private static void PlaceAt(Component made, Vector3 position)
    {
        if (made != null) made.transform.position = position;
    }

    // Steps 1 to 3 and the settle wait; `finish` runs after it.
    public IEnumerator Play(Transform panel, CardSlotGroup group, Action finish)
    {
        int emptied = 0;
        EffectManager effects = EffectManager.GetInstance();
        if (group != null && group.slots != null)
        {
            for (int i = 0; i < group.slots.Length; i++)
            {
                CardSlot slot = group.slots[i];
                if (slot == null || slot.card == null) continue;
                yield return new WaitForSeconds(NuvraEngine.Random.Range(0.04f, 0.2f));
                slot.Clear();
                emptied++;
                Vector3 at = slot.transform.position;
                effects.PlayUiEffect(panel, BurstEffect, c => PlaceAt(c, at));
            }
        }
        yield return new WaitForSeconds(FlashWait);
        Transform main = group == null || group.targetSlot == null ? panel : group.targetSlot.transform;
        Vector3 target = main.position;
        effects.PlayUiEffect(panel, FlashEffect, c => PlaceAt(c, target));
        for (int n = 0; n < emptied; n++)
        {
            yield return new WaitForSeconds(NuvraEngine.Random.Range(0.04f, 0.1f));
            effects.PlayUiEffect(panel, SparkEffect, delegate(Component c)
            {
                if (c == null) return;
                c.transform.position = new Vector3(target.x + NuvraEngine.Random.Range(-1f, 1f), target.y + 1, 0);
                MotionTween.TweenToTransform(c.gameObject, MotionTween.MakeArgs("location", target, "span", SparkTime, "curve", MotionTween.EaseKind.CubicOut));
            });
        }
        yield return new WaitForSeconds(SettleWait);
        Release();
        if (finish != null) finish();
    }
}
