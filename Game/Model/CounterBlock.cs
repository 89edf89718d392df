// Twenty counters that an item view keeps; a reset builds a fresh block.
public class CounterBlock
{
    public int counter1;
    public int counter2;
    public int counter3;
    public int counter4;
    public int counter5;
    public int counter6;
    public int counter7;
    public int counter8;
    public int counter9;
    public int counter10;
    public int counter11;
    public int counter12;
    public int counter13;
    public int counter14;
    public int counter15;
    public int counter16;
    public int counter17;
    public int counter18;
    public int counter19;
    public int counter20;

    public int GetCounter1() { return counter1; }
    public void SetCounter1(int v) { counter1 = v; }
    public int GetCounter2() { return counter2; }
    public void SetCounter2(int v) { counter2 = v; }
    public int GetCounter3() { return counter3; }
    public void SetCounter3(int v) { counter3 = v; }
    public int GetCounter4() { return counter4; }
    public void SetCounter4(int v) { counter4 = v; }
    public int GetCounter5() { return counter5; }
    public void SetCounter5(int v) { counter5 = v; }
    public int GetCounter6() { return counter6; }
    public void SetCounter6(int v) { counter6 = v; }
    public int GetCounter7() { return counter7; }
    public void SetCounter7(int v) { counter7 = v; }
    public int GetCounter8() { return counter8; }
    public void SetCounter8(int v) { counter8 = v; }
    public int GetCounter9() { return counter9; }
    public void SetCounter9(int v) { counter9 = v; }
    public int GetCounter10() { return counter10; }
    public void SetCounter10(int v) { counter10 = v; }
    public int GetCounter11() { return counter11; }
    public void SetCounter11(int v) { counter11 = v; }
    public int GetCounter12() { return counter12; }
    public void SetCounter12(int v) { counter12 = v; }
    public int GetCounter13() { return counter13; }
    public void SetCounter13(int v) { counter13 = v; }
    public int GetCounter14() { return counter14; }
    public void SetCounter14(int v) { counter14 = v; }
    public int GetCounter15() { return counter15; }
    public void SetCounter15(int v) { counter15 = v; }
}
