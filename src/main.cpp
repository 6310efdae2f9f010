// Program entry: the launcher window and everything it starts.
#include "shell/winmain.h"

int main(int, char**) { return WinMain(); }
