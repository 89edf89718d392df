// The components that spawned effects carry, each an effect control that
// is released once. Each spawn operation of the effect manager makes one kind; the effect's own animation (rising numbers,
// fading labels, icons) builds on these and reads what the spawn handed to
// its initialiser.
using NuvraEngine;

public class EffectComponent : EffectCtrl
{
    // What the spawn handed to the initialiser, in its order; empty when the
    // spawn initialises nothing.
    public object[] values = new object[0];

    public virtual void Init(params object[] values)
    {
        this.values = values ?? new object[0];
    }
}

// Placed at a world point of the battle, seen in the UI.
public class PointEffect : EffectComponent { }

// Over a battle unit: (unit, a, b); the small and tiny forms use their own.
public class UnitEffect : EffectComponent { }
public class SmallUnitEffect : EffectComponent { }
public class TinyUnitEffect : EffectComponent { }

// Over a transform: (a, text) and (data, transform).
public class TransformEffect : EffectComponent { }
public class TransformDataEffect : EffectComponent { }

// A text at the middle of the UI root.
public class UiTextEffect : EffectComponent { }

// At the window manager's UI anchor: (data) and (a, b).
public class UiObjectEffect : EffectComponent { }
public class UiObjectValuesEffect : EffectComponent { }

// An icon with a number beside it.
public class IconNumberEffect : EffectComponent
{
    public UIAtlasSprite sprite;
    public UITextLabel label;
}

// At the world origin under the UI root: (a, b).
public class OriginEffect : EffectComponent { }

// Placed in the battle scene under its effect root: (b, a, c, flag).
public class BattleSceneEffect : EffectComponent { }
