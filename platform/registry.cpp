// The registry: DWORD values under keys, kept as one text (a file in the settings folder, or
// the browser's local storage: registry_store.h),
//
//   Stonewit registry 1
//   [HKEY_LOCAL_MACHINE\Software\Stonewit]
//   "ScreenResolution"=dword:00000001
//
// Every read takes the text as it is stored now; every change stores it whole. A text that
// is missing, unreadable or not exactly in this form reads as an empty registry. Key and value
// names are compared without regard to case; names with control characters are refused.
#include "registry.h"
#include "registry_store.h"

#include "utf8.h"

#include "wince.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <mutex>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stonewit::platform {

namespace {

// Implements the registry calls on a text that is parsed afresh for each operation, so keys and
// values are not cached between calls. A change loads the text into a vector of key_entry, edits
// it and hands it to save, all under the one mutex in registry_state. Handles are addresses of
// open_key objects listed in that state's set, and a handle is looked up there before it is
// dereferenced. Functions ending in _locked expect the caller to hold the mutex. The folder
// helpers settings_folder and make_private_folder use none of this state.
constexpr const char *header = "Stonewit registry 1";
constexpr std::size_t largest_text = 1 << 20;

struct key_entry {
    std::wstring path; // ROOT\a\b
    std::vector<std::pair<std::wstring, DWORD>> values;
};

struct open_key {
    std::wstring path;
    // Kept from the call that made the handle; only RegSetValueExW looks at it, for KEY_SET_VALUE.
    REGSAM access;
};

struct registry_state {
    std::mutex lock;
    std::set<open_key *> keys;
};

// The state is created on first use and never destroyed, so a call made while static objects are
// torn down still finds the mutex and the set.
registry_state &reg()
{
    static registry_state *s = new registry_state;
    return *s;
}

bool same_name(std::wstring_view a, std::wstring_view b)
{
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter name.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(std::wint_t(x)) == std::towlower(std::wint_t(y));
           });
}

bool has_control_characters(std::wstring_view s)
{
    return std::any_of(s.begin(), s.end(), [](wchar_t c) { return c < 0x20 || c == 0x7f; });
}

bool from_utf8(std::string_view in, std::wstring &out)
{
    out.clear();
    for (std::size_t k = 0; k < in.size();) {
        auto b = static_cast<unsigned char>(in[k]);
        // The leading bits tell how many continuation bytes follow. A lone continuation byte such
        // as 0x80 fits no pattern and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || k + std::size_t(extra) >= in.size())
            return false;
        // The mask keeps the payload bits of the first byte. For C3 A9, extra is 1, 0xC3 & 0x1f is
        // 3, and 3 << 6 | 0x29 gives 0xE9.
        std::uint32_t c = extra == 0 ? b : b & (0x3f >> extra);
        for (int j = 1; j <= extra; j++) {
            auto n = static_cast<unsigned char>(in[k + std::size_t(j)]);
            if ((n & 0xc0) != 0x80)
                return false;
            c = (c << 6) | (n & 0x3f);
        }
        out += wchar_t(c);
        k += std::size_t(extra) + 1;
    }
    return true;
}

const wchar_t *root_name(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT)
        return L"HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER)
        return L"HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE)
        return L"HKEY_LOCAL_MACHINE";
    return nullptr;
}

bool known_root(std::wstring_view name)
{
    return name == L"HKEY_CLASSES_ROOT" || name == L"HKEY_CURRENT_USER" ||
           name == L"HKEY_LOCAL_MACHINE";
}

// The path of a key handle plus a sub-key, with empty components dropped ("a\\b\\" = "a\\b").
bool key_path_locked(HKEY key, LPCWSTR sub_key, std::wstring &path)
{
    if (const wchar_t *root = root_name(key)) {
        path = root;
    } else {
        auto *k = reinterpret_cast<open_key *>(key);
        // The set compares addresses without reading through them, so a closed or made-up handle
        // is refused, not dereferenced.
        if (!reg().keys.count(k))
            return false;
        path = k->path;
    }
    std::wstring_view rest = sub_key ? sub_key : L"";
    if (has_control_characters(rest))
        return false;
    while (!rest.empty()) {
        std::size_t cut = rest.find(L'\\');
        std::wstring_view part = rest.substr(0, cut);
        if (!part.empty())
            path.append(L"\\").append(part);
        rest = cut == std::wstring_view::npos ? std::wstring_view() : rest.substr(cut + 1);
    }
    return true;
}

// Reads a quoted name that starts at line[k] and undoes the backslashes added by escaped. On
// success k stands just after the closing quote, where parse looks for the value. A backslash may
// stand only before a backslash or a quote, and a name without a closing quote fails.
bool parse_name(std::string_view line, std::size_t &k, std::wstring &name)
{
    std::string raw;
    if (k >= line.size() || line[k] != '"')
        return false;
    for (k++; k < line.size(); k++) {
        char c = line[k];
        if (c == '"') {
            k++;
            return from_utf8(raw, name) && !has_control_characters(name);
        }
        if (c == '\\') {
            if (++k >= line.size() || (line[k] != '\\' && line[k] != '"'))
                return false;
            c = line[k];
        }
        raw += c;
    }
    return false;
}

