// Plays the game's sounds by id; the audio side installs the player.
using System;

public static class SoundManager
{
    public static Action<int> player;
    public static int lastPlayed;

    public static void PlaySound(int id)
    {
        lastPlayed = id;
        if (player != null) player(id);
    }
}
