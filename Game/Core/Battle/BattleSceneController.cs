// The battle scene as the rest of the game reaches it: the fight it plays,
// the value that battles of kind 8 carry and the scene's unit placement.
using System;
using NuvraEngine;

public class BattleSceneController
{
    public sealed class KindValue
    {
        public int value;
    }

    public static BattleReport report;

    // The battle under way as the formation views read it: its mode, two
    // flags, both sides' formations and the other side's member count.
    private static BattleSceneController instance;
    public int battleMode;
    public bool firstFlag;
    public bool secondFlag;
    public int ownFormationSid;
    public int otherFormationSid;
    public int otherMemberCount;

    public static BattleSceneController get_Instance()
    {
        if (instance == null) instance = new BattleSceneController();
        return instance;
    }
    // The scales the battle scene gives special fighters, the fighters of
    // the first side and those of a report whose value 2 is 1.
    public static Vector3 specialFighterScale = Vector3.one;
    public static Vector3 firstSideScale = Vector3.one;
    public static Vector3 thirdScale = Vector3.one;
    // The position of the special-position root's child of that name.
    public static Func<string, Vector3> specialPosition = delegate { return Vector3.zero; };
    // The camera that films the fight and the root its effects are placed
    // under; null outside the battle scene.
    public static Camera battleCamera;
    public static Transform effectRoot;
    public static readonly KindValue kindValue = new KindValue();
    // The scene's award receiver and its request for the award popup
    // chain's next step.
    public static Action<object> awardReceiver = delegate { };
    public static Action followUpStep = delegate { };
}
