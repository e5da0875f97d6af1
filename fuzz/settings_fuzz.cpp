// Any bytes as the settings file. Reading a value answers a DWORD or nothing,
// whatever the file holds; a value stored afterwards reads back, and a value
// the file held is not lost by the rewrite.
#include "fuzz_checks.h"

#include "wince.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace stonewit;
using namespace stonewit::fuzz;

namespace {

constexpr const wchar_t *KEY = L"Software\\Stonewit";

std::filesystem::path settings_file()
{
    // mkdtemp writes the folder's name over the X's, so this must be a writable array.
    char folder[] = "/tmp/stonewit-fuzz-settings-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        fail("cannot make a private folder");
    // Points the settings code at the private folder; it has to happen before the first registry
    // call.
    setenv("XDG_CONFIG_HOME", folder, 1);
    std::filesystem::create_directory(std::filesystem::path(folder) / "stonewit");
    return std::filesystem::path(folder) / "stonewit" / "registry.txt";
}

// Empty both when the key cannot be opened and when the value cannot be read.
std::optional<DWORD> read_value(const wchar_t *name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    // size goes in as the room in value and comes back as the bytes stored there.
    DWORD value = 0, type = 0, size = sizeof value;
    LONG result =
        RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    check(type == REG_DWORD && size == sizeof value, "a value read back with another type");
    return value;
}

bool write_value(const wchar_t *name, DWORD value)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, KEY, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS)
        return false;
    LONG result =
        RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value),
                       sizeof value);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Made once per process; each input then overwrites the same file.
    static const std::filesystem::path file = settings_file();
    {
        // The block closes the stream, so the bytes are written out before the settings are read.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
        check(bool(out), "cannot write the settings file");
    }
    // Read before the write, to compare with afterwards. An absent or unreadable value has to stay
    // so.
    const std::optional<DWORD> layout = read_value(L"ScreenResolution");

    DWORD probe = 0;
    // Up to four leading bytes, the first one highest: 01 02 gives 258, and an empty input gives
    // 0.
    for (std::size_t k = 0; k < size && k < 4; k++)
        probe = probe << 8 | data[k];
    check(write_value(L"Probe", probe), "a value could not be stored");
    check(read_value(L"Probe") == probe, "a stored value does not read back");
    check(read_value(L"ScreenResolution") == layout, "storing a value lost another one");
    return 0;
}
