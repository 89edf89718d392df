// The hostile relay as a process of its own, for a road that puts it between
// the player and its game server:
//   HostileRelay.exe <server port> <seed> <rate> <kinds> <commands> [<limit>]
// kinds and commands are comma-separated ("all" for every kind). It prints
// "RELAY <port>" once it listens and "relay: damaged <kind> <command> at
// unix ms <time>" for each reply it damages, "relay: unanswered at the
// close <command> at unix ms <time>" for each request a close mid-reply left
// unanswered, "relay: asked after the close <command> at unix ms <time>" for
// the first request of each command after such a close, and runs until it
// is told to stop.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Threading;

public static class HostileRelayProgram
{
    public static int Main(string[] args)
    {
        if (args.Length < 5)
        {
            Console.Error.WriteLine("usage: HostileRelay.exe <server port> <seed> <rate> <kinds> <commands> [<limit>]");
            return 2;
        }
        List<HostileRelay.Damage> kinds = new List<HostileRelay.Damage>();
        if (args[3] == "all") kinds.AddRange(HostileRelay.AllKinds);
        else
            foreach (string k in args[3].Split(','))
                kinds.Add((HostileRelay.Damage)Enum.Parse(typeof(HostileRelay.Damage), k));
        HostileRelay relay = new HostileRelay(int.Parse(args[0], CultureInfo.InvariantCulture), int.Parse(args[1], CultureInfo.InvariantCulture),
                                              double.Parse(args[2], CultureInfo.InvariantCulture), kinds.ToArray(), args[4].Split(','));
        if (args.Length > 5) relay.limit = int.Parse(args[5], CultureInfo.InvariantCulture);
        relay.onDamage = delegate(string what) { Say(relay, "damaged " + what); };
        relay.onNote = delegate(string what) { Say(relay, what); };
        Console.WriteLine("RELAY " + relay.port);
        Console.Out.Flush();
        Thread.Sleep(Timeout.Infinite);
        return 0;
    }

    private static void Say(HostileRelay relay, string what)
    {
        long now = (long)(DateTime.UtcNow - new DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind.Utc)).TotalMilliseconds;
        lock (relay) { Console.WriteLine("relay: " + what + " at unix ms " + now); Console.Out.Flush(); }
    }
}
