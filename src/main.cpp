// Program entry. Until the launcher lands this only proves the build.
int main(int, char**) { return 0; }
