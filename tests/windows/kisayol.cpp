// Prints a Windows shortcut's target and its working folder, one a line in UTF-8, read through
// the shell's own IShellLink as Explorer reads them.
#include <windows.h>
#include <shlobj.h>
#include <cstdio>

namespace {
void yaz(const wchar_t *metin) {
    char utf8[4 * MAX_PATH];
    if (WideCharToMultiByte(CP_UTF8, 0, metin, -1, utf8, sizeof utf8, nullptr, nullptr))
        std::printf("%s\n", utf8);
}
} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc != 2 || FAILED(CoInitialize(nullptr)))
        return 2;
    IShellLinkW *kisayol = nullptr;
    IPersistFile *dosya = nullptr;
    wchar_t hedef[MAX_PATH] = {}, klasor[MAX_PATH] = {};
    const bool okundu =
        SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IShellLinkW, reinterpret_cast<void **>(&kisayol))) &&
        SUCCEEDED(kisayol->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&dosya))) &&
        SUCCEEDED(dosya->Load(argv[1], STGM_READ)) &&
        SUCCEEDED(kisayol->GetPath(hedef, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
        SUCCEEDED(kisayol->GetWorkingDirectory(klasor, MAX_PATH));
    if (okundu) {
        yaz(hedef);
        yaz(klasor);
    }
    if (dosya)
        dosya->Release();
    if (kisayol)
        kisayol->Release();
    CoUninitialize();
    return okundu ? 0 : 1;
}
