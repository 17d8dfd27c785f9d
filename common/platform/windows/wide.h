#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// A path for the wide calls: UTF-16 with '\'. Empty when the text is not UTF-8.
std::wstring widePath(std::string_view path);
// A name or path from the wide calls, as UTF-8 with '/'. Empty when it is not valid UTF-16.
std::string narrowPath(std::wstring_view path);

// Calls `attempt` until it succeeds or fails for another reason than a file held for a moment
// (a virus scanner opens each new file), for about a second at most. The last error stays.
bool retried(const std::function<bool()>& attempt);

}  // namespace platform
