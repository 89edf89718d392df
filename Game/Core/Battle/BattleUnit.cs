// A fighter of the battle report on the battlefield: the card shown for it,
// where it stands, the report's numbers, and the effects it plays one after
// another.
using System.Collections.Generic;
using NuvraEngine;

public interface IBattleSide
{
    // Where the side's formation puts a slot.
    Vector3 GetSlotPosition(int slot);
}

// What the unit view asks of a side beyond its slots: whether it faces the
// other way, and where it stands.
public interface IBattleSideView : IBattleSide
{
    bool IsMirrored { get; }
    Vector3 Position { get; }
}

public class BattleUnit
{
    public const long EffectIntervalMs = 500;

    // Plays an effect over the unit; the battle scene plays it at the
    // actor's transform.
    public static System.Action<BattleUnit, string> effectPlayer = delegate(BattleUnit u, string name)
    {
        EffectManager.GetInstance().PlayEffect(u.ActorTransform(), name);
    };

    public object actor;
    public Card card;
    public string uid;
    public object side;
    public List<string> effectQueue = new List<string>();
    public Timer effectTimer;
    public int slot;
    // Set while the card plays its part of the battle; the battle's end
    // clears it.
    public bool inAction;
    public int number2;
    public int number3;
    public int currentNumber3;
    public int number4;
    public int sideId;
    public bool isSpecial;
    public bool isCategory3;
    public Vector3 homePosition;
    public Vector3 scale = Vector3.one;
    public bool isActive;
    public bool flagB;
    public int skinValue;
    // What the battle scene reads of a unit, over the fields above: the
    // report's id of the fighter is its number 2, its hit points number 3
    // (the current ones the running copy), its key the fighter's name.
    public BattleUnitView view;
    public BattleTeamMember member;
    public bool dead;
    public bool madeBySide;
    // Effects in their alternate form, and the floating texts queued over
    // the unit, shown one after another.
    public bool altEffects;
    // A fighter shown in its other look: it casts under its banner, and its
    // attribute indicators stay hidden.
    public bool altMode;
    public readonly List<string> floatingTexts = new List<string>();

    // The card's actor shows the queued texts one after another.
    public void QueueFloatingText(string text)
    {
        floatingTexts.Add(text);
        BattleCardActor a = actor as BattleCardActor;
        if (a != null) a.ShowFloatingTexts();
    }
    public int unitId { get { return number2; } }
    public int baseHp { get { return number3; } }
    public int maxHp { get { return number3; } }
    public int currentHp { get { return currentNumber3; } set { currentNumber3 = value; } }
    public string key { get { return uid; } }
    public BattleTeam team { get { return side as BattleTeam; } }

    // The home point is kept under the side's anchor; this is where it
    // lies on the board, the frame that stand points and the other
    // side's cards are compared in.
    public Vector3 WorldHome
    {
        get
        {
            Transform anchor = team == null ? null : team.sceneAnchor;
            return anchor == null ? homePosition : anchor.TransformPoint(homePosition);
        }
    }

    public Transform ActorTransform()
    {
        Component c = actor as Component;
        return c == null ? null : c.transform;
    }

    // Cards above sample 10 keep the value on the unit, the main cards on
    // the card itself.
    public void SetSkin(int value)
    {
        if (card != null && card.sid > 10) skinValue = value;
        else if (card != null) card.skin = value;
    }

    public int GetSkinValue() { return skinValue; }

    public void QueueEffect(string name)
    {
        effectQueue.Add(name);
        if (effectTimer != null) return;
        effectTimer = TimerManager.get_Instance().CreateTimer(EffectIntervalMs);
        effectTimer.SetOnTick(PlayNextEffect);
        effectTimer.Start();
    }

    public void PlayNextEffect()
    {
        if (effectQueue.Count == 0)
        {
            if (effectTimer != null) effectTimer.Stop();
            effectTimer = null;
            return;
        }
        string name = effectQueue[0];
        effectQueue.RemoveAt(0);
        effectPlayer(this, name);
    }
}

