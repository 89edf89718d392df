// Plays a talk over the game screen: two speaker panels face each other,
// the one speaking bright and in front, the other darkened behind; each
// line shows its speaker's name and portrait and types its text page by
// page. A click completes the page being typed, the next turns it; the
// skip button ends the talk. A typed page stays until the player taps
// Next, wherever the talk is said: its words never leave before they are
// read. Whoever began the talk is called back once the window has closed.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class TalkWindow : WindowBase
{
    // The click area over the whole window and the skip button.
    public const string NextName = "next";
    public const string SkipName = "skip";
    // The typing coroutine is started and stopped by this name; the close
    // also stops whatever runs under the second, which nothing starts.
    public const string TypeRoutineName = "TypePage";
    public const string IdleRoutineName = "WaitIdle";
    public const float CharacterWait = 0.04f;
    public const float SwapWait = 0.1f;
    public const float LeaveWait = 0.5f;
    public const int SwitchSoundId = 600000;
    public static readonly Vector3 OffStage = new Vector3(900f, 0f, 0f);
    // Texts a line may hold for the player's name and title.
    public const string PlayerMarker = "{player}";
    public const string TitleMarker = "{title}";
    public const string TitleSuffixKey = "talk_title_suffix";
    public const string PortraitPrefix = "Textures/portrait_";
    public const int LeaveKindFirst = 4;
    public const int LeaveKindSecond = 2;

    public TalkSpeakerPanel[] panels = new TalkSpeakerPanel[2];
    public GameObject skipHint;

    public int talkId;
    // Whether the mission the talk belongs to can still be played.
    [NonSerialized] public bool available;
    [NonSerialized] public TalkSpeakerPanel currentSpeaker;
    [NonSerialized] public TalkLine currentLine;
    [NonSerialized] public int[] positionsUsed = new int[2];
    [NonSerialized] public string[] shownNames = new string[2];
    [NonSerialized] public Action finishA;
    [NonSerialized] public Action finishB;
    [NonSerialized] public int remainingLines;
    [NonSerialized] public int pageIndex;
    [NonSerialized] public bool closing;
    [NonSerialized] public int fullLength;
    [NonSerialized] public int remainingPages;
    [NonSerialized] public bool moreFollows;
    [NonSerialized] public bool closeStarted;
    // What the talk did, for the way it is watched: the lines begun and
    // the close sequences run.
    [NonSerialized] public int linesShown;
    [NonSerialized] public int closesRun;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        GameController game = GameController.instance;
        if (game != null && !game.keepSceneObject) game.SetSceneObjectActive(false);
    }

    // Starts a talk; callback B and then A run once the window has closed.
    public void Begin(int talk, Action callbackA, Action callbackB)
    {
        closeStarted = false;
        if (HasObject) gameObject.SetActive(true);
        finishA = callbackA;
        finishB = callbackB;
        talkId = talk;
        closing = false;
        currentSpeaker = null;
        currentLine = null;
        positionsUsed = new int[2];
        shownNames = new string[2];
        if (skipHint != null) skipHint.SetActive(true);
        foreach (TalkSpeakerPanel p in panels) if (p != null) p.Show(false);
        TalkManager talks = TalkManager.GetInstance();
        talks.Start(talk, null);
        remainingLines = talks.lines == null ? 0 : talks.lines.Length;
        ShowNextLine();
    }

    public void ShowNextLine()
    {
        if (!AdvanceLine())
        {
            currentSpeaker = null;
            Run(CloseSequence());
            return;
        }
        linesShown++;
        remainingPages = currentLine.pages.Length;
        int slot = currentLine.position - 1;
        if (positionsUsed[slot] == 0 || Array.IndexOf(shownNames, currentLine.speaker) >= 0)
        {
            ShowSpeaker(currentLine.position, currentLine.moveKind, currentLine.speaker, currentLine.portraitId);
            return;
        }
        TalkSpeakerPanel second = panels.Length > 1 ? panels[1] : null;
        if (second != null && second.GetInstanceID() != 0) second.transform.localPosition = OffStage;
        shownNames[1] = null;
        Run(ShowSpeakerDelayed());
    }

    // The next line of the talk, the speaker who spoke last put behind;
    // false when the talk has no more.
    public bool AdvanceLine()
    {
        TalkLineSample next = TalkManager.GetInstance().Next();
        currentLine = next == null ? null : TalkLine.Of(next);
        if (currentLine == null) return false;
        if (currentSpeaker != null)
        {
            remainingLines--;
            TalkSpeakerPanel first = Panel(1), second = Panel(2);
            if (currentSpeaker == second)
            {
                SwitchSpeaker(second, first);
                if (second != null) second.SetText("");
            }
            else if (currentSpeaker == first)
            {
                SwitchSpeaker(first, second);
                if (first != null) first.SetText("");
            }
        }
        pageIndex = 0;
        return true;
    }

    public void SwitchSpeaker(TalkSpeakerPanel back, TalkSpeakerPanel front)
    {
        if (back != null)
        {
            back.Darken();
            back.SetFront(false);
        }
        if (front != null)
        {
            front.RestoreColours();
            front.SetFront(true);
        }
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(SwitchSoundId);
    }

    public TalkSpeakerPanel Panel(int position)
    {
        int i = position - 1;
        return i >= 0 && i < panels.Length ? panels[i] : null;
    }

    private IEnumerator ShowSpeakerDelayed()
    {
        yield return new WaitForSeconds(SwapWait);
        if (currentLine != null)
            ShowSpeaker(currentLine.position, currentLine.moveKind, currentLine.speaker, currentLine.portraitId);
    }

    // How a portrait id is drawn: its picture number, whether it is the
    // large picture, and the name the label shows; -1 for no picture.
    public struct PortraitLook
    {
        public int picture;
        public bool large;
        public string name;
    }

    public static readonly Vector3 LargePortraitPlace = new Vector3(35f, 200f, 0f);
    public const int LargeSize = 1024;
    public const int SmallSize = 512;
    public const int FirstLargePortrait = 2050;
    public const int LastLargePortrait = 2061;

    public static PortraitLook LookOf(int portraitId, string name, Player player)
    {
        switch (portraitId)
        {
            case 0:
                return new PortraitLook { picture = -1, name = name };
            case -1:
                Card main = player == null ? null : player.GetMainCard();
                return new PortraitLook { picture = main == null ? -1 : main.GetIconId(), name = ResolveSpeakerName(name, player) };
            case -2:
                if (player != null && player.levelInfoId != 0)
                {
                    LevelInfo title = LevelInfoManager.GetInstance().CreateLevelInfo(player.levelInfoId);
                    return new PortraitLook { picture = title.GetValue(), large = true,
                        name = title.GetName() + TextTableManager.GetInstance().GetText(TitleSuffixKey) };
                }
                break;
        }
        bool large = portraitId >= FirstLargePortrait && portraitId <= LastLargePortrait;
        return new PortraitLook { picture = portraitId, large = large, name = name };
    }

    public static string ResolveSpeakerName(string name, Player player)
    {
        return name == PlayerMarker && player != null ? player.name : name;
    }

    public void ShowSpeaker(int position, int moveKind, string name, int portraitId)
    {
        TalkSpeakerPanel panel = Panel(position);
        if (panel == null) return;
        panel.Show(true);
        panel.ClearPortrait();
        PortraitLook look = LookOf(portraitId, name, PlayerManager.GetInstance().player);
        panel.SetName(look.name);
        if (look.picture >= 0 && panel.portrait != null)
        {
            int size = look.large ? LargeSize : SmallSize;
            panel.portrait.gameObject.SetActive(true);
            panel.portrait.width = size;
            panel.portrait.height = size;
            if (look.large) panel.portrait.transform.localPosition = LargePortraitPlace;
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(PortraitPrefix + look.picture, panel.portrait);
        }
        shownNames[position - 1] = name;
        positionsUsed[position - 1] = 1;
        panel.PlayEnter(moveKind);
        RunTyping(0);
        currentSpeaker = panel;
    }

    // The page's text with the player's name and title put in.
    public string PageText(int page)
    {
        if (currentLine == null || page < 0 || page >= currentLine.pages.Length) return "";
        return Fill(currentLine.pages[page], PlayerManager.GetInstance().player);
    }

    public static string Fill(string text, Player player)
    {
        if (player == null) return text;
        text = text.Replace(PlayerMarker, player.name ?? "");
        if (player.levelInfoId != 0) text = text.Replace(TitleMarker, LevelInfoManager.GetInstance().CreateLevelInfo(player.levelInfoId).GetName());
        return text;
    }

    // The label's texts as a page types: a markup run from "[" to "]" comes
    // whole with the character after it, every other character alone; a
    // character of two UTF-16 units comes whole. A "[" that no "]" closes
    // shows nothing from there on.
    public static List<string> TypingSteps(string text)
    {
        List<string> steps = new List<string>();
        StringBuilder shown = new StringBuilder();
        StringBuilder run = new StringBuilder();
        bool outside = true;
        for (int i = 0; i < text.Length; i++)
        {
            char c = text[i];
            if (c == '[') outside = false;
            else if (c == ']') outside = true;
            int units = char.IsHighSurrogate(c) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1]) ? 2 : 1;
            string unit = text.Substring(i, units);
            i += units - 1;
            if (!outside)
            {
                run.Append(unit);
                continue;
            }
            shown.Append(run).Append(unit);
            run.Length = 0;
            steps.Add(shown.ToString());
        }
        return steps;
    }

    // Types one page of the current line, a wait after each step.
    public IEnumerator TypePage(object page)
    {
        int index = page is int ? (int)page : 0;
        moreFollows = !(remainingLines == 1 && remainingPages == 1);
        TalkSpeakerPanel panel = currentLine == null ? null : Panel(currentLine.position);
        if (panel != null)
        {
            panel.ShowContinue(false);
            panel.SetText("");
        }
        string text = PageText(index);
        fullLength = text.Length;
        foreach (string step in TypingSteps(text))
        {
            if (currentLine == null) break;
            if (panel != null) panel.SetText(step);
            yield return new WaitForSeconds(CharacterWait);
        }
    }

    // The page is still being typed out: its panel shows less than the page.
    public bool Typing
    {
        get
        {
            if (closing || currentLine == null) return false;
            TalkSpeakerPanel panel = Panel(currentLine.position);
            return panel != null && panel.Text.Length < PageText(pageIndex).Length;
        }
    }

    void Update()
    {
        if (!moreFollows || currentLine == null) return;
        TalkSpeakerPanel panel = Panel(currentLine.position);
        if (panel != null && panel.Text.Length >= fullLength) panel.ShowContinue(true);
    }

    public override void ButtonClicked(string name)
    {
        MaskWindow.Unlock();
        if (!closing && currentLine != null)
        {
            TalkSpeakerPanel panel = Panel(currentLine.position);
            string page = PageText(pageIndex);
            if (panel != null && panel.Text.Length < page.Length)
            {
                if (HasObject) StopCoroutine(TypeRoutineName);
                panel.SetText(page);
            }
            else
            {
                pageIndex++;
                NextPage();
            }
        }
        if (name == SkipName) Run(CloseSequence());
    }

    // The window's coroutines; a window without its object (a model of the
    // window, as tests make) runs them through at once.
    private void Run(IEnumerator routine)
    {
        if (HasObject) StartCoroutine(routine);
        else while (routine.MoveNext()) { }
    }

    private void RunTyping(int page)
    {
        if (HasObject) StartCoroutine(TypeRoutineName, page);
        else Run(TypePage(page));
    }

    public void NextPage()
    {
        if (closing) return;
        if (remainingPages > 1)
        {
            remainingPages--;
            RunTyping(pageIndex);
        }
        else ShowNextLine();
    }

    public IEnumerator CloseSequence()
    {
        if (closeStarted) yield break;
        closeStarted = true;
        closesRun++;
        if (skipHint != null) skipHint.SetActive(false);
        closing = true;
        moreFollows = false;
        pageIndex = 0;
        TalkSpeakerPanel first = Panel(1), second = Panel(2);
        if (first != null) first.PlayLeave(LeaveKindFirst);
        if (second != null) second.PlayLeave(LeaveKindSecond);
        yield return new WaitForSeconds(LeaveWait);
        // The callbacks run once the window is gone, after its going freed
        // the screen, so a lock they take holds.
        onDestroyCallbacks.Add(OnTalkClosed);
        CloseWindow();
        TalkManager.GetInstance().Reset();
        if (HasObject) StopCoroutine(IdleRoutineName);
    }

    // Callback B first, then A, each once.
    public void OnTalkClosed()
    {
        Action b = finishB, a = finishA;
        finishB = null;
        finishA = null;
        if (b != null) b();
        if (a != null) a();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        foreach (TalkSpeakerPanel p in panels) if (p != null) p.ClearPortrait();
        WindowBase below = previousWindow;
        if (below is EmptyWindow && !below.isDestroyed && below.IsOpen) below.CloseWindow();
        MaskWindow.Unlock();
    }

}

// A line of a talk as the window shows it: its speaker, its pages, the
// portrait, the way the panel comes in and the side it speaks from.
public class TalkLine
{
    public const char PageSeparator = '#';

    public string speaker = "";
    public string[] pages = new string[0];
    public int portraitId;
    public int moveKind = 1;
    public int position = 1;

    public static TalkLine Of(TalkLineSample sample)
    {
        if (sample == null) return null;
        return new TalkLine
        {
            speaker = sample.speaker, pages = (sample.text ?? "").Split(PageSeparator), portraitId = sample.portraitId,
            moveKind = sample.moveKind, position = sample.position == 2 ? 2 : 1,
        };
    }
}
