// Makes cards: empty ones that a server record fills, and display cards of a
// sample id that windows show without a server record.
public class CardManager
{
    // Registry-held, so it starts again at the next login. Until the type
    // table lists it, the first request registers it under its name.
    public static CardManager GetInstance()
    {
        SingletonRegistry registry = SingletonRegistry.get_Instance();
        object entry = registry.GetOrCreate("CardManager");
        if (entry == null)
        {
            entry = new CardManager();
            registry.Register("CardManager", entry);
        }
        return entry as CardManager;
    }

    public Card CreateEmptyCard()
    {
        return new Card();
    }

    // A display card: no uid, the sample's skills and training values, the
    // level of no experience.
    public Card CreateCardBySid(int sid)
    {
        Card card = new Card { uid = "", sid = sid };
        card.InitSkillsFromSample();
        card.InitTrainingFromSample();
        card.SetExp(0);
        return card;
    }
}