public class BattleUnitFactory
{
    public const string SpecialFighterText = "special";
    private const string NoCardText = "no card for fighter ";
    public static readonly Vector3 OwnLeaderPosition = new Vector3(0, 0, -3);
    public static readonly Vector3 OtherLeaderPosition = new Vector3(0, 0, 3);

    public List<BattleUnit> units;

    // A summoned fighter on the board of the side whose cards stand under
    // the root; none when the summon makes no unit.
    public static BattleUnit CreateSummon(BattleTeamMember data, Transform sideRoot, BattleSceneController scene)
    {
        BattleTeam side = scene == null ? null : scene.SideOfRoot(sideRoot);
        return side == null ? null : side.Field(data);
    }

    public static BattleUnitFactory GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BattleUnitFactory") as BattleUnitFactory;
    }

    public void Add(BattleUnit unit)
    {
        if (units == null) units = new List<BattleUnit>();
        units.Add(unit);
    }

    public void Remove(BattleUnit unit)
    {
        if (units != null) units.Remove(unit);
    }

    public int GetCount() { return units == null ? 0 : units.Count; }

    public void RemoveRange(int index, int count)
    {
        if (units != null) units.RemoveRange(index, count);
    }

    private static Card DisplayCard(BattleMemberRecord f)
    {
        return CardManager.GetInstance().CreateCardBySid(f.number1);
    }

    // Null, with a debug line, when no card stands for the fighter.
    public static BattleUnit CreateUnit(BattleMemberRecord f, IBattleSide side, bool first)
    {
        BattleUnit u = new BattleUnit
        {
            slot = f.slot, number2 = f.number2, number3 = f.number3, currentNumber3 = f.number3, number4 = f.number4,
            uid = f.name, side = side, sideId = f.side, isSpecial = f.text2 == SpecialFighterText,
        };
        BattleReport r = BattleSceneController.report ?? new BattleReport();
        u.member = f as BattleTeamMember;
        u.card = PickCard(f, u, r, first);
        if (u.card == null)
        {
            Log.Debug(NoCardText + f.number1);
            return null;
        }
        u.SetSkin(f.lookedUpValue);
        if (f.leader) u.homePosition = f.side == 1 ? OwnLeaderPosition : OtherLeaderPosition;
        else if (u.isSpecial) u.homePosition = BattleSceneController.specialPosition(f.slot.ToString());
        else u.homePosition = side.GetSlotPosition(f.slot);
        u.isCategory3 = u.card.IsCategory3();
        return u;
    }

    private static Card PickCard(BattleMemberRecord f, BattleUnit u, BattleReport r, bool first)
    {
        StorageManager storage = StorageManager.GetInstance();
        if (f.side != 1)
        {
            if (!f.leader && r.battleMode == 1) u.scale = BattleSceneController.firstSideScale;
            return DisplayCard(f);
        }
        if (f.leader)
        {
            if (r.typeFlagA || r.typeFlagF || r.typeFlagG || r.typeFlagI || r.typeFlagH) return DisplayCard(f);
            Army team = ArmyManager.GetInstance().FirstArmy();
            return team == null || !Army.IsFilled(team.beastUid) ? null : storage.beasts.Get(team.beastUid);
        }
        if (u.isSpecial)
        {
            u.scale = BattleSceneController.specialFighterScale;
            return DisplayCard(f);
        }
        if (first)
        {
            u.scale = BattleSceneController.firstSideScale;
            if (r.typeFlagG || r.typeFlagI || r.typeFlagH) return DisplayCard(f);
            // Slots below 6 are main positions, 11 on substitutes; a slot
            // outside the team's rows throws. A player whose army is not
            // known yet still sees the fighter the report names.
            Army team = ArmyManager.GetInstance().GetFirstArmy();
            if (team == null) return DisplayCard(f);
            string uid = f.slot < 6 ? team.mainUids[f.slot - 1] : team.substituteUids[f.slot - 11];
            return storage.GetCard(uid) ?? DisplayCard(f);
        }
        if (r.value2 == 1) u.scale = BattleSceneController.thirdScale;
        if (r.typeFlagC || r.typeFlagG || r.typeFlagI || r.typeFlagH) return DisplayCard(f);
        return storage.GetCard(u.uid);
    }
}
