// The registry file: a round trip, atomic writes, and files that read as absent.
#include "test_support.h"

#include <fstream>

namespace stonewit::test {
namespace {

// The trailing backslash yields an empty last path part, which must not count: the file test
// expects the section to be saved as Software\Stonewit without it.
constexpr LPCWSTR key_path = L"Software\\Stonewit\\";
constexpr LPCWSTR value_name = L"ScreenResolution";

// Creates the key when it is missing, so a first write needs no preparation. The key is closed
// before the result is examined, so a refused value leaves no handle open.
bool write_dword(DWORD value)
{
    HKEY key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    LONG result = RegSetValueExW(key, value_name, 0, REG_DWORD,
                                 reinterpret_cast<const BYTE *>(&value), sizeof value);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// The stored value, or -1 when the key or the value is missing.
long long read_dword(LPCWSTR path = key_path, LPCWSTR name = value_name)
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    // size goes in as the room in value and comes back as the number of bytes stored, which is why
    // it is checked again below.
    DWORD value = 0, type = 0, size = sizeof value;
    LONG result =
        RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    RegCloseKey(key);
    // The wider return type keeps -1 apart from each possible DWORD: a stored 0xFFFFFFFF comes
    // back as 4294967295.
    return result == ERROR_SUCCESS && type == REG_DWORD && size == 4 ? (long long)value : -1;
}

class registry_test : public platform_test {
protected:
    // Must name the path the registry itself uses under the settings folder, since write_file
    // plants its content here without going through the registry calls.
    std::filesystem::path file() const { return root / "config" / "stonewit" / "registry.txt"; }
    void write_file(const std::string &text) const
    {
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary) << text;
    }
};

TEST_F(registry_test, AValueWrittenIsReadBackAndKeptInTheSettingsFolderOnly)
{
    EXPECT_EQ(read_dword(), -1);
    ASSERT_TRUE(write_dword(5));
    EXPECT_EQ(read_dword(), 5);
    ASSERT_TRUE(write_dword(1));
    EXPECT_EQ(read_dword(), 1);
    // Names are compared without regard to case; empty path parts do not count.
    EXPECT_EQ(read_dword(L"SOFTWARE\\stonewit", L"screenresolution"), 1);
    // The parent key is not searched on behalf of its subkeys: the value sits in
    // Software\Stonewit, so asking for it in Software gives -1.
    EXPECT_EQ(read_dword(L"Software", value_name), -1);

    // Listing everything below root shows that the two writes left no temporary file behind and
    // touched no other folder. Directory iteration has no fixed order, hence the sort before
    // comparing.
    std::vector<std::string> entries;
    for (const auto &e : std::filesystem::recursive_directory_iterator(root))
        entries.push_back(std::filesystem::relative(e.path(), root).string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"config", "config/stonewit",
                                                 "config/stonewit/registry.txt", "runtime"}));
    std::ifstream in(file());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole text is compared, so the second write must have replaced 5 by 1 in place of adding
    // a line, and the names keep the case they were written with, not that of the later lookup.
    EXPECT_EQ(text, "Stonewit registry 1\n"
                    "[HKEY_LOCAL_MACHINE\\Software\\Stonewit]\n"
                    "\"ScreenResolution\"=dword:00000001\n");
}

TEST_F(registry_test, ADamagedFileReadsAsAbsentAndIsReplacedByTheNextWrite)
{
    // Each entry breaks one rule of the format: no header, a wrong header, a value outside a key,
    // a number that is not eight hex digits, an unknown root key, an unclosed bracket, and a name
    // holding a byte that is not valid UTF-8.
    const char *damaged[] = {
        "",
        "garbage\n",
        "Stonewit registry 1\n\"ScreenResolution\"=dword:00000001\n", // value before any key
        "Stonewit registry 1\n[HKEY_LOCAL_MACHINE\\Software\\Stonewit]\n"
        "\"ScreenResolution\"=dword:0000001\n", // seven digits
        "Stonewit registry 1\n[HKEY_LOCAL_MACHINE\\Software\\Stonewit]\n"
        "\"ScreenResolution\"=dword:0000000g\n",
        "Stonewit registry 1\n[HKEY_NOWHERE\\Software\\Stonewit]\n",
        "Stonewit registry 1\n[HKEY_LOCAL_MACHINE\\Software\\Stonewit\n",
        "Stonewit registry "
        "1\n[HKEY_LOCAL_MACHINE\\Software\\Stonewit]\n\"Screen\xff\"=dword:00000001\n",
    };
    for (const char *text : damaged) {
        write_file(text);
        EXPECT_EQ(read_dword(), -1) << text;
    }
    // The last damaged text is still on disk here, so the write has to succeed over it.
    ASSERT_TRUE(write_dword(3));
    EXPECT_EQ(read_dword(), 3);
}

TEST_F(registry_test, AnUnreadableFileReadsAsAbsent)
{
    // Opening a folder as a file to read fails, and a file cannot take the folder's place, so the
    // write has to report failure too.
    std::filesystem::create_directories(file()); // a folder where the file should be
    EXPECT_EQ(read_dword(), -1);
    EXPECT_FALSE(write_dword(2));
}

TEST_F(registry_test, WithoutXdgConfigHomeTheFolderIsUnderHome)
{
    unsetenv("XDG_CONFIG_HOME");
    const char *saved = std::getenv("HOME");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    std::string home = saved ? saved : "";
    setenv("HOME", (root / "home").c_str(), 1);
    EXPECT_TRUE(write_dword(4));
    EXPECT_TRUE(std::filesystem::exists(root / "home" / ".config" / "stonewit" / "registry.txt"));
    EXPECT_EQ(read_dword(), 4);
    if (saved)
        setenv("HOME", home.c_str(), 1);
}

TEST_F(registry_test, QueriesReportSizesAndRefuseWhatIsNotADword)
{
    ASSERT_TRUE(write_dword(9));
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, KEY_READ, &key), ERROR_SUCCESS);
    // The buffer is declared as 2 bytes for a 4-byte value: the query must refuse and set size to
    // 4, telling the caller how much room to bring.
    DWORD size = 2, type = 0;
    BYTE small[2];
    EXPECT_EQ(RegQueryValueExW(key, value_name, nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    DWORD value = 9;
    EXPECT_EQ(RegSetValueExW(key, value_name, 0, REG_DWORD, reinterpret_cast<BYTE *>(&value), 4),
              ERROR_ACCESS_DENIED)
        << "opened for reading only";
    RegCloseKey(key);
    // Opened again with full access, so that the refusals below come from the arguments and not
    // from the access rights.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key_path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The data is 4 bytes long as for a DWORD, so only the type 1 can be the reason for the
    // refusal.
    EXPECT_EQ(RegSetValueExW(key, value_name, 0, 1, reinterpret_cast<BYTE *>(&value), 4),
              ERROR_INVALID_PARAMETER);
    // The file keeps one value a line, so a line break inside a name would split its entry in two.
    EXPECT_EQ(RegSetValueExW(key, L"bad\nname", 0, REG_DWORD, reinterpret_cast<BYTE *>(&value), 4),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
    EXPECT_EQ(read_dword(), 9);
}

} // namespace
} // namespace stonewit::test
