// Starts the program beside this launcher in its data folder, where it keeps its files: FOLDER
// in the user's Documents, made when it is missing. A Start-menu shortcut cannot make a folder,
// and Documents must be the one of the user who clicks, not of whoever ran the setup.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

namespace {

constexpr const wchar_t* kProgram = PROGRAM;  // the .exe beside this one
constexpr const wchar_t* kFolder = FOLDER;    // in Documents
constexpr const wchar_t* kCaption = CAPTION;

std::wstring systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length ? std::wstring(text, length) : L"";
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
        message.pop_back();
    return message + L" (" + std::to_wstring(error) + L")";
}

int fail(const std::wstring& what, const std::wstring& path, DWORD error) {
    const std::wstring text = what + L"\n" + path + L"\n\n" + systemMessage(error);
    MessageBoxW(nullptr, text.c_str(), kCaption, MB_OK | MB_ICONERROR);
    return 1;
}

// The folder of this launcher, with a trailing backslash.
std::wstring ownFolder() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return L"";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t* documents = nullptr;
    const HRESULT found =
        SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents);
    if (FAILED(found)) {
        CoTaskMemFree(documents);
        return fail(L"ドキュメント フォルダーが見つかりません。", L"", DWORD(found));
    }
    const std::wstring folder = std::wstring(documents) + L"\\" + kFolder;
    CoTaskMemFree(documents);
    if (!CreateDirectoryW(folder.c_str(), nullptr)) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (error != ERROR_ALREADY_EXISTS || attributes == INVALID_FILE_ATTRIBUTES ||
            !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return fail(L"データ フォルダーを作成できません。", folder, error);
    }

    const std::wstring program = ownFolder() + kProgram;
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW given{};
    GetStartupInfoW(&given);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The shortcut's "run maximised" and the like reach the program.
    if (given.dwFlags & STARTF_USESHOWWINDOW) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = given.wShowWindow;
    }
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started))
        return fail(L"プログラムを起動できません。", program, GetLastError());
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}
