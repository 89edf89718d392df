// The five card attributes in type order, the order of the CardAttr fields.
public enum AttrType
{
    Attack = 0,
    Hp = 1,
    Defense = 2,
    Magic = 3,
    Agile = 4,
}