// Gives up at the first line it cannot accept and may leave the keys read so far in the vector,
// which is why load clears it on failure.
bool parse(const std::string &text, std::vector<key_entry> &keys)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != header)
        return false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line.front() == '[') {
            std::wstring path;
            if (line.back() != ']' || !from_utf8(line.substr(1, line.size() - 2), path) ||
                has_control_characters(path))
                return false;
            std::wstring root = path.substr(0, path.find(L'\\'));
            // Doubled or trailing backslashes are refused because key_path_locked never builds
            // such a path, so find_key could not match it.
            if (!known_root(root) || path.find(L"\\\\") != std::wstring::npos ||
                path.back() == L'\\' || path.size() == root.size())
                return false;
            keys.push_back(key_entry{path, {}});
            continue;
        }
        std::size_t k = 0;
        std::wstring name;
        // A value belongs to the last key heading read, so one that comes before any heading is
        // refused.
        if (keys.empty() || !parse_name(line, k, name))
            return false;
        std::string_view rest = std::string_view(line).substr(k);
        constexpr std::string_view prefix = "=dword:";
        // Exactly eight digits are required, so the number fits a DWORD and the loop below cannot
        // overflow. 0000001f gives 1 * 16 + 15 = 31.
        if (rest.size() != prefix.size() + 8 || rest.substr(0, prefix.size()) != prefix)
            return false;
        DWORD value = 0;
        for (char c : rest.substr(prefix.size())) {
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0)
                return false;
            value = value * 16 + DWORD(digit);
        }
        keys.back().values.emplace_back(name, value);
    }
    return true;
}

// The registry as the store holds it now; empty when it is missing or damaged.
std::vector<key_entry> load()
{
    std::vector<key_entry> keys;
    std::optional<std::string> text = load_registry_text(largest_text);
    if (!text || !parse(*text, keys))
        keys.clear();
    return keys;
}

std::string escaped(std::wstring_view name)
{
    std::string out = "\"";
    // Going byte by byte works because in UTF-8 the bytes of a backslash or a quote never occur
    // inside a longer sequence.
    for (char c : to_utf8(name)) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

bool save(const std::vector<key_entry> &keys)
{
    std::string text = std::string(header) + "\n";
    for (const key_entry &k : keys) {
        text += "[" + to_utf8(k.path) + "]\n";
        for (const auto &[name, value] : k.values) {
            char hex[16];
            // Padded to the eight digits that parse insists on: 1 becomes 00000001.
            std::snprintf(hex, sizeof hex, "%08x", unsigned(value));
            text += escaped(name) + "=dword:" + hex + "\n";
        }
    }
    return store_registry_text(text);
}

// The result points into the vector, so it must not be used after an entry has been added.
key_entry *find_key(std::vector<key_entry> &keys, std::wstring_view path)
{
    for (key_entry &k : keys)
        if (same_name(k.path, path))
            return &k;
    return nullptr;
}

// A key exists when it is written down or lies on the path of one that is.
bool key_exists(const std::vector<key_entry> &keys, std::wstring_view path)
{
    if (known_root(path))
        return true;
    // With HKEY_LOCAL_MACHINE\Software\Stonewit stored, HKEY_LOCAL_MACHINE\Software exists because
    // a backslash follows the matching part. HKEY_LOCAL_MACHINE\Soft does not, since the next
    // character is a w.
    for (const key_entry &k : keys)
        if (k.path.size() >= path.size() &&
            same_name(std::wstring_view(k.path).substr(0, path.size()), path) &&
            (k.path.size() == path.size() || k.path[path.size()] == L'\\'))
            return true;
    return false;
}

// The caller's handle now stands for this heap object, which lives until RegCloseKey takes it out
// of the set and deletes it.
LONG new_handle_locked(const std::wstring &path, REGSAM access, PHKEY result)
{
    auto *k = new open_key{path, access};
    reg().keys.insert(k);
    *result = reinterpret_cast<HKEY>(k);
    return ERROR_SUCCESS;
}

} // namespace

std::optional<std::filesystem::path> settings_folder()
{
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return std::filesystem::path(config) / "stonewit";
    std::string home;
    if (const char *h = std::getenv("HOME"); h && h[0] == '/') {
        home = h;
    } else {
        // The strings in entry point into buffer, so the home folder is copied before both go out
        // of scope.
        struct passwd entry, *found = nullptr;
        char buffer[4096];
        if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found &&
            found->pw_dir && found->pw_dir[0] == '/')
            home = found->pw_dir;
    }
    if (home.empty())
        return std::nullopt;
    return std::filesystem::path(home) / ".config" / "stonewit";
}

