// The cross-server fight's season as the competitions' hall reads it: when
// its sign-up starts and how long it lasts, whether the player has signed
// up, the rounds' schedule and the length of the final phase. The server
// sends it on request; a reply that does not read leaves the last one.
using System;
using System.Collections.Generic;

public class CrossServerFightInfo
{
    // The phases of the season, as the hall's tile shows them.
    public const int BeforeStart = 0;
    public const int SignUpOpen = 1;
    public const int SignedUp = 2;
    public const int RoundsRunning = 3;
    public const int FinalPhase = 4;
    public const int Over = 5;
    // The sign-up counts as started a minute after its start.
    public const int StartGrace = 60;

    private static CrossServerFightInfo instance;

    public int signUpStart;
    public int signUpDuration;
    public bool signedUp;
    // One row per round; the third number of the last row is the last
    // round's offset from the sign-up start.
    public List<int[]> schedule = new List<int[]>();
    public int finalDuration;
    // Set once a reply has been read.
    public bool known;

    public static CrossServerFightInfo GetInstance()
    {
        if (instance == null) instance = new CrossServerFightInfo();
        return instance;
    }

    public int SignUpEnd { get { return signUpStart + signUpDuration; } }

    // The last round's time: the sign-up start when the schedule's last
    // row has no third number.
    public int FightEnd
    {
        get
        {
            if (schedule.Count == 0) return signUpStart;
            int[] last = schedule[schedule.Count - 1];
            return signUpStart + (last.Length > 2 ? last[2] : 0);
        }
    }

    // The phase at a server second, worked out from scratch.
    public int StateAt(int now)
    {
        if (now < signUpStart + StartGrace) return BeforeStart;
        if (now < SignUpEnd) return signedUp ? SignedUp : SignUpOpen;
        return now < FightEnd ? RoundsRunning : FinalPhase;
    }

    // {sign-up start, sign-up duration, signed-up (0 or 1), [[round
    // times], ...], final duration}; read whole before anything is kept.
    public void Read(ErlTerm value)
    {
        ErlTerm[] e = ReplyTerms.Tuple(value, 5, "cross-server fight info");
        int start = ReplyTerms.Int(e[0], "sign-up start");
        int duration = ReplyTerms.Int(e[1], "sign-up duration");
        bool signed = ReplyTerms.Int(e[2], "signed-up flag") != 0;
        List<int[]> rows = new List<int[]>();
        foreach (ErlTerm row in ReplyTerms.Elements(e[3], "round schedule")) rows.Add(ReplyTerms.SmallInts(row, "round schedule row"));
        int final = ReplyTerms.Int(e[4], "final duration");
        if (duration < 0 || final < 0) throw new ReplyFormatException("cross-server fight info: a negative duration");
        signUpStart = start;
        signUpDuration = duration;
        signedUp = signed;
        schedule = rows;
        finalDuration = final;
        known = true;
    }
}

// Asks the server for the cross-server fight's season; the callback runs
// once it has been read.
public class CrossServerFightInfoPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.CrossTileCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        CrossServerFightInfo.GetInstance().Read(ReplyValue(message));
        if (callback != null) callback();
    }
}
