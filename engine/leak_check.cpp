// fontconfig keeps the configuration it loads at its first use for the life of the
// process, which the leak checker of the sanitised builds would report at exit; the game
// asks fontconfig for the same face again and again, so keeping it is what we want.

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
