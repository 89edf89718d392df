// Swaps mission team cards; the same request and reply as the team change.
using System;
using System.Collections.Generic;

public class MissionTeamSwapPort : MissionTeamChangePort
{
    public new void Access(List<string> uids, Action<List<string>> callback)
    {
        SendTeam(ProtocolLiterals.MissionTeamSwapCommand, uids, callback);
    }
}
