// The player's process entry in a program of its own, so the shell's whole
// road over the real engine can be run on a built bundle.
#include "Classes/ShellMain.h"

int main(int argc, char** argv)
{
    return ShellMain(argc, argv);
}