bool make_private_folder(const std::filesystem::path &folder)
{
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return true;
    // Parents are made first because mkdir creates a single level. Comparing the parent with the
    // folder itself ends the recursion at the root, which is its own parent.
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !make_private_folder(folder.parent_path()))
        return false;
    // EEXIST means that something of this name has appeared since the test above, perhaps made by
    // another process; that counts as success if it is a folder. A folder that was already there
    // keeps its permissions.
    return mkdir(folder.c_str(), 0700) == 0 ||
           (errno == EEXIST && std::filesystem::is_directory(folder, ec));
}

} // namespace stonewit::platform

namespace stonewit {

using namespace platform;

// Opens what key_exists finds, including a parent that has no heading of its own in the text.
// Opening a key twice gives two independent handles, each with its own access and each to be
// closed.
LONG RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> guard(reg().lock);
    std::wstring path;
    if (!key_path_locked(key, sub_key, path))
        return ERROR_INVALID_HANDLE;
    if (!key_exists(load(), path))
        return ERROR_FILE_NOT_FOUND;
    return new_handle_locked(path, access, result);
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD, LPWSTR, DWORD, REGSAM access, LPVOID,
                     PHKEY result, LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> guard(reg().lock);
    std::wstring path;
    if (!key_path_locked(key, sub_key, path))
        return ERROR_INVALID_HANDLE;
    std::vector<key_entry> keys = load();
    bool existed = key_exists(keys, path);
    // A key that exists only as the parent of another is not written here; RegSetValueExW adds its
    // heading when it first gets a value.
    if (!existed) {
        keys.push_back(key_entry{path, {}});
        if (!save(keys))
            return ERROR_ACCESS_DENIED;
    }
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    return new_handle_locked(path, access, result);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD data_size)
{
    std::lock_guard<std::mutex> guard(reg().lock);
    std::wstring path;
    if (!key_path_locked(key, nullptr, path))
        return ERROR_INVALID_HANDLE;
    std::vector<key_entry> keys = load();
    key_entry *k = find_key(keys, path);
    std::wstring_view wanted = name ? name : L"";
    // A key known only as a parent has no entry and therefore no values, though it can be opened.
    if (!k)
        return ERROR_FILE_NOT_FOUND;
    for (const auto &[value_name, value] : k->values) {
        if (!same_name(value_name, wanted))
            continue;
        if (type)
            *type = REG_DWORD;
        // With data null the caller learns only the type and the size. With a buffer that is too
        // small the needed size is stored and nothing is copied.
        if (data) {
            if (!data_size)
                return ERROR_INVALID_PARAMETER;
            if (*data_size < sizeof(DWORD)) {
                *data_size = sizeof(DWORD);
                return ERROR_MORE_DATA;
            }
            std::memcpy(data, &value, sizeof value);
        }
        if (data_size)
            *data_size = sizeof(DWORD);
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD, DWORD type, const BYTE *data, DWORD data_size)
{
    std::wstring_view value_name = name ? name : L"";
    if (type != REG_DWORD || !data || data_size != sizeof(DWORD) ||
        has_control_characters(value_name))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> guard(reg().lock);
    auto *open = reinterpret_cast<open_key *>(key);
    // The predefined roots are not in the set, so a value can be set only through a handle that
    // was opened or created.
    if (!reg().keys.count(open))
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    DWORD value;
    // Copied bytewise because data is a byte pointer and need not be aligned for a DWORD.
    std::memcpy(&value, data, sizeof value);
    std::vector<key_entry> keys = load();
    key_entry *k = find_key(keys, open->path);
    // The key may have no entry because it is only a parent, or because it has gone from the text
    // since it was opened. k is taken after push_back, which may move the entries.
    if (!k) {
        keys.push_back(key_entry{open->path, {}});
        k = &keys.back();
    }
    auto it = std::find_if(k->values.begin(), k->values.end(),
                           [&](const auto &v) { return same_name(v.first, value_name); });
    // An existing value keeps the spelling of its name as first stored; only the number changes.
    if (it != k->values.end())
        it->second = value;
    else
        k->values.emplace_back(std::wstring(value_name), value);
    return save(keys) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegCloseKey(HKEY key)
{
    // A predefined root has no open_key object behind it, so there is nothing to free and no need
    // for the mutex.
    if (root_name(key))
        return ERROR_SUCCESS;
    std::lock_guard<std::mutex> guard(reg().lock);
    auto *k = reinterpret_cast<open_key *>(key);
    // Taking the address out of the set before the delete, under the same lock, keeps other calls
    // from finding a freed object.
    if (!reg().keys.erase(k))
        return ERROR_INVALID_HANDLE;
    delete k;
    return ERROR_SUCCESS;
}

} // namespace stonewit
