/* A stand-in PDF program for the Wine test: appends the file it was asked to open to the list
   named by its second argument, in UTF-8 as "file:C:/...", which a Linux reader of the list
   turns back into the path the program itself printed. */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv) {
    if (argc != 3)
        return 2;
    for (wchar_t *c = argv[1]; *c; ++c)
        if (*c == L'\\')
            *c = L'/';
    char yol[4 * MAX_PATH];
    if (!WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, yol, sizeof yol, NULL, NULL))
        return 1;
    FILE *liste = _wfopen(argv[2], L"ab");
    if (!liste)
        return 1;
    fprintf(liste, "file:%s\n", yol);
    return fclose(liste) == 0 ? 0 : 1;
}
