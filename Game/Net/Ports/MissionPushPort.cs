// The running mission's progress and result as the server pushes them; the
// battle report hands its progress part to ApplyProgress. A push about a
// mission the client no longer runs changes only the player's counter.
public class MissionPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm v = PushValues.Term(message, ProtocolLiterals.MissionProgressPushKey);
        Mission mission = MissionManager.GetInstance().currentMission;
        if (v != null && !(v is ErlArray))
        {
            string state = v.GetValueText();
            if (state == ProtocolLiterals.MissionState1)
            {
                if (mission != null) mission.flag = 1;
            }
            else if (state == ProtocolLiterals.MissionState3)
                ApplyProgress(PushValues.Term(message, ProtocolLiterals.ProgressFlagKey),
                    PushValues.Term(message, ProtocolLiterals.ProgressValueKey));
            else if (state == ProtocolLiterals.MissionState4 && mission != null)
            {
                ErlTerm count = PushValues.Scalar(message, ProtocolLiterals.ProgressCountKey);
                if (count != null) mission.progressValue = PushValues.Int(count);
                if (mission.progressHook != null) mission.progressHook(mission.progressValue);
            }
        }
        ErlAtom result = PushValues.Atom(message, ProtocolLiterals.MissionResultKey);
        mission = MissionManager.GetInstance().currentMission;
        if (result != null && mission != null && mission.resultHook != null)
            mission.resultHook(result.Value == ProtocolLiterals.MissionResultLost ? 2 : result.Value == ProtocolLiterals.SuccessStatus ? 1 : 3);
    }

    // The player's counter keeps the highest point reached less one.
    public void ApplyProgress(ErlTerm flagTerm, ErlTerm progressTerm)
    {
        bool flag = flagTerm != null && flagTerm.GetValueText() == ProtocolLiterals.ProgressFlagOn;
        MissionManager missions = MissionManager.GetInstance();
        Mission mission = missions == null ? null : missions.currentMission;
        if (progressTerm != null)
        {
            int n = PushValues.Int(progressTerm);
            Player p = PlayerManager.GetInstance().player;
            int old = p.progressCounter;
            if (n > old) p.progressCounter = n - 1;
            if (mission != null)
            {
                mission.newProgress = n;
                mission.previousProgress = old;
            }
        }
        if (mission != null) mission.StepFinished(flag);
    }
}
