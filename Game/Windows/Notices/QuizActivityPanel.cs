// The page of a quiz notice (kinds 15 and 16): an intro with the rules and
// the start, a question with up to three answers, and a summary with the
// award set the quiz reached and its claim. The server keeps the progress;
// the page shows the copy of the progress-event records, asked again each
// time the page opens and changed by each judged answer.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class QuizActivityPanel : BehaviourBase
{
    public const string StartName = "start";
    public const string ClaimName = "claim";
    public const string AnswerPrefix = "answer";
    public const int AnswerCount = 3;
    public const int ScoreTierKind = 15;

    public const string ScoreRulesKey = "quiz_rules_score";
    public const string FinalRulesKey = "quiz_rules_final";
    public const string StartCaptionKey = "quiz_start";
    public const string FinishedCaptionKey = "quiz_finished";
    public const string RightKey = "quiz_right";
    public const string WrongKey = "quiz_wrong";
    public const string FinalSummaryKey = "quiz_summary_final";
    public const string StorageFullKey = "quiz_storage_full";
    public const string ClaimedKey = "quiz_claimed";
    public const string ProgressSeparator = "/";
    public const string ScoreSign = "+";
    public static readonly string[] AnswerLetters = { "A", "B", "C" };

    public GameObject introPage;
    public GameObject questionPage;
    public GameObject summaryPage;
    public UITextLabel nameLabel;
    public UITextLabel periodLabel;
    public UITextLabel[] introLabels = new UITextLabel[0];
    public UITextLabel pairLabelA;
    public UITextLabel pairLabelB;
    public ButtonBase startButton;
    public UITextLabel progressLabel;
    public UITextLabel questionLabel;
    public UITextLabel scoreLabel;
    public ButtonBase[] answerButtons = new ButtonBase[0];
    public UITextLabel summaryTextLabel;
    public UITextLabel[] summaryNumberLabels = new UITextLabel[0];
    public DelegateListView prizeList;
    public ButtonBase claimButton;
    public GameObject prizeIconPrefab;
    [NonSerialized] public NoticeWindow noticeWindow;
    [NonSerialized] public ProgressEventNotice notice;
    [NonSerialized] public NoticeSample sample;
    [NonSerialized] public ProgressEventRecord state;
    [NonSerialized] public QuizQuestion question;
    [NonSerialized] public QuizAwardSet awardSet;
    [NonSerialized] public ProgressEventManager stateManager = ProgressEventManager.GetInstance();
    // The text of the last answer's box, and how many state replies came.
    [NonSerialized] public string lastJudgement = "";
    [NonSerialized] public int stateReplies;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public int Kind { get { return sample == null ? 0 : sample.noticeType; } }

    public void Init(NoticeWindow window, Notice shown)
    {
        noticeWindow = window;
        notice = shown as ProgressEventNotice;
        sample = shown == null ? null : shown.GetSample();
        foreach (ButtonBase b in AllButtons()) b.SetOwnerWindow(window);
        if (notice == null)
        {
            EngineLog.LogWarning("QuizActivityPanel: the notice is not a quiz's");
            ShowIntro();
            return;
        }
        QuizActivityPanel self = this;
        stateManager.RequestState(notice, delegate
        {
            if (self == null) return;
            stateReplies++;
            state = stateManager.GetState(notice);
            if (state != null && state.state == ProgressEventRecord.Running && state.GetCurrentQuestionId() == -1) ShowSummary();
            else ShowIntro();
        });
    }

    private IEnumerable<ButtonBase> AllButtons()
    {
        if (startButton != null) yield return startButton;
        if (claimButton != null) yield return claimButton;
        foreach (ButtonBase b in answerButtons) if (b != null) yield return b;
    }

    public static string AnswerName(int answer) { return AnswerPrefix + answer; }

    public void OnClick(GameObject clicked)
    {
        string name = clicked == null ? "" : clicked.name;
        if (name == StartName)
        {
            ShowQuestion();
            return;
        }
        if (name == ClaimName)
        {
            OnClaim();
            return;
        }
        for (int a = 1; a <= AnswerCount; a++)
            if (name == AnswerName(a))
            {
                SendAnswer(a);
                return;
            }
    }

    // Kind 15 claims its tier straight away; the final set first warns of a
    // storage that would overflow, and claims anyway: the server decides.
    private void OnClaim()
    {
        if (Kind == ScoreTierKind)
        {
            SendClaim();
            return;
        }
        if (awardSet == null)
        {
            SetDisabled(claimButton, true);
            MaskWindow.Unlock();
            return;
        }
        if (AwardManager.WouldOverflow(awardSet.prizes))
        {
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(StorageFullKey));
            MaskWindow.Unlock();
        }
        SendClaim();
    }

    public void ShowIntro()
    {
        SetPages(true, false, false);
        SetText(nameLabel, sample == null ? "" : sample.name);
        string rules = Texts.GetText(Kind == ScoreTierKind ? ScoreRulesKey : FinalRulesKey) ?? "";
        string[] lines = rules.Split('\n');
        for (int i = 0; i < introLabels.Length; i++)
        {
            UITextLabel label = introLabels[i];
            if (label == null) continue;
            if (i < lines.Length)
            {
                label.text = lines[i];
                label.gameObject.SetActive(true);
            }
            else label.gameObject.SetActive(false);
        }
        if (state != null && (state.state == ProgressEventRecord.Done || state.GetCurrentQuestionId() == -1))
        {
            SetDisabled(startButton, true);
            SetCaption(startButton, Texts.GetText(FinishedCaptionKey));
        }
        else if (state != null) SetCaption(startButton, Texts.GetText(StartCaptionKey));
        else
        {
            SetDisabled(startButton, true);
            SetCaption(startButton, Texts.GetText(StartCaptionKey));
        }
        SetText(periodLabel, notice == null ? "" : notice.GetPeriodText());
        string[] parts = (notice == null ? "" : notice.GetPairText()).Split(':');
        SetText(pairLabelA, parts[0]);
        if (pairLabelB != null)
        {
            bool two = parts.Length >= 2;
            if (two) pairLabelB.text = parts[1];
            pairLabelB.gameObject.SetActive(two);
        }
    }

    public void ShowQuestion()
    {
        MaskWindow.Unlock();
        SetPages(false, true, false);
        if (state == null) return;
        int id = state.GetCurrentQuestionId();
        int total = state.GetTotalQuestions();
        SetText(progressLabel, (total - state.GetRemainingCount() + 1) + ProgressSeparator + total);
        if (id == -1)
        {
            ShowSummary();
            return;
        }
        QuizQuestionConfig questions = QuizQuestionConfig.TryGet();
        question = questions == null ? null : questions.GetQuestion(id);
        // A question the table lacks is shown empty; its answer still goes
        // to the server, which judges it.
        if (question == null)
        {
            EngineLog.LogWarning("QuizActivityPanel: no question " + id + " in the quiz table");
            question = new QuizQuestion { id = id };
        }
        SetText(questionLabel, question.text);
        SetText(scoreLabel, state.progress.ToString());
        for (int i = 0; i < question.captions.Count && i < answerButtons.Length; i++)
        {
            ButtonBase b = answerButtons[i];
            if (b == null) continue;
            b.gameObject.SetActive(true);
            SetCaption(b, question.captions[i]);
        }
    }

    public void SendAnswer(int answer)
    {
        QuizActivityPanel self = this;
        QuizQuestion asked = question;
        PortRegistry.get_Instance().GetPort<QuizAwardPort>().SendAnswer(notice == null ? 0 : notice.sid, answer, delegate(int r)
        {
            if (self == null) return;
            OnAnswerReply(answer, asked, r);
        });
    }

    public void OnAnswerReply(int answer, QuizQuestion asked, int r)
    {
        if (r == -1 || asked == null)
        {
            stateManager.ApplyAnswer(notice, 0, false);
            ShowQuestion();
            return;
        }
        string text;
        if (r == 1 && answer == asked.correctAnswer)
        {
            stateManager.ApplyAnswer(notice, asked.rightScore, true);
            text = Texts.GetTextWithTwoArgs(RightKey, ScoreSign, asked.rightScore.ToString());
        }
        else
        {
            stateManager.ApplyAnswer(notice, asked.wrongScore, false);
            int c = asked.correctAnswer;
            string letter = c >= 1 && c <= AnswerLetters.Length ? AnswerLetters[c - 1] : "";
            text = Texts.GetTextWithThreeArgs(WrongKey, letter, ScoreSign, asked.wrongScore.ToString());
        }
        lastJudgement = text;
        QuizActivityPanel self = this;
        WindowManager.get_Instance().ShowMessage(text, delegate(MessageHandle h)
        {
            if (self == null) return;
            state = stateManager.GetState(notice);
            ShowQuestion();
        });
    }

    public void ShowSummary()
    {
        MaskWindow.Unlock();
        SetPages(false, false, true);
        bool tiers = Kind == ScoreTierKind;
        GameObject numbers = summaryNumberLabels.Length > 0 && summaryNumberLabels[0] != null && summaryNumberLabels[0].transform.parent != null
            ? summaryNumberLabels[0].transform.parent.gameObject : null;
        if (summaryTextLabel != null) summaryTextLabel.gameObject.SetActive(!tiers);
        if (numbers != null) numbers.SetActive(tiers);
        if (tiers)
        {
            int[] values = state == null ? new int[3] : new[] { state.GetTotalQuestions(), state.count, state.progress };
            for (int i = 0; i < summaryNumberLabels.Length && i < values.Length; i++) SetText(summaryNumberLabels[i], values[i].ToString());
        }
        else SetText(summaryTextLabel, Texts.GetText(FinalSummaryKey));
        if (prizeList != null)
        {
            prizeList.ownerWindow = noticeWindow;
            prizeList.SetItemFunction(CreatePrizeItem);
        }
        LoadAwardSet();
    }

    public void LoadAwardSet()
    {
        QuizAwardConfig awards = QuizAwardConfig.TryGet();
        awardSet = awards == null ? null : awards.GetAwardSet(Kind, state == null ? 0 : state.progress);
        if (prizeList == null) return;
        if (awardSet != null)
        {
            SetDisabled(claimButton, state != null && state.state == ProgressEventRecord.Done);
            prizeList.Reload(awardSet.prizes.Count);
        }
        else prizeList.Clear();
    }

    public GameObject CreatePrizeItem(GameObject item, int index)
    {
        if (item == null)
        {
            if (prizeIconPrefab == null || prizeList == null) return null;
            item = UIToolkitUtil.AddChild(prizeList.gameObject, prizeIconPrefab);
            item.SetActive(true);
        }
        GoodsIconButton icon = item.GetComponent<GoodsIconButton>();
        if (icon != null && awardSet != null && index >= 0 && index < awardSet.prizes.Count)
        {
            icon.SetOwnerWindow(noticeWindow);
            icon.SetPrize(awardSet.prizes[index]);
        }
        return item;
    }

    public void SendClaim()
    {
        QuizActivityPanel self = this;
        PortRegistry.get_Instance().GetPort<QuizAwardPort>().Claim(notice == null ? 0 : notice.sid, delegate
        {
            if (self != null) OnClaimReply();
        });
    }

    public void OnClaimReply()
    {
        WindowManager.get_Instance().ShowMessageLine(Texts.GetText(ClaimedKey));
        stateManager.SetClaimed(notice, true);
        SetDisabled(claimButton, true);
        state = stateManager.GetState(notice);
        ShowIntro();
        if (noticeWindow != null) noticeWindow.RefreshTabMarks();
    }

    private void SetPages(bool intro, bool asking, bool summary)
    {
        if (introPage != null) introPage.SetActive(intro);
        if (questionPage != null) questionPage.SetActive(asking);
        if (summaryPage != null) summaryPage.SetActive(summary);
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    private static void SetDisabled(ButtonBase b, bool value)
    {
        if (b != null) b.SetDisabled(value);
    }

    // A button's caption is its child "Label".
    private static void SetCaption(ButtonBase b, string text)
    {
        if (b == null) return;
        Transform child = b.transform.Find(NoticeTabButton.LabelName);
        UITextLabel label = child == null ? null : child.GetComponent<UITextLabel>();
        if (label != null) label.text = text ?? "";
    }
}
