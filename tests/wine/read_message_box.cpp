// read_message_box.exe PROGRAM [ARGS...]: starts PROGRAM (vpq.exe) with ARGS and
// reads the message box it shows, as a player would see it: prints its caption
// and its text, each on a line of its own (UTF-8), presses its OK button, and
// ends with the program's own exit status. A program that ends without a box
// prints "(no message box)"; one that neither shows a box nor ends within 60 s
// fails with status 124.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& sText) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, sText.c_str(), static_cast<int>(sText.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string sOut(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, sText.c_str(), static_cast<int>(sText.size()), sOut.data(), n,
                          nullptr, nullptr);
    return sOut;
}

void Print(const std::string& sLine) {
    const std::string sOut = sLine + "\n";
    DWORD nWritten = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), sOut.data(), static_cast<DWORD>(sOut.size()),
                &nWritten, nullptr);
}

struct tSearch {
    DWORD nProcess;
    HWND box;
};

BOOL CALLBACK FindBox(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<tSearch*>(data);
    DWORD nProcess = 0;
    ::GetWindowThreadProcessId(window, &nProcess);
    wchar_t sClass[16] = {};
    ::GetClassNameW(window, sClass, 16);
    if (nProcess == search->nProcess && std::wstring(sClass) == L"#32770" &&
        ::IsWindowVisible(window)) {
        search->box = window;
        return FALSE;
    }
    return TRUE;
}

std::wstring TextOf(HWND window) {
    std::wstring sText(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    sText.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, sText.data(), static_cast<int>(sText.size()))));
    return sText;
}

}  // namespace

int main() {
    int nArgs = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &nArgs);
    if (args == nullptr || nArgs < 2) {
        Print("usage: read_message_box.exe PROGRAM [ARGS...]");
        return 2;
    }
    std::wstring sLine;
    for (int i = 1; i < nArgs; ++i) {
        if (i > 1)
            sLine += L' ';
        sLine += L'"' + std::wstring(args[i]) + L'"';  // no argument of the tests holds a quote
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, sLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        Print("cannot start the program, error " + std::to_string(::GetLastError()));
        return 2;
    }
    const ULONGLONG nDeadline = ::GetTickCount64() + 60000;
    tSearch search{process.dwProcessId, nullptr};
    while (search.box == nullptr) {
        if (::WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) {
            Print("(no message box)");
            break;
        }
        if (::GetTickCount64() > nDeadline) {
            Print("(neither a message box nor the program's end within 60 s)");
            ::TerminateProcess(process.hProcess, 124);
            return 124;
        }
        ::EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    }
    if (search.box != nullptr) {
        // The box's text is its static control's, whose id is 0xFFFF.
        Print(Utf8(TextOf(search.box)));
        Print(Utf8(TextOf(::GetDlgItem(search.box, 0xFFFF))));
        ::PostMessageW(search.box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(search.box, IDOK)));
        if (::WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
            Print("(the program did not end after OK)");
            ::TerminateProcess(process.hProcess, 124);
            return 124;
        }
    }
    DWORD nStatus = 0;
    ::GetExitCodeProcess(process.hProcess, &nStatus);
    return static_cast<int>(nStatus);
}
