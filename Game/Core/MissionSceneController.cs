// The mission scene's state shared with the command ports: the scene exists
// while instance is set, and the ports leave the drawn event value, the
// pending flag and the progress mark for it to read.
public class MissionSceneController
{
    public static MissionSceneController instance;
    public static int drawnValue;
    public static bool pendingFlag;
    public static int progressMark;
}
